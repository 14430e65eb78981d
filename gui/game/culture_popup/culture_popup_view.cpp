/*
 * Builds and drives the popup with the three culture tracks. BuildTemplate makes the frame with
 * two hidden tooltips and stores the pictures; Initialize then creates the columns and fills
 * panels_ with node pointers. The Setup methods only fill, recolour, move and toggle what those
 * pointers reach, so Initialize has to run first, and SetupPlayerLevels has to run before
 * SetupMetropolises, which looks holders up in players_. Taps on the upgrade and bank buttons
 * leave as events carrying the track, while taps on level and building marks are answered here
 * with tooltips. Ladder chips and tooltip chips come from two separate pools.
 */
#include "gui/game/culture_popup/culture_popup_view.hpp"

#include <algorithm>
#include <string>

#include "gui/framework/widgets/info_counter_view.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/game/economy_widgets.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

using contract::BrimholtCultureType;
using platform::ui::Node;
using W = Widget<CulturePopupWidget>;

namespace {

// Wide enough for the three columns: a left margin of 60, three columns of 560 and two gaps of 20
// end at 1780. A change to ColumnWidth or ColumnGap has to be checked against this width.
constexpr Vec2 PanelSize{1800, 1040};
constexpr float ColumnWidth = 560;
constexpr float ColumnGap = 20;
constexpr float Row = 88;
constexpr float ChipSize = 64;
// Offsets in a column count down from its top, so they are negative. The building marks end at
// -160, and the ladder starts 12 below them.
constexpr float LevelsTop = -172;
// Seven rows of 88 below LevelsTop, then a gap of 12: -172 - 616 - 12 = -800. The button row ends
// at -888, inside the column's height of 900.
constexpr float UpgradeTop = LevelsTop - CultureLevelCount * Row - 12;
// The players tooltip: its title's height, and a width that holds the title whatever the number of chips.
constexpr float TooltipTitle = 40;
constexpr float TooltipMinWidth = 300;

// The science green and the politics blue a shade darker than the forest's and the sea's, so that light text reads
// on them.
const platform::ui::Color TrackColors[] = {platform::ui::Color::FromRgb(0x2b7530),
                                           platform::ui::Color::FromRgb(0xf9a825), look::BlueFace};
// How strongly a level already reached shows its track's colour.
constexpr float PassedLevelAlpha = 0.45f;
// Indexed by track, in the same order as TrackColors. Each key serves as the column's node name,
// as the text key of the track's name and as the prefix of the building tooltip keys, so renaming
// one touches all three uses.
const char* TrackKeys[] = {"culture_science", "culture_commerce", "culture_politics"};
// The level each building mark stands for: the track's building, the metropolis, the metropolis kept for good.
constexpr int BuildingLevels[] = {session::IGameMetaDataService::FirstCultureBuildingLevel,
                                  session::IGameMetaDataService::FirstMetropolisCultureLevel,
                                  session::IGameMetaDataService::MaxCultureLevel};
// The victory points of a metropolis, as the rules count them.
constexpr int MetropolisVictoryPoints = 4;

// Anchor and pivot both sit at the top left corner, so topLeft is measured from the parent's top
// left corner and a lower position has a smaller y. The layout numbers in this popup rely on that.
Node& Child(Node& parent, const std::string& name, Vec2 topLeft, Vec2 size)
{
    Node& node = parent.CreateChild(name);
    node.SetAnchors({0, 1}, {0, 1});
    node.EditTransform().pivot = {0, 1};
    node.SetAnchoredPosition(topLeft);
    node.SetSize(size);
    return node;
}

// The text starts empty, and callers fill it either at once or later through SetText. The
// component is returned so that further settings such as wrapping can be chained.
platform::ui::Text& Label(Node& node, float size, bool bold, platform::ui::Alignment alignment,
                          platform::ui::Color color = look::Text)
{
    auto& text = node.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{size, bold}, color);
    text.SetAlignment(alignment);
    return text;
}

// The image gives the button a surface to hit, and on the level marks it is also what
// SetCurrentPlayerLevel recolours.
Node& TapTarget(Node& node, platform::ui::Color color, float radius)
{
    node.AddComponent<platform::ui::Image>(color, radius);
    node.AddComponent<platform::ui::Button>();
    return node;
}

// Dereferences without a check, so the node must already carry a Button, as those from TapTarget
// and the columns node do.
platform::ui::Button& ButtonOf(Node& node)
{
    return *node.GetComponent<platform::ui::Button>();
}

