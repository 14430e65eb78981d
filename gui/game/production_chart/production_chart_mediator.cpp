/*
 * Turns the configured chart tiles into display rows and hands them to the view once, during
 * initialization. For each tile id it joins two records, the tile's own for its picture and its
 * production for the cards, then resolves card sprites through the picture source. Missing
 * production entries leave a row's sprites at NoSprite, which the view takes as a card to hide.
 */
#include "gui/game/production_chart/production_chart_mediator.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "gui/framework/widgets/ui_trading_resource_model.hpp"

namespace gui {

namespace {

// Returns null both for a building type without production and for an index past its list, so
// callers can ask for a second card without checking the count. The pointer refers into the
// configuration and owns nothing.
const app::config::ResourceConfigWithAmount* Entry(const app::config::ProductionConfig& production,
                                                   contract::BuildingType type, std::size_t index)
{
    auto it = production.ResourcesByBuildingType.find(type);
    if (it == production.ResourcesByBuildingType.end() || index >= it->second.Resources.size()) {
        return nullptr;
    }
    return &it->second.Resources[index];
}

} // namespace

std::vector<ProductionChartTileModel> UIProductionChartMediator::BuildChart() const
{
    const auto& meta = *gameResourcesConfig_;
    std::vector<ProductionChartTileModel> rows;
    const auto card = [&](const app::config::ResourceConfigWithAmount* entry, platform::ui::SpriteId& icon,
                          platform::ui::SpriteId& cover) {
        // A null entry or an unknown resource leaves both outputs untouched, at the row's NoSprite
        // defaults.
        const auto* resource = entry != nullptr ? meta.GetResourceByGuid(entry->ResourceId) : nullptr;
        if (resource != nullptr) {
            icon = PictureOf(pictures_, resource->UICardSprite);
            cover = PictureOf(pictures_, resource->UICardCoverSprite);
        }
    };
    for (const auto& tileId : meta.UIProductionChartTiles()) {
        const auto* production = meta.GetTileProductionById(tileId);
        const auto* tile = meta.GetTileById(tileId);
        if (production == nullptr || tile == nullptr) {
            app::LogUtility::LogWarning("UIProductionChartMediator, no tile or production for " + tileId.ToString(),
                                        app::ToString(app::LogGroupType::Mediator));
            continue;
        }
        ProductionChartTileModel row;
        row.IsRandomTile = production->IsRandom;
        row.TileSprite = PictureOf(pictures_, tile->UIIconSprite);
        card(Entry(*production, BuildingTypeVillage, 0), row.VillageIcon, row.VillageCover);
        // Amounts decide the second card: a first entry of 2 shows that card twice, entries of 1
        // and 1 show both, and a single entry of 1 leaves the second card empty.
        const auto* first = Entry(*production, BuildingTypeCity, 0);
        card(first, row.SityIcon1, row.SityCover1);
        // A city yields two of its first card, or its first and second.
        card(first != nullptr && first->Amount >= 2 ? first : Entry(*production, BuildingTypeCity, 1), row.SityIcon2,
             row.SityCover2);
        rows.push_back(row);
    }
    return rows;
}

void UIProductionChartMediator::Initialize()
{
    UIFullScreenPopupMediator::Initialize();
    View()->Initialize(BuildChart());
}

} // namespace gui
