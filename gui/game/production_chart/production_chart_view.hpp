#pragma once
// The production chart's view: a row per tile, made once, with the tile and the cards of a village and a city; a
// random tile's row adds the pictures that say its card is drawn.
#include <memory>
#include <vector>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_card_view.hpp"
#include "gui/game/production_chart/production_chart_types.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

enum class ProductionChartWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    TileCaption,
    VillageCaption,
    CityCaption,
    Tiles
};

// One row: the tile and three card views (village, first and second city card).
class UITileProductionView : public platform::ui::Cloneable<UITileProductionView>
{
  public:
    platform::ui::NodeRef tileImage;
    platform::ui::NodeRef villageProduction, cityProduction1, cityProduction2; // objects with a UICardView

    virtual void Setup(const ProductionChartTileModel& model);
    void RemapReferences(const platform::ui::CloneMap& map) override;

  protected:
    static void ShowCard(const platform::ui::NodeRef& card, platform::ui::SpriteId icon, platform::ui::SpriteId cover);
};

class UITileRandomProductionView final : public UITileProductionView
{
  public:
    platform::ui::NodeRef villageProduction2Image, cityProduction3Image; // objects with an Image

    void Setup(const ProductionChartTileModel& model) override;
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UITileRandomProductionView>(*this);
    }
    void RemapReferences(const platform::ui::CloneMap& map) override;
};

class IUIProductionChartView : public virtual IUIFullScreenPopupView
{
  public:
    virtual void Initialize(const std::vector<ProductionChartTileModel>& tiles) = 0;
};

class UIProductionChartView final : public UIFullScreenPopupView, public virtual IUIProductionChartView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIProductionChartView(const UIProductionChartView& other) : UIFullScreenPopupView(other) {}

    void Initialize() override;
    void Initialize(const std::vector<ProductionChartTileModel>& tiles) override;
    const std::vector<UITileProductionView*>& Rows() const { return rows_; }

    const WidgetIds<ProductionChartWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<ProductionChartWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIProductionChartView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    std::vector<UITileProductionView*> rows_;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
