/*
 * Keeps one stored record on disk and splits the player's token off into protected storage.
 * Initialize must run first, because it registers the mappings and opens the storage that the
 * other calls dereference. A save reads the current record, replaces its own half, stamps the time
 * and writes the whole record back, so profile and settings saves do not erase each other. A load
 * takes the same read path, then joins the token to the mapped profile again.
 */
#include "app/storage/game_data_save_service.hpp"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "app/storage/local_storage_map_profile.hpp"

namespace app {

namespace {

contract::DateTime UtcNow()
{
    return contract::DateTime::FromTimePoint(std::chrono::system_clock::now());
}

// The general date-and-time form of the logs (MM/dd/yyyy HH:mm:ss) of a UTC value, as it is held.
std::string General(const contract::DateTime& time)
{
    const std::time_t seconds = static_cast<std::time_t>(time.UnixSeconds());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // tm_mon counts from 0 and tm_year from 1900: 5 March 2024 is held as 2 and 124 and prints as
    // 03/05/2024.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", utc.tm_mon + 1, utc.tm_mday, utc.tm_year + 1900,
                       utc.tm_hour, utc.tm_min, utc.tm_sec);
}

} // namespace

FileGameDataSaveService::FileGameDataSaveService(std::shared_ptr<const BuildEnvironment> buildEnvironment,
                                                 std::shared_ptr<platform::storage::IProtectedStorage> protectedStorage)
    : buildEnvironment_(std::move(buildEnvironment)), protectedStorage_(std::move(protectedStorage))
{
}

std::string FileGameDataSaveService::FileName(const BuildEnvironment& environment,
                                              const SaveConfiguration& configuration, const std::string& defaultName)
{
    const auto name = environment.GetFormattedNameByEnvironment(configuration.UseEnvironmentPrefix,
                                                                configuration.FileName, defaultName);
    // The dot is added here, so the configured extension must come without one: "gamedata" and
    // "json" give "gamedata.json".
    return name + "." + configuration.FileExtension;
}

void FileGameDataSaveService::Initialize()
{
    if (storage_) {
        return;
    }
    LocalStorageMapProfile(mapper_);
    const auto& configuration = buildEnvironment_->DataSaveConfiguration;
    storage_.emplace(
        buildEnvironment_->GetDataPath(), FileName(*buildEnvironment_, configuration, "gamedata"),
        configuration.UseEncryption, [](const StoredGameData& data) { return ToJsonText(data); },
        [](const std::string& text) { return StoredGameDataFromJsonText(text); });
}

void FileGameDataSaveService::Log(const std::string& message)
{
    LogUtility::Log(*this, message, ToString(LogGroupType::Save));
}

std::optional<StoredGameData> FileGameDataSaveService::ReadStored()
{
    std::optional<StoredGameData> stored;
    // Only a format error counts as an absent file; any other exception reaches the caller, so a
    // save stops before it overwrites a file it could not read.
    try {
        stored = storage_->Get();
    } catch (const SaveFileFormatError&) {
        // The parser's text may quote the file, and an old file may hold a token: log no part of it.
        const auto aside = platform::storage::SetAside(storage_->Path(), ".corrupt");
        LogUtility::LogError(*this,
                             "Save file " + storage_->Path().filename().string() +
                                 " could not be parsed; set aside as " + aside.filename().string() +
                                 ", starting with defaults",
                             ToString(LogGroupType::Save));
        return std::nullopt;
    }
    // A file of an earlier build may still hold the token: move it to protected storage and rewrite the file
    // at once, so the secret leaves the disk's plain text now rather than at some later save.
    if (stored && stored->UserProfile && !stored->UserProfile->Token.empty()) {
        // Stored before the rewrite: if this throws, the file still holds the token.
        protectedStorage_->Set(kTokenKey, stored->UserProfile->Token);
        Write(*stored);
    }
    return stored;
}

// Takes a copy, so blanking the token leaves the caller's record alone; ReadStored still returns
// its record with the token in it.
void FileGameDataSaveService::Write(StoredGameData data)
{
    if (data.UserProfile) {
        data.UserProfile->Token.clear();
    }
    storage_->Put(data);
}

void FileGameDataSaveService::SaveGameData(const UserProfileModel& profile)
{
    Log("SaveGameData");
    auto stored = ReadStored();
    if (stored) {
        // Only the profile and the time change; the settings and the build version stay as first
        // written.
        stored->UserProfile = mapper_.Map<StoredPlayerData>(profile);
        stored->SaveTime = UtcNow();
    } else {
        stored.emplace();
        stored->SaveTime = UtcNow();
        stored->BuildVersion = buildEnvironment_->ClientConfiguration.GetFullVersion().value_or("");
        stored->UserProfile = mapper_.Map<StoredPlayerData>(profile);
        stored->LocalSettings = StoredUserLocalSettingsData{};
    }
    // Must follow ReadStored, which may just have moved an older token from the file into
    // protected storage; the given profile's token has the last word, and an empty one removes the
    // entry.
    if (profile.Token.empty()) {
        protectedStorage_->Remove(kTokenKey);
    } else {
        protectedStorage_->Set(kTokenKey, profile.Token);
    }
    Write(std::move(*stored));
}

void FileGameDataSaveService::SaveLocalUserSettingsData(const UserLocalSettingsModel& settings)
{
    Log("SaveLocalUserSettings");
    auto stored = ReadStored();
    if (stored) {
        stored->LocalSettings = mapper_.Map<StoredUserLocalSettingsData>(settings);
        stored->SaveTime = UtcNow();
    } else {
        stored.emplace();
        stored->SaveTime = UtcNow();
        stored->BuildVersion = buildEnvironment_->ClientConfiguration.GetFullVersion().value_or("");
        // An empty profile accompanies first-time settings; the token in protected storage is not
        // touched.
        stored->UserProfile = StoredPlayerData{};
        stored->LocalSettings = mapper_.Map<StoredUserLocalSettingsData>(settings);
    }
    Write(std::move(*stored));
}

GameDataSaveModel FileGameDataSaveService::LoadGameData()
{
    Log("LoadGameData");
    auto stored = ReadStored();
    GameDataSaveModel model;
    if (stored) {
        Log("Stored game data loaded, modifyTime = " + General(stored->SaveTime));
        model = mapper_.Map<GameDataSaveModel>(*stored);
        if (model.UserProfile) {
            // Replaces whatever the mapping carried over; with no stored token the profile gets an
            // empty one.
            model.UserProfile->Token = protectedStorage_->Get(kTokenKey).value_or("");
        }
    } else {
        Log("Stored game data not found");
    }
    // Set last, since the mapped model above replaces the whole object; a load without a file gets
    // a time too.
    model.LoadTime = UtcNow();
    return model;
}

} // namespace app
