/*
 * Serves configuration data to the screens straight from one shared, read-only asset, and passes
 * the rules part of it on to the rules configuration holder. Most accessors and lookups forward to
 * an area of that asset and work as soon as the object is constructed. The culture card covers are
 * the exception: they sit in a map of their own that Initialize fills from the same asset.
 */
#include "session/client/game_meta_data_service.hpp"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "app/config/rules_config_builder.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "platform/graphics/html_color.hpp"

namespace session {

namespace cfg = app::config;
using contract::Guid;

// Only stores the two shared pointers. Both are dereferenced later without a check, so neither may
// be null.
GameMetaDataService::GameMetaDataService(
    std::shared_ptr<BrimholtGameplay::Core::IBrimholtConfigService> gameConfigService,
    std::shared_ptr<const cfg::MetaDataScriptable> metaData)
    : gameConfigService_(std::move(gameConfigService)), metaData_(std::move(metaData))
{
}

// Like the other accessors that return references, this hands out part of the asset itself, not a
// copy; the reference is good for as long as something keeps the asset alive.
const std::vector<Guid>& GameMetaDataService::UIProductionChartTiles() const
{
    return metaData_->UIProductionChartConfig.Tiles;
}

const cfg::UiTradingConfig& GameMetaDataService::TradingConfig() const
{
    return metaData_->UITradingConfig;
}

const cfg::TileTextColorsConfigScriptable& GameMetaDataService::TileTextColorsConfig() const
{
    return metaData_->TileTextColorsConfigScriptable;
}

const std::vector<cfg::ResourceConfig>& GameMetaDataService::Resources() const
{
    return metaData_->GameResourcesConfig.Configs;
}

const std::vector<cfg::DevCardConfig>& GameMetaDataService::DevCards() const
{
    return metaData_->DevCardsConfig.Configs;
}

const std::vector<cfg::BuildingConfig>& GameMetaDataService::Buildings() const
{
    return metaData_->BuildingsConfig.Configs;
}

const cfg::UIGameHudConfig& GameMetaDataService::UIGameHudConfig() const
{
    return metaData_->UIGameHudConfig;
}

const cfg::CultureConfigScriptable& GameMetaDataService::CultureConfig() const
{
    return metaData_->CultureConfig;
}

// A part of what CultureConfig returns, offered separately for callers that need just this list.
const std::vector<cfg::ResourceConfigWithAmount>& GameMetaDataService::MilitaryUpgradeResources() const
{
    return metaData_->CultureConfig.MilitaryUpgradeResources;
}

const std::vector<cfg::PlayerColorConfig>& GameMetaDataService::PlayerColors() const
{
    return metaData_->PlayerConfig.Colors;
}

const std::vector<cfg::AvatarConfig>& GameMetaDataService::Avatars() const
{
    return metaData_->AvatarConfigsScriptable.Avatars;
}

const std::string& GameMetaDataService::ComputerAvatar() const
{
    return metaData_->AvatarConfigsScriptable.ComputerAvatar;
}

void GameMetaDataService::Initialize()
{
    // Built before the holder is touched, so a configuration that fails to build throws here and
    // leaves the holder and the covers as they were. The parts are dereferenced below without a
    // check, so the builder has to fill each one used.
    const contract::BrimholtConfigDto config = cfg::BuildRulesConfig(*metaData_);

    // Part by part, so that the holder keeps its record (and the references taken from it); the experience part
    // is not game data.
    gameConfigService_->SetResources(*config.ResourcesConfig);
    gameConfigService_->SetPlacingBuildingConfig(*config.BuildingPlacingsConfig);
    gameConfigService_->SetTileProductionConfig(*config.TileProductionsConfig);
    gameConfigService_->SetTilesConfig(*config.TilesConfig);
    gameConfigService_->SetPlayerConfig(*config.PlayerConfig);
    gameConfigService_->SetCultureConfig(*config.CultureConfig);
    gameConfigService_->SetPortsConfig(*config.PortsConfig);
    gameConfigService_->SetDevCardsConfig(*config.DevCardsConfig);

    // The covers come directly from the asset, not from the rules configuration built above. The
    // braces fill UICultureModel by position, cover first and big cover second, so the order
    // matters. Assigning through the key overwrites an earlier entry, which lets Initialize run
    // again.
    const auto& cards = metaData_->DevCardsConfig;
    uiCultureModels_[contract::BrimholtCultureType::Science] = {cards.UIScienceCardCoverSprite,
                                                                cards.UIScienceCardCoverBigSprite};
    uiCultureModels_[contract::BrimholtCultureType::Commerce] = {cards.UICommerceCardCoverSprite,
                                                                 cards.UICommerceCardCoverBigSprite};
    uiCultureModels_[contract::BrimholtCultureType::Politics] = {cards.UIPoliticsCardCoverSprite,
                                                                 cards.UIPoliticsCardCoverBigSprite};
}

// The pointer lookups here and below return what the asset's own search gives, so callers must
// check for nullptr before use.
const cfg::ProductionConfig* GameMetaDataService::GetTileProductionById(const Guid& tileId) const
{
    return metaData_->TilesProductionConfig.GetConfig(tileId);
}

const cfg::ResourceConfig* GameMetaDataService::GetResourceByGuid(const Guid& id) const
{
    return metaData_->GameResourcesConfig.GetConfigById(id);
}

const cfg::ResourceConfig* GameMetaDataService::GetResourceByType(cfg::ResourceType type) const
{
    return metaData_->GameResourcesConfig.GetConfigByType(type);
}

const cfg::TileConfig* GameMetaDataService::GetTileById(const Guid& id) const
{
    return metaData_->TilesConfig.GetConfig(id);
}

const cfg::DevCardConfig* GameMetaDataService::GetDevCardByGuid(const Guid& id) const
{
    return metaData_->DevCardsConfig.GetConfig(id);
}

const cfg::DevCardConfig* GameMetaDataService::GetDevCardByActionType(contract::DevCardActionType type) const
{
    return metaData_->DevCardsConfig.GetConfigByActionType(type);
}

// Returns a reference because a miss throws inside the asset's lookup; unlike with the pointer
// lookups, there is no null to check for.
const cfg::BuildingConfig& GameMetaDataService::GetBuildingById(const Guid& id) const
{
    return metaData_->BuildingsConfig.GetBuildingById(id);
}

const cfg::BuildingConfig& GameMetaDataService::GetBuildingByType(cfg::BuildingType type) const
{
    return metaData_->BuildingsConfig.GetBuildingByType(type);
}

platform::ui::Color GameMetaDataService::GetPlayerColorById(const Guid& colorId) const
{
    // Answered before the search, so the empty id never reaches the "not found" error. The result
    // is an ordinary colour value with all four components zero; a caller that treats chance
    // separately has to compare it with RandomColor.
    if (colorId.IsEmpty()) {
        return RandomColor;
    }
    for (const auto& entry : metaData_->PlayerConfig.Colors) {
        // The first entry with the id decides. If its text does not parse, the search stops with
        // an error that quotes the text, and later entries with the same id are not tried.
        if (entry.Id == colorId) {
            if (const auto color = platform::graphics::TryParseHtmlColor(entry.Color)) {
                return *color;
            }
            throw InvalidGameDataError(
                fmt::format("Can not parse color with id: {0}, color string: {1}", colorId.ToString(), entry.Color));
        }
    }
    throw InvalidGameDataError(fmt::format("Player color with id: {0} not found", colorId.ToString()));
}

const cfg::PortConfig* GameMetaDataService::GetPortById(const Guid& id) const
{
    return metaData_->PortConfigsScriptable.GetConfigById(id);
}

const UICultureModel& GameMetaDataService::GetUICultureModelByType(contract::BrimholtCultureType type) const
{
    // Uses find because operator[] would insert an empty model for a missing key and is not
    // available in a const method.
    const auto it = uiCultureModels_.find(type);
    if (it == uiCultureModels_.end()) {
        // The message shows the enum's name, or its number when it has none: an unnamed value 9
        // gives "The given key '9' was not present in the dictionary."
        const auto name = contract::enum_name(type);
        throw std::out_of_range(
            fmt::format("The given key '{0}' was not present in the dictionary.",
                        name.empty() ? std::to_string(static_cast<std::int32_t>(type)) : std::string(name)));
    }
    return it->second;
}

const cfg::AvatarConfig* GameMetaDataService::GetAvatarConfigById(const Guid& id) const
{
    return metaData_->AvatarConfigsScriptable.GetConfigById(id);
}

// Achievements are looked up by a text id, unlike the Guid keys of the other id lookups.
const cfg::AchievementConfig* GameMetaDataService::GetAchievementConfigById(std::string_view id) const
{
    return metaData_->AchievementsConfigScriptable.GetConfigById(id);
}

} // namespace session
