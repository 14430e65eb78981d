#pragma once
// Switching between the profile's tabs: the chosen tab's popup is shown and, once it has shown, the popup that was
// showing hides (not forced), so one profile popup is on the back stack. The General tab is the guest popup for a
// guest and the own-profile popup for everyone else.
#include <memory>
#include <typeindex>

#include "app/repositories/user_repository_interface.hpp"
#include "gui/framework/ui_view_manager_interface.hpp"
#include "gui/meta/profile/ui_player_profile_popup_view.hpp"

namespace gui {

// The key of the General tab for the stored player (none stored counts as an account).
std::type_index GeneralTabKey(app::repositories::IUserRepository& users);
// The signed-in player's chip model as the main menu set it, or one made from the stored player.
std::shared_ptr<const UIPlayerAvatarModel> MyPlayerModel(const IUIViewManager& manager,
                                                         std::shared_ptr<const app::UserProfileModel> user);
void SwitchProfileTab(const std::shared_ptr<IUIViewManager>& manager, app::repositories::IUserRepository& users,
                      ProfileTab tab, std::type_index from);

} // namespace gui