// Does nothing for a null node or a node without a text component.
void SetColor(Node* node, platform::ui::Color color)
{
    if (auto* label = node != nullptr ? node->GetComponent<platform::ui::Text>() : nullptr) {
        label->SetColor(color);
    }
}

void SetText(Node* node, const std::string& text)
{
    if (node != nullptr) {
        if (auto* label = node->GetComponent<platform::ui::Text>()) {
            label->SetText(text);
        }
    }
}

} // namespace

// Only the fixed frame is made here; the columns are left to Initialize. The size of the players
// tooltip is provisional, since OnPlayerTooltipHolderClicked computes it anew from the number of
// chips.
std::unique_ptr<Node> UICulturePopupView::BuildTemplate(UIAnimationProvider& animations, CulturePictures pictures)
{
    using Id = CulturePopupWidget;
    auto root = std::make_unique<Node>();
    const auto spec = widgets::PopupFrame<Id>(
        "UICulturePopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
        {W{.name = "Columns", .id = Id::Columns, .place = Place::Stretch(0, widgets::PopupHeader, 0, 0)},
         W{.name = "BuildingTooltip",
           .id = Id::BuildingTooltip,
           .place = {{0, 1}, {0, 1}, {0, 1}, {}, {520, 200}},
           .setup = widgets::Panel(look::Control.WithAlpha(1)),
           .active = false},
         W{.name = "PlayersTooltip",
           .id = Id::PlayersTooltip,
           .place = {{0, 1}, {0, 1}, {0, 1}, {}, {300, 100}},
           .setup = widgets::Panel(look::Control.WithAlpha(1)),
           .active = false}});
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UICulturePopupView>(animations);
    // Has to be set on the template: the view's copy constructor takes over pictures_ and none of
    // the node pointers, and Initialize reads the pictures when it builds the columns.
    view.pictures_ = pictures;
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

// Creates the nodes the other methods work on. Until it has run, the pointers in panels_ are null
// and the chip pools have no template. It needs the widget ids that belong to the tree made by
// BuildTemplate.
void UICulturePopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    using Id = CulturePopupWidget;
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(GameText("culture_title"));
    clicks_.Clear();
    clicks_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    Node& columns = parts.Node(Id::Columns);
    // An inactive node handed to both chip pools below. Chips taken from a pool are moved from
    // there to a ladder row or to the tooltip's grid.
    parking_ = &columns.CreateChild("Parking");
    parking_->SetActive(false);
    // Taps on the columns' background close the tooltips.
    columns.AddComponent<platform::ui::Image>(platform::ui::Color{0, 0, 0, 0});
    columns.AddComponent<platform::ui::Button>().transition = platform::ui::Selectable::Transition::None;
    clicks_.Add(ButtonOf(columns).OnClick().Subscribe([this] { OnCloseTooltips(); }));
    for (int t = 0; t < 3; ++t) {
        // Here the panel is picked by loop index, elsewhere by TrackIndex of the type. The two
        // agree only as long as CultureTracks lists the types in the order of their enum values 0,
        // 1 and 2.
        const BrimholtCultureType type = CultureTracks[t];
        Panel& panel = panels_[t];
        panel.cultureType = type;
        // The columns start at x = 60, 640 and 1220. ShowBuildingTooltip and
        // OnPlayerTooltipHolderClicked repeat this formula to place their tooltips, so the three
        // have to change together.
        Node& column = Child(columns, TrackKeys[t], {60 + t * (ColumnWidth + ColumnGap), 0}, {ColumnWidth, 900});
        Node& glyph = Child(column, "Glyph", {0, 0}, {56, 56});
        // The glyph carries its track's colour on a dark disc of its own: a tint would darken it to the disc.
        glyph.AddComponent<platform::ui::Image>(pictures_.trackGlyphs[t], platform::ui::Color{1, 1, 1, 1})
            .raycastTarget = false;
        Label(Child(column, "Track", {68, 0}, {300, 56}), look::BodySize, true, platform::ui::Alignment::MiddleLeft)
            .SetText(GameText(TrackKeys[t]));
        panel.levelCounter = &Child(column, "Level", {360, 0}, {200, 56});
        Label(*panel.levelCounter, look::CaptionSize, true, platform::ui::Alignment::MiddleRight);
        for (int b = 0; b < 3; ++b) {
            Node& building = TapTarget(Child(column, "Building" + std::to_string(b + 1), {b * 104.0f, -64}, {96, 96}),
                                       TrackColors[t].WithAlpha(0.35f), look::ButtonRadius);
            Label(building, look::BodySize, true, platform::ui::Alignment::MiddleCenter)
                .SetText(std::to_string(BuildingLevels[b]));
            // Type and index are captured by value because the loop variables are gone by the time
            // of a tap.
            clicks_.Add(ButtonOf(building).OnClick().Subscribe([this, type, b] { ShowBuildingTooltip(type, b); }));
            panel.buildings[b] = &building;
        }
        // Builds two metropolis slots at the same place, one for a metropolis that can still
        // change hands and one, with a star, for a metropolis that is kept. They overlap, so
        // SetupMetropolises shows one and hides the other.
        for (auto** slot : {&panel.temporaryMetropolis, &panel.permanentMetropolis}) {
            Node& metropolis = Child(column, slot == &panel.temporaryMetropolis ? "Metropolis" : "MetropolisKept",
                                     {328, -64}, {232, 96});
            // The picture has to stay the first child and the chip below the second, because
            // SetupMetropolises reaches them as Child(0) and Child(1).
            Node& picture = Child(metropolis, "Building", {0, 0}, {96, 96});
            picture.AddComponent<platform::ui::Image>(platform::ui::NoSprite, look::Text).raycastTarget = false;
            Node& chip =
                metropolis.AddChild(BuildAvatarChipTemplate(ChipSize, pictures_.defaultAvatar, pictures_.defaultFrame));
            chip.SetAnchors({0, 1}, {0, 1});
            chip.EditTransform().pivot = {0, 1};
            chip.SetAnchoredPosition({112, -16});
            Node& kept = Child(metropolis, "Kept", {184, -24}, {48, 48});
            Label(kept, look::CaptionSize, true, platform::ui::Alignment::MiddleCenter, look::Accent)
                .SetText("\xe2\x98\x85");
            kept.SetActive(slot == &panel.permanentMetropolis);
            *slot = &metropolis;
        }
        for (int level = 0; level < CultureLevelCount; ++level) {
            // The ladder grows upwards: level 6 is at the top with y = -172, and level 0 at the
            // bottom with y = -172 - 6 * 88 = -700.
            const float y = LevelsTop - (CultureLevelCount - 1 - level) * Row;
            Node& mark = TapTarget(Child(column, "Level" + std::to_string(level), {0, y}, {Row, Row - 8}),
                                   look::Control, look::ButtonRadius);
            mark.SetSize({Row, Row});
            Label(mark, look::BodySize, true, platform::ui::Alignment::MiddleCenter).SetText(std::to_string(level));
            clicks_.Add(
                ButtonOf(mark).OnClick().Subscribe([this, type, level] { OnPlayerTooltipHolderClicked(type, level); }));
            panel.levels[level] = &mark;
            // The row is 64 high beside a mark of 88, so it is lowered by (88 - 64) / 2 = 12 to be
            // centred on the mark. The layout group places the chips, which is why
            // SetupPlayerLevels sets no positions.
            Node& avatars = Child(column, "Players" + std::to_string(level), {Row + 12, y - (Row - ChipSize) / 2},
                                  {ColumnWidth - Row - 12, ChipSize});
            auto& row = avatars.AddComponent<platform::ui::HorizontalLayoutGroup>();
            row.spacing = 8;
            row.childAlignment = platform::ui::Alignment::MiddleLeft;
            panel.avatars[level] = &avatars;
        }
        Node& upgrade = Child(column, "Upgrade", {0, UpgradeTop}, {344, Row});
        TradingButton(TrackColors[t], look::ReadableOn(TrackColors[t]), pictures_.tradeGlyph)(upgrade);
        panel.upgrade = upgrade.GetComponent<UITradingButton>();
        panel.upgrade->SetLabel(GameText("culture_upgrade"));
        for (const auto& label : panel.upgrade->labels) {
            // The margin of 120 ends the label at 344 - 120 = 224, just short of the price that
            // starts at 232.
            label.Get()->Stretch(16, 8, 120, 8);
        }
        Node& price = Child(upgrade, "Price", {232, -12}, {104, 64});
        // The price lies on top of the upgrade button, so its pictures take no taps and leave them
        // to the button.
        price.AddComponent<platform::ui::Image>(look::Panel.WithAlpha(0.6f), 32).raycastTarget = false;
        // Has to remain the first child of the price, since SetCommodityIcons sets its sprite
        // through Child(0).
        Node& priceIcon = Child(price, "Icon", {6, -6}, {52, 52});
        priceIcon.AddComponent<platform::ui::Image>(platform::ui::NoSprite, look::Text).raycastTarget = false;
        Node& priceText = Child(price, "Amount", {58, 0}, {42, 64});
        Label(priceText, look::BodySize, true, platform::ui::Alignment::MiddleCenter);
        auto& counter = price.AddComponent<InfoCounterView>();
        counter.counterText = priceText.Ref();
        counter.hideIfLessOrEquals = -1;
        panel.price = &price;
        // Covers the whole button with a text of its own. SetupUpgrade swaps it with the labels
        // and the price when the track is at its maximum level.
        Node& maxState = Child(upgrade, "TopLevel", {0, 0}, {344, Row});
        Label(maxState, look::BodySize, true, platform::ui::Alignment::MiddleCenter, look::Text)
            .SetText(GameText("culture_top_level"));
        maxState.SetActive(false);
        panel.maxState = &maxState;
        clicks_.Add(panel.upgrade->OnClick().Subscribe([this, type] { upgrade_.Raise(type); }));
        clicks_.Add(WireTradeButton(*panel.upgrade));
        Node& bank =
            TapTarget(Child(column, "Bank", {ColumnWidth - Row, UpgradeTop}, {Row, Row}), look::Control, Row * 0.5f);
        Child(bank, "Glyph", {16, -16}, {56, 56})
            .AddComponent<platform::ui::Image>(pictures_.bankGlyph, look::Text)
            .raycastTarget = false;
        clicks_.Add(ButtonOf(bank).OnClick().Subscribe([this, type] { trade_.Raise(type); }));
        // Hidden until SetupUpgrade finds that a trade could make the upgrade possible.
        bank.SetActive(false);
        panel.bankTrade = &bank;
        // Gives the marks and the level text a defined look before the first refresh. It needs the
        // marks and the level counter, so it stands after their creation.
        SetCurrentPlayerLevel(panel, 0);
        Animations().SetupButton(upgrade);
    }
    Node& tooltip = parts.Node(Id::BuildingTooltip);
    // ShowBuildingTooltip writes to this text as the tooltip's Child(0).
    Label(Child(tooltip, "Text", {20, -16}, {480, 168}), look::CaptionSize, false, platform::ui::Alignment::UpperLeft)
        .SetWrap(true);
    // Moves the tooltip behind its siblings in order so that it is drawn over the columns.
    tooltip.SetAsLastSibling();
    Node& players = parts.Node(Id::PlayersTooltip);
    // The tooltip names what it lists, so that its chips never read as a further row of a track.
    Label(Child(players, "Title", {16, -12}, {TooltipMinWidth - 32, TooltipTitle}), look::CaptionSize, true,
          platform::ui::Alignment::MiddleLeft, look::Accent)
        .SetWrap(false);
    // The grid is the tooltip's Child(1), after the title as Child(0);
    // OnPlayerTooltipHolderClicked relies on this order. The size given here is replaced on each
    // showing.
    auto& grid =
        Child(players, "Players", {16, -16 - TooltipTitle}, {268, 68}).AddComponent<platform::ui::GridLayoutGroup>();
    grid.cellSize = {ChipSize, ChipSize};
    grid.spacing = {8, 8};
    players.SetAsLastSibling();
    chipTemplate_ = BuildAvatarChipTemplate(ChipSize, pictures_.defaultAvatar, pictures_.defaultFrame);
    tooltipChipTemplate_ = BuildAvatarChipTemplate(ChipSize, pictures_.defaultAvatar, pictures_.defaultFrame);
    chipPool_.Initialize(*chipTemplate_, *parking_);
    tooltipChipPool_.Initialize(*tooltipChipTemplate_, *parking_);
}

