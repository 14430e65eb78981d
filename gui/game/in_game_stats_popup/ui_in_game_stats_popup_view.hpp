#pragma once
// The in-game statistics popup's view: a row per player under a header of column glyphs, and the histogram of the
// dice sums 2 to 12 thrown so far. Rows are made for each showing and destroyed when hiding starts; the columns
// keep their last filling until the next.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/storage/user_models.hpp"
#include "contract/value/flat_map.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/game/in_game_stats_popup/in_game_stats_popup_types.hpp"
#include "gui/game/in_game_stats_popup/ui_in_game_stat_dice_graph_column_view.hpp"
#include "gui/game/in_game_stats_popup/ui_in_game_stat_player_info_row_view.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

using DiceThrowsStats = contract::FlatMap<std::int32_t, std::int32_t>;

class IUIInGameStatsPopupView : public virtual IUIFullScreenPopupView
{
  public:
    // The game's victory points, for the rows' bars.
    virtual void SetVictoryPointsTarget(std::int32_t target) = 0;
    // models is never empty; user may be null.
    virtual void DisplayDetails(const std::vector<stats::PlayerGameCurrentStatsModel>& models,
                                const DiceThrowsStats& diceThrowsStats,
                                const std::shared_ptr<const app::UserProfileModel>& userProfileModel) = 0;
};

class UIInGameStatsPopupView final : public UIFullScreenPopupView, public virtual IUIInGameStatsPopupView
{
  public:
    static constexpr std::int32_t MIN_DICE_VALUE = 2;
    static constexpr std::size_t ColumnCount = 11;

    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIInGameStatsPopupView(const UIInGameStatsPopupView& other)
        : UIFullScreenPopupView(other), diceStatsColumns_(other.diceStatsColumns_), captions_(other.captions_)
    {
    }

    void SetVictoryPointsTarget(std::int32_t target) override { target_ = target; }
    void DisplayDetails(const std::vector<stats::PlayerGameCurrentStatsModel>& models,
                        const DiceThrowsStats& diceThrowsStats,
                        const std::shared_ptr<const app::UserProfileModel>& userProfileModel) override;

    void Initialize() override;
    const WidgetIds<InGameStatsPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<InGameStatsPopupWidget>>();
    }
    const std::vector<UIInGameStatPlayerInfoRowView*>& Rows() const { return rows_; }
    UIInGameStatDiceGraphColumnView& Column(std::size_t i) const
    {
        return *diceStatsColumns_.at(i).Get()->GetComponent<UIInGameStatDiceGraphColumnView>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIInGameStatsPopupView>(*this);
    }
    void RemapReferences(const platform::ui::CloneMap& map) override;
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             platform::tween::TweenManager& tweens,
                                                             const PictureSource& pictureOf);

  protected:
    void OnHideStarted() override;

  private:
    std::vector<platform::ui::NodeRef> diceStatsColumns_;
    std::vector<platform::ui::NodeRef> captions_;
    std::vector<UIInGameStatPlayerInfoRowView*> rows_;
    std::int32_t target_ = 0;
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
