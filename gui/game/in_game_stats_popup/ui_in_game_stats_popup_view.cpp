/*
 * Builds the popup as a template and fills it for each showing. BuildTemplate lays out the frame,
 * a hidden row template, the header captions and the histogram columns, and keeps references to
 * the captions and columns in the view. Initialize writes the localized texts, DisplayDetails
 * clones one row per player and scales the bars, and OnHideStarted destroys those rows.
 * DisplayDetails only appends rows, so hiding has to come between two showings. On a cloned popup,
 * RemapReferences must run before the stored references are used.
 */
#include "gui/game/in_game_stats_popup/ui_in_game_stats_popup_view.hpp"

#include <algorithm>
#include <string>

#include "app/localization/localization_provider.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/game/stats/stats_look.hpp"
#include "gui/game/stats/stats_pictures.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = InGameStatsPopupWidget;
using W = Widget<Id>;
using Row = UIInGameStatPlayerInfoRowView;

namespace {

constexpr float HeaderHeight = 96;
constexpr float DiceWidth = 520;
// The plot starts 50 below DiceTop and ends DiceBottom above the panel's lower edge. With the
// panel 960 high that leaves 960 - 40 - 50 - 96 = 774, less PopupHeader.
constexpr float DiceTop = widgets::PopupHeader + 40;
constexpr float DiceBottom = 96; // room for the sums under the bars
constexpr float Gap = 40;

struct HeaderColumn
{
    const char* glyph;
    const char* caption;
};

// Indexed by Row::Column, so the entries must keep the enum's order. Science carries the one
// caption for all three culture tracks; the empty entries for Commerce and Politics are skipped
// both when the captions are built and when their texts are set.
constexpr HeaderColumn Header[Row::ColumnCount] = {{stats::pictures::VictoryPoints, "stats_victory_points"},
                                                   {stats::pictures::Ports, "stats_ports"},
                                                   {stats::pictures::LongestRoute, "stats_longest_route"},
                                                   {stats::pictures::Military, "stats_military"},
                                                   {nullptr, "stats_culture"},
                                                   {nullptr, nullptr},
                                                   {nullptr, nullptr},
                                                   {stats::pictures::DevCards, "stats_dev_cards"},
                                                   {stats::pictures::Hand, "stats_hand"}};

// The width is the sum of what BuildTemplate places side by side: inset, rows, gap, histogram,
// inset. A change to one of these there has to be made here too.
Vec2 PanelSize()
{
    return {2 * widgets::PopupInset + Row::Width() + Gap + DiceWidth, 960};
}

// Takes y as a distance down from the parent's top edge. Anchored positions grow upwards, hence
// the minus: x 40 and y 96 become the offset {40, -96}.
Place TopLeft(float x, float y, Vec2 size)
{
    return {{0, 1}, {0, 1}, {0, 1}, {x, -y}, size};
}

} // namespace

