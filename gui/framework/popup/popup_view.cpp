/*
 * Builds the message popup, fits it to each model and animates it in and out. BuildTemplate
 * creates the dimmed root, the panel and its parts, and stores a show and a hide transition in an
 * animation controller on the root. Initialize connects the buttons, and Setup then switches parts
 * on or off for the message at hand and resizes the panel. The same nodes serve one message after
 * another, so Setup has to write every state that an earlier model may have changed.
 */
#include "gui/framework/popup/popup_view.hpp"

#include "app/localization/localization_keys.hpp"
#include "app/localization/localization_provider.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "platform/tween/ui_tweens.hpp"
#include "platform/ui/canvas_group.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<PopupWidget>;

namespace {

// With a header the message area is 600 - 128 - 176 = 296 high; without one it is 480 - 48 - 176 =
// 256.
constexpr Vec2 PanelSize{1040, 600};
constexpr float PanelHeightWithoutHeader = 480; // no title and no close button: the message moves up
constexpr Vec2 ButtonSize{320, 96};
constexpr float Inset = 40;
constexpr float MessageTopBelowHeader = 128;
constexpr float MessageTopWithoutHeader = 48;
// Clears the button row: 96 of button over an inset of 40 makes 136, which leaves a gap of 40
// below the message.
constexpr float MessageBottom = 176;

// Goes through the same Place::Stretch as the template, so the margins stay alike. Only position
// and size are written; the anchors remain those set by the template, which must therefore stay a
// stretch too.
void PlaceMessage(Node& layout, float top)
{
    const Place place = Place::Stretch(64, top, 64, MessageBottom);
    layout.EditTransform().anchoredPosition = place.position;
    layout.EditTransform().sizeDelta = place.size;
}

std::vector<W> PanelParts()
{
    // The title's last argument adds the close button's touch target to the insets, to keep a long
    // title clear of that button. Close is a plain button while cancel and confirm are buttons
    // with states, and Initialize has to fetch each by its matching type.
    return {
        W{.name = "Title",
          .id = PopupWidget::Title,
          .place = Place::Top(64, Inset, 2 * Inset + look::MinTouchTarget),
          .setup = widgets::Label({}, look::TitleSize, true)},
        W{.name = "Close",
          .id = PopupWidget::CloseButton,
          .place = Place::TopRight({look::MinTouchTarget, look::MinTouchTarget}, {20, 20}),
          .setup = widgets::GlyphButton("\xc3\x97")},
        W{.name = "MessageLayout",
          .id = PopupWidget::MessageLayout,
          .place = Place::Stretch(64, MessageTopBelowHeader, 64, MessageBottom),
          .children = {W{.name = "Message",
                         .id = PopupWidget::Message,
                         .place = Place::Stretch(),
                         .setup = widgets::Label({}, look::BodySize)}}},
        W{.name = "Buttons",
          .id = PopupWidget::Buttons,
          .place = Place::Bottom(ButtonSize.y, Inset, Inset),
          .setup = widgets::Row(40),
          .children = {W{.name = "Cancel",
                         .id = PopupWidget::CancelButton,
                         .place = Place::Sized(ButtonSize),
                         .setup = widgets::StateButton(look::Refuse, look::Text)},
                       W{.name = "Confirm",
                         .id = PopupWidget::ConfirmButton,
                         .place = Place::Sized(ButtonSize),
                         .setup = widgets::StateButton(look::Accent, look::OnAccent)}}},
    };
}

// An empty value hides the node and leaves its old text in place, unseen. A later non-empty value
// switches the node on again, so the order of messages does not matter.
void ShowWith(platform::ui::Text& text, const std::string& value)
{
    text.Owner().SetActive(!value.empty());
    if (!value.empty()) {
        text.SetText(value);
    }
}

} // namespace

