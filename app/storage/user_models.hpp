#pragma once
// The signed-in player and the device settings as the client keeps them (the domain's repositories read and change
// these very objects through the session cache), and the game meta configuration's model.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contract/profile/profile_records.hpp"
#include "contract/rest/signin_types.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"

namespace app {

// How the player signed in; the numbers are the back end's.
using AccountType = contract::AccountType;

struct UserApplicationModel
{
    contract::DateTime FirstStartTime; // UTC, the first start on this device
    std::int32_t StartNumber = 0;
    std::string InstallVersion;
};

struct UserSettingsModel
{
    contract::Guid ColorId;
    contract::Guid CountryId;
    std::string City;
};

struct UserLocalSettingsModel
{
    std::string LanguageCode = "en";
    bool IsMusicEnabled = false;
    bool IsSoundEnabled = false;
};

// A cosmetic item the player selected, as the back end's PlayerItemDto carries it.
struct GameItemModel
{
    bool IsSelected = false;
    contract::Guid ItemConfigId; // for an avatar, its configuration's id
    contract::ItemType ItemType = contract::ItemType::Undefined;
};

struct UserProfileModel
{
    std::int64_t PlayerId = 0;
    std::optional<contract::Guid> GlobalUserId;
    std::string ProviderId;
    std::optional<UserApplicationModel> Application;
    std::optional<UserSettingsModel> Settings;
    AccountType LoginType = AccountType::Undefined;
    std::int32_t SessionLoginNumber = 0;
    bool IsLoggedIn = false;
    std::string Email;
    std::string Name;
    std::string Token; // secret: kept in protected storage, never in the save file or a log
    contract::Guid ColorId;
    std::string LanguageCode;
    contract::Guid AvatarId;
    contract::Guid AvatarFrameId;
    std::string CountryCode;
    std::string City;
    std::optional<contract::DateTime> WillBeDeletedAt;
};

// Another player's profile as last fetched.
struct AnotherPlayerProfileModel
{
    std::int64_t PlayerId = 0;
    contract::Guid PlayerGlobalId;
    std::string Name;
    std::string CountryCode;
    std::string City;
    contract::Guid PlayerAvatarConfigId;
    contract::Guid PlayerAvatarFrameConfigId;
    bool IsOnline = false;
};

// At most one entry per PlayerId; lives in the session cache only.
struct AnotherPlayersModel
{
    std::vector<AnotherPlayerProfileModel> PlayerProfiles;
};

struct LanguageConfigModel
{
    std::string Name;
    std::string Code;
};

struct LanguagesConfigModel
{
    std::vector<LanguageConfigModel> Languages;
};

struct GeneralConfigModel
{
    std::optional<LanguagesConfigModel> LanguagesConfig;
};

struct GameMetaConfigModel
{
    std::int64_t GameConfigId = 0;
    std::string ConfigName;
    std::int32_t ConfigVersion = 0;
    bool IsActive = false;
    std::optional<GeneralConfigModel> GeneralConfig;
};

// The save file in model form.
struct GameDataSaveModel
{
    std::string BuildVersion;
    contract::DateTime LoadTime;
    contract::DateTime SaveTime;
    std::optional<UserApplicationModel> Application;
    std::shared_ptr<UserProfileModel> UserProfile;
    std::shared_ptr<UserLocalSettingsModel> LocalSettings;
};

} // namespace app
