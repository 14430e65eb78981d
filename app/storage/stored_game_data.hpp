#pragma once
// The records of the save file and their JSON text: two-space indentation, members in declaration order, members
// that are absent or at their type's default left out (0, false, the empty GUID, the minimum date-time, empty
// text), GUIDs lower-case 8-4-4-4-12, date-times ISO 8601 UTC with "Z", the account type as its number. Reading
// accepts a byte-order mark, ignores undeclared members and fails with SaveFileFormatError on anything malformed.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/storage/user_models.hpp"

namespace app {

class SaveFileFormatError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

struct StoredPlayerApplicationData
{
    contract::DateTime FirstStartTime;
    std::int32_t StartNumber = 0;
    std::string InstallVersion;
};

struct StoredPlayerSettingsData
{
    contract::Guid ColorId;
    contract::Guid CountryId;
    std::string City;
};

struct StoredUserLocalSettingsData
{
    std::string LanguageCode = "en";
    bool IsMusicEnabled = false;
    bool IsSoundEnabled = false;
};

struct StoredPlayerData
{
    std::int64_t PlayerId = 0;
    std::optional<contract::Guid> GlobalUserId;
    std::string ProviderId;
    std::optional<StoredPlayerApplicationData> Application;
    std::optional<StoredPlayerSettingsData> Settings;
    AccountType LoginType = AccountType::Undefined;
    std::int32_t SessionLoginNumber = 0;
    bool IsLoggedIn = false;
    std::string Email;
    std::string Name;
    std::string Token; // read from files of earlier builds only; never written
    contract::Guid ColorId;
    std::string LanguageCode;
    contract::Guid AvatarId;
    contract::Guid AvatarFrameId;
    std::string CountryCode;
    std::string City;
    std::optional<contract::DateTime> WillBeDeletedAt;
};

struct StoredGameData
{
    std::string BuildVersion;
    contract::DateTime LoadTime;
    contract::DateTime SaveTime;
    std::optional<StoredPlayerApplicationData> Application;
    std::optional<StoredPlayerData> UserProfile;
    std::optional<StoredUserLocalSettingsData> LocalSettings;
};

std::string ToJsonText(const StoredGameData& data);
StoredGameData StoredGameDataFromJsonText(const std::string& text);

} // namespace app