// Recolours the whole ladder of one track, so it works for a falling level as well as a rising
// one.
void UICulturePopupView::SetCurrentPlayerLevel(Panel& panel, int level)
{
    const int t = TrackIndex(panel.cultureType);
    // Values off the ladder are drawn at its nearest end: 9 counts as 6, and -1 as 0. The text
    // below shows the clamped number too.
    panel.level = std::clamp(level, 0, CultureLevelCount - 1);
    for (int l = 0; l < CultureLevelCount; ++l) {
        // With level 3, marks 0 to 2 get the faded track colour, mark 3 the full one and marks 4
        // to 6 the neutral one. The faded fill is translucent, so the readable text colour is
        // worked out from the fill laid over the panel and not from the fill alone.
        const platform::ui::Color fill = l < panel.level    ? TrackColors[t].WithAlpha(PassedLevelAlpha)
                                         : l == panel.level ? TrackColors[t]
                                                            : look::Control;
        panel.levels[l]->GetComponent<platform::ui::Image>()->SetColor(fill);
        // The number in whichever of the light and the dark text reads on the mark.
        SetColor(panel.levels[l], look::ReadableOn(look::Over(fill, look::PopupPanel)));
    }
    SetText(panel.levelCounter, GameText("culture_level", panel.level));
}

