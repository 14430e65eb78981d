/*
 * Builds one player's row of the in-game statistics table and fills it with that player's values.
 * Build lays out the avatar chip and the columns from one table of widths and stores the labels in
 * column order and the culture pips track by track. SetData finds them again by index, so both
 * methods must keep the same order. It also marks the local player's row, colours the values that
 * equal the best ones and scales the victory bar. Build has to run before SetData, which uses the
 * references unchecked.
 */
#include "gui/game/in_game_stats_popup/ui_in_game_stat_player_info_row_view.hpp"

#include <string>

#include "gui/framework/look.hpp"
#include "gui/framework/widgets/avatar_chip.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_current_stats_avatar_view.hpp"
#include "gui/game/stats/stats_look.hpp"
#include "gui/game/stats/stats_pictures.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Details = stats::GameCurrentPlayerStatsDetailsModel;

namespace {

constexpr float ChipWidth = 260;
// One width for each column, in the order of the labels. They add up to 988, which with the chip's
// 260 makes a row 1248 wide.
constexpr float ColumnWidths[] = {170, 84, 84, 84, 124, 124, 124, 84, 110};
constexpr float PipSize = 12;
constexpr float PipGap = 4;
constexpr float BarHeight = 10;
constexpr platform::ui::Color Track = platform::ui::Color::FromRgb(0x2a3040);
constexpr platform::ui::Color CultureColors[] = {platform::ui::Color::FromRgb(0x4caf50),
                                                 platform::ui::Color::FromRgb(0xf2b705),
                                                 platform::ui::Color::FromRgb(0x2e75b6)};

// Anchors the new part to the middle of the parent's left edge, so centerX counts from the left
// and y from half the height.
Node& Box(Node& parent, const std::string& name, float centerX, float y, platform::ui::Vec2 size)
{
    Node& node = parent.CreateChild(name);
    node.EditTransform().anchorMin = node.EditTransform().anchorMax = {0, 0.5f};
    node.EditTransform().anchoredPosition = {centerX, y};
    node.EditTransform().sizeDelta = size;
    return node;
}

} // namespace

// Adds the chip and the columns before this one, then half of its own width: column 0 is centred
// at 260 + 85 = 345, column 1 at 260 + 170 + 42 = 472. The index must lie within the width table.
float UIInGameStatPlayerInfoRowView::ColumnX(int column)
{
    float x = ChipWidth;
    for (int i = 0; i < column; ++i) {
        x += ColumnWidths[i];
    }
    return x + ColumnWidths[column] * 0.5f;
}

// The right edge of the last column, found as its centre plus half its width.
float UIInGameStatPlayerInfoRowView::Width()
{
    return ColumnX(ColumnCount - 1) + ColumnWidths[ColumnCount - 1] * 0.5f;
}

UIInGameStatPlayerInfoRowView& UIInGameStatPlayerInfoRowView::Build(Node& node, const PictureSource& pictureOf)
{
    node.EditTransform().sizeDelta = {Width(), Height};
    auto& row = node.AddComponent<UIInGameStatPlayerInfoRowView>();
    row.bestScore = look::Accent;
    row.normalScore = look::Text;
    Node& background = node.CreateChild("Background");
    background.Stretch(-8, 4, -8, 4);
    background.AddComponent<platform::ui::Image>(look::Accent.WithAlpha(0.16f), look::ButtonRadius).raycastTarget =
        false;
    row.rowBackgroundImage = background.Ref();
    Node& chipNode = Box(node, "Avatar", ChipWidth * 0.5f, 0, {ChipWidth, Height});
    auto& chip = chipNode.AddComponent<UICurrentStatsAvatarView>();
    const auto parts =
        widgets::AddAvatarChip(chipNode, chip, {44 - ChipWidth * 0.5f, 0}, 68, pictureOf, true, 64, ChipWidth - 90);
    parts.name->EditTransform().anchoredPosition = {45, 0};
    auto& name = *parts.name->GetComponent<platform::ui::Text>();
    name.SetAlignment(platform::ui::Alignment::MiddleLeft);
    name.SetFont({20, true});
    widgets::OneLineName(name, std::make_shared<platform::ui::TextSizeGroup>());
    chip.selection = parts.highlight->Ref();
    row.playerAvatarImage = chipNode.Ref();
    for (int column = 0; column < ColumnCount; ++column) {
        const float x = ColumnX(column);
        const float width = ColumnWidths[column];
        // The culture columns lie next to each other, so a range test finds them. Their numbers
        // move right to make room for the glyph and up to make room for the pips.
        const bool culture = column >= Science && column <= Politics;
        Node& label = Box(node, "Label" + std::to_string(column), culture ? x + 30 : x, culture ? 12 : 0,
                          {culture ? 56 : width, 48});
        label.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{30, true}).SetWrap(false);
        row.labels.push_back(label.Ref());
    }
    // Victory points: the number over its bar to the target.
    row.labels[VictoryPoints].Get()->EditTransform().anchoredPosition.y = 12;
    Node& vpTrack = Box(node, "VictoryTrack", ColumnX(VictoryPoints), -22, {ColumnWidths[0] - 30, BarHeight});
    vpTrack.AddComponent<platform::ui::Image>(Track, BarHeight * 0.5f).raycastTarget = false;
    Node& fill = vpTrack.CreateChild("Fill");
    fill.EditTransform().anchorMin = fill.EditTransform().anchorMax = {0, 0.5f};
    // With its pivot on the left, the fill grows to the right from the start of the track when
    // SetData widens it.
    fill.EditTransform().pivot = {0, 0.5f};
    fill.EditTransform().sizeDelta = {0, BarHeight};
    fill.AddComponent<platform::ui::Image>(look::Accent, BarHeight * 0.5f).raycastTarget = false;
    row.victoryPointsBar = fill.Ref();
    // Culture: the track's glyph beside its number, six pips beneath.
    const char* glyphs[] = {stats::pictures::CultureScience, stats::pictures::CultureCommerce,
                            stats::pictures::CulturePolitics};
    for (int track = 0; track < 3; ++track) {
        const float x = ColumnX(Science + track);
        Node& glyph = Box(node, "Culture" + std::to_string(track), x - 26, 12, {44, 44});
        glyph
            .AddComponent<platform::ui::Image>(pictureOf ? pictureOf(glyphs[track]) : platform::ui::NoSprite,
                                               look::Text)
            .raycastTarget = false;
        // Centres the pips under the column: six pips with a step of 16 span 80 between the outer
        // centres, so the first sits 40 left of the middle and the last 40 right of it.
        const float first = x - (CultureLevels - 1) * (PipSize + PipGap) * 0.5f;
        for (int level = 0; level < CultureLevels; ++level) {
            Node& pip = Box(node, "Pip" + std::to_string(track) + std::to_string(level),
                            first + level * (PipSize + PipGap), -24, {PipSize, PipSize});
            pip.AddComponent<platform::ui::Image>(Track, PipSize * 0.5f).raycastTarget = false;
            // Pips are appended track by track, which gives each one the index track *
            // CultureLevels + level that SetData relies on.
            row.pips.push_back(pip.Ref());
        }
    }
    return row;
}