std::unique_ptr<Node> UIPopupView::BuildTemplate(UIAnimationProvider& animations, platform::tween::TweenManager& tweens)
{
    auto root = std::make_unique<Node>();
    const W spec{.name = "UIPopupView",
                 .id = PopupWidget::Dim,
                 .place = Place::Stretch(),
                 .setup = widgets::Backdrop(),
                 .children = {W{.name = "Panel",
                                .id = PopupWidget::Panel,
                                .place = Place::Centered(PanelSize),
                                .setup = widgets::PopupPanel(),
                                .children = PanelParts()}},
                 .active = false};
    const auto& ids = Build(*root, spec);
    // The show transition dereferences this component without a check, so the root must have it
    // before the first showing.
    root->AddComponent<platform::ui::CanvasGroup>();
    auto& view = root->AddComponent<UIPopupView>(animations);
    Node& panel = ids.Node(PopupWidget::Panel);
    // Only the panel is named as the moving part, so the backdrop does not scale with it.
    view.Look().animationRoot = panel.Ref();
    view.Look().animationType = UIViewAnimationType::Popup;
    for (PopupWidget button : {PopupWidget::CloseButton, PopupWidget::CancelButton, PopupWidget::ConfirmButton}) {
        view.Look().animationButtons.push_back(ids.Node(button).Ref());
    }
    // The named show and hide: the backdrop fades while the panel grows from 90 %, a quarter second, easing out.
    auto& controller = root->AddComponent<UITweenAnimationController>(tweens);
    // The outer lambda fixes the direction and returns the function that builds a new tween for
    // each run. The panel is held as a Ref and looked up at that time; if it is gone, only the
    // fade is played.
    auto transition = [panelRef = panel.Ref()](bool show) {
        return [panelRef, show](Node& target) -> platform::tween::TweenPtr {
            Node* p = panelRef.Get();
            // Only showing resets the start values. Hiding begins from the current alpha and
            // scale, so a hide that interrupts a show does not jump.
            if (show) {
                target.GetComponent<platform::ui::CanvasGroup>()->alpha = 0;
                if (p != nullptr) {
                    p->SetScale({0.9f, 0.9f});
                }
            }
            auto sequence = std::make_shared<platform::tween::Sequence>();
            // SetEase returns the tween by reference, so shared_from_this is used to get back the
            // shared pointer that the sequence keeps.
            sequence->Append(platform::tween::FadeTo(target, show ? 1.0f : 0.0f, look::ShowHideDuration)
                                 ->SetEase(platform::tween::Ease::OutQuad)
                                 .shared_from_this());
            if (p != nullptr) {
                // Join runs the scaling alongside the fade; Append would start it only after the
                // fade had ended.
                sequence->Join(platform::tween::ScaleTo(*p, show ? 1.0f : 0.9f, look::ShowHideDuration)
                                   ->SetEase(platform::tween::Ease::OutQuad)
                                   .shared_from_this());
            }
            return sequence;
        };
    };
    // Both transitions go into the one controller that PlayShowTransition and PlayHideTransition
    // look up on the root.
    controller.Add(UITweenAnimation{"Show", root->Ref(), transition(true)});
    controller.Add(UITweenAnimation{"Hide", root->Ref(), transition(false)});
    return root;
}

void UIPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& ids = Parts();
    // Without this a second Initialize would leave two subscriptions on each button, and one click
    // would be reported twice.
    clicks_.Clear();
    clicks_.Add(
        ids.Get<platform::ui::Button>(PopupWidget::CloseButton).OnClick().Subscribe([this] { OnClosePressed(); }));
    clicks_.Add(
        ids.Get<UIButtonWithStates>(PopupWidget::CancelButton).OnClick().Subscribe([this] { OnCancelPressed(); }));
    clicks_.Add(
        ids.Get<UIButtonWithStates>(PopupWidget::ConfirmButton).OnClick().Subscribe([this] { OnConfirmPressed(); }));
}

void UIPopupView::Setup(const app::views::UIPopupModel& model)
{
    using app::views::HasFlag;
    using app::views::UIPopupCompletionType;
    const auto& ids = Parts();
    ShowWith(ids.Get<platform::ui::Text>(PopupWidget::Title), model.Title);
    ShowWith(ids.Get<platform::ui::Text>(PopupWidget::Message), model.Message);

    // Shows a button only if its flag is in the completion type, and falls back to the localized
    // text when the model brings no label. A model with only Confirm and an empty label gets one
    // button with the standard confirm text, and the cancel button is switched off.
    auto offer = [&](PopupWidget id, UIPopupCompletionType flag, const std::string& label, const char* fallback) {
        auto& button = ids.Get<UIButtonWithStates>(id);
        const bool shown = HasFlag(model.CompletionType, flag);
        button.Owner().SetActive(shown);
        if (shown) {
            button.SetLabel(label.empty() ? app::LocalizationProvider::GetMainMenuString(fallback) : label);
        }
    };
    offer(PopupWidget::CancelButton, UIPopupCompletionType::Cancel, model.CancelButtonLabel,
          app::LocalizationKeys::CancelButton);
    offer(PopupWidget::ConfirmButton, UIPopupCompletionType::Confirm, model.ConfirmButtonLabel,
          app::LocalizationKeys::ConfirmButton);
    const bool close = HasFlag(model.CompletionType, UIPopupCompletionType::Close);
    ids.Node(PopupWidget::CloseButton).SetActive(close);

    // The layout pass of the next frame places the parts; only the panel's height follows the header here.
    const bool header = close || !model.Title.empty();
    // The close button alone is enough to keep the header, even with an empty title. A model with
    // neither gets a message top of 48 and a panel of 480; otherwise they are 128 and 600. Both
    // branches write both values, which undoes the size left by the previous message.
    PlaceMessage(ids.Node(PopupWidget::MessageLayout), header ? MessageTopBelowHeader : MessageTopWithoutHeader);
    ids.Node(PopupWidget::Panel).EditTransform().sizeDelta.y = header ? PanelSize.y : PanelHeightWithoutHeader;
}

void UIPopupView::PlayShowTransition(bool forced)
{
    if (auto* controller = Owner().GetComponent<UIAnimationController>()) {
        // The base transition is not run on this path, so the completion has to be handed to the
        // controller.
        controller->Play(showAnimationId, ShowCompletion());
        return;
    }
    UIFullScreenPopupView::PlayShowTransition(forced);
}

void UIPopupView::PlayHideTransition()
{
    if (auto* controller = Owner().GetComponent<UIAnimationController>()) {
        controller->Play(hideAnimationId, HideCompletion());
        return;
    }
    // Reached only when the root has no animation controller; the base then does the hiding.
    UIFullScreenPopupView::PlayHideTransition();
}

} // namespace gui
