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
    auto model = manager.MyPlayer();
    return model != nullptr ? model : std::make_shared<UIPlayerAvatarModel>(std::move(user));
}

void SwitchProfileTab(const std::shared_ptr<IUIViewManager>& manager, app::repositories::IUserRepository& users,
                      ProfileTab tab, std::type_index from)
{
    std::type_index target = typeid(IUIPlayerProfileMapsPopupMediator);
    if (tab == ProfileTab::General) {
        target = GeneralTabKey(users);
    } else if (tab == ProfileTab::History) {
        target = typeid(IUIPlayerProfileHistoryPopupMediator);
    }
    if (target == from) {
        manager->ShowViewByKey(target, {}, std::any(app::views::NoPayload{}), false);
        return;
    }
    manager->ShowViewByKey(
        target, [manager, from] { manager->HideViewByKey(from, {}, false); }, std::any(app::views::NoPayload{}), false);
}

} // namespace gui
