#include "app/storage/local_storage_map_profile.hpp"

#include "app/storage/stored_game_data.hpp"
#include "contract/meta/meta_config_records.hpp"

namespace app {

namespace {

template <typename To, typename From>
std::optional<To> MapOptional(const Mapper& mapper, const std::optional<From>& source)
{
    if (!source) {
        return std::nullopt;
    }
    return mapper.Map<To>(*source);
}

} // namespace

void LocalStorageMapProfile(Mapper& mapper)
{
    // 1
    mapper.CreateMap<UserApplicationModel, StoredPlayerApplicationData>([](const auto& s, auto& t, const Mapper&) {
        t.FirstStartTime = s.FirstStartTime;
        t.StartNumber = s.StartNumber;
        t.InstallVersion = s.InstallVersion;
    });
    mapper.CreateMap<StoredPlayerApplicationData, UserApplicationModel>([](const auto& s, auto& t, const Mapper&) {
        t.FirstStartTime = s.FirstStartTime;
        t.StartNumber = s.StartNumber;
        t.InstallVersion = s.InstallVersion;
    });
    // 3
    mapper.CreateMap<UserSettingsModel, StoredPlayerSettingsData>([](const auto& s, auto& t, const Mapper&) {
        t.ColorId = s.ColorId;
        t.CountryId = s.CountryId;
        t.City = s.City;
    });
    mapper.CreateMap<StoredPlayerSettingsData, UserSettingsModel>([](const auto& s, auto& t, const Mapper&) {
        t.ColorId = s.ColorId;
        t.CountryId = s.CountryId;
        t.City = s.City;
    });
    // 4
    mapper.CreateMap<UserLocalSettingsModel, StoredUserLocalSettingsData>([](const auto& s, auto& t, const Mapper&) {
        t.LanguageCode = s.LanguageCode;
        t.IsMusicEnabled = s.IsMusicEnabled;
        t.IsSoundEnabled = s.IsSoundEnabled;
    });
    mapper.CreateMap<StoredUserLocalSettingsData, UserLocalSettingsModel>([](const auto& s, auto& t, const Mapper&) {
        t.LanguageCode = s.LanguageCode;
        t.IsMusicEnabled = s.IsMusicEnabled;
        t.IsSoundEnabled = s.IsSoundEnabled;
    });
    // 9
    mapper.CreateMap<UserProfileModel, StoredPlayerData>([](const auto& s, auto& t, const Mapper& m) {
        t.PlayerId = s.PlayerId;
        t.GlobalUserId = s.GlobalUserId;
        t.ProviderId = s.ProviderId;
        t.Application = MapOptional<StoredPlayerApplicationData>(m, s.Application);
        t.Settings = MapOptional<StoredPlayerSettingsData>(m, s.Settings);
        t.LoginType = s.LoginType;
        t.SessionLoginNumber = s.SessionLoginNumber;
        t.IsLoggedIn = s.IsLoggedIn;
        t.Email = s.Email;
        t.Name = s.Name;
        t.Token = s.Token;
        t.ColorId = s.ColorId;
        t.LanguageCode = s.LanguageCode;
        t.AvatarId = s.AvatarId;
        t.AvatarFrameId = s.AvatarFrameId;
        t.CountryCode = s.CountryCode;
        t.City = s.City;
        t.WillBeDeletedAt = s.WillBeDeletedAt;
    });
    mapper.CreateMap<StoredPlayerData, UserProfileModel>([](const auto& s, auto& t, const Mapper& m) {
        t.PlayerId = s.PlayerId;
        t.GlobalUserId = s.GlobalUserId;
        t.ProviderId = s.ProviderId;
        t.Application = MapOptional<UserApplicationModel>(m, s.Application);
        t.Settings = MapOptional<UserSettingsModel>(m, s.Settings);
        t.LoginType = s.LoginType;
        t.SessionLoginNumber = s.SessionLoginNumber;
        t.IsLoggedIn = s.IsLoggedIn;
        t.Email = s.Email;
        t.Name = s.Name;
        t.Token = s.Token;
        t.ColorId = s.ColorId;
        t.LanguageCode = s.LanguageCode;
        t.AvatarId = s.AvatarId;
        t.AvatarFrameId = s.AvatarFrameId;
        t.CountryCode = s.CountryCode;
        t.City = s.City;
        t.WillBeDeletedAt = s.WillBeDeletedAt;
    });
    // 5 to 8, one way: the back end's meta configuration keeps only its languages in the model.
    mapper.CreateMap<contract::LanguageConfigDto, LanguageConfigModel>([](const auto& s, auto& t, const Mapper&) {
        t.Name = s.Name;
        t.Code = s.Code;
    });
    mapper.CreateMap<contract::LanguagesConfigDto, LanguagesConfigModel>([](const auto& s, auto& t, const Mapper& m) {
        for (const auto& language : s.Languages) {
            t.Languages.push_back(m.Map<LanguageConfigModel>(language));
        }
    });
    mapper.CreateMap<contract::GeneralConfigDto, GeneralConfigModel>([](const auto& s, auto& t, const Mapper& m) {
        t.LanguagesConfig = m.Map<LanguagesConfigModel>(s.LanguagesConfig);
    });
    mapper.CreateMap<contract::GameConfigMetaDataDto, GameMetaConfigModel>([](const auto& s, auto& t, const Mapper& m) {
        t.GameConfigId = s.GameConfigId;
        t.ConfigName = s.ConfigName;
        t.ConfigVersion = s.ConfigVersion;
        t.IsActive = s.IsActive;
        t.GeneralConfig = m.Map<GeneralConfigModel>(s.GeneralConfig);
    });
    // 2: the stored top-level Application comes from the profile's; back, the model's own Application.
    mapper.CreateMap<GameDataSaveModel, StoredGameData>([](const auto& s, auto& t, const Mapper& m) {
        t.BuildVersion = s.BuildVersion;
        t.LoadTime = s.LoadTime;
        t.SaveTime = s.SaveTime;
        if (s.UserProfile) {
            t.UserProfile = m.Map<StoredPlayerData>(*s.UserProfile);
            t.Application = MapOptional<StoredPlayerApplicationData>(m, s.UserProfile->Application);
        }
        if (s.LocalSettings) {
            t.LocalSettings = m.Map<StoredUserLocalSettingsData>(*s.LocalSettings);
        }
    });
    mapper.CreateMap<StoredGameData, GameDataSaveModel>([](const auto& s, auto& t, const Mapper& m) {
        t.BuildVersion = s.BuildVersion;
        t.LoadTime = s.LoadTime;
        t.SaveTime = s.SaveTime;
        t.Application = MapOptional<UserApplicationModel>(m, s.Application);
        if (s.UserProfile) {
            t.UserProfile = std::make_shared<UserProfileModel>(m.Map<UserProfileModel>(*s.UserProfile));
        }
        if (s.LocalSettings) {
            t.LocalSettings = std::make_shared<UserLocalSettingsModel>(m.Map<UserLocalSettingsModel>(*s.LocalSettings));
        }
    });
}

} // namespace app
