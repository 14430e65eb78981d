/*
 * Builds the popup's node tree, sizes it to the number of resource columns and fills it with one
 * chip and one score row per player. BuildTemplate lays the table out for no resources and with
 * empty captions; Initialize sets the texts and readies the pools; SetupResources adds the icons
 * and widens the parts; DisplayDetails can then take rows. It works out the largest values over
 * all players before it fills a row, since the bars are scaled against them. What it takes from
 * the pools is held in lists that OnHideCompleted gives back, so a hide has to lie between two
 * displays.
 */
#include "gui/game/game_completed_details_popup/ui_game_completed_details_popup_view.hpp"

#include <algorithm>
#include <string>

#include "app/localization/localization_provider.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/game/stats/stats_look.hpp"
#include "gui/game/stats/stats_pictures.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = GameCompletedDetailsPopupWidget;
using W = Widget<Id>;
using L = DetailsTableLayout;

namespace {

constexpr float PanelHeight = 1000;
constexpr float HeaderHeight = 104;
constexpr float GlyphSize = 44;
// The rows start below the popup's title and the column header, with a gap of 8.
constexpr float TableTop = widgets::PopupHeader + HeaderHeight + 8;

struct ColumnLook
{
    const char* caption;
    const char* glyph;
};

// The position in the array is the column, so the order has to match the labels of
// GameCompletedPlayerScores. Index 10 is the raids, the column that L::RaidsColumn makes wider;
// moving it means changing that constant too.
constexpr ColumnLook Columns[L::StatCount] = {
    {"stats_victory_points", stats::pictures::VictoryPoints},
    {"stats_villages", stats::pictures::Villages},
    {"stats_cities", stats::pictures::Cities},
    {"stats_roads", stats::pictures::Roads},
    {"stats_military", stats::pictures::Military},
    {"stats_metros", stats::pictures::Metros},
    {"stats_ports", stats::pictures::Ports},
    {"stats_self_sevens", stats::pictures::SelfSevens},
    {"stats_discards", stats::pictures::Discards},
    {"stats_dev_cards", stats::pictures::DevCards},
    {"stats_raids", stats::pictures::Raids},
    {"stats_trades", stats::pictures::Trades},
};

Vec2 PanelSize(std::size_t resources)
{
    return {L::AvatarWidth + L::Width(resources) + 2 * widgets::PopupInset, PanelHeight};
}

// Anchored to the parent's top left corner with the pivot in the middle of the top edge, so x is
// the centre of the cell and y its top, negative downwards.
Node& Cell(Node& parent, const std::string& name, float x, float y, Vec2 size)
{
    Node& node = parent.CreateChild(name);
    node.EditTransform().anchorMin = node.EditTransform().anchorMax = {0, 1};
    node.EditTransform().pivot = {0.5f, 1};
    node.EditTransform().anchoredPosition = {x, y};
    node.EditTransform().sizeDelta = size;
    return node;
}

Node& Glyph(Node& parent, const std::string& name, float centerX, platform::ui::SpriteId sprite)
{
    Node& glyph = Cell(parent, name, centerX, 0, {GlyphSize, GlyphSize});
    glyph.AddComponent<platform::ui::Image>(sprite, look::Text).raycastTarget = false;
    return glyph;
}

// The width is fixed, while the height is left to the layout group and its children. That is why
// Avatars and Scores are placed with a height of 0.
WidgetSetup TableColumn(float width)
{
    return [width](Node& node) {
        node.EditTransform().sizeDelta.x = width;
        auto& column = node.AddComponent<platform::ui::VerticalLayoutGroup>();
        column.childAlignment = platform::ui::Alignment::UpperLeft;
        column.fitHeight = true;
    };
}

// Unlike Cell, this takes x as the left edge and y as a distance down from the top, which it
// negates: TopLeft(10, 20, size) lies at {10, -20}.
Place TopLeft(float x, float y, Vec2 size)
{
    return {{0, 1}, {0, 1}, {0, 1}, {x, -y}, size};
}

WidgetSetup Line(float width)
{
    return [width](Node& node) {
        node.EditTransform().sizeDelta = {width, L::LineHeight};
        node.AddComponent<platform::ui::Image>(look::Text.WithAlpha(0.18f)).raycastTarget = false;
    };
}

} // namespace

