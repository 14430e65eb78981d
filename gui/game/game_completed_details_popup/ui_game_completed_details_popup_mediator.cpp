/*
 * Turns the final statistics of a game into the row models of the details table and hands them to
 * the view. Initialize fixes the resource columns from the HUD configuration; Setup then orders
 * the players by placement, refills the models kept from the last showing and displays them. Both
 * paths walk the resources before the commodities, so the amounts of a row line up by index with
 * the columns of the view.
 */
#include "gui/game/game_completed_details_popup/ui_game_completed_details_popup_mediator.hpp"

#include <algorithm>

#include "gui/game/stats/placement_order.hpp"
#include "gui/game/stats/stats_look.hpp"

namespace gui {

std::vector<stats::ResourceWithAmountModel>
UIGameCompletedDetailsPopupMediator::GetPlayerResources(const std::vector<contract::ResourceWithAmountConfigDto>& data,
                                                        const std::vector<contract::Guid>& resourceIds,
                                                        const std::vector<contract::Guid>& commodityIds)
{
    std::vector<stats::ResourceWithAmountModel> resources;
    GetPlayerResources(data, resourceIds, commodityIds, resources);
    return resources;
}

void UIGameCompletedDetailsPopupMediator::GetPlayerResources(
    const std::vector<contract::ResourceWithAmountConfigDto>& data, const std::vector<contract::Guid>& resourceIds,
    const std::vector<contract::Guid>& commodityIds, std::vector<stats::ResourceWithAmountModel>& resources)
{
    resources.clear();
    resources.reserve(resourceIds.size() + commodityIds.size());
    for (const auto* ids : {&resourceIds, &commodityIds}) {
        for (const auto& id : *ids) {
            // An id that data lacks still gets an entry, because a row needs one amount per
            // column. With the ids A and B and data holding only 3 of B, the result is A with 0
            // and B with 3. Entries of data whose id is in neither list are dropped.
            const auto found =
                std::find_if(data.begin(), data.end(), [&id](const auto& e) { return e.ResourceId == id; });
            resources.push_back({id, found != data.end() ? found->Amount : 0});
        }
    }
}

void UIGameCompletedDetailsPopupMediator::Initialize()
{
    UIFullScreenPopupMediator::Initialize();
    const auto& hud = services_.gameMetaDataService->UIGameHudConfig();
    std::vector<ResourceColumn> columns;
    for (const auto* ids : {&hud.Resources, &hud.Commodities}) {
        for (const auto& id : *ids) {
            // An id without a configuration keeps its column, in the colour of Random and without
            // an icon, so that the number of columns stays equal to the number of amounts in each
            // row.
            ResourceColumn column{id, platform::ui::NoSprite, stats::ResourceColor(app::config::ResourceType::Random)};
            if (const auto* config = services_.gameMetaDataService->GetResourceByGuid(id)) {
                column.Color = stats::ResourceColor(config->ResourceType);
                if (services_.pictureOf) {
                    column.Icon = services_.pictureOf(config->UIIconSprite);
                }
            }
            columns.push_back(column);
        }
    }
    View()->SetupResources(columns);
}

void UIGameCompletedDetailsPopupMediator::Setup(const Payload& data)
{
    SetupView(data);
}

void UIGameCompletedDetailsPopupMediator::SetupView(const contract::GameCompleteStatsDto& data)
{
    const auto& hud = services_.gameMetaDataService->UIGameHudConfig();
    stats::ByPlacementInto(data.Stats, ordered_);
    for (std::size_t i = 0; i < ordered_.size(); ++i) {
        const contract::PlayerGameCompleteStatsDto& entry = ordered_[i];
        auto avatar = Context().viewManager->GetPlayerById(entry.PlayerId);
        // Past the kept models the list grows by one per step: with 2 kept and 4 players, the
        // first two are refilled and the other two appended.
        if (i == models_.size()) {
            models_.emplace_back(entry, std::move(avatar),
                                 GetPlayerResources(entry.Resources, hud.Resources, hud.Commodities));
            continue;
        }
        // The row's resource list keeps its capacity from the last showing.
        auto& model = models_[i];
        auto resources = std::move(model.Details.Resources);
        GetPlayerResources(entry.Resources, hud.Resources, hud.Commodities, resources);
        model.PlayerId = entry.PlayerId;
        model.Avatar = std::move(avatar);
        model.Details = stats::GameCompletePlayerStatsDetailsModel(entry, std::move(resources));
    }
    // Drops what is left of a showing with more players: with 4 kept and 3 ordered, one goes. The
    // loop has made models_ at least as long as ordered_, so the range is valid.
    models_.erase(models_.begin() + static_cast<std::ptrdiff_t>(ordered_.size()), models_.end());
    // The order points into this payload: nothing of it is kept past the showing.
    ordered_.clear();
    View()->DisplayDetails(models_, services_.userRepository->GetUser());
}

} // namespace gui
