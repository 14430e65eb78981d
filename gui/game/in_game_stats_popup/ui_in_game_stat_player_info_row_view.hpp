#pragma once
// One player's row of the in-game statistics: the chip, the victory points over a bar to the game's target, ports,
// longest route, military, the three culture levels as six pips each, development cards, and the cards in hand
// against the safe hand. A column's greatest value (at least 1) is in the accent colour; the local player's row is
// highlighted.
#include <memory>
#include <vector>

#include "app/storage/user_models.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/game/stats/player_game_current_stats_model.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class UIInGameStatPlayerInfoRowView final : public platform::ui::Cloneable<UIInGameStatPlayerInfoRowView>
{
  public:
    static constexpr float Height = 100;
    static constexpr int CultureLevels = 6;
    enum Column { VictoryPoints, Ports, Roads, Military, Science, Commerce, Politics, Card, Cards, ColumnCount };
    static float ColumnX(int column); // the centre of a column from the row's left edge
    static float Width();

    platform::ui::NodeRef rowBackgroundImage;
    platform::ui::NodeRef playerAvatarImage;   // an object with a UICurrentStatsAvatarView
    std::vector<platform::ui::NodeRef> labels; // one per column, objects with a Text
    platform::ui::NodeRef victoryPointsBar;    // the fill
    std::vector<platform::ui::NodeRef> pips;   // six per culture track, science first
    platform::ui::Color bestScore;
    platform::ui::Color normalScore;

    // target: the game's victory points (the bar is empty without one).
    void SetData(const stats::PlayerGameCurrentStatsModel& model,
                 const stats::GameCurrentPlayerStatsDetailsModel& bestStats,
                 const std::shared_ptr<const app::UserProfileModel>& userProfileModel, std::int32_t target);

    static UIInGameStatPlayerInfoRowView& Build(platform::ui::Node& node, const PictureSource& pictureOf);
    void RemapReferences(const platform::ui::CloneMap& map) override;
};

} // namespace gui
