/*
 * Moves the player's own profile between the stored user and the popup's fields. Setup fills the
 * view, and UpdatePlayerModel later compares each field with the stored value and passes on what
 * differs. The profile tabs, the avatar's edit button and the back button run that comparison
 * before they lead elsewhere. Event subscriptions last from completed activation to the start of
 * deactivation, and two commands refresh the deletion options and the avatar without touching the
 * other fields.
 */
#include "gui/meta/my_player_profile_popup/ui_my_player_profile_popup_mediator.hpp"

#include <algorithm>
#include <cctype>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "gui/keys/account_deletion_popup_key.hpp"
#include "gui/keys/main_settings_popup_key.hpp"
#include "gui/keys/profile_item_avatar_popup_key.hpp"
#include "gui/meta/profile/mail_address.hpp"
#include "gui/meta/profile/profile_tabs.hpp"
#include "platform/graphics/html_color.hpp"

namespace gui {

namespace {

bool IsBlank(const std::string& text)
{
    // An empty string counts as blank too, since all_of holds for an empty range. The parameter is
    // unsigned char because isspace is undefined for negative values, which a plain char can hold.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Creates the settings on first use. It is called only when a value is about to be written, so
// merely reading a profile without settings leaves it that way.
app::UserSettingsModel& SettingsOf(app::UserProfileModel& user)
{
    if (!user.Settings) {
        user.Settings.emplace();
    }
    return *user.Settings;
}

} // namespace

void UIMyPlayerProfilePopupMediator::BuildColors()
{
    std::vector<UIColorModel> colors;
    for (const auto& entry : services_.metaData->PlayerColors()) {
        // A colour whose text does not parse is logged and skipped, and the remaining colours are
        // still offered.
        const auto color = platform::graphics::TryParseHtmlColor(entry.Color);
        if (!color) {
            app::LogUtility::LogWarning("UIMyPlayerProfilePopupMediator, colour " + entry.Id.ToString() +
                                            " left out, its text does not parse: " + entry.Color,
                                        app::ToString(app::LogGroupType::Mediator));
            continue;
        }
        colors.push_back(UIColorModel{entry.Id, *color, {}});
    }
    View()->InitializeColors(colors);
    isInitialized_ = true;
}

void UIMyPlayerProfilePopupMediator::Setup(const Payload& /*payload*/)
{
    // The colours must be in the view before its Setup selects the player's one. This also runs
    // when there is no user yet, in which case the fields are left as they are.
    if (!isInitialized_) {
        BuildColors();
    }
    const auto user = services_.users->GetUser();
    if (user == nullptr) {
        return;
    }
    View()->Setup(MyPlayerModel(*Context().viewManager, user), *user);
    ShowAvatar(user->AvatarId);
}

void UIMyPlayerProfilePopupMediator::ShowAvatar(const contract::Guid& avatarId)
{
    const auto& avatars = services_.metaData->Avatars();
    // An id missing from the game's avatar list leaves the present icon in place.
    const bool known = std::any_of(avatars.begin(), avatars.end(), [&](const auto& a) { return a.Id == avatarId; });
    if (known) {
        View()->AvatarView().SetIcon(Context().viewManager->Avatars().GetAvatarById(avatarId));
    }
}

void UIMyPlayerProfilePopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    IUIMyPlayerProfilePopupView& view = *View();
    auto manager = Context().viewManager;
    // Shared by the tab handlers: the edits are committed before the switch, while this popup's
    // fields still hold them.
    const auto tab = [this, manager](ProfileTab target) {
        UpdatePlayerModel();
        SwitchProfileTab(manager, *services_.users, target, typeid(IUIMyPlayerProfilePopupMediator));
    };
    // Each event has its fixed slot in the array, which deactivation empties again.
    events_[0] = view.MapsSelected().Subscribe([tab] { tab(ProfileTab::Maps); });
    events_[1] = view.HistorySelected().Subscribe([tab] { tab(ProfileTab::History); });
    events_[2] = view.LogOut().Subscribe([this] {
        // The sign-out may wait on the back end: the button answers at once.
        PlayConfirmSound();
        View()->ShowSigningOut(true);
        services_.logout();
    });
    events_[3] = view.DeleteAccount().Subscribe([manager] { manager->ShowView<IUIAccountDeletionPopupMediator>(); });
    events_[4] = view.CancelDeleteAccount().Subscribe([this] { services_.cancelAccountDeletion(); });
    events_[5] = view.EditProfile().Subscribe([this, manager] {
        UpdatePlayerModel();
        manager->ShowView<IUIProfileItemAvatarPopupMediator>();
    });
    events_[6] = view.SettingsPressed().Subscribe([this, manager] {
        PlayConfirmSound();
        manager->ShowView<IUIMainSettingsPopupMediator>();
    });
    view.Focused();
}

void UIMyPlayerProfilePopupMediator::OnDeactivationStarted()
{
    // Closes an open colour list before the handlers and the popup itself go.
    View()->UnFocused();
    for (auto& subscription : events_) {
        subscription = {};
    }
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIMyPlayerProfilePopupMediator::Focused()
{
    // Focus is passed on only while the popup is shown, whereas losing focus needs no more than a
    // view.
    if (IsShown() && View() != nullptr) {
        View()->Focused();
    }
}

void UIMyPlayerProfilePopupMediator::UnFocused()
{
    if (View() != nullptr) {
        View()->UnFocused();
    }
}

void UIMyPlayerProfilePopupMediator::OnBackButtonPressed()
{
    // The fields are read before the base class handles the press, which may take the popup away.
    UpdatePlayerModel();
    UIFullScreenPopupMediator::OnBackButtonPressed();
}

// For the name, city and colour the stored copy is updated before the service call, so a second
// run without further edits finds them equal and sends nothing. Blank text is ignored, which means
// that emptying a field keeps the old value.
void UIMyPlayerProfilePopupMediator::UpdatePlayerModel()
{
    const auto user = services_.users->GetUser();
    if (user == nullptr) {
        return;
    }
    const IUIMyPlayerProfilePopupView& view = *View();
    if (const std::string name = view.PlayerName(); !IsBlank(name) && name != user->Name) {
        user->Name = name;
        services_.changeUsername(name);
    }
    // An e-mail account's address is its sign-in and is not edited here.
    if (const std::string email = view.Email();
        user->LoginType != app::AccountType::Email && !IsBlank(email) && email != user->Email) {
        // Text that does not parse as an address is dropped, and otherwise the parsed form is
        // stored, not the typed one.
        if (const auto address = ParseMailAddress(email)) {
            user->Email = *address;
        }
    }
    // A user without settings counts as having an empty city and a default colour id, so the
    // settings come into being only with a real change.
    const std::string storedCity = user->Settings ? user->Settings->City : std::string{};
    if (const std::string city = view.City(); !IsBlank(city) && city != storedCity) {
        SettingsOf(*user).City = city;
        services_.updateCity(city);
    }
    const contract::Guid storedColor = user->Settings ? user->Settings->ColorId : contract::Guid{};
    if (const contract::Guid color = view.ColorId(); color != storedColor) {
        SettingsOf(*user).ColorId = color;
        services_.updateColor(color);
    }
}

void UIMyPlayerProfilePopupMediator::OnCommandReceived(const app::CancelAccountDeletionCmd&)
{
    View()->UpdateAccountDeletionOptions(false);
}

void UIMyPlayerProfilePopupMediator::OnCommandReceived(const app::PlayerAvatarChangedMsg& command)
{
    // Only the icon is replaced. Running the whole Setup again would overwrite edits that are
    // still uncommitted in the fields.
    ShowAvatar(command.AvatarId);
}

} // namespace gui