std::unique_ptr<Node> UIInGameStatsPopupView::BuildTemplate(UIAnimationProvider& animations,
                                                            platform::tween::TweenManager& tweens,
                                                            const PictureSource& pictureOf)
{
    auto root = std::make_unique<Node>();
    const float left = widgets::PopupInset;
    const float diceX = left + Row::Width() + Gap;
    const Vec2 panel = PanelSize();
    auto spec = widgets::PopupFrame<Id>(
        "UIInGameStatsPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, panel, {},
        {W{.name = "Header",
           .id = Id::Header,
           .place = TopLeft(left, widgets::PopupHeader, {Row::Width(), HeaderHeight})},
         W{.name = "PlayerStats",
           .id = Id::PlayerStats,
           .place = TopLeft(left, widgets::PopupHeader + HeaderHeight, {Row::Width(), 0}),
           .setup =
               [](Node& node) {
                   // The place gives this node a height of 0, because the number of players is not
                   // known here; fitHeight leaves the height to the rows.
                   auto& column = node.AddComponent<platform::ui::VerticalLayoutGroup>();
                   column.childAlignment = platform::ui::Alignment::UpperLeft;
                   column.fitHeight = true;
               }},
         W{.name = "RowTemplate",
           .id = Id::RowTemplate,
           .setup = [pictureOf](Node& node) { Row::Build(node, pictureOf); },
           .active = false},
         W{.name = "DiceTitle",
           .id = Id::DiceTitle,
           .place = TopLeft(diceX, widgets::PopupHeader - 8, {DiceWidth, 44}),
           .setup = widgets::Label({}, look::BodySize, true)},
         W{.name = "DiceArea",
           .id = Id::DiceArea,
           .place = TopLeft(diceX, DiceTop + 50, {DiceWidth, panel.y - DiceTop - 50 - DiceBottom})},
         W{.name = "NoThrows",
           .id = Id::NoThrows,
           .place = TopLeft(diceX, DiceTop + 160, {DiceWidth, 48}),
           .setup = widgets::Label({}, look::BodySize, false, platform::ui::Alignment::MiddleCenter,
                                   look::Text.WithAlpha(0.7f)),
           .active = false}});
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIInGameStatsPopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    Node& area = ids.Node(Id::DiceArea);
    // The baseline under the bars.
    Node& base = area.CreateChild("Baseline");
    // Anchored along the whole lower edge, so a width of 0 adds nothing to the area's own width,
    // and 2 is the line's thickness.
    base.EditTransform().anchorMin = {0, 0};
    base.EditTransform().anchorMax = {1, 0};
    base.EditTransform().sizeDelta = {0, 2};
    base.AddComponent<platform::ui::Image>(look::Text.WithAlpha(0.3f)).raycastTarget = false;
    // Eleven equal steps of 520 / 11, about 47.3. The half step below centres each column in its
    // share: sum 2 sits at about 23.6 and sum 12 at about 496.4.
    const float step = DiceWidth / static_cast<float>(ColumnCount);
    for (std::size_t i = 0; i < ColumnCount; ++i) {
        Node& column = area.CreateChild("Column" + std::to_string(i + MIN_DICE_VALUE));
        // Anchored to the area's full height with the pivot at the bottom centre, so the column
        // stands on the baseline and x is its middle.
        column.EditTransform().anchorMin = {0, 0};
        column.EditTransform().anchorMax = {0, 1};
        column.EditTransform().pivot = {0.5f, 0};
        column.EditTransform().anchoredPosition = {step * (static_cast<float>(i) + 0.5f), 0};
        column.EditTransform().sizeDelta = {step, 0};
        UIInGameStatDiceGraphColumnView::Build(column, tweens).SetSum(static_cast<std::int32_t>(i) + MIN_DICE_VALUE);
        // The order of this list is the mapping from index to sum: entry i stands for i + 2.
        // DisplayDetails relies on it when it looks up the counts.
        view.diceStatsColumns_.push_back(column.Ref());
    }
    Node& header = ids.Node(Id::Header);
    for (int column = 0; column < Row::ColumnCount; ++column) {
        const HeaderColumn& h = Header[column];
        if (h.caption == nullptr) {
            continue;
        }
        const bool culture = column == Row::Science;
        // The culture caption spans its three tracks.
        const float x = culture ? Row::ColumnX(Row::Commerce) : Row::ColumnX(column);
        if (h.glyph != nullptr) {
            Node& glyph = header.CreateChild("Glyph" + std::to_string(column));
            glyph.EditTransform().anchorMin = glyph.EditTransform().anchorMax = {0, 1};
            glyph.EditTransform().pivot = {0.5f, 1};
            glyph.EditTransform().anchoredPosition = {x, 0};
            glyph.EditTransform().sizeDelta = {44, 44};
            // Without a picture source the glyph keeps its place but has no sprite. It takes no
            // rays, as it is only decoration.
            glyph.AddComponent<platform::ui::Image>(pictureOf ? pictureOf(h.glyph) : platform::ui::NoSprite, look::Text)
                .raycastTarget = false;
        }
        Node& caption = header.CreateChild("Caption" + std::to_string(column));
        caption.EditTransform().anchorMin = caption.EditTransform().anchorMax = {0, 1};
        caption.EditTransform().pivot = {0.5f, 1};
        caption.EditTransform().anchoredPosition = {x, -48};
        caption.EditTransform().sizeDelta = {culture ? 360.0f : 110.0f, 36};
        // Left empty here; Initialize sets the text in the language of the running game.
        caption.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{20, false}, look::Text.WithAlpha(0.8f));
        // Holds only the columns with a caption, seven of the nine, so an index here is not a
        // column number.
        view.captions_.push_back(caption.Ref());
    }
    return root;
}

void UIInGameStatsPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(app::LocalizationProvider::GetGameString("stats_in_game_title"));
    parts.Get<platform::ui::Text>(Id::DiceTitle).SetText(app::LocalizationProvider::GetGameString("stats_dice_title"));
    parts.Get<platform::ui::Text>(Id::NoThrows).SetText(app::LocalizationProvider::GetGameString("stats_no_throws"));
    // Counts captions, not header entries, and so repeats the skipping done in BuildTemplate. The
    // development cards are header entry 7 but caption 5, because two culture entries have none.
    std::size_t next = 0;
    for (const auto& h : Header) {
        if (h.caption != nullptr && next < captions_.size()) {
            captions_[next++].Get()->GetComponent<platform::ui::Text>()->SetText(
                app::LocalizationProvider::GetGameString(h.caption));
        }
    }
    // Cleared first, so that running Initialize again does not leave a second close handler
    // behind.
    handlers_.Clear();
    handlers_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
}

void UIInGameStatsPopupView::DisplayDetails(const std::vector<stats::PlayerGameCurrentStatsModel>& models,
                                            const DiceThrowsStats& diceThrowsStats,
                                            const std::shared_ptr<const app::UserProfileModel>& userProfileModel)
{
    using D = stats::GameCurrentPlayerStatsDetailsModel;
    // One record of column maxima, whose fields may come from different players: with points 7 and
    // 5 and ports 1 and 3, it holds 7 points and 3 ports. The lambda's explicit reference return
    // type matters, as without it each call would return a copy of the details.
    const D best =
        stats::LargestOf<D>(models, [](const stats::PlayerGameCurrentStatsModel& m) -> const D& { return m.Details; },
                            {&D::VictoryPoints, &D::Ports, &D::LongestRoute, &D::MilitaryPower, &D::CultureCommerce,
                             &D::CulturePolitics, &D::CultureScience, &D::DevCards, &D::TotalResources});
    const auto& parts = Parts();
    Node& parent = parts.Node(Id::PlayerStats);
    for (const auto& model : models) {
        // The template is inactive, so each clone is switched on by hand. Rows are added in the
        // order of the models, which the mediator has already sorted by placement.
        Node& node = parent.AddChild(parts.Node(Id::RowTemplate).Clone());
        node.SetActive(true);
        auto& row = *node.GetComponent<Row>();
        row.SetData(model, best, userProfileModel, target_);
        // A plain pointer to a component owned by its node; it is valid only until OnHideStarted
        // destroys the row.
        rows_.push_back(&row);
    }
    std::int32_t maxRolls = 0;
    for (const auto& [sum, rolls] : diceThrowsStats) {
        maxRolls = std::max(maxRolls, rolls);
    }
    // Tested before the maximum is raised to 1, since afterwards no throws and a single throw
    // would look the same.
    parts.Node(Id::NoThrows).SetActive(maxRolls == 0);
    // The columns get a maximum of at least 1 even when nothing was thrown, so a share of it never
    // divides by zero. With four sevens and two eights the maximum is 4: the seven's column gets 4
    // of 4, the eight's 2 of 4.
    maxRolls = std::max(maxRolls, 1);
    // Its size is fixed, so it is known before the first layout.
    const float height = parts.Node(Id::DiceArea).Transform().sizeDelta.y;
    for (std::size_t i = 0; i < diceStatsColumns_.size(); ++i) {
        // A sum that was never thrown may have no entry and then counts as 0. Each column is
        // updated either way, so no bar keeps its height from an earlier showing.
        const auto found = diceThrowsStats.find(static_cast<std::int32_t>(i) + MIN_DICE_VALUE);
        Column(i).UpdateStats(found != diceThrowsStats.end() ? found->second : 0, maxRolls, height);
    }
}

void UIInGameStatsPopupView::OnHideStarted()
{
    UIFullScreenPopupView::OnHideStarted();
    for (auto* row : rows_) {
        row->Owner().Destroy();
    }
    // The pointers dangle once the nodes are destroyed, and Rows() hands this list out, so it is
    // emptied at once.
    rows_.clear();
}

void UIInGameStatsPopupView::RemapReferences(const platform::ui::CloneMap& map)
{
    UIFullScreenPopupView::RemapReferences(map);
    // The copy constructor copies these references as they are, still naming the source's nodes;
    // here they are turned to the clone's own. The rows need no such step, because a copy starts
    // without them.
    for (auto* list : {&diceStatsColumns_, &captions_}) {
        for (auto& ref : *list) {
            ref = Remap(ref, map);
        }
    }
}

} // namespace gui