void UICulturePopupView::SetupCurrentPlayerLevel(const UICulturePlayerAvatarModel& model)
{
    for (auto& panel : panels_) {
        SetCurrentPlayerLevel(panel, model.GetCultureLevel(panel.cultureType));
    }
}

// Adds a player on the first call and moves the same three chips, one for each track, on later
// calls. ReleasePlayers is what takes players out again.
void UICulturePopupView::SetupPlayerLevels(const UICulturePlayerAvatarModel& model)
{
    auto it = std::find_if(players_.begin(), players_.end(),
                           [&model](const Opponent& o) { return o.model.PlayerId() == model.PlayerId(); });
    if (it == players_.end()) {
        Opponent opponent;
        // Chips are taken from the pool only for a player not yet in players_; doing it on each
        // refresh would leave the earlier chips standing in the rows.
        for (auto*& chip : opponent.chips) {
            chip = &chipPool_.Get();
            chip->Setup(model.Chip);
        }
        players_.push_back(opponent);
        it = std::prev(players_.end());
    }
    it->model = model;
    for (int t = 0; t < 3; ++t) {
        // The clamp protects the array access below, as the level indexes the panel's seven rows.
        const int level = std::clamp(model.GetCultureLevel(CultureTracks[t]), 0, CultureLevelCount - 1);
        Node& chip = it->chips[t]->Owner();
        chip.SetParent(*panels_[t].avatars[level], false);
        // Puts the chip at the end of its row even when the level has not changed, so players who
        // share a level stand in the order of the latest calls.
        chip.SetAsLastSibling();
        chip.SetActive(true);
    }
}

