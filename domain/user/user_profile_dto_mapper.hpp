#pragma once
// The back end's profile onto the stored player: only the profile's own fields. The login fields (provider id,
// token, login type, sign-in count, logged-in flag), the player's settings (but for a city they lack) and the
// application record stay, so a refresh after a sign-in keeps what the next silent sign-in needs.
#include "app/storage/user_models.hpp"
#include "contract/profile/profile_records.hpp"

namespace domain {

struct UserProfileDtoMapper
{
    static void Map(const contract::PlayerProfileDto& profile, app::UserProfileModel& player)
    {
        player.PlayerId = profile.PlayerId;
        player.GlobalUserId = profile.PlayerGlobalId;
        player.Name = profile.Name;
        player.Email = profile.Email;
        player.LanguageCode = profile.LanguageCode;
        player.ColorId = profile.PreferredColorCodeConfigId;
        player.AvatarId = profile.PlayerAvatarConfigId;
        player.AvatarFrameId = profile.PlayerAvatarFrameConfigId;
        player.CountryCode = profile.CountryCode;
        player.City = profile.City;
        // The profile screens show the city of the settings; a device that has none yet takes the back end's.
        if (player.Settings && player.Settings->City.empty()) {
            player.Settings->City = profile.City;
        }
        player.WillBeDeletedAt = profile.WillBeDeletedAt;
    }
};

} // namespace domain
