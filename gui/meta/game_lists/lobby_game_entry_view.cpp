/*
 * Builds a game-list entry and fills it with one game's data. GameEntrySetup returns a builder
 * that creates the nodes and stores references to them in the view; clones of that view get their
 * references redirected by RemapReferences. Setup then shows a game and empties the player slots,
 * so it has to come before the AddPlayer calls for that game. Release lets go of the handler and
 * the players and stops the countdown. The array of players decides which slots are free, and the
 * slots' child nodes are switched to match it.
 */
#include "gui/meta/game_lists/lobby_game_entry_view.hpp"

#include <fmt/format.h>

#include "app/localization/localization_provider.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/framework/widgets/ui_timer_reverse.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;

namespace {

// Null both when the referenced node is gone and when it has no Text, so callers need a single
// check and a text that isn't wired is simply skipped.
platform::ui::Text* TextOf(const platform::ui::NodeRef& ref)
{
    Node* node = ref.Get();
    return node != nullptr ? node->GetComponent<platform::ui::Text>() : nullptr;
}

void SetText(const platform::ui::NodeRef& ref, const std::string& text)
{
    if (auto* t = TextOf(ref)) {
        t->SetText(text);
    }
}

// Stretches with the parent's height, so a negative height is an inset: a slot with -24 is 126
// high in an entry of 150, and a label with -100 is 50 high.
Node& Part(Node& parent, const char* name, float x, float width, float y = 0, float height = 0)
{
    Node& node = parent.CreateChild(name);
    auto& t = node.Transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {0, 1};
    t.pivot = {0, 0.5f};
    t.anchoredPosition = {x, y};
    t.sizeDelta = {width, height};
    return node;
}

constexpr platform::ui::Color ActiveColor = look::Accent;
constexpr platform::ui::Color WaitingColor = platform::ui::Color::FromRgb(0x9aa0ab);

} // namespace

// Copies only the wiring and isMyGame. The game, the handler, the click subscription and the
// players start out empty, because the subscribed lambda holds the this pointer of the entry it
// was made for. The copied references still name the source's nodes until RemapReferences runs.
LobbyGameEntryView::LobbyGameEntryView(const LobbyGameEntryView& other)
    : Cloneable(other), rankedStar(other.rankedStar), rankedText(other.rankedText), mapName(other.mapName),
      victoryPoints(other.victoryPoints), timeText(other.timeText), select(other.select), countdown(other.countdown),
      slots(other.slots), isMyGame(other.isMyGame)
{
}

// isMyGame is captured by value because the builder runs after this function has returned.
WidgetSetup GameEntrySetup(bool isMyGame)
{
    // The map's name along the top; under it the mode, the victory points and the time; the players' chips; the
    // select button at the right.
    return [isMyGame](Node& node) {
        node.AddComponent<platform::ui::Image>(look::Control, look::PanelRadius).raycastTarget = false;
        auto& entry = node.AddComponent<LobbyGameEntryView>();
        entry.isMyGame = isMyGame;
        const auto label = [&node](const char* name, float x, float width, float y, float size, bool bold,
                                   platform::ui::Alignment alignment = platform::ui::Alignment::MiddleLeft,
                                   platform::ui::Color color = look::Text) -> Node& {
            Node& part = Part(node, name, x, width, y, -100);
            auto& text = part.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{size, bold}, color);
            text.SetAlignment(alignment);
            text.SetWrap(false);
            return part;
        };
        Node& name = label("MapName", 24, 676, 28, 26, true);
        name.GetComponent<platform::ui::Text>()->SetRichText(false);
        Node& star = label("Star", 20, 44, -28, 36, true, platform::ui::Alignment::MiddleCenter, look::Accent);
        star.GetComponent<platform::ui::Text>()->SetText("\xe2\x98\x85");
        Node& ranked = label("Ranked", 70, 130, -28, look::CaptionSize, false);
        Node& points = label("VictoryPoints", 210, 90, -28, look::BodySize, true, platform::ui::Alignment::MiddleRight);
        // No reference to the caption is kept, since its text is the same for any game and is set
        // just once, here.
        Node& caption = label("VictoryPointsCaption", 306, 50, -28, look::CaptionSize, false);
        caption.GetComponent<platform::ui::Text>()->SetText(
            app::LocalizationProvider::GetMainMenuString("game_list_vp"));
        Node& time = label("Time", 370, 150, -28, look::BodySize, true);
        if (isMyGame) {
            Node& left = label("Countdown", 530, 170, -28, look::CaptionSize, false);
            left.AddComponent<UITimerReverse>();
            entry.countdown = left.Ref();
        }
        for (std::size_t i = 0; i < LobbyGameEntryView::SlotCount; ++i) {
            Node& slot = Part(node, "Slot", 716 + static_cast<float>(i) * 168, 160, 0, -24);
            // Has to be the slot's first child, created before the chip's parts: Setup and
            // AddPlayer take child 0 as the empty panel and the children from 1 on as the chip.
            Node& empty = slot.CreateChild("Empty");
            empty.Transform().anchorMin = empty.Transform().anchorMax = {0.5f, 1};
            empty.Transform().pivot = {0.5f, 1};
            empty.Transform().sizeDelta = {72, 72};
            empty.AddComponent<platform::ui::Image>(platform::ui::Color::FromRgb(0x1b1f2a, 0.6f), 36).raycastTarget =
                false;
            lobby::AvatarChip(64)(slot);
            entry.slots[i] = slot.Ref();
        }
        Node& button = node.CreateChild("Select");
        button.Transform().anchorMin = button.Transform().anchorMax = {1, 0.5f};
        button.Transform().pivot = {1, 0.5f};
        button.Transform().anchoredPosition = {-20, 0};
        button.Transform().sizeDelta = {200, 104};
        widgets::StateButton(
            look::Accent, look::OnAccent,
            app::LocalizationProvider::GetMainMenuString(isMyGame ? "game_list_play" : "game_list_join"))(button);
        entry.rankedStar = star.Ref();
        entry.rankedText = ranked.Ref();
        entry.mapName = name.Ref();
        entry.victoryPoints = points.Ref();
        entry.timeText = time.Ref();
        entry.select = button.Ref();
    };
}

