#pragma once
// The profile screens' rows of the view table, registered from the composition root: the own, guest and
// other-player profile popups, the Maps and History tabs, the account deletion popup and the avatar picker. By
// default their mediators take the stored player, the game meta data, the map tasks, the lobby, the state machine
// and the profile, account, login, game and item task providers from the container (bound by the domain
// installers); the pictures give the chips' default icon and the avatars.
#include <functional>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/view_registry.hpp"
#include "gui/meta/profile/profile_services.hpp"

namespace gui {

struct ProfileScreensSetup
{
    PictureSource pictures;
    // What the mediators work with; by default the domain's, from the container.
    std::function<ProfileServices(platform::di::Container&)> services;
};

ProfileServices ProfileServicesFrom(platform::di::Container& container);

void RegisterProfileScreens(ViewRegistry& registry, UIAnimationProvider& animations, ProfileScreensSetup setup);

} // namespace gui
