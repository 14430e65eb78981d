/*
 * Builds the how-to-play popup's node tree and connects its widgets, both driven by the Buttons
 * table. BuildTemplate turns each row into a grid cell and adds it to the animated buttons;
 * Initialize sets the localized labels and leads each click through Press to that button's event,
 * where the mediator picks it up. The version text comes separately, through SetupVersion.
 */
#include "gui/framework/how_to_play_popup/ui_how_to_play_popup_view.hpp"

#include "app/localization/localization_provider.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/table_text.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<HowToPlayPopupWidget>;

namespace {

constexpr Vec2 PanelSize{1600, 840};
constexpr Vec2 ButtonSize{352, 96};
constexpr float ButtonGap = 24;
constexpr int Columns = 4;

// Ties a button's event to the widget that shows it, along with its node name and the main-menu
// string key of its label.
struct ButtonRow
{
    HowToPlayButton button;
    HowToPlayPopupWidget widget;
    const char* name;
    const char* labelKey;
};

// Keep one row per button, in the enumerator order of HowToPlayButton: WidgetOf uses the enum
// value as the row index. The same order fills the grid.
const ButtonRow Buttons[] = {
    {HowToPlayButton::Rules, HowToPlayPopupWidget::Rules, "Rules", "how_to_play_rules"},
    {HowToPlayButton::VideoTutorial, HowToPlayPopupWidget::VideoTutorial, "VideoTutorial",
     "how_to_play_video_tutorial"},
    {HowToPlayButton::PlayTutorial, HowToPlayPopupWidget::PlayTutorial, "PlayTutorial", "how_to_play_play_tutorial"},
    {HowToPlayButton::Discord, HowToPlayPopupWidget::Discord, "Discord", "how_to_play_discord"},
    {HowToPlayButton::PrivacyPolicy, HowToPlayPopupWidget::PrivacyPolicy, "PrivacyPolicy",
     "how_to_play_privacy_policy"},
    {HowToPlayButton::TermsOfService, HowToPlayPopupWidget::TermsOfService, "TermsOfService",
     "how_to_play_terms_of_service"},
    {HowToPlayButton::PrivacyAndGdpr, HowToPlayPopupWidget::PrivacyAndGdpr, "PrivacyAndGdpr",
     "how_to_play_privacy_gdpr"},
    {HowToPlayButton::Feedback, HowToPlayPopupWidget::Feedback, "Feedback", "how_to_play_feedback"},
};

std::vector<W> ButtonWidgets()
{
    std::vector<W> buttons;
    for (const auto& row : Buttons) {
        // The rules are what most players come for: the one accent button.
        const bool rules = row.button == HowToPlayButton::Rules;
        buttons.push_back(W{
            .name = row.name,
            .id = row.widget,
            .place = Place::Sized(ButtonSize),
            .setup = widgets::StateButton(rules ? look::Accent : look::Control, rules ? look::OnAccent : look::Text)});
    }
    return buttons;
}

} // namespace

// Finds the row by position, without a search: TermsOfService has the value 5, and row 5 holds its
// widget.
HowToPlayPopupWidget UIHowToPlayPopupView::WidgetOf(HowToPlayButton button)
{
    return Buttons[static_cast<int>(button)].widget;
}

std::unique_ptr<Node> UIHowToPlayPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    using Id = HowToPlayPopupWidget;
    // The 2 is the number of rows that eight buttons fill in four columns; a ninth button would
    // need a third row here. The height is 2 x 96 + 24 = 216, and the width 4 x 352 + 3 x 24 =
    // 1480, which leaves 60 on each side of the 1600 wide panel.
    constexpr float gridHeight = 2 * ButtonSize.y + ButtonGap;
    constexpr float gridWidth = Columns * ButtonSize.x + (Columns - 1) * ButtonGap;
    // The grid stands 120 above the bottom edge, so the intro has to end 120 + 216 + 48 = 384
    // above it to keep a gap of 48 between them. Both places use gridHeight and move together when
    // the button size changes.
    const auto spec =
        widgets::PopupFrame<Id>(
            "UIHowToPlayPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
            {W{.name = "Intro",
               .id = Id::Intro,
               .place = Place::Stretch(80, widgets::PopupHeader, 80, 120 + gridHeight + 48),
               .setup = widgets::Label({}, look::BodySize, false, platform::ui::Alignment::UpperLeft)},
             W{.name = "Buttons",
               .id = Id::Buttons,
               .place = {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 120}, {gridWidth, gridHeight}},
               .setup =
                   [](Node& node) {
                       auto& grid = node.AddComponent<platform::ui::GridLayoutGroup>();
                       grid.cellSize = ButtonSize;
                       grid.spacing = {ButtonGap, ButtonGap};
                       grid.columns = Columns;
                   },
               .children = ButtonWidgets()},
             W{.name = "Version",
               .id = Id::Version,
               .place = Place::Bottom(48, 40, 80),
               .setup = widgets::Label({}, look::CaptionSize, false, platform::ui::Alignment::MiddleRight,
                                       look::Text.WithAlpha(0.7f))}});
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIHowToPlayPopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    // SetupPopupLook is given only the panel and the close button, so the popup's own buttons are
    // added to the animated ones here.
    for (const auto& row : Buttons) {
        view.Look().animationButtons.push_back(ids.Node(row.widget).Ref());
    }
    return root;
}

void UIHowToPlayPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    using Id = HowToPlayPopupWidget;
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(app::LocalizationProvider::GetMainMenuString("how_to_play_title"));
    parts.Get<platform::ui::Text>(Id::Intro).SetText(app::LocalizationProvider::GetMainMenuString("how_to_play_intro"));
    // Clearing first keeps a repeated Initialize from subscribing each button twice, which would
    // raise its event twice per click.
    clicks_.Clear();
    clicks_.Add(widgets::CloseLikeBack(*this, parts.Node(HowToPlayPopupWidget::Close)));
    for (const auto& row : Buttons) {
        auto& button = parts.Get<UIButtonWithStates>(row.widget);
        button.SetLabel(app::LocalizationProvider::GetMainMenuString(row.labelKey));
        // The button is copied into the handler because the row reference ends with its turn of
        // the loop.
        clicks_.Add(button.OnClick().Subscribe([this, b = row.button] { Press(b); }));
    }
    // The tutorial game is not part of this client: its button keeps its place in the disabled look.
    auto& tutorial = parts.Get<UIButtonWithStates>(Id::PlayTutorial);
    // The loop above has subscribed this button like the others; the mediator ignores its event.
    tutorial.SetActionEnable(false, false);
    for (const auto& label : tutorial.labels) {
        // A label reference may be empty and its node may have no Text; either is skipped.
        if (auto* text = label.Get() != nullptr ? label.Get()->GetComponent<platform::ui::Text>() : nullptr) {
            text->SetColor(look::Text.WithAlpha(look::DisabledAlpha));
        }
    }
}

// Kept apart from Initialize because the value comes from the mediator, which passes it at each
// Setup to be put into the localized version text.
void UIHowToPlayPopupView::SetupVersion(const std::string& version)
{
    Parts()
        .Get<platform::ui::Text>(HowToPlayPopupWidget::Version)
        .SetText(MainMenuText("how_to_play_version", version));
}

} // namespace gui