// Can be called again to show another game; the players of the previous one are dropped. The
// select node must carry a UIButtonWithStates, and in my games the countdown node a
// UITimerReverse.
void LobbyGameEntryView::Setup(const BrimholtGameplay::Models::GameInfoModel& game, Selected onSelected)
{
    game_ = game;
    onSelected_ = std::move(onSelected);
    if (Node* button = select.Get()) {
        click_ = button->GetComponent<UIButtonWithStates>()->OnClick().Subscribe([this] {
            // Reads the members at the moment of the click, so it goes by the game and handler
            // held then. The IsSelectable test keeps a waiting game from being opened even if a
            // click gets through.
            if (onSelected_ && IsSelectable()) {
                onSelected_(game_.GameId);
            }
        });
    }
    if (auto* star = TextOf(rankedStar)) {
        star->SetColor(game.IsRanked ? look::Accent : platform::ui::Color::FromRgb(0xf2f2f2, 0.25f));
    }
    SetText(rankedText, app::LocalizationProvider::GetMainMenuString(game.IsRanked ? "ranked" : "casual"));
    SetText(mapName, game.MapName);
    // With 7 points reached of 10 to win, my games show "7/10" and the other list shows "10".
    SetText(victoryPoints, isMyGame ? fmt::format("{0}/{1}", game.CurrentMaxVictoryPoints, game.VictoryPoints)
                                    : std::to_string(game.VictoryPoints));
    SetText(timeText, lobby::TimePerTurnText(static_cast<contract::TimePerTurn>(game.TimePerTurn)));
    for (std::size_t i = 0; i < SlotCount; ++i) {
        players_[i].reset();
        if (Node* slot = slots[i].Get()) {
            slot->Child(0)->SetActive(true);
            for (std::size_t c = 1; c < slot->ChildCount(); ++c) {
                slot->Child(c)->SetActive(false);
            }
        }
    }
    // Only my games have a turn to wait for; in the other list the time keeps the colour it was
    // built with and the button isn't touched here.
    if (isMyGame) {
        const auto color = game.IsActive ? ActiveColor : WaitingColor;
        if (auto* t = TextOf(timeText)) {
            t->SetColor(color);
        }
        if (Node* button = select.Get()) {
            button->GetComponent<UIButtonWithStates>()->SetInteractable(game.IsActive);
        }
        if (Node* timer = countdown.Get()) {
            timer->GetComponent<UITimerReverse>()->SetColor(color);
            timer->GetComponent<UITimerReverse>()->Restart(game.CurrentTimeInSeconds);
        }
    }
}

// Expects a player that isn't null, since null in players_ is what marks a slot as free. Slots
// fill from the left. The node is checked before the player is stored, so a false result leaves
// the entry unchanged.
bool LobbyGameEntryView::AddPlayer(std::shared_ptr<UIGamePlayerAvatarModel> player)
{
    for (std::size_t i = 0; i < SlotCount; ++i) {
        if (players_[i] != nullptr) {
            continue;
        }
        Node* slot = slots[i].Get();
        if (slot == nullptr) {
            return false;
        }
        players_[i] = std::move(player);
        slot->Child(0)->SetActive(false);
        for (std::size_t c = 1; c < slot->ChildCount(); ++c) {
            slot->Child(c)->SetActive(true);
        }
        // Comes after the parts are activated, so that whatever the avatar view does to them isn't
        // overwritten by the loop above.
        slot->GetComponent<UIAvatarView>()->Setup(players_[i]);
        return true;
    }
    return false;
}

std::size_t LobbyGameEntryView::PlayerCount() const
{
    std::size_t n = 0;
    for (const auto& player : players_) {
        n += player != nullptr ? 1 : 0;
    }
    return n;
}

// In the list of other games this holds for any entry; in my games it follows IsActive of the game
// last given to Setup.
bool LobbyGameEntryView::IsSelectable() const
{
    return !isMyGame || game_.IsActive;
}

// Does nothing in an entry without a countdown, so a list can call it on both kinds.
void LobbyGameEntryView::SetupTimeLocalization(std::string day, std::string hour, std::string minute,
                                               std::string second)
{
    if (Node* timer = countdown.Get()) {
        timer->GetComponent<UITimerReverse>()->SetupTimeLocalization(std::move(day), std::move(hour), std::move(minute),
                                                                     std::move(second));
    }
}

// Leaves game_ and the nodes as they are: GameId still answers with the last game, and the slots
// keep their look until the next Setup. PlayerCount is 0 afterwards.
void LobbyGameEntryView::Release()
{
    click_ = {};
    onSelected_ = {};
    players_ = {};
    if (Node* timer = countdown.Get()) {
        timer->GetComponent<UITimerReverse>()->Stop();
    }
}

// Each node reference the view holds has to be covered here. One left out would keep pointing into
// the entry that was cloned, and the clone would then write its texts there.
void LobbyGameEntryView::RemapReferences(const platform::ui::CloneMap& map)
{
    for (auto* ref : {&rankedStar, &rankedText, &mapName, &victoryPoints, &timeText, &select, &countdown}) {
        *ref = Remap(*ref, map);
    }
    for (auto& slot : slots) {
        slot = Remap(slot, map);
    }
}

} // namespace gui