// Chooses between three looks: top level, upgrade possible, and not possible, the last with or
// without a trade. An invalid track throws std::out_of_range from TrackIndex before anything is
// changed.
void UICulturePopupView::SetupUpgrade(const UICultureUpgradePredictionModel& model,
                                      std::function<void(const ResourceAmounts&)> openAutoTrade)
{
    Panel& panel = panels_[TrackIndex(model.CultureType)];
    UITradingButton& button = *panel.upgrade;
    // At the top level the button stays in place but loses its price, its labels and its trade
    // parts, and the top-level text takes over. The early return leaves openAutoTrade unused.
    if (model.IsMaximumLevel) {
        button.SetInteractable(false);
        panel.price->SetActive(false);
        button.SetTradingEnable(false);
        if (auto* current = button.CurrentStateObject()) {
            current->SetActive(false);
        }
        for (const auto& label : button.labels) {
            label.Get()->SetActive(false);
        }
        panel.maxState->SetActive(true);
        panel.bankTrade->SetActive(false);
        return;
    }
    // Undoes what the top-level branch hides, because the same panel is reused when a later
    // refresh brings a lower level.
    panel.maxState->SetActive(false);
    for (const auto& label : button.labels) {
        label.Get()->SetActive(true);
    }
    panel.price->SetActive(true);
    panel.price->GetComponent<InfoCounterView>()->SetCounter(model.UpgradeResourcesAmount);
    button.SetInteractable(model.CanUpgrade);
    // The trade look and the bank button share one condition: a possible upgrade suppresses both,
    // and without an upgrade CanTrade decides.
    button.SetTradingEnable(!model.CanUpgrade && model.CanTrade);
    panel.bankTrade->SetActive(!model.CanUpgrade && model.CanTrade);
    button.SetTrade(std::move(openAutoTrade), model.RequiredResources);
}

