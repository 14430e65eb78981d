#pragma once
// One row of the details table: each statistic as its number over a bar of its share of the column's largest (the
// largest in the accent colour), the raids as a given and a suffered bar, and the collected resources as one
// number per configured resource over a bar stacked in the resources' colours.
#include <cstdint>
#include <vector>

#include "gui/game/stats/game_complete_player_stats_details_model.hpp"
#include "platform/ui/component.hpp"

namespace gui {

// One collected-resource column of the table, as the HUD configuration orders them.
struct ResourceColumn
{
    contract::Guid Id;
    platform::ui::SpriteId Icon = platform::ui::NoSprite;
    platform::ui::Color Color{};
};

// The geometry the header and the rows share.
struct DetailsTableLayout
{
    static constexpr float RowHeight = 112;
    static constexpr float LineHeight = 2;
    static constexpr float AvatarWidth = 260;
    static constexpr float StatWidth = 84;
    static constexpr float RaidsWidth = 112;
    static constexpr float ResourceWidth = 58;
    static constexpr int StatCount = 12; // victory points to trades, the raids among them
    static constexpr int RaidsColumn = 10;
    static float ColumnX(int column); // the left edge of a statistic column in the row
    static float ResourcesX();
    static float Width(std::size_t resources);
};

class GameCompletedPlayerScores final : public platform::ui::Cloneable<GameCompletedPlayerScores>
{
  public:
    platform::ui::NodeRef selection;
    // In the order victory points, villages, cities, roads, military, metros, ports, self sevens, discards,
    // development cards, raids, trades.
    std::vector<platform::ui::NodeRef> labels; // objects with a Text
    std::vector<platform::ui::NodeRef> bars;   // the fills, objects with an Image
    platform::ui::NodeRef raidedBar;
    platform::ui::NodeRef resourcesRoot;
    std::vector<platform::ui::NodeRef> resourceLabels;
    std::vector<platform::ui::NodeRef> resourceSegments; // the stacked bar's parts
    std::vector<platform::ui::Color> resourceColors;

    // Throws std::length_error "Something wrong in amount of resources" when the row's resources are not one per
    // resource label; largest holds the largest value of each column, largestCollected the largest resource total.
    void UpdateScores(const stats::GameCompletePlayerStatsDetailsModel& data, bool isPlayer,
                      const stats::GameCompletePlayerStatsDetailsModel& largest, std::int32_t largestCollected);

    // The parts of a row without resource labels, under node.
    static GameCompletedPlayerScores& Build(platform::ui::Node& node);
    // One label and one bar segment per column, once, when the row is first made.
    void AddResourceColumns(const std::vector<ResourceColumn>& columns);

    void RemapReferences(const platform::ui::CloneMap& map) override;
};

} // namespace gui
