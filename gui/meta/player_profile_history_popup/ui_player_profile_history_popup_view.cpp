/*
 * Builds the History tab and fills it with one row per finished game. BuildTemplate makes a row
 * template whose chips and crowns all exist from the start but are hidden. Initialize gives that
 * template to the pool rows_, and Setup takes rows from the pool, gives them a date and player
 * chips, and remembers them in shown_. The next Setup returns those rows before taking new ones.
 * Chip pictures come from the icons stored by SetMockAvatars, not from the game's data.
 */
#include "gui/meta/player_profile_history_popup/ui_player_profile_history_popup_view.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "engine/core/models/player/game_player_model.hpp"
#include "gui/framework/pictures.hpp"
#include "gui/framework/widgets/avatar_chip.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "gui/meta/profile/profile_widgets.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = PlayerProfileHistoryWidget;
using W = Widget<Id>;
using lobby::TopLeft;

namespace {

constexpr Vec2 RowSize{1640, 168};
constexpr float ChipSize = 96;
constexpr float ChipSlot = 120;
constexpr float ChipsLeft = 900;
// Indexed by placement, so 1, 2 and 3 pick the colours after the first; entry 0 belongs to the
// crown that has no glyph.
const platform::ui::Color CrownColors[UIPlayerProfileHistoryPopupView::Crowns] = {
    look::Text, look::Accent, platform::ui::Color::FromRgb(0xc9ced6), platform::ui::Color::FromRgb(0xcd7f32)};

// One chip: the avatar disc and, over its top-right edge, one crown per placement.
void AddChip(Node& row, std::size_t index, const PictureSource& pictureOf, UIPlayerProfileHistoryView& view)
{
    // Slots run to the right from ChipsLeft in steps of ChipSlot: index 0 starts at 900, index 2
    // at 900 + 2 * 120 = 1140. A chip of 96 leaves 24 free in each slot.
    Node& slot =
        profile::Placed(row, "Player", TopLeft(ChipsLeft + static_cast<float>(index) * ChipSlot, 24, ChipSlot, 120));
    auto& chip = slot.AddComponent<UIPlayerProfileHistoryPlayerView>();
    widgets::AddAvatarChip(slot, chip, {0, -8}, ChipSize, pictureOf, false);
    // Without a picture source the chip simply keeps no default frame.
    if (pictureOf) {
        chip.defaultFrameSprite = pictureOf(pictures::DefaultAvatarFrame);
    }
    for (std::size_t crown = 0; crown < UIPlayerProfileHistoryPopupView::Crowns; ++crown) {
        // All crowns of a chip share this one spot at the top-right corner, so no more than one
        // may be active at a time. The size of 48 with a corner radius of 24 makes the backing a
        // round disc.
        Node& node = profile::Placed(slot, "Crown", {{1, 1}, {1, 1}, {1, 1}, {0, 4}, {48, 48}});
        node.AddComponent<platform::ui::Image>(look::Panel.WithAlpha(1), 24).raycastTarget = false;
        Node& glyph = node.CreateChild("Glyph");
        glyph.Stretch();
        glyph
            .AddComponent<platform::ui::Text>(crown == 0 ? "" : "\xe2\x99\x9b",
                                              platform::ui::FontSpec{look::BodySize, true}, CrownColors[crown])
            .SetWrap(false);
        node.SetActive(false);
        // The position in this list is the placement, so crowns have to be added in rising order
        // and crown 0 cannot be left out, even though its glyph is empty.
        chip.crowns.push_back(node.Ref());
    }
    // The slot stays hidden until a player is put into it, so a game with few players shows no
    // empty chips.
    slot.SetActive(false);
    view.players.push_back(slot.Ref());
}

// The zone's offset at a moment the system clock can hold (a century either side of 1970); none further out.
std::chrono::minutes OffsetAt(const ZoneOffset& zone, contract::DateTime moment)
{
    constexpr std::int64_t Century = 3'155'760'000'000'000'000;
    const std::int64_t sinceEpoch = moment.Ticks - contract::DateTime::kUnixEpochTicks;
    if (!zone || sinceEpoch < -Century || sinceEpoch > Century) {
        return std::chrono::minutes{0};
    }
    return zone(moment.ToTimePoint());
}

WidgetSetup Row(const PictureSource& pictureOf)
{
    // The picture source is captured by copy because this function is only run later, when the
    // row's node is built.
    return [pictureOf](Node& row) {
        row.AddComponent<platform::ui::Image>(profile::RowFace, look::ButtonRadius).raycastTarget = false;
        auto& view = row.AddComponent<UIPlayerProfileHistoryView>();
        view.gameName = profile::PlainText(row, "Name", TopLeft(32, 28, 640, 56), look::BodySize, true);
        view.date = profile::PlainText(row, "Date", TopLeft(32, 92, 640, 48), look::CaptionSize, false,
                                       look::Text.WithAlpha(0.7f));
        Node& caption = profile::Placed(row, "TurnsCaption", TopLeft(700, 28, 180, 56));
        caption.AddComponent<platform::ui::Text>(ProfileString("profile_history_turns"),
                                                 platform::ui::FontSpec{look::CaptionSize, false},
                                                 look::Text.WithAlpha(0.7f));
        view.turns = profile::PlainText(row, "Turns", TopLeft(700, 92, 180, 48), look::BodySize, true);
        // Centres the number in the same 180 wide column that its caption occupies.
        view.turns.Get()->GetComponent<platform::ui::Text>()->SetAlignment(platform::ui::Alignment::MiddleCenter);
        for (std::size_t i = 0; i < UIPlayerProfileHistoryPopupView::PlayerViews; ++i) {
            AddChip(row, i, pictureOf, view);
        }
    };
}

} // namespace

