/*
 * Assembles the game's meta configuration and preset maps from the asset folder into one catalogue
 * that is then only read. Avatars and colours keep the ids their assets give them, while
 * languages, countries and the config sections get ids hashed from fixed names. The board rules
 * are copied from the rules built out of the same assets. Nothing is caught on the way, so an
 * error in one asset ends the whole load and no partly filled catalogue is returned. The find
 * methods then search the loaded lists by id.
 */
#include "backend/meta/meta_catalogue.hpp"

#include <array>
#include <string_view>

#include "app/config/config_asset_loader.hpp"
#include "app/config/rules_config_builder.hpp"
#include "backend/auth/crypto.hpp"
#include "contract/codec/json.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "engine/core/mapping/map_file.hpp"
#include "platform/assets/text_asset_store.hpp"

namespace backend::meta {

namespace {

namespace C = contract;

// Entries the assets do not carry get ids derived from their names, so they stay the same across starts.
C::Guid NamedGuid(std::string_view name)
{
    // The prefix and the name together decide the id, so changing either one changes ids that
    // stored rows may already refer to.
    const auto digest = crypto::Sha256(std::string("brimholt-backend:") + std::string(name));
    C::Guid::Bytes bytes{};
    // Only as many leading digest bytes are taken as a Guid holds.
    std::copy_n(digest.begin(), bytes.size(), bytes.begin());
    return C::Guid(bytes);
}

struct CountryEntry
{
    std::string_view Code;
    std::string_view Name;
};

// The code, not the name, feeds the id: Austria's comes from "country:AT". Correcting a name keeps
// the id, while changing a code makes a new country.
constexpr std::array<CountryEntry, 12> kCountries = {{{"AT", "Austria"},
                                                      {"BE", "Belgium"},
                                                      {"CA", "Canada"},
                                                      {"DE", "Germany"},
                                                      {"DK", "Denmark"},
                                                      {"ES", "Spain"},
                                                      {"FR", "France"},
                                                      {"GB", "United Kingdom"},
                                                      {"IT", "Italy"},
                                                      {"NL", "Netherlands"},
                                                      {"PL", "Poland"},
                                                      {"US", "United States"}}};

// Two weeks between a deletion request and the deletion.
constexpr std::int32_t kWillBeDeletedInMin = 14 * 24 * 60;

struct Locale
{
    std::string code;
    std::string name;
    BH_RECORD(Locale, BH_F(code), BH_F(name));
};

} // namespace

MetaCatalogue MetaCatalogue::FromAssets(const std::filesystem::path& assetsRoot)
{
    const platform::assets::TextAssetStore store(assetsRoot);
    const auto assets = app::config::LoadMetaData(store);
    const auto rules = app::config::BuildRulesConfig(assets);

    MetaCatalogue catalogue;
    auto& config = catalogue.config_;
    config.GameConfigId = 1;
    config.ConfigName = "Local";
    config.ConfigVersion = 1;
    config.IsActive = true;
    auto& general = config.GeneralConfig;
    general.ItemsConfig.Id = NamedGuid("items");
    for (const auto& avatar : assets.AvatarConfigsScriptable.Avatars) {
        C::ItemConfigDto item;
        item.Id = avatar.Id;
        item.ItemType = C::ItemType::PlayerAvatar;
        general.ItemsConfig.Items.push_back(item);
        // A starting avatar is in both lists. Asset order matters here, because the first starting
        // item of a type is the one a new player has selected.
        if (avatar.IsAvailableOnStart) {
            catalogue.startingItems_.push_back(item);
        }
    }
    general.ColorsConfig.Id = NamedGuid("colors");
    for (const auto& color : assets.PlayerConfig.Colors) {
        C::ColorConfigDto entry;
        entry.Id = color.Id;
        entry.Color = color.Color;
        general.ColorsConfig.Colors.push_back(entry);
        // The profile section offers every colour, in the same order as the colour list. The first
        // of them is what a newly created player gets.
        general.ProfileConfig.ColorConfigIds.push_back(color.Id);
    }
    general.LanguagesConfig.Id = NamedGuid("languages");
    for (const auto& locale : C::read_json<std::vector<Locale>>(store.Read("strings/locales.json"))) {
        C::LanguageConfigDto language;
        language.Id = NamedGuid("language:" + locale.code);
        language.Code = locale.code;
        language.Name = locale.name;
        general.LanguagesConfig.Languages.push_back(language);
    }
    general.CountriesConfig.Id = NamedGuid("countries");
    for (const auto& country : kCountries) {
        C::CountryConfigDto entry;
        entry.Id = NamedGuid("country:" + std::string(country.Code));
        entry.Code = std::string(country.Code);
        entry.Name = std::string(country.Name);
        general.CountriesConfig.Countries.push_back(entry);
    }
    general.ProfileConfig.Id = NamedGuid("profile");
    general.ProfileConfig.WillBeDeletedInMin = kWillBeDeletedInMin;
    // The first locale in the file becomes the default language, so its order there matters. With
    // no locales the id keeps its initial value, as front() on an empty vector is undefined.
    if (!general.LanguagesConfig.Languages.empty()) {
        general.ProfileConfig.DefaultLanguageConfigId = general.LanguagesConfig.Languages.front().Id;
    }
    general.RankingConfig.Id = NamedGuid("ranking");
    general.CurrenciesConfig.Id = NamedGuid("currencies");
    auto& board = general.BrimholtConfig;
    board.ResourcesConfig = rules.ResourcesConfig;
    board.TilesConfig = rules.TilesConfig;
    board.BuildingPlacingsConfig = rules.BuildingPlacingsConfig;
    board.TileProductionsConfig = rules.TileProductionsConfig;
    board.CultureConfig = rules.CultureConfig;
    board.ExperienceConfig = rules.ExperienceConfig;
    board.PortsConfig = rules.PortsConfig;
    board.DevCardsConfig = rules.DevCardsConfig;

    for (const auto& name : store.List("maps")) {
        // Read as the client reads its maps, with the engine's own checks.
        auto map = BrimholtGameplay::Mapping::Map<C::GameMapDetailsDto>(
            BrimholtGameplay::Mapping::MapFile::Read(store.Read("maps/" + name + ".json")));
        // Type and owner are set here whatever the map file says, so a map that was saved with a
        // player's id is still served as an ownerless preset.
        map.MapType = C::MapType::Preset;
        map.PlayerId.reset();
        catalogue.presetMaps_.push_back(std::move(map));
    }
    return catalogue;
}

// Returns a pointer into the catalogue's own configuration, valid only as long as the catalogue
// stays in place, or null for an unknown id. The caller must check for null.
const contract::ColorConfigDto* MetaCatalogue::FindColor(const contract::Guid& id) const
{
    for (const auto& color : config_.GeneralConfig.ColorsConfig.Colors) {
        if (color.Id == id) {
            return &color;
        }
    }
    return nullptr;
}

const contract::CountryConfigDto* MetaCatalogue::FindCountry(const contract::Guid& id) const
{
    for (const auto& country : config_.GeneralConfig.CountriesConfig.Countries) {
        if (country.Id == id) {
            return &country;
        }
    }
    return nullptr;
}

// Searches all avatars, not just the starting ones, so a hit doesn't mean that a player owns the
// item.
const contract::ItemConfigDto* MetaCatalogue::FindItem(const contract::Guid& id) const
{
    for (const auto& item : config_.GeneralConfig.ItemsConfig.Items) {
        if (item.Id == id) {
            return &item;
        }
    }
    return nullptr;
}

} // namespace backend::meta
