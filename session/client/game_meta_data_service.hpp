#pragma once
// The screens' read-only view of the game configuration assets: each area, lookups by id or type, and the fixed
// game constants. Initialize also hands the rules-relevant areas to the rules configuration holder, so that a
// local game plays by the data the screens show. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/meta_data_scriptable.hpp"
#include "contract/enums/brimholt_culture_type.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "platform/draw/ui_types.hpp"
#include "session/client/game_meta_data_types.hpp"

namespace session {

// The game data does not hold what was asked of it.
class InvalidGameDataError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class IGameMetaDataService
{
  public:
    virtual ~IGameMetaDataService() = default;

    virtual const std::vector<contract::Guid>& UIProductionChartTiles() const = 0;
    virtual const app::config::UiTradingConfig& TradingConfig() const = 0;
    virtual const app::config::TileTextColorsConfigScriptable& TileTextColorsConfig() const = 0;
    virtual const std::vector<app::config::ResourceConfig>& Resources() const = 0;
    virtual const std::vector<app::config::DevCardConfig>& DevCards() const = 0;
    virtual const std::vector<app::config::BuildingConfig>& Buildings() const = 0;
    virtual const app::config::UIGameHudConfig& UIGameHudConfig() const = 0;
    virtual const app::config::CultureConfigScriptable& CultureConfig() const = 0;
    virtual const std::vector<app::config::ResourceConfigWithAmount>& MilitaryUpgradeResources() const = 0;
    virtual const std::vector<app::config::PlayerColorConfig>& PlayerColors() const = 0;
    virtual const std::vector<app::config::AvatarConfig>& Avatars() const = 0;
    // The picture address of a computer player without an avatar of its own; empty for none.
    virtual const std::string& ComputerAvatar() const = 0;

    static constexpr std::int32_t MaxCultureLevel = 6;
    static constexpr std::int32_t ResetDicesValue = 7;
    static constexpr std::int32_t FirstMetropolisCultureLevel = 4;
    static constexpr std::int32_t BarbariansAttackStep = 7;
    static constexpr std::int32_t UIActionAfterDicesInMilliseconds = 1000;
    // The military power from which a player needs barracks.
    static constexpr std::int32_t FirstCultureBuildingLevel = 3;
    static constexpr std::int32_t MaxAssignedDiceNumber = 12;

    // Hands the configuration to the rules configuration holder and sets the culture card covers; each call does
    // it all again. Throws app::config::InvalidRulesConfigurationError when the rules cannot play on the data.
    virtual void Initialize() = 0;

    // The lookups of the assets themselves: nullptr when nothing matches; the building lookups throw
    // std::invalid_argument "Building config not found with id: {0}" / "... with type: {0}".
    virtual const app::config::ProductionConfig* GetTileProductionById(const contract::Guid& tileId) const = 0;
    virtual const app::config::ResourceConfig* GetResourceByGuid(const contract::Guid& id) const = 0;
    virtual const app::config::ResourceConfig* GetResourceByType(app::config::ResourceType type) const = 0;
    virtual const app::config::TileConfig* GetTileById(const contract::Guid& id) const = 0;
    virtual const app::config::DevCardConfig* GetDevCardByGuid(const contract::Guid& id) const = 0;
    virtual const app::config::DevCardConfig* GetDevCardByActionType(contract::DevCardActionType type) const = 0;
    virtual const app::config::BuildingConfig& GetBuildingById(const contract::Guid& id) const = 0;
    virtual const app::config::BuildingConfig& GetBuildingByType(app::config::BuildingType type) const = 0;
    // The all-zero id gives RandomColor. InvalidGameDataError "Player color with id: {0} not found" or "Can not
    // parse color with id: {0}, color string: {1}".
    virtual platform::ui::Color GetPlayerColorById(const contract::Guid& colorId) const = 0;
    virtual const app::config::PortConfig* GetPortById(const contract::Guid& id) const = 0;
    // std::out_of_range until Initialize has set the track.
    virtual const UICultureModel& GetUICultureModelByType(contract::BrimholtCultureType type) const = 0;
    virtual const app::config::AvatarConfig* GetAvatarConfigById(const contract::Guid& id) const = 0;
    virtual const app::config::AchievementConfig* GetAchievementConfigById(std::string_view id) const = 0;
};

class GameMetaDataService final : public IGameMetaDataService
{
  public:
    // Stands for a colour left to chance.
    static constexpr platform::ui::Color RandomColor{0.0f, 0.0f, 0.0f, 0.0f};

    GameMetaDataService(std::shared_ptr<BrimholtGameplay::Core::IBrimholtConfigService> gameConfigService,
                        std::shared_ptr<const app::config::MetaDataScriptable> metaData);

    const std::vector<contract::Guid>& UIProductionChartTiles() const override;
    const app::config::UiTradingConfig& TradingConfig() const override;
    const app::config::TileTextColorsConfigScriptable& TileTextColorsConfig() const override;
    const std::vector<app::config::ResourceConfig>& Resources() const override;
    const std::vector<app::config::DevCardConfig>& DevCards() const override;
    const std::vector<app::config::BuildingConfig>& Buildings() const override;
    const app::config::UIGameHudConfig& UIGameHudConfig() const override;
    const app::config::CultureConfigScriptable& CultureConfig() const override;
    const std::vector<app::config::ResourceConfigWithAmount>& MilitaryUpgradeResources() const override;
    const std::vector<app::config::PlayerColorConfig>& PlayerColors() const override;
    const std::vector<app::config::AvatarConfig>& Avatars() const override;
    const std::string& ComputerAvatar() const override;

    void Initialize() override;

    const app::config::ProductionConfig* GetTileProductionById(const contract::Guid& tileId) const override;
    const app::config::ResourceConfig* GetResourceByGuid(const contract::Guid& id) const override;
    const app::config::ResourceConfig* GetResourceByType(app::config::ResourceType type) const override;
    const app::config::TileConfig* GetTileById(const contract::Guid& id) const override;
    const app::config::DevCardConfig* GetDevCardByGuid(const contract::Guid& id) const override;
    const app::config::DevCardConfig* GetDevCardByActionType(contract::DevCardActionType type) const override;
    const app::config::BuildingConfig& GetBuildingById(const contract::Guid& id) const override;
    const app::config::BuildingConfig& GetBuildingByType(app::config::BuildingType type) const override;
    platform::ui::Color GetPlayerColorById(const contract::Guid& colorId) const override;
    const app::config::PortConfig* GetPortById(const contract::Guid& id) const override;
    const UICultureModel& GetUICultureModelByType(contract::BrimholtCultureType type) const override;
    const app::config::AvatarConfig* GetAvatarConfigById(const contract::Guid& id) const override;
    const app::config::AchievementConfig* GetAchievementConfigById(std::string_view id) const override;

  private:
    std::shared_ptr<BrimholtGameplay::Core::IBrimholtConfigService> gameConfigService_;
    std::shared_ptr<const app::config::MetaDataScriptable> metaData_;
    std::map<contract::BrimholtCultureType, UICultureModel> uiCultureModels_;
};

} // namespace session