std::unique_ptr<Node> UIPlayerProfileHistoryPopupView::BuildTemplate(UIAnimationProvider& animations,
                                                                     const PictureSource& pictureOf)
{
    auto root = std::make_unique<Node>();
    // The row setup travels with the list parts and is applied to the node with the RowTemplate
    // id, the one that Initialize hands to the pool.
    auto parts =
        ProfileListParts<Id>({Id::General, Id::Maps, Id::History, Id::Settings, Id::List, Id::Empty, Id::RowTemplate},
                             RowSize, "profile_history_empty", Row(pictureOf));
    const auto spec =
        widgets::PopupFrame<Id>("UIPlayerProfileHistoryPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close},
                                ProfilePanelSize, ProfileString("profile_title"), std::move(parts));
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIPlayerProfileHistoryPopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

void UIPlayerProfileHistoryPopupView::Initialize()
{
    UIPlayerProfilePopupView::Initialize();
    // The pool doubles as the mark that this view is already set up: a second Initialize stops
    // here, so tabs and settings are not bound twice.
    if (rows_.IsInitialized()) {
        return;
    }
    const auto& parts = Parts();
    InitializeTabs(parts, ProfileTabIds<Id>{Id::General, Id::Maps, Id::History, Id::Close}, ProfileTab::History);
    BindButton(parts, Id::Settings, settings_);
    rows_.Initialize(parts.Node(Id::RowTemplate), lobby::ScrollContent(parts.Node(Id::List)));
}

void UIPlayerProfileHistoryPopupView::SetMockAvatars(std::vector<platform::ui::SpriteId> icons,
                                                     platform::ui::SpriteId frame)
{
    // Only stores the pictures; rows already on show keep theirs until the next Setup.
    mockIcons_ = std::move(icons);
    mockFrame_ = frame;
}

void UIPlayerProfileHistoryPopupView::ReleaseHistory()
{
    // The pointers in shown_ are valid only while their rows are taken from the pool, so the list
    // is cleared right after and no row can be released twice.
    for (UIPlayerProfileHistoryView* row : shown_) {
        rows_.Release(*row);
    }
    shown_.clear();
}

void UIPlayerProfileHistoryPopupView::Setup(const std::vector<contract::PlayerGameHistoryDto>& gamesHistory)
{
    // Returning the old rows first makes them available to the loop below and keeps games of the
    // previous answer from staying in the list.
    ReleaseHistory();
    const std::string pattern = ProfileString("profile_history_date");
    for (const auto& game : gamesHistory) {
        UIPlayerProfileHistoryView& row = rows_.Get();
        row.Setup(game, HistoryDate(game.FinishedAt, OffsetAt(zoneOffset, game.FinishedAt), pattern));
        for (const auto& profile : game.Players) {
            // The player model is left at its defaults; from the profile only the placement is
            // used. A missing placement becomes 0, for which no crown is lit.
            auto player = std::make_shared<BrimholtGameplay::Models::GamePlayerModel>();
            auto chip =
                std::make_shared<UIPlayerProfileHistoryPlayerModel>(player, profile.PlayerPlacement.value_or(0));
            // The distribution includes both ends, so five icons give an index from 0 to 4. With
            // no icons, size() - 1 would wrap round to a huge number, hence the check. The draw is
            // repeated for every chip, so the same game may show other faces after the next
            // answer.
            if (!mockIcons_.empty()) {
                chip->AvatarIcon =
                    mockIcons_[std::uniform_int_distribution<std::size_t>(0, mockIcons_.size() - 1)(random_)];
            }
            chip->AvatarFrame = mockFrame_;
            // AddPlayer refuses a chip once the row is full, and trying the remaining players
            // would only repeat the warning.
            if (!row.AddPlayer(chip)) {
                // The row has a place for each player view only; the rest of the players are not shown.
                app::LogUtility::LogWarning(
                    "UIPlayerProfileHistoryPopupView, game " + game.GameId.ToString() +
                        " has more players than a row shows: " + std::to_string(game.Players.size()),
                    app::ToString(app::LogGroupType::Mediator));
                break;
            }
        }
        shown_.push_back(&row);
    }
    // Runs for every answer, so the notice for an empty list also disappears again when a later
    // answer brings games.
    Parts().Node(Id::Empty).SetActive(shown_.empty());
}

} // namespace gui
