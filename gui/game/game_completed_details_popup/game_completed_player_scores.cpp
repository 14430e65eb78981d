/*
 * Draws one player's row of the details table: a number over a bar for each statistic, then a
 * number per resource with one stacked bar beneath them. Build makes the statistic columns and an
 * empty stack, AddResourceColumns adds the resources, and UpdateScores writes the values, so they
 * must run in that order. DetailsTableLayout supplies the horizontal positions for all of them.
 * Bars are scaled against the largest values the caller passes in.
 */
#include "gui/game/game_completed_details_popup/game_completed_player_scores.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "gui/framework/look.hpp"
#include "gui/game/stats/stats_look.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Details = stats::GameCompletePlayerStatsDetailsModel;

namespace {

constexpr float BarHeight = 10;
constexpr float BarInset = 10;
constexpr float BarY = 26; // the bar's centre above the row's bottom
constexpr platform::ui::Color Track = platform::ui::Color::FromRgb(0x2a3040);
constexpr platform::ui::Color Fill = platform::ui::Color::FromRgb(0x9aa0ab);

// Indexed by column number, so the order here is the order of the columns. There must be an entry
// for each of the StatCount columns, and Raids has to stand at RaidsColumn, where the label is
// written from Raids and Raided directly.
constexpr std::int32_t Details::*Fields[] = {&Details::VictoryPoints, &Details::Villages,       &Details::Cities,
                                             &Details::RoadsBridges,  &Details::Military,       &Details::Metros,
                                             &Details::Ports,         &Details::SelfSevenRolls, &Details::Discards,
                                             &Details::DevCards,      &Details::Raids,          &Details::Trades};

// Anchors at the parent's bottom left with a pivot at the middle of the left side, so x is the
// box's left edge and y its vertical centre. Widening a box therefore grows it to the right only.
Node& Box(Node& parent, const std::string& name, float x, float y, platform::ui::Vec2 size)
{
    Node& node = parent.CreateChild(name);
    node.EditTransform().anchorMin = node.EditTransform().anchorMax = {0, 0};
    node.EditTransform().pivot = {0, 0.5f};
    node.EditTransform().anchoredPosition = {x, y};
    node.EditTransform().sizeDelta = size;
    return node;
}

// A bar's track with its fill, from the left edge; returns the fill.
Node& Bar(Node& parent, const std::string& name, float x, float y, float width, platform::ui::Color fill)
{
    Node& track = Box(parent, name, x, y, {width, BarHeight});
    track.AddComponent<platform::ui::Image>(Track, BarHeight * 0.5f).raycastTarget = false;
    // The fill starts with no width and is a direct child of its track, because SetFill takes the
    // full length from the parent.
    Node& bar = Box(track, "Fill", 0, BarHeight * 0.5f, {0, BarHeight});
    bar.AddComponent<platform::ui::Image>(fill, BarHeight * 0.5f).raycastTarget = false;
    return bar;
}

Node& Number(Node& parent, const std::string& name, float x, float width, float size)
{
    Node& node = Box(parent, name, x, DetailsTableLayout::RowHeight * 0.5f + 12, {width, 48});
    auto& text = node.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{size, true}, look::Text);
    text.SetWrap(false);
    return node;
}

// Sets the fill to a share of its track: 0.25 of a track 80 wide gives 20. A share of zero or less
// hides the fill, and an empty reference is skipped.
void SetFill(const platform::ui::NodeRef& ref, float share)
{
    if (Node* fill = ref.Get()) {
        const float track = fill->Parent()->Transform().sizeDelta.x;
        fill->EditTransform().sizeDelta.x = track * share;
        fill->SetActive(share > 0);
    }
}

void SetLabel(const platform::ui::NodeRef& ref, const std::string& text, bool best)
{
    auto& label = *ref.Get()->GetComponent<platform::ui::Text>();
    label.SetText(text);
    label.SetColor(best ? look::Accent : look::Text);
}

} // namespace

// The raids column has its own width, so only columns up to it start at a multiple of StatWidth.
// The other branch gives the position right after the raids column, the same for any later index,
// so it fits a single column there.
float DetailsTableLayout::ColumnX(int column)
{
    return column <= RaidsColumn ? column * StatWidth : RaidsColumn * StatWidth + RaidsWidth;
}

// Takes the last statistic column to be StatWidth wide, so the wider raids column must not be the
// last. The 16 is the gap before the resources.
float DetailsTableLayout::ResourcesX()
{
    return ColumnX(StatCount - 1) + StatWidth + 16;
}

float DetailsTableLayout::Width(std::size_t resources)
{
    return ResourcesX() + static_cast<float>(resources) * ResourceWidth;
}

