/*
 * Builds the popup as three steps stretched over the same area and switches between them by
 * activating one node at a time. Setup starts at the warning, whose button leads to the
 * confirmation without telling the mediator. Typing there drives the confirm button through
 * ValueChanged, and pressing it raises the delete event. The scheduled step appears only when the
 * mediator calls for it, and its button raises the go-home event.
 */
#include "gui/meta/account_deletion_popup/ui_account_deletion_popup_view.hpp"

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "gui/meta/profile/ui_player_profile_popup_view.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = AccountDeletionWidget;
using W = Widget<Id>;
using lobby::TopLeft;

namespace {

// With an inset of 80 on both sides, the usable width is 1200 - 160 = 1040. The input field takes
// 240 less, 800 wide from x = 200, which leaves 200 on its right as well and so centres it.
constexpr Vec2 PanelSize{1200, 720};
constexpr float Inset = 80;
constexpr float Width = PanelSize.x - 2 * Inset;
constexpr Vec2 ButtonSize{520, 96};

W Body(const char* name, const char* key, float top, float height)
{
    return W{.name = name,
             .place = TopLeft(Inset, top, Width, height),
             .setup = widgets::Label(ProfileString(key), look::BodySize, false, platform::ui::Alignment::MiddleCenter)};
}

// Centred across the panel: (1200 - 520) / 2 puts the left edge at 340.
W Button(const char* name, Id id, float top, platform::ui::Color face, const char* key,
         platform::ui::Color label = look::Text)
{
    return W{.name = name,
             .id = id,
             .place = TopLeft((PanelSize.x - ButtonSize.x) * 0.5f, top, ButtonSize.x, ButtonSize.y),
             .setup = widgets::StateButton(face, label, ProfileString(key))};
}

// Each step is built inactive, so none shows until ShowOnly activates it.
W Step(const char* name, Id id, std::vector<W> parts)
{
    return W{.name = name, .id = id, .place = Place::Stretch(), .children = std::move(parts), .active = false};
}

} // namespace

// The steps share one top edge below the header, and their buttons all sit at top + 340, so the
// button keeps its place from step to step.
std::unique_ptr<Node> UIAccountDeletionPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    const float top = widgets::PopupHeader + 24;
    std::vector<W> parts = {
        Step("Warning", Id::WarningView,
             {Body("Text", "account_deletion_warning", top, 280),
              Button("Delete", Id::WarningDelete, top + 340, look::Refuse, "account_deletion_delete")}),
        Step("Confirm", Id::DeleteConfirmView,
             {Body("Text", "account_deletion_confirm_text", top, 180),
              W{.name = "Input",
                .id = Id::DeleteConfirmInput,
                .place = TopLeft(Inset + 120, top + 200, Width - 240, 96),
                .setup = lobby::TextField(UIAccountDeletionPopupView::DeleteConfirmationText)},
              Button("Confirm", Id::DeleteConfirmButton, top + 340, look::Refuse, "account_deletion_confirm")}),
        Step("Scheduled", Id::DeletionScheduledView,
             {Body("Text", "account_deletion_scheduled", top, 280),
              Button("GoHome", Id::GoHome, top + 340, look::Accent, "account_deletion_home", look::OnAccent)}),
    };
    const auto spec =
        widgets::PopupFrame<Id>("UIAccountDeletionPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close},
                                PanelSize, ProfileString("account_deletion_title"), std::move(parts));
    auto root = std::make_unique<Node>();
    const auto& ids = Build(*root, spec);
    // Added after Build, which puts the widget ids on the root that Parts() looks up there.
    auto& view = root->AddComponent<UIAccountDeletionPopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

void UIAccountDeletionPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    // A repeated Initialize keeps the first subscriptions, so a click is never handled twice. A
    // clone starts with an empty list, because the copy constructor hands on only the base, and
    // therefore subscribes to its own buttons.
    if (!handlers_.Empty()) {
        return;
    }
    const auto& parts = Parts();
    handlers_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    handlers_.Add(parts.Get<UIButtonWithStates>(Id::WarningDelete).OnClick().Subscribe([this] { OnWarningDelete(); }));
    handlers_.Add(parts.Get<UIButtonWithStates>(Id::DeleteConfirmButton).OnClick().Subscribe([this] { OnDelete(); }));
    handlers_.Add(parts.Get<UIButtonWithStates>(Id::GoHome).OnClick().Subscribe([this] { OnGoHome(); }));
    handlers_.Add(parts.Get<platform::ui::InputField>(Id::DeleteConfirmInput)
                      .ValueChanged()
                      .Subscribe([this](const std::string& text) { CheckDeleteConfirmationText(text); }));
}

void UIAccountDeletionPopupView::ShowOnly(Id panel)
{
    const auto& parts = Parts();
    for (Id each : {Id::WarningView, Id::DeleteConfirmView, Id::DeletionScheduledView}) {
        parts.Node(each).SetActive(each == panel);
    }
}

// Answers Id::Panel when none of the three steps is active, as in a freshly built template before
// SetupView.
Id UIAccountDeletionPopupView::ShownPanel() const
{
    const auto& parts = Parts();
    for (Id each : {Id::WarningView, Id::DeleteConfirmView, Id::DeletionScheduledView}) {
        if (parts.Node(each).ActiveSelf()) {
            return each;
        }
    }
    return Id::Panel;
}

void UIAccountDeletionPopupView::SetupView()
{
    const auto& parts = Parts();
    parts.Get<platform::ui::InputField>(Id::DeleteConfirmInput).SetText("");
    ShowOnly(Id::WarningView);
    // Set explicitly, so the button is off even if emptying the field raised no ValueChanged, for
    // instance because it was empty already.
    parts.Get<UIButtonWithStates>(Id::DeleteConfirmButton).SetInteractable(false);
}

void UIAccountDeletionPopupView::OnWarningDelete()
{
    ShowOnly(Id::DeleteConfirmView);
}

// The comparison is exact, so "delete my account" or a trailing space keeps the button off, and
// editing a matching text switches it off again.
void UIAccountDeletionPopupView::CheckDeleteConfirmationText(const std::string& text)
{
    Parts().Get<UIButtonWithStates>(Id::DeleteConfirmButton).SetInteractable(text == DeleteConfirmationText);
}

// The field is emptied first, so the button stops acting before the back end answers.
void UIAccountDeletionPopupView::OnDelete()
{
    Parts().Get<platform::ui::InputField>(Id::DeleteConfirmInput).SetText("");
    delete_.Raise();
}

void UIAccountDeletionPopupView::ShowDeletionScheduledView()
{
    ShowOnly(Id::DeletionScheduledView);
}

} // namespace gui
