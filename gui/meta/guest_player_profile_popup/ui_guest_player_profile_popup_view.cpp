/*
 * Builds the guest's General tab as a tree of widgets and fills it with the player's data.
 * BuildTemplate describes the parts, has them built and attaches the view; Initialize then binds
 * the buttons to the view's events. Setup and SetIcon are separate, so the name and deletion state
 * can change without touching the picture. The delete and cancel buttons share one place, and the
 * deletion state decides which of them shows.
 */
#include "gui/meta/guest_player_profile_popup/ui_guest_player_profile_popup_view.hpp"

#include "gui/framework/pictures.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "gui/meta/profile/profile_widgets.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = GuestPlayerProfileWidget;
using W = Widget<Id>;
using lobby::TopLeft;

namespace {

constexpr float IconSize = 240;
constexpr float FormLeft = 480;
// The form takes the panel's width right of FormLeft, less a margin of 80. The icon ends at 120 +
// 240 = 360, which leaves a gap of 120 before the form.
constexpr float FormWidth = ProfilePanelSize.x - FormLeft - 80;
// Puts the row of buttons 48 above the panel's lower edge: 96 is the height that Action gives each
// button, so the two must change together.
constexpr float ActionsTop = ProfilePanelSize.y - 48 - 96;

W Action(const char* name, Id id, float left, float width, platform::ui::Color face, platform::ui::Color label,
         const char* key, bool active = true)
{
    return W{.name = name,
             .id = id,
             .place = TopLeft(left, ActionsTop, width, 96),
             .setup = widgets::StateButton(face, label, ProfileString(key)),
             .active = active};
}

} // namespace

std::unique_ptr<Node> UIGuestPlayerProfilePopupView::BuildTemplate(UIAnimationProvider& animations,
                                                                   const PictureSource& pictureOf)
{
    // The tops are offsets from ProfileContentTop: the name covers 24 to 96, the note 120 to 280
    // and the deletion note 300 to 356. A taller part has to push those below it down. In the
    // button row, 480 + 440 = 920 leaves 40 before the second button at 960.
    std::vector<W> parts = {
        ProfileTabBar<Id>(Id::General, Id::Maps, Id::History),
        W{.name = "Icon",
          .id = Id::Icon,
          .place = TopLeft(120, ProfileContentTop + 24, IconSize, IconSize),
          .setup =
              [](Node& node) {
                  // A corner radius of half the size, 240 * 0.5 = 120, rounds the square into a
                  // circle. The picture takes no raycasts, so it does not catch clicks.
                  node.AddComponent<platform::ui::Image>(look::Control, IconSize * 0.5f).raycastTarget = false;
              }},
        W{.name = "Name",
          .id = Id::Name,
          .place = TopLeft(FormLeft, ProfileContentTop + 24, FormWidth, 72),
          .setup = widgets::Label("", look::TitleSize, true, platform::ui::Alignment::MiddleLeft)},
        W{.name = "Note",
          .id = Id::Note,
          .place = TopLeft(FormLeft, ProfileContentTop + 120, FormWidth, 160),
          .setup = widgets::Label(ProfileString("profile_guest_note"), look::BodySize, false,
                                  platform::ui::Alignment::UpperLeft, look::Text.WithAlpha(0.8f))},
        W{.name = "DeletionNote",
          .id = Id::DeletionNote,
          .place = TopLeft(FormLeft, ProfileContentTop + 300, FormWidth, 56),
          .setup = widgets::Label(ProfileString("profile_deletion_scheduled"), look::BodySize, true,
                                  platform::ui::Alignment::MiddleLeft, profile::WarningText),
          .active = false},
        Action("CreateAccount", Id::CreateAccount, FormLeft, 440, look::Accent, look::OnAccent,
               "profile_create_account"),
        Action("DeleteAccount", Id::DeleteAccount, FormLeft + 480, 440, look::Refuse, look::Text,
               "profile_delete_account"),
        Action("CancelDeleteAccount", Id::CancelDeleteAccount, FormLeft + 480, 440, look::Control, look::Text,
               "profile_cancel_deletion", false),
    };
    const auto spec =
        widgets::PopupFrame<Id>("UIGuestPlayerProfilePopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close},
                                ProfilePanelSize, ProfileString("profile_title"), std::move(parts));
    auto root = std::make_unique<Node>();
    const auto& ids = Build(*root, spec);
    // The name is a player's text, so markup in it has to appear as typed rather than format the
    // label.
    ids.Get<platform::ui::Text>(Id::Name).SetRichText(false);
    auto& view = root->AddComponent<UIGuestPlayerProfilePopupView>(animations);
    // An empty picture source leaves the default at NoSprite, and SetIcon then falls back to a
    // plain coloured disc.
    if (pictureOf) {
        view.defaultIconSprite = pictureOf(pictures::DefaultAvatarIcon);
    }
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

void UIGuestPlayerProfilePopupView::Initialize()
{
    UIPlayerProfilePopupView::Initialize();
    // A bound first button means that the view was initialised before; returning here avoids
    // binding the clicks twice and keeps a picture that was set since.
    if (Buttons()[0] != nullptr) {
        return;
    }
    const auto& parts = Parts();
    InitializeTabs(parts, ProfileTabIds<Id>{Id::General, Id::Maps, Id::History, Id::Close}, ProfileTab::General);
    BindButton(parts, Id::CreateAccount, createAccount_);
    BindButton(parts, Id::DeleteAccount, deleteAccount_);
    BindButton(parts, Id::CancelDeleteAccount, cancelDelete_);
    // Gives the icon its default look until a caller supplies the avatar.
    SetIcon(platform::ui::NoSprite);
}

void UIGuestPlayerProfilePopupView::Setup(std::shared_ptr<const UIPlayerAvatarModel> model,
                                          const app::UserProfileModel& userProfile)
{
    // The model is dereferenced unchecked and must not be null.
    Parts().Get<platform::ui::Text>(Id::Name).SetText(model->GetPlayerName());
    // The mere presence of a deletion time counts as scheduled, whatever the time is.
    UpdateAccountDeletionOptions(userProfile.WillBeDeletedAt.has_value());
}

void UIGuestPlayerProfilePopupView::UpdateAccountDeletionOptions(bool isAccountDeletionScheduled)
{
    const auto& parts = Parts();
    ShowDeletionOptions(parts.Node(Id::DeleteAccount), parts.Node(Id::CancelDeleteAccount),
                        parts.Node(Id::DeletionNote), isAccountDeletionScheduled);
}

void UIGuestPlayerProfilePopupView::SetIcon(platform::ui::SpriteId avatarSprite)
{
    auto& image = Parts().Get<platform::ui::Image>(Id::Icon);
    image.SetSprite(avatarSprite != platform::ui::NoSprite ? avatarSprite : defaultIconSprite);
    // Tests the sprite that was chosen in the end, not the argument. White leaves a picture's own
    // colours unchanged; with neither an avatar nor a default, the control colour fills the shape.
    image.SetColor(image.Sprite() != platform::ui::NoSprite ? platform::ui::Color{1, 1, 1, 1} : look::Control);
}

} // namespace gui
