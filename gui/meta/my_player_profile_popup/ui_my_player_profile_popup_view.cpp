/*
 * Lays out the player's own profile popup and gives the mediator access to its fields and buttons.
 * BuildTemplate describes the parts as a list, builds the nodes and then adds the components that
 * need finished nodes. On an instance, Initialize binds the buttons to the view's events, Setup
 * writes the stored player into the fields, and the getters read back whatever stands there now.
 * The colour list lies outside the panel, which is why focus changes have to close it explicitly.
 */
#include "gui/meta/my_player_profile_popup/ui_my_player_profile_popup_view.hpp"

#include "gui/framework/widgets/avatar_chip.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "gui/meta/profile/color_selection_layout.hpp"
#include "gui/meta/profile/profile_widgets.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = MyPlayerProfileWidget;
using W = Widget<Id>;
using lobby::TopLeft;

namespace {

constexpr float AvatarSize = 240;
constexpr float FormLeft = 480;
// Captions fill the space from FormLeft to here less a gap of 24: 760 - 480 - 24 leaves them 256
// wide.
constexpr float FieldLeft = 760;
constexpr float FieldWidth = 720;
constexpr float RowHeight = 96;
// A row of 96 plus a gap of 32 to the next one.
constexpr float RowStep = 128;
// Measured from the panel's top, this puts the lower edge of the action buttons 48 above the
// panel's bottom.
constexpr float ActionsTop = ProfilePanelSize.y - 48 - RowHeight;

// The key serves both as the node's name and as the text to look up. Rows count from 0, so row 2
// begins 256 below row 0.
W Caption(const char* key, int row)
{
    return W{.name = key,
             .place = TopLeft(FormLeft, ProfileContentTop + 24 + static_cast<float>(row) * RowStep,
                              FieldLeft - FormLeft - 24, RowHeight),
             .setup = widgets::Label(ProfileString(key), look::BodySize, true, platform::ui::Alignment::MiddleLeft)};
}

// Uses the same top and height as Caption, so a field and a caption with the same row number line
// up.
W Field(const char* name, Id id, int row, const char* placeholderKey)
{
    return W{.name = name,
             .id = id,
             .place =
                 TopLeft(FieldLeft, ProfileContentTop + 24 + static_cast<float>(row) * RowStep, FieldWidth, RowHeight),
             .setup = lobby::TextField(ProfileString(placeholderKey))};
}

// The buttons share one line at the bottom and differ in left edge and width. Passing false for
// active builds the button hidden, as is done for the one that cancels a deletion, which occupies
// the same place as the delete button.
W Action(const char* name, Id id, float left, float width, platform::ui::Color face, const char* key,
         bool active = true)
{
    return W{.name = name,
             .id = id,
             .place = TopLeft(left, ActionsTop, width, RowHeight),
             .setup = widgets::StateButton(face, look::Text, ProfileString(key)),
             .active = active};
}

platform::ui::InputField& Input(const WidgetIds<Id>& ids, Id id)
{
    return ids.Get<platform::ui::InputField>(id);
}

} // namespace