// Works in two passes. The first resets each track to a dimmed, unheld metropolis in the current
// player's sprite; the second fills in the holders. Without the reset, a holder from the previous
// refresh would remain on a track that is missing from the list.
void UICulturePopupView::SetupMetropolises(const std::vector<UICultureMetropolisModel>& metropolises,
                                           platform::ui::SpriteId currentPlayerMetropolisSprite)
{
    for (auto& panel : panels_) {
        for (Node* slot : {panel.temporaryMetropolis, panel.permanentMetropolis}) {
            slot->Child(0)->GetComponent<platform::ui::Image>()->SetSprite(currentPlayerMetropolisSprite);
            slot->Child(0)->GetComponent<platform::ui::Image>()->SetColor(look::Text.WithAlpha(look::DisabledAlpha));
            slot->Child(1)->SetActive(false);
            slot->SetActive(slot == panel.temporaryMetropolis);
        }
    }
    for (const auto& metropolis : metropolises) {
        // A holder without an entry in players_ has no chip model to show, so the track keeps its
        // dimmed look. This is why the player levels have to be set up first.
        if (OpponentOf(metropolis.PlayerId) == nullptr) {
            continue;
        }
        Panel& panel = panels_[TrackIndex(metropolis.CultureType)];
        // Only the top of the ladder counts as kept: a holder at level 5 uses the temporary slot,
        // one at level 6 the permanent slot with the star.
        const bool kept = metropolis.CultureLevel >= CultureLevelCount - 1;
        panel.temporaryMetropolis->SetActive(!kept);
        Node& slot = kept ? *panel.permanentMetropolis : *panel.temporaryMetropolis;
        slot.SetActive(true);
        // The holder's metropolis, in the holder's colour.
        auto* picture = slot.Child(0)->GetComponent<platform::ui::Image>();
        // Without a sprite of the holder's own, the picture keeps the one set in the reset pass.
        picture->SetSprite(metropolis.Sprite != platform::ui::NoSprite ? metropolis.Sprite : picture->Sprite());
        picture->SetColor(look::Text);
        slot.Child(1)->SetActive(true);
        slot.Child(1)->GetComponent<UIAvatarView>()->Setup(OpponentOf(metropolis.PlayerId)->model.Chip);
    }
}

// The icons are in track order, matching panels_. SetupUpgrade leaves them alone, so they need not
// be set again with each prediction.
void UICulturePopupView::SetCommodityIcons(const std::array<platform::ui::SpriteId, 3>& icons)
{
    for (int t = 0; t < 3; ++t) {
        panels_[t].price->Child(0)->GetComponent<platform::ui::Image>()->SetSprite(icons[t]);
    }
}

// Returns null for an unknown player. The pointer goes into the players_ vector, so it must not be
// kept across SetupPlayerLevels, which may grow the vector, or ReleasePlayers, which empties it.
const UICulturePopupView::Opponent* UICulturePopupView::OpponentOf(const contract::Guid& playerId) const
{
    for (const auto& opponent : players_) {
        if (opponent.model.PlayerId() == playerId) {
            return &opponent;
        }
    }
    return nullptr;
}

// Closes the tooltips first, since the players tooltip shows chips of the same players. Each
// ladder chip is then detached from its model before it returns to the pool, and clearing the list
// drops the pointers to the released chips.
void UICulturePopupView::ReleasePlayers()
{
    OnCloseTooltips();
    for (auto& opponent : players_) {
        for (auto* chip : opponent.chips) {
            chip->Setup(nullptr);
            chipPool_.Release(*chip);
        }
    }
    players_.clear();
}

// The index, 0 to 2, is used unchecked for BuildingLevels and comes from the marks made in
// Initialize.
void UICulturePopupView::ShowBuildingTooltip(BrimholtCultureType type, int index)
{
    const int t = TrackIndex(type);
    Node& tooltip = Parts().Node(CulturePopupWidget::BuildingTooltip);
    // Keys count buildings from 1: science with index 1 gives "culture_science_building_2". The
    // level and the victory points are passed for each building, whichever of them its text uses.
    const std::string key = std::string(TrackKeys[t]) + "_building_" + std::to_string(index + 1);
    SetText(tooltip.Child(0), GameText(key, BuildingLevels[index], MetropolisVictoryPoints));
    // Below the mark, kept inside the panel.
    const float x = std::min(60 + t * (ColumnWidth + ColumnGap) + index * 104.0f, PanelSize.x - 520 - 20);
    tooltip.SetAnchoredPosition({x, -widgets::PopupHeader - 168});
    tooltip.SetActive(true);
}

