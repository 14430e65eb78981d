#pragma once
// The production chart: built once, when its view is first made, from the chart's tiles in the configuration;
// it never changes afterwards. A tile the configuration cannot describe is left out with a warning.
#include <memory>
#include <vector>

#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/production_chart/production_chart_view.hpp"
#include "gui/keys/production_chart_key.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

class UIProductionChartMediator final
    : public UIFullScreenPopupMediator<IUIProductionChartView, IUIProductionChartMediator>
{
  public:
    static constexpr auto BuildingTypeVillage = contract::BuildingType::Village;
    static constexpr auto BuildingTypeCity = contract::BuildingType::City;

    UIProductionChartMediator(MediatorContext context, std::shared_ptr<const session::IGameMetaDataService> meta,
                              PictureSource pictures)
        : UIFullScreenPopupMediator(std::move(context)), gameResourcesConfig_(std::move(meta)),
          pictures_(std::move(pictures))
    {
    }

    // The rows of the configuration's chart, in chart order.
    std::vector<ProductionChartTileModel> BuildChart() const;

  protected:
    void Initialize() override;

  private:
    std::shared_ptr<const session::IGameMetaDataService> gameResourcesConfig_;
    PictureSource pictures_;
};

} // namespace gui