std::unique_ptr<Node> UIMyPlayerProfilePopupView::BuildTemplate(UIAnimationProvider& animations,
                                                                const PictureSource& pictureOf)
{
    // Equals the top of row 3, 384 below the first row, so the colour field stands level with its
    // caption. The deletion note and the opened colour list are placed from it as well.
    const float colorTop = ProfileContentTop + 24 + 3 * RowStep;
    std::vector<W> parts = {
        ProfileTabBar<Id>(Id::General, Id::Maps, Id::History),
        W{.name = "Settings",
          .id = Id::Settings,
          .place = TopLeft(ProfilePanelSize.x - 80 - 300, ProfileTabsTop, 300, ProfileTabSize.y),
          .setup = widgets::StateButton(look::Control, look::Text, ProfileString("profile_settings"))},
        W{.name = "Avatar", .id = Id::Avatar, .place = TopLeft(80, ProfileContentTop + 24, 320, AvatarSize + 16)},
        W{.name = "EditAvatar",
          .id = Id::EditAvatar,
          .place = TopLeft(80, ProfileContentTop + 24 + AvatarSize + 40, 320, RowHeight),
          .setup = widgets::StateButton(look::Control, look::Text, ProfileString("profile_edit_avatar"))},
        Caption("profile_name", 0),
        Field("Name", Id::NameInput, 0, "profile_name"),
        Caption("profile_email", 1),
        Field("Email", Id::EmailInput, 1, "profile_email"),
        Caption("profile_city", 2),
        Field("City", Id::CityInput, 2, "profile_city"),
        Caption("profile_color", 3),
        W{.name = "Color",
          .id = Id::ColorField,
          .place = TopLeft(FieldLeft, colorTop, ColorFieldSize.x, ColorFieldSize.y),
          .setup = ColorField()},
        W{.name = "DeletionNote",
          .id = Id::DeletionNote,
          .place = TopLeft(FormLeft, colorTop + RowHeight + 16, ProfilePanelSize.x - FormLeft - 80, 56),
          .setup = widgets::Label(ProfileString("profile_deletion_scheduled"), look::BodySize, true,
                                  platform::ui::Alignment::MiddleLeft, profile::WarningText),
          .active = false},
        Action("LogOut", Id::LogOut, FormLeft, 320, look::Control, "profile_log_out"),
        Action("DeleteAccount", Id::DeleteAccount, FormLeft + 360, 440, look::Refuse, "profile_delete_account"),
        Action("CancelDeleteAccount", Id::CancelDeleteAccount, FormLeft + 360, 440, look::Control,
               "profile_cancel_deletion", false),
    };
    auto spec = widgets::PopupFrame<Id>("UIMyPlayerProfilePopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close},
                                        ProfilePanelSize, ProfileString("profile_title"), std::move(parts));
    // Above the panel: the list opens over the colour field, and its background covers the whole screen.
    const Vec2 fieldTopLeft{FieldLeft - ProfilePanelSize.x * 0.5f, ProfilePanelSize.y * 0.5f - colorTop};
    // Added before the list so that the list comes after it among the children and lies on top.
    spec.children.push_back(W{.name = "ColorBackground",
                              .id = Id::ColorBackground,
                              .place = Place::Stretch(),
                              .setup = SelectionBackground()});
    // Placement here is relative to the centre with y pointing up, unlike the top-left offsets
    // inside the panel. Adding half the list's size to the field's corner aligns the left edges
    // and leaves the list's lower edge 8 above the top of the field.
    spec.children.push_back(W{.name = "ColorList",
                              .id = Id::ColorList,
                              .place = Place::Centered(ColorListSize, {fieldTopLeft.x + ColorListSize.x * 0.5f,
                                                                       fieldTopLeft.y + 8 + ColorListSize.y * 0.5f}),
                              .setup = ColorList()});
    auto root = std::make_unique<Node>();
    const auto& ids = Build(*root, spec);
    Node& avatar = ids.Node(Id::Avatar);
    // The avatar's view sits on the part's own node, because AvatarView looks it up there by the
    // part's id.
    auto& chip = avatar.AddComponent<UIAvatarView>();
    widgets::AddAvatarChip(avatar, chip, {0, 0}, AvatarSize, pictureOf, false);
    for (Id field : {Id::NameInput, Id::EmailInput, Id::CityInput}) {
        // With rich text off, markup characters in a name, address or city appear as typed and do
        // not change the formatting.
        Input(ids, field).textComponent.Get()->GetComponent<platform::ui::Text>()->SetRichText(false);
        // A long name or city stays inside its box.
        ids.Node(field).AddComponent<platform::ui::Mask>();
    }
    Input(ids, Id::NameInput).characterLimit = PlayerNameMaxLength;
    Input(ids, Id::CityInput).characterLimit = CityMaxLength;
    // Field, list and background are separate branches of the tree, so they have to be tied
    // together once all three exist.
    BindColorSelection(ids.Node(Id::ColorField), ids.Node(Id::ColorList), ids.Node(Id::ColorBackground));
    auto& view = root->AddComponent<UIMyPlayerProfilePopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

void UIMyPlayerProfilePopupView::Initialize()
{
    UIPlayerProfilePopupView::Initialize();
    // A filled first slot means that the buttons are already bound. Without this return, a
    // repeated call would bind them again and one press could raise its event twice.
    if (Buttons()[0] != nullptr) {
        return;
    }
    const auto& parts = Parts();
    InitializeTabs(parts, ProfileTabIds<Id>{Id::General, Id::Maps, Id::History, Id::Close}, ProfileTab::General);
    // Each button is tied to one of the view's own events; the mediator subscribes to those and
    // never deals with the widgets.
    BindButton(parts, Id::EditAvatar, editProfile_);
    BindButton(parts, Id::LogOut, logOut_);
    BindButton(parts, Id::DeleteAccount, deleteAccount_);
    BindButton(parts, Id::CancelDeleteAccount, cancelDelete_);
    BindButton(parts, Id::Settings, settings_);
}

// Returns the text as it stands, without trimming; the mediator decides what to do with blank or
// unchanged input. The same goes for the e-mail and the city.
std::string UIMyPlayerProfilePopupView::PlayerName() const
{
    return Input(Parts(), Id::NameInput).GetText();
}

std::string UIMyPlayerProfilePopupView::Email() const
{
    return Input(Parts(), Id::EmailInput).GetText();
}

std::string UIMyPlayerProfilePopupView::City() const
{
    return Input(Parts(), Id::CityInput).GetText();
}

IUIAvatarView& UIMyPlayerProfilePopupView::AvatarView()
{
    return Parts().Get<UIAvatarView>(Id::Avatar);
}

// Can be const and still return a mutable reference, because the component belongs to the node
// tree and not to this object.
UIColorSelectionInput& UIMyPlayerProfilePopupView::ColorInput() const
{
    return Parts().Get<UIColorSelectionInput>(Id::ColorField);
}

void UIMyPlayerProfilePopupView::InitializeColors(const std::vector<UIColorModel>& colors)
{
    colors_ = colors;
    // Initialised from the member, not the argument: the mediator passes a local vector that is
    // gone soon after the call, while colors_ lives as long as the view.
    ColorInput().Initialize(colors_);
}

void UIMyPlayerProfilePopupView::Setup(std::shared_ptr<const UIPlayerAvatarModel> model,
                                       const app::UserProfileModel& player)
{
    const auto& parts = Parts();
    AvatarView().Setup(model);
    Input(parts, Id::NameInput).SetText(model->GetPlayerName());
    Input(parts, Id::EmailInput).SetText(model->Email());
    // For accounts that sign in by e-mail the address is shown but locked, in line with the
    // mediator, which ignores this field for them.
    Input(parts, Id::EmailInput).SetInteractable(player.LoginType != app::AccountType::Email);
    Input(parts, Id::CityInput).SetText(model->City());
    // The colours must have been supplied through InitializeColors before this; the mediator sees
    // to it at the start of its own Setup.
    ColorInput().SetColor(model->ColorId());
    UpdateAccountDeletionOptions(player.WillBeDeletedAt.has_value());
    // Restores the button in case an earlier showing left it disabled with the signing-out label.
    ShowSigningOut(false);
}

void UIMyPlayerProfilePopupView::ShowSigningOut(bool signingOut)
{
    auto& button = Parts().Get<UIButtonWithStates>(Id::LogOut);
    button.SetLabel(ProfileString(signingOut ? "profile_signing_out" : "profile_log_out"));
    // Disabled for as long as the signing-out label shows, so that a second press cannot ask for
    // another sign-out.
    button.SetInteractable(!signingOut);
}

void UIMyPlayerProfilePopupView::Focused()
{
    ColorInput().Owner().SetActive(true);
}

void UIMyPlayerProfilePopupView::UnFocused()
{
    // The list and its background are not children of the colour field, so deactivating the field
    // alone would leave an open list on screen. It is therefore closed first.
    ColorInput().Close();
    ColorInput().Owner().SetActive(false);
}

// Passes both buttons and the note together, so that what is offered and what is announced follow
// from the same flag. Setup calls it with whether a deletion date is present, the mediator with
// false once a deletion is cancelled.
void UIMyPlayerProfilePopupView::UpdateAccountDeletionOptions(bool isAccountDeletionScheduled)
{
    const auto& parts = Parts();
    ShowDeletionOptions(parts.Node(Id::DeleteAccount), parts.Node(Id::CancelDeleteAccount),
                        parts.Node(Id::DeletionNote), isAccountDeletionScheduled);
}

} // namespace gui