// Zero when no chips are shown, so a caller that divides by it has to rule out the empty case
// first.
int UICulturePopupView::TooltipColumns() const
{
    return std::min(static_cast<int>(tooltipPlayers_.size()), MaxColumns);
}

// Clearing the list after the release keeps a chip from being released twice, as both a new tap on
// a level and closing the tooltips come through here.
void UICulturePopupView::ReleaseTooltipPlayers()
{
    for (auto* chip : tooltipPlayers_) {
        tooltipChipPool_.Release(*chip);
    }
    tooltipPlayers_.clear();
}

void UICulturePopupView::OnPlayerTooltipHolderClicked(BrimholtCultureType type, int level)
{
    // The chips of the previous tap go back first; otherwise they would stay in the grid beside
    // the new ones.
    ReleaseTooltipPlayers();
    Node& tooltip = Parts().Node(CulturePopupWidget::PlayersTooltip);
    Node& title = *tooltip.Child(0);
    Node& grid = *tooltip.Child(1);
    for (const auto& opponent : players_) {
        if (opponent.model.Chip->GetCultureLevel(type) == level) {
            auto& chip = tooltipChipPool_.Get();
            chip.Setup(opponent.model.Chip);
            chip.Owner().SetParent(grid, false);
            chip.Owner().SetScale({1, 1});
            chip.Owner().SetAsLastSibling();
            tooltipPlayers_.push_back(&chip);
        }
    }
    // Hides a tooltip left open by an earlier tap, and keeps the column count of zero out of the
    // division below.
    if (tooltipPlayers_.empty()) {
        tooltip.SetActive(false);
        return;
    }
    const int columns = TooltipColumns();
    // Rounds up: five chips in four columns give (5 + 3) / 4 = 2 rows.
    const int rows = (static_cast<int>(tooltipPlayers_.size()) + columns - 1) / columns;
    grid.GetComponent<platform::ui::GridLayoutGroup>()->columns = columns;
    const Vec2 chips{columns * ChipSize + (columns - 1) * 8.0f, rows * ChipSize + (rows - 1) * 8.0f};
    // Adds a margin of 16 on each side and the title's height. Five chips take 280 by 136, so the
    // tooltip is 312 by 208; a single chip would need only 96 in width and gets the minimum of
    // 300.
    const Vec2 size{std::max(chips.x + 32, TooltipMinWidth), chips.y + 32 + TooltipTitle};
    grid.SetSize(chips);
    tooltip.SetSize(size);
    const int t = TrackIndex(type);
    SetText(&title, GameText("culture_players_at_level", GameText(TrackKeys[t]), level));
    // Right of the mark, inside the mark's own track: the marks stand at each track's left edge, so every track has
    // room there and a tooltip never lies over the chips of another track.
    const float columnLeft = 60 + t * (ColumnWidth + ColumnGap);
    // The second term keeps the right edge inside the column and takes effect above a width of
    // 464. Four chips make 312, so it would matter only with a larger MaxColumns.
    const float x = std::min(columnLeft + Row + 8, columnLeft + ColumnWidth - size.x);
    // From the mark's row down, but never below the lowest row, where the upgrade button stands.
    const float y = -widgets::PopupHeader + LevelsTop - (CultureLevelCount - 1 - level) * Row;
    const float lowest = -widgets::PopupHeader + LevelsTop - CultureLevelCount * Row;
    // For level 0 with one row of chips the tooltip is 136 high. Measured from the top of the
    // columns, its mark is at -700 and the ladder ends at -788, so the tooltip is raised to -788 +
    // 136 = -652.
    tooltip.SetAnchoredPosition({x, std::max(y, lowest + size.y)});
    tooltip.SetActive(true);
}

// Serves both a tap on the columns' background and ReleasePlayers. It can be called with no
// tooltip open, as it then hides hidden nodes and releases an empty list.
void UICulturePopupView::OnCloseTooltips()
{
    const auto& parts = Parts();
    parts.Node(CulturePopupWidget::BuildingTooltip).SetActive(false);
    parts.Node(CulturePopupWidget::PlayersTooltip).SetActive(false);
    ReleaseTooltipPlayers();
}

} // namespace gui