std::unique_ptr<Node> UIGameCompletedDetailsPopupView::BuildTemplate(UIAnimationProvider& animations,
                                                                     const PictureSource& pictureOf)
{
    auto root = std::make_unique<Node>();
    const float left = widgets::PopupInset;
    const float scoresX = left + L::AvatarWidth;
    // The resource columns are not known yet, so the widths here are those of a table without any;
    // Fit sets the real ones.
    const float rowWidth = L::Width(0);
    auto spec = widgets::PopupFrame<Id>(
        "UIGameCompletedDetailsPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize(0), {},
        {W{.name = "Header",
           .id = Id::Header,
           .place = TopLeft(scoresX, widgets::PopupHeader, {rowWidth, HeaderHeight}),
           .setup = {}},
         W{.name = "Avatars",
           .id = Id::Avatars,
           .place = TopLeft(left, TableTop, {L::AvatarWidth, 0}),
           .setup = TableColumn(L::AvatarWidth)},
         W{.name = "Scores",
           .id = Id::Scores,
           .place = TopLeft(scoresX, TableTop, {rowWidth, 0}),
           .setup = TableColumn(rowWidth)},
         W{.name = "Empty",
           .id = Id::Empty,
           .place = Place::Stretch(left, TableTop, left, left),
           .setup = widgets::Label({}, look::BodySize),
           .active = false},
         W{.name = "AvatarTemplate",
           .id = Id::AvatarTemplate,
           .place = Place::Sized({L::AvatarWidth, L::RowHeight}),
           .setup = [pictureOf](Node& node) { GameCompletedDetailsPlayerView::Build(node, pictureOf); },
           .active = false},
         W{.name = "ScoreTemplate",
           .id = Id::ScoreTemplate,
           .place = Place::Sized({rowWidth, L::RowHeight}),
           .setup = [](Node& node) { GameCompletedPlayerScores::Build(node); },
           .active = false},
         W{.name = "AvatarLine", .id = Id::AvatarLineTemplate, .setup = Line(L::AvatarWidth), .active = false},
         W{.name = "ScoreLine", .id = Id::ScoreLineTemplate, .setup = Line(rowWidth), .active = false}});
    const auto& ids = Build(*root, spec);
    auto& view =
        root->AddComponent<UIGameCompletedDetailsPopupView>(animations, PodiumCrownConfigData::FromAssets(pictureOf));
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    Node& header = ids.Node(Id::Header);
    for (int column = 0; column < L::StatCount; ++column) {
        // The raids column is wider, so its centre lies 56 from its left edge where the other
        // columns have 42.
        const float width = column == L::RaidsColumn ? L::RaidsWidth : L::StatWidth;
        const float center = L::ColumnX(column) + width * 0.5f;
        Glyph(header, "Glyph" + std::to_string(column), center,
              pictureOf ? pictureOf(Columns[column].glyph) : platform::ui::NoSprite);
        // The caption starts 4 below the glyph, at -48, and is 52 high, so it ends at 100 of the
        // header's 104.
        Node& caption = Cell(header, "Caption" + std::to_string(column), center, -GlyphSize - 4, {width, 52});
        caption.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{18, false}, look::Text.WithAlpha(0.8f));
        view.captions_.push_back(caption.Ref());
    }
    return root;
}

void UIGameCompletedDetailsPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(app::LocalizationProvider::GetGameString("stats_details_title"));
    parts.Get<platform::ui::Text>(Id::Empty).SetText(app::LocalizationProvider::GetGameString("stats_no_players"));
    // BuildTemplate filled captions_ in column order, so the same index finds the key in Columns.
    for (std::size_t column = 0; column < captions_.size(); ++column) {
        captions_[column].Get()->GetComponent<platform::ui::Text>()->SetText(
            app::LocalizationProvider::GetGameString(Columns[column].caption));
    }
    // Clearing first leaves a single close handler should Initialize run again.
    handlers_.Clear();
    handlers_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    playerAvatarsPool_.Initialize(parts.Node(Id::AvatarTemplate), parts.Node(Id::Avatars));
    // The callback reads resources_ when it runs, not here, so the columns may still arrive
    // through SetupResources. They have to be there before the first row is made, because
    // UpdateScores throws when a row's labels and amounts differ in number.
    playerScoresPool_.Initialize(parts.Node(Id::ScoreTemplate), parts.Node(Id::Scores),
                                 [this](GameCompletedPlayerScores& row) { row.AddResourceColumns(resources_); });
    avatarLinePool_.Initialize(parts.Node(Id::AvatarLineTemplate), parts.Node(Id::Avatars));
    scoreLinePool_.Initialize(parts.Node(Id::ScoreLineTemplate), parts.Node(Id::Scores));
}

void UIGameCompletedDetailsPopupView::SetupResources(const std::vector<ResourceColumn>& columns)
{
    resources_ = columns;
    Node& header = Parts().Node(Id::Header);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Each icon is centred in its column: at a width of 58, the first lies 29 and the second
        // 87 to the right of ResourcesX. The colour set afterwards replaces the text colour that
        // Glyph gives its image.
        Glyph(header, "Resource" + std::to_string(i),
              L::ResourcesX() + (static_cast<float>(i) + 0.5f) * L::ResourceWidth, columns[i].Icon)
            .GetComponent<platform::ui::Image>()
            ->SetColor(platform::ui::Color{});
    }
    Fit(columns.size());
}