void UIInGameStatPlayerInfoRowView::SetData(const stats::PlayerGameCurrentStatsModel& model, const Details& bestStats,
                                            const std::shared_ptr<const app::UserProfileModel>& userProfileModel,
                                            std::int32_t target)
{
    // Without a profile or a user id, or when the model has no avatar, no row counts as the local
    // player's.
    const auto me = userProfileModel ? userProfileModel->GlobalUserId : std::nullopt;
    const bool mine = me.has_value() && model.Avatar != nullptr && *me == model.Avatar->PlayerId();
    playerAvatarImage.Get()->GetComponent<UICurrentStatsAvatarView>()->Setup(model.Avatar, mine);
    rowBackgroundImage.Get()->SetActive(mine);
    const Details& d = model.Details;
    // Both arrays must list their values in the column order used for the labels, because one
    // index picks the value, the best value and the label.
    const std::int32_t values[] = {d.VictoryPoints,   d.Ports,          d.LongestRoute,
                                   d.MilitaryPower,   d.CultureScience, d.CultureCommerce,
                                   d.CulturePolitics, d.DevCards,       d.TotalResources};
    const std::int32_t best[] = {bestStats.VictoryPoints,   bestStats.Ports,          bestStats.LongestRoute,
                                 bestStats.MilitaryPower,   bestStats.CultureScience, bestStats.CultureCommerce,
                                 bestStats.CulturePolitics, bestStats.DevCards,       bestStats.TotalResources};
    for (int column = 0; column < ColumnCount; ++column) {
        auto& label = *labels[column].Get()->GetComponent<platform::ui::Text>();
        // The cards column shows the total against the safe hand, such as "5/7", but only the
        // total is compared with the best.
        label.SetText(column == Cards ? std::to_string(d.TotalResources) + "/" + std::to_string(d.SafeHand)
                                      : std::to_string(values[column]));
        // A value of zero is not highlighted even if it is the best, so a column where nobody has
        // anything stays plain. Players who tie for the best are all highlighted.
        const bool isBest = values[column] >= 1 && values[column] == best[column];
        label.SetColor(isBest ? bestScore : normalScore);
    }
    Node& fill = *victoryPointsBar.Get();
    // The width comes from the parent track, 140 as built, so a share of 0.5 makes the fill 70
    // wide.
    fill.EditTransform().sizeDelta.x = fill.Parent()->Transform().sizeDelta.x * stats::ShareOf(d.VictoryPoints, target);
    fill.SetActive(d.VictoryPoints > 0 && target > 0);
    const std::int32_t levels[] = {d.CultureScience, d.CultureCommerce, d.CulturePolitics};
    for (int track = 0; track < 3; ++track) {
        for (int level = 0; level < CultureLevels; ++level) {
            auto& pip = *pips[track * CultureLevels + level].Get()->GetComponent<platform::ui::Image>();
            // A level of 2 colours pips 0 and 1. The others are set back to the track colour, so a
            // row filled again with a lower level keeps no old pips.
            pip.SetColor(level < levels[track] ? CultureColors[track] : Track);
        }
    }
}

void UIInGameStatPlayerInfoRowView::RemapReferences(const platform::ui::CloneMap& map)
{
    rowBackgroundImage = Remap(rowBackgroundImage, map);
    playerAvatarImage = Remap(playerAvatarImage, map);
    victoryPointsBar = Remap(victoryPointsBar, map);
    // The lists are remapped entry by entry, so that a cloned row writes to its own labels and
    // pips and not to those of the row it was copied from.
    for (auto* list : {&labels, &pips}) {
        for (auto& ref : *list) {
            ref = Remap(ref, map);
        }
    }
}

} // namespace gui
