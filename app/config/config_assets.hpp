#pragma once
// The game configuration assets and their lookups. Lists are searched linearly, first match in list order, on
// every call; only the production table is a dictionary. A lookup answers nullptr when nothing matches, except the
// building lookups and the culture commodity, which throw.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/config/config_types.hpp"

namespace app::config {

struct ResourceConfigsScriptable
{
    std::vector<ResourceConfig> Configs;

    const ResourceConfig* GetConfigById(const Guid& id) const;
    const ResourceConfig* GetConfigByType(ResourceType type) const;

    BH_RECORD(ResourceConfigsScriptable, BH_F(Configs).named("Resources"));
};

struct TileConfigsScriptable
{
    std::vector<TileConfig> Tiles;

    const std::vector<TileConfig>& GetConfigs() const { return Tiles; }
    const TileConfig* GetConfig(const Guid& id) const;

    BH_RECORD(TileConfigsScriptable, BH_F(Tiles));
};

// Tile configuration id to what the tile yields; keeps the order in which the entries were authored.
class ProductionConfigScriptable
{
  public:
    // False (and nothing added) when the tile already has an entry.
    bool Add(const Guid& tileId, ProductionConfig production);
    const ProductionConfig* GetConfig(const Guid& tileId) const;
    const std::vector<std::pair<Guid, ProductionConfig>>& Entries() const { return entries_; }

  private:
    std::vector<std::pair<Guid, ProductionConfig>> entries_;
    std::unordered_map<Guid, std::size_t> index_;
};

struct UiProductionChartConfig
{
    std::vector<Guid> Tiles; // the tile configurations the production chart shows, in order

    BH_RECORD(UiProductionChartConfig, BH_F(Tiles));
};

struct UiTradingConfig
{
    std::vector<Guid> ReceiveFirstLineCards;
    std::vector<Guid> ReceiveSecondLineCards;
    std::vector<Guid> GiveFirstLineCards;
    std::vector<Guid> GiveSecondLineCards;
    UiTradingCardConfig PortCard;
    UiTradingCardConfig BankCard;
    UiTradingCardConfig MerchantCard;
    UiTradingCardConfig DevCard;

    BH_RECORD(UiTradingConfig, BH_F(ReceiveFirstLineCards), BH_F(ReceiveSecondLineCards), BH_F(GiveFirstLineCards),
              BH_F(GiveSecondLineCards), BH_F(PortCard), BH_F(BankCard), BH_F(MerchantCard), BH_F(DevCard));
};

struct DevCardConfigsScriptable
{
    std::vector<DevCardConfig> Configs;
    SpriteAddress UIScienceCardCoverSprite;
    SpriteAddress UICommerceCardCoverSprite;
    SpriteAddress UIPoliticsCardCoverSprite;
    SpriteAddress UIScienceCardCoverBigSprite;
    SpriteAddress UICommerceCardCoverBigSprite;
    SpriteAddress UIPoliticsCardCoverBigSprite;

    const DevCardConfig* GetConfig(const Guid& id) const;
    const DevCardConfig* GetConfigByActionType(contract::DevCardActionType type) const;

    BH_RECORD(DevCardConfigsScriptable, BH_F(Configs).named("Cards"), BH_F(UIScienceCardCoverSprite),
              BH_F(UICommerceCardCoverSprite), BH_F(UIPoliticsCardCoverSprite), BH_F(UIScienceCardCoverBigSprite),
              BH_F(UICommerceCardCoverBigSprite), BH_F(UIPoliticsCardCoverBigSprite));
};

struct BuildingConfigsScriptable
{
    std::vector<BuildingConfig> Configs;

    // std::invalid_argument "Building config not found with id: {0}" / "Building config not found with type: {0}"
    // (the type by name).
    const BuildingConfig& GetBuildingById(const Guid& id) const;
    const BuildingConfig& GetBuildingByType(BuildingType type) const;

    BH_RECORD(BuildingConfigsScriptable, BH_F(Configs).named("Buildings"));
};

struct UIGameHudConfig
{
    std::vector<Guid> Resources;   // the order in which the HUD shows resources
    std::vector<Guid> Commodities; // and commodities

    BH_RECORD(UIGameHudConfig, BH_F(Resources), BH_F(Commodities));
};

struct CultureConfigScriptable
{
    Guid ScienceUpgradeResource;
    Guid CommerceUpgradeResource;
    Guid PoliticsUpgradeResource;
    std::vector<ResourceConfigWithAmount> MilitaryUpgradeResources; // the cost of one military upgrade

    // The commodity that pays for the track; std::out_of_range naming "type" and the value for another value.
    Guid GetUpgradeResource(contract::BrimholtCultureType type) const;

    BH_RECORD(CultureConfigScriptable, BH_F(ScienceUpgradeResource), BH_F(CommerceUpgradeResource),
              BH_F(PoliticsUpgradeResource), BH_F(MilitaryUpgradeResources));
};

struct PlayerConfigScriptable
{
    std::vector<PlayerColorConfig> Colors;

    BH_RECORD(PlayerConfigScriptable, BH_F(Colors));
};

struct PortConfigsScriptable
{
    std::vector<PortConfig> Ports;

    const std::vector<PortConfig>& GetConfigs() const { return Ports; }
    const PortConfig* GetConfigById(const Guid& id) const;

    BH_RECORD(PortConfigsScriptable, BH_F(Ports));
};

struct TileTextColorsConfigScriptable
{
    std::vector<TileColorMapEntry> Colors;

    // Opaque black whatever the asset holds.
    static constexpr TileTextColor DefaultColor() { return TileTextColor{0.0f, 0.0f, 0.0f, 1.0f}; }

    BH_RECORD(TileTextColorsConfigScriptable, BH_F(Colors));
};

struct AvatarConfigsScriptable
{
    std::vector<AvatarConfig> Avatars;
    // The picture of a computer player that has no avatar of its own; empty for none.
    SpriteAddress ComputerAvatar;

    const std::vector<AvatarConfig>& GetConfigs() const { return Avatars; }
    const AvatarConfig* GetConfigById(const Guid& id) const;

    BH_RECORD(AvatarConfigsScriptable, BH_F(Avatars), BH_F(ComputerAvatar));
};

struct AchievementsConfigScriptable
{
    std::vector<AchievementConfig> Achievements;

    // Exact, letter case included.
    const AchievementConfig* GetConfigById(std::string_view id) const;

    BH_RECORD(AchievementsConfigScriptable, BH_F(Achievements));
};

} // namespace app::config