// The panel, the header, the rows and their lines take the width of the resource columns.
void UIGameCompletedDetailsPopupView::Fit(std::size_t resources)
{
    const auto& parts = Parts();
    const float width = L::Width(resources);
    parts.Node(Id::Panel).EditTransform().sizeDelta = PanelSize(resources);
    // The score templates are widened as well, so that rows and lines made from them match the
    // header. Only x changes, which keeps the height of a row and the thickness of a line.
    for (Id id : {Id::Header, Id::Scores, Id::ScoreTemplate, Id::ScoreLineTemplate}) {
        parts.Node(id).EditTransform().sizeDelta.x = width;
    }
}

void UIGameCompletedDetailsPopupView::DisplayDetails(
    const std::vector<stats::PlayerGameCompleteStatsModel>& models,
    const std::shared_ptr<const app::UserProfileModel>& userProfileModel)
{
    // Without a user, or with one who has no id, this is empty and no row is marked as the local
    // player's.
    const auto me = userProfileModel ? userProfileModel->GlobalUserId : std::nullopt;
    using D = stats::GameCompletePlayerStatsDetailsModel;
    // Each field gets its own maximum, so the result can mix players: 10 points and 2 cities
    // beside 7 points and 5 cities give 10 points and 5 cities. Raided is listed besides the
    // twelve columns because the raids column also has a bar for the raids suffered.
    const D largest = stats::LargestOf<D>(
        models, [](const stats::PlayerGameCompleteStatsModel& m) -> const D& { return m.Details; },
        {&D::VictoryPoints, &D::Villages, &D::Cities, &D::RoadsBridges, &D::Military, &D::Metros, &D::Ports,
         &D::SelfSevenRolls, &D::Discards, &D::DevCards, &D::Raids, &D::Raided, &D::Trades});
    std::int32_t largestCollected = 0;
    for (const auto& model : models) {
        std::int32_t collected = 0;
        for (const auto& resource : model.Details.Resources) {
            // A negative amount counts as 0. Players who collected 5 + 3 and 10 + 0 give a largest
            // total of 10.
            collected += std::max(resource.Amount, 0);
        }
        largestCollected = std::max(largestCollected, collected);
    }
    for (std::size_t i = 0; i < models.size(); ++i) {
        const auto& model = models[i];
        const bool isPlayer = me.has_value() && *me == model.Details.PlayerId;
        auto& chip = playerAvatarsPool_.Get();
        chip.Setup(model.Avatar, config_.GetData(model.Details.Placement), isPlayer);
        createdAvatars_.push_back(&chip);
        auto& row = playerScoresPool_.Get();
        // Noted before UpdateScores, which can throw, so that the row is still given back on
        // hiding.
        createdScores_.push_back(&row);
        row.UpdateScores(model.Details, isPlayer, largest, largestCollected);
        // No line follows the last player: 4 players take 3 lines in each column, a single one
        // takes none.
        if (i + 1 < models.size()) {
            avatarLines_.push_back(&avatarLinePool_.Get());
            scoreLines_.push_back(&scoreLinePool_.Get());
        }
    }
    Parts().Node(Id::Empty).SetActive(models.empty());
}

// Releasing waits for the end of the hide, so the table stays filled while it can still be seen.
// The lists are emptied with it, or the next hide would release the same views again.
void UIGameCompletedDetailsPopupView::OnHideCompleted()
{
    for (auto* chip : createdAvatars_) {
        playerAvatarsPool_.Release(*chip);
    }
    for (auto* row : createdScores_) {
        playerScoresPool_.Release(*row);
    }
    for (auto* line : avatarLines_) {
        avatarLinePool_.Release(*line);
    }
    for (auto* line : scoreLines_) {
        scoreLinePool_.Release(*line);
    }
    createdAvatars_.clear();
    createdScores_.clear();
    avatarLines_.clear();
    scoreLines_.clear();
    UIFullScreenPopupView::OnHideCompleted();
}

} // namespace gui

namespace gui {

// A copied view still refers to the caption nodes of its source. Without the mapping, Initialize
// would write the texts into the source's header and leave the copy's captions empty.
void UIGameCompletedDetailsPopupView::RemapReferences(const platform::ui::CloneMap& map)
{
    UIFullScreenPopupView::RemapReferences(map);
    for (auto& caption : captions_) {
        caption = Remap(caption, map);
    }
}

} // namespace gui
