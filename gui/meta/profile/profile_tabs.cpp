/*
 * Maps a chosen profile tab to the popup to show and the popup to hide after it. Which popup the
 * General tab means is worked out from the stored player at each switch, so a changed login type
 * counts from the next press.
 */
#include "gui/meta/profile/profile_tabs.hpp"

#include "gui/keys/guest_player_profile_popup_key.hpp"
#include "gui/keys/my_player_profile_popup_key.hpp"
#include "gui/keys/player_profile_history_popup_key.hpp"
#include "gui/keys/player_profile_maps_popup_key.hpp"

namespace gui {

std::type_index GeneralTabKey(app::repositories::IUserRepository& users)
{
    const auto user = users.GetUser();
    if (user != nullptr && user->LoginType == app::AccountType::Guest) {
        return typeid(IUIGuestPlayerProfilePopupMediator);
    }
    return typeid(IUIMyPlayerProfilePopupMediator);
}

std::shared_ptr<const UIPlayerAvatarModel> MyPlayerModel(const IUIViewManager& manager,
                                                         std::shared_ptr<const app::UserProfileModel> user)
{
    // The stored player is used only when the manager has no model; the model made here is handed
    // to the caller and not set in the manager.
    auto model = manager.MyPlayer();
    return model != nullptr ? model : std::make_shared<UIPlayerAvatarModel>(std::move(user));
}

namespace {

template <app::views::ViewKeyWithoutPayload TTarget>
void ShowTab(const std::shared_ptr<IUIViewManager>& manager, std::type_index from)
{
    // A press on the tab already showing passes no callback, since hiding the old view would hide
    // the very one asked for.
    if (typeid(TTarget) == from) {
        manager->ShowView<TTarget>();
        return;
    }
    // The callback holds its own manager pointer and key by value, so it doesn't depend on this
    // call's arguments once they are gone.
    manager->ShowView<TTarget>([manager, from] { manager->HideViewByKey(from, {}, false); });
}

} // namespace

void SwitchProfileTab(const std::shared_ptr<IUIViewManager>& manager, app::repositories::IUserRepository& users,
                      ProfileTab tab, std::type_index from)
{
    if (tab == ProfileTab::Maps) {
        ShowTab<IUIPlayerProfileMapsPopupMediator>(manager, from);
    } else if (tab == ProfileTab::History) {
        ShowTab<IUIPlayerProfileHistoryPopupMediator>(manager, from);
    } else if (GeneralTabKey(users) == typeid(IUIGuestPlayerProfilePopupMediator)) {
        ShowTab<IUIGuestPlayerProfilePopupMediator>(manager, from);
    } else {
        ShowTab<IUIMyPlayerProfilePopupMediator>(manager, from);
    }
}

} // namespace gui