GameCompletedPlayerScores& GameCompletedPlayerScores::Build(Node& node)
{
    auto& row = node.AddComponent<GameCompletedPlayerScores>();
    Node& highlight = node.CreateChild("Selection");
    highlight.Stretch(-8, 4, -8, 4);
    highlight.AddComponent<platform::ui::Image>(look::Accent.WithAlpha(0.16f), look::ButtonRadius).raycastTarget =
        false;
    // Hidden until UpdateScores is told that the row is the local player's.
    highlight.SetActive(false);
    row.selection = highlight.Ref();
    using L = DetailsTableLayout;
    for (int column = 0; column < L::StatCount; ++column) {
        const float width = column == L::RaidsColumn ? L::RaidsWidth : L::StatWidth;
        const float x = L::ColumnX(column);
        const std::string name = "Column" + std::to_string(column);
        row.labels.push_back(Number(node, name, x, width, 30).Ref());
        if (column == L::RaidsColumn) {
            // Given above, suffered below, side by side in one column.
            row.bars.push_back(Bar(node, name + "Given", x + BarInset, BarY + 7, width - 2 * BarInset, Fill).Ref());
            // The centres are 33 and 19 above the bottom and each bar is 10 high, so they cover 28
            // to 38 and 14 to 24, with 4 between them. Only the upper one goes into the bars list,
            // which keeps that list in step with the labels.
            row.raidedBar =
                Bar(node, name + "Raided", x + BarInset, BarY - 7, width - 2 * BarInset, look::Refuse).Ref();
        } else {
            row.bars.push_back(Bar(node, name + "Bar", x + BarInset, BarY, width - 2 * BarInset, Fill).Ref());
        }
    }
    // No width yet: the number of resources is not known until AddResourceColumns.
    Node& resources = Box(node, "Resources", L::ResourcesX(), BarY, {0, BarHeight});
    resources.AddComponent<platform::ui::Image>(Track, BarHeight * 0.5f).raycastTarget = false;
    row.resourcesRoot = resources.Ref();
    return row;
}

// Meant to run once per row: the lists are appended to, while the stack's width counts only the
// columns of this call. The row must already be attached to its node and have its stack from
// Build.
void GameCompletedPlayerScores::AddResourceColumns(const std::vector<ResourceColumn>& columns)
{
    using L = DetailsTableLayout;
    Node& row = Owner();
    Node& stack = *resourcesRoot.Get();
    // The stack spans all resource columns less an inset at each end: five columns give five times
    // ResourceWidth minus 20.
    stack.EditTransform().sizeDelta.x = static_cast<float>(columns.size()) * L::ResourceWidth - 2 * BarInset;
    stack.EditTransform().anchoredPosition.x = L::ResourcesX() + BarInset;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        resourceLabels.push_back(Number(row, "Resource" + std::to_string(i),
                                        L::ResourcesX() + static_cast<float>(i) * L::ResourceWidth, L::ResourceWidth,
                                        26)
                                     .Ref());
        Node& segment = Box(stack, "Segment" + std::to_string(i), 0, BarHeight * 0.5f, {0, BarHeight});
        segment.AddComponent<platform::ui::Image>(columns[i].Color).raycastTarget = false;
        resourceSegments.push_back(segment.Ref());
        resourceColors.push_back(columns[i].Color);
    }
}

void GameCompletedPlayerScores::UpdateScores(const Details& data, bool isPlayer, const Details& largest,
                                             std::int32_t largestCollected)
{
    selection.Get()->SetActive(isPlayer);
    for (std::size_t column = 0; column < labels.size(); ++column) {
        const std::int32_t value = data.*Fields[column];
        const std::int32_t most = largest.*Fields[column];
        const std::string text = static_cast<int>(column) == DetailsTableLayout::RaidsColumn
                                     ? std::to_string(data.Raids) + " / " + std::to_string(data.Raided)
                                     : std::to_string(value);
        // The best value is drawn in the accent colour. Players who tie for it all get it, and a
        // zero never does, even when nobody has more. In the raids column only raids given count
        // for this.
        SetLabel(labels[column], text, value > 0 && value == most);
        SetFill(bars[column], stats::ShareOf(value, most));
    }
    SetFill(raidedBar, stats::ShareOf(data.Raided, largest.Raided));
    // The segments are matched to the resources by index, so the counts must be equal. The
    // exception leaves before any resource label or segment is touched.
    if (data.Resources.size() != resourceLabels.size()) {
        throw std::length_error("Something wrong in amount of resources");
    }
    std::int32_t collected = 0;
    for (const auto& resource : data.Resources) {
        // A negative amount counts as zero in the total and in its segment's width, although its
        // label still shows the number as given.
        collected += std::max(resource.Amount, 0);
    }
    Node& stack = *resourcesRoot.Get();
    // The whole stack is scaled against the largest collection, then shared out by amount. With
    // full at 150 and amounts of 5 and 15, the segments are 37.5 and 112.5 wide and the second
    // starts at 37.5.
    const float full = stack.Transform().sizeDelta.x * stats::ShareOf(collected, largestCollected);
    float x = 0;
    for (std::size_t i = 0; i < resourceLabels.size(); ++i) {
        const std::int32_t amount = data.Resources[i].Amount;
        resourceLabels[i].Get()->GetComponent<platform::ui::Text>()->SetText(std::to_string(amount));
        Node& segment = *resourceSegments[i].Get();
        // The test for a positive total avoids dividing by zero; a player with no resources gets
        // zero widths and hidden segments.
        const float width = collected > 0 ? full * static_cast<float>(std::max(amount, 0)) / collected : 0;
        segment.EditTransform().anchoredPosition.x = x;
        segment.EditTransform().sizeDelta.x = width;
        segment.SetActive(width > 0);
        x += width;
    }
}

// Points a cloned row at its own nodes; a reference left out here would keep writing to the row it
// was copied from. Any node reference added to the class needs a line here, while resourceColors
// holds plain values and needs none.
void GameCompletedPlayerScores::RemapReferences(const platform::ui::CloneMap& map)
{
    selection = Remap(selection, map);
    raidedBar = Remap(raidedBar, map);
    resourcesRoot = Remap(resourcesRoot, map);
    for (auto* list : {&labels, &bars, &resourceLabels, &resourceSegments}) {
        for (auto& ref : *list) {
            ref = Remap(ref, map);
        }
    }
}

} // namespace gui
