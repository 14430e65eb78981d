#pragma once
// The entries of the game configuration assets: plain records, declared once so that the asset files under
// assets/config read straight into them. Images are sprite addresses below the assets folder, resolved by the
// screens that draw them; editor identifiers are plain GUIDs.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "contract/enums/brimholt_culture_type.hpp"
#include "contract/enums/building_type.hpp"
#include "contract/value/guid.hpp"

namespace app::config {

using contract::Guid;
using SpriteAddress = std::string;

using BuildingType = contract::BuildingType;

// There is no 0.
enum class ResourceType : std::int32_t {
    Random = 1,
    Wool = 2,
    Wood = 3,
    Ore = 4,
    Wheat = 5,
    Clay = 6,
    Cloth = 7,
    Paper = 8,
    Coin = 9,
};
BH_ENUM_NAMES(ResourceType, Random, Wool, Wood, Ore, Wheat, Clay, Cloth, Paper, Coin)

struct ResourceConfig
{
    std::string InternalName;
    Guid Id;
    std::string LocalizationId;
    SpriteAddress UICardSprite;
    SpriteAddress UICardCoverSprite;
    SpriteAddress UIHolderCardSprite;
    SpriteAddress UIIconSprite;
    bool IsCommodity = false;
    bool IsRandom = false;
    config::ResourceType ResourceType = config::ResourceType::Random;
    BH_RECORD(ResourceConfig, BH_F(InternalName), BH_F(Id), BH_F(LocalizationId), BH_F(UICardSprite),
              BH_F(UICardCoverSprite), BH_F(UIHolderCardSprite), BH_F(UIIconSprite), BH_F(IsCommodity), BH_F(IsRandom),
              BH_F(ResourceType));
};

struct ResourceConfigWithAmount
{
    Guid ResourceId;
    std::int32_t Amount = 0;

    ResourceConfigWithAmount() = default;
    ResourceConfigWithAmount(Guid resourceId, std::int32_t amount) : ResourceId(resourceId), Amount(amount) {}
    void SetResourceID(Guid id) { ResourceId = id; }
    void SetAmount(std::int32_t amount) { Amount = amount; }

    BH_RECORD(ResourceConfigWithAmount, BH_F(ResourceId), BH_F(Amount));
};

struct ResourceConfigContainer
{
    std::vector<ResourceConfigWithAmount> Resources;
    BH_RECORD(ResourceConfigContainer, BH_F(Resources));
};

struct TileConfig
{
    std::string Name;
    Guid Id;
    SpriteAddress Sprite;
    SpriteAddress UIIconSprite;
    bool IsDicePlacementAllowed = false;
    BH_RECORD(TileConfig, BH_F(Name), BH_F(Id), BH_F(Sprite), BH_F(UIIconSprite), BH_F(IsDicePlacementAllowed));
};

// What a tile yields, by building type number (Village 0, City 1, ...).
struct ProductionConfig
{
    bool IsRandom = false;
    std::map<BuildingType, ResourceConfigContainer> ResourcesByBuildingType;
};

struct BuildingStyleConfig
{
    Guid ColorId; // a player colour
    Guid StyleId;
    SpriteAddress Sprite;
    BH_RECORD(BuildingStyleConfig, BH_F(ColorId), BH_F(StyleId), BH_F(Sprite));
};

struct BuildingConfig
{
    std::string InternalName;
    config::BuildingType BuildingType = config::BuildingType::Village;
    Guid Id;
    std::string LocalizationId;
    std::vector<ResourceConfigWithAmount> Resources; // the cost of one piece
    std::vector<BuildingStyleConfig> Styles;
    std::string LocalizedName;

    // The first style of the colour, else the first style; nullptr for a building without styles.
    const BuildingStyleConfig* GetStyleByColorId(const Guid& colorId) const;

    BH_RECORD(BuildingConfig, BH_F(InternalName), BH_F(BuildingType), BH_F(Id), BH_F(LocalizationId), BH_F(Resources),
              BH_F(Styles), BH_F(LocalizedName));
};

struct DevCardConfig
{
    Guid Id;
    std::string InternalName;
    std::string InternalDescription;
    std::string LocalizationId;
    std::string DescriptionLocalizationId;
    std::int32_t QuantityInDeck = 0;
    std::string ActionName;
    contract::BrimholtCultureType CultureType = contract::BrimholtCultureType::Science;
    contract::DevCardActionType ActionType = contract::DevCardActionType::CommercialHarbor;
    SpriteAddress UICardSprite;
    std::string LocalizedName;
    std::string LocalizedDescription;
    BH_RECORD(DevCardConfig, BH_F(Id), BH_F(InternalName), BH_F(InternalDescription), BH_F(LocalizationId),
              BH_F(DescriptionLocalizationId), BH_F(QuantityInDeck), BH_F(ActionName), BH_F(CultureType),
              BH_F(ActionType), BH_F(UICardSprite), BH_F(LocalizedName), BH_F(LocalizedDescription));
};

struct PlayerColorConfig
{
    Guid Id;
    std::string Color; // HTML colour notation
    BH_RECORD(PlayerColorConfig, BH_F(Id), BH_F(Color));
};

struct PortConfig
{
    std::string Name;
    Guid Id;
    SpriteAddress Image;
    Guid ResourceId; // the resource the port trades at 2:1; the random resource for a port of any kind
    BH_RECORD(PortConfig, BH_F(Name), BH_F(Id), BH_F(Image), BH_F(ResourceId));
};

struct UiTradingCardConfig
{
    std::string InternalName;
    Guid Id;
    std::string LocalizationId;
    SpriteAddress UICardSprite;
    SpriteAddress UIHolderCardSprite;

    UiTradingCardConfig() = default;
    explicit UiTradingCardConfig(Guid id) : Id(id) {}
    void SetId(Guid id) { Id = id; }

    BH_RECORD(UiTradingCardConfig, BH_F(InternalName), BH_F(Id), BH_F(LocalizationId), BH_F(UICardSprite),
              BH_F(UIHolderCardSprite));
};

struct AvatarConfig
{
    std::string Name;
    Guid Id;
    SpriteAddress Image;
    bool IsAvailableOnStart = false;
    BH_RECORD(AvatarConfig, BH_F(Name), BH_F(Id), BH_F(Image), BH_F(IsAvailableOnStart));
};

struct AchievementConfig
{
    std::string Id; // the name of the event whose icon it is
    SpriteAddress Icon;
    BH_RECORD(AchievementConfig, BH_F(Id), BH_F(Icon));
};

struct TileTextColor
{
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 1.0f;
    BH_RECORD(TileTextColor, BH_F(R), BH_F(G), BH_F(B), BH_F(A));
};

// The colour in which a dice number is written on a tile.
struct TileColorMapEntry
{
    std::int32_t TileNumber = 0;
    config::TileTextColor TileTextColor;
    BH_RECORD(TileColorMapEntry, BH_F(TileNumber), BH_F(TileTextColor));
};

} // namespace app::config
