/*
 * Registers the conversions between the application's models and the records of the save file,
 * plus one-way conversions from the back end's configuration. Most stored pairs go through
 * CreateBothWays, which runs one member list in either direction and lets Assign choose how a
 * member is carried over. The root save pair is written by hand, since its directions treat
 * Application differently and its model holds shared pointers where the record holds optionals.
 * Nested conversions are requested while a mapping runs, so their pairs must be registered by
 * then.
 */
#include "app/storage/local_storage_map_profile.hpp"

#include "app/storage/stored_game_data.hpp"
#include "contract/meta/meta_config_records.hpp"

#include <type_traits>

namespace app {

namespace {

// An empty source gives an empty result rather than a default-constructed record, which keeps an
// absent record distinct from one that is all defaults.
template <typename To, typename From>
std::optional<To> MapOptional(const Mapper& mapper, const std::optional<From>& source)
{
    if (!source) {
        return std::nullopt;
    }
    return mapper.Map<To>(*source);
}

template <typename T> constexpr bool IsOptional = false;
template <typename T> constexpr bool IsOptional<std::optional<T>> = true;

// A member of one type on both sides is copied; a nested record converts by its own pair.
template <typename From, typename To> void Assign(const Mapper& mapper, const From& source, To& target)
{
    // Tested first so that an optional of the same type on both sides is copied whole and needs no
    // registered pair for its content.
    if constexpr (std::is_same_v<From, To>) {
        target = source;
    } else if constexpr (IsOptional<To>) {
        target = MapOptional<typename To::value_type>(mapper, source);
    } else {
        target = mapper.Map<To>(source);
    }
}

// Registers both directions of a pair from one member list: members(model, stored, link) calls
// link(model member, stored member) once a member, so the directions cannot drift apart.
template <typename Model, typename Stored, typename Members> void CreateBothWays(Mapper& mapper, Members members)
{
    // The member list is captured by value because the registered conversion is used after this
    // function has returned; the inner lambda can hold m by reference since it runs within the
    // call.
    mapper.CreateMap<Model, Stored>([members](const Model& s, Stored& t, const Mapper& m) {
        members(s, t, [&m](const auto& model, auto& stored) { Assign(m, model, stored); });
    });
    mapper.CreateMap<Stored, Model>([members](const Stored& s, Model& t, const Mapper& m) {
        // The model still goes first, as the member list expects; only the arguments to Assign
        // change places, so the stored member becomes the source.
        members(t, s, [&m](auto& model, const auto& stored) { Assign(m, stored, model); });
    });
}

} // namespace

void LocalStorageMapProfile(Mapper& mapper)
{
    // 1
    CreateBothWays<UserApplicationModel, StoredPlayerApplicationData>(mapper, [](auto& m, auto& s, auto link) {
        link(m.FirstStartTime, s.FirstStartTime);
        link(m.StartNumber, s.StartNumber);
        link(m.InstallVersion, s.InstallVersion);
    });
    // 3
    CreateBothWays<UserSettingsModel, StoredPlayerSettingsData>(mapper, [](auto& m, auto& s, auto link) {
        link(m.ColorId, s.ColorId);
        link(m.CountryId, s.CountryId);
        link(m.City, s.City);
    });
    // 4
    CreateBothWays<UserLocalSettingsModel, StoredUserLocalSettingsData>(mapper, [](auto& m, auto& s, auto link) {
        link(m.LanguageCode, s.LanguageCode);
        link(m.IsMusicEnabled, s.IsMusicEnabled);
        link(m.IsSoundEnabled, s.IsSoundEnabled);
    });
    // 9
    CreateBothWays<UserProfileModel, StoredPlayerData>(mapper, [](auto& m, auto& s, auto link) {
        link(m.PlayerId, s.PlayerId);
        link(m.GlobalUserId, s.GlobalUserId);
        link(m.ProviderId, s.ProviderId);
        link(m.Application, s.Application);
        link(m.Settings, s.Settings);
        link(m.LoginType, s.LoginType);
        link(m.SessionLoginNumber, s.SessionLoginNumber);
        link(m.IsLoggedIn, s.IsLoggedIn);
        link(m.Email, s.Email);
        link(m.Name, s.Name);
        // The token crosses in both directions here; it is the JSON writer that leaves it out,
        // while one read from a file still reaches the model.
        link(m.Token, s.Token);
        link(m.ColorId, s.ColorId);
        link(m.LanguageCode, s.LanguageCode);
        link(m.AvatarId, s.AvatarId);
        link(m.AvatarFrameId, s.AvatarFrameId);
        link(m.CountryCode, s.CountryCode);
        link(m.City, s.City);
        link(m.WillBeDeletedAt, s.WillBeDeletedAt);
    });
    // 5 to 8, one way: the back end's meta configuration keeps only its languages in the model.
    mapper.CreateMap<contract::LanguageConfigDto, LanguageConfigModel>([](const auto& s, auto& t, const Mapper&) {
        t.Name = s.Name;
        t.Code = s.Code;
    });
    mapper.CreateMap<contract::LanguagesConfigDto, LanguagesConfigModel>([](const auto& s, auto& t, const Mapper& m) {
        for (const auto& language : s.Languages) {
            // Appends in source order without clearing the target, so it counts on a target that
            // starts with no languages.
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
        // With a profile, its Application fills both places: a profile StartNumber of 7 beside a
        // model-level 3 stores 7 twice, and reading back gives 7 in both. Without a profile,
        // neither is stored.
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
            // The model gets a new object of its own, independent of the stored record; an absent
            // record leaves the pointer as it was.
            t.UserProfile = std::make_shared<UserProfileModel>(m.Map<UserProfileModel>(*s.UserProfile));
        }
        if (s.LocalSettings) {
            t.LocalSettings = std::make_shared<UserLocalSettingsModel>(m.Map<UserLocalSettingsModel>(*s.LocalSettings));
        }
    });
}

} // namespace app
