// Every development card played in a local game on the built-in map against the computer player, by taps alone on
// the whole client: after my throw the HUD's cards button, the card and play, then the picker's or the board's taps.
// Each situation (the card dealt, the hand, points, military) is set through the engine's testers' cheats; each effect
// is read in the engine's state. A picker that may be left is left by its back button and by the back key first: the
// card stays held and nothing is sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "contract/config/brimholt_config_types.hpp"
#include "engine/cheats/cheat_payload.hpp"
#include "engine/cheats/cheat_records.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "gui/framework/ui_view_manager.hpp"
#include "gui/game/alchemist_popup/alchemist_popup_view.hpp"
#include "gui/game/dev_cards_popup/dev_cards_popup_view.hpp"
#include "gui/game/hud/ui_dices_log_view.hpp"
#include "gui/game/inventor_popup/inventor_popup_view.hpp"
#include "gui/game/select_dev_card_popup/select_dev_card_popup_view.hpp"
#include "gui/game/select_player_popup/select_player_popup_view.hpp"
#include "gui/game/select_player_popup/ui_select_player_avatar_view.hpp"
#include "gui/game/select_resource_and_commodity_popup/select_resource_and_commodity_popup_view.hpp"
#include "gui/game/select_resource_popup/select_resource_popup_view.hpp"
#include "gui/game/select_resources_popup/select_resources_popup_view.hpp"
#include "main/testing/control_report.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tests/main/play_by_taps_steps.hpp"

namespace client::testing {
namespace {

using contract::BuildingType;
using contract::CheatType;
using contract::DevCardActionType;
using contract::Guid;
using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;
namespace Cheat = BrimholtGameplay::Cheat;
namespace CM = BrimholtGameplay::Cheat::Models;

// The popups' show and hide transitions, which take no taps.
constexpr int ShowFrames = 60;

// ResourceId() compares these numbers with the config's ResourceType by a cast, so they have to
// equal the config's numbers.
enum class Resource : std::int32_t { Wool = 2, Wood = 3, Ore = 4, Wheat = 5, Clay = 6, Cloth = 7, Paper = 8, Coin = 9 };

// How a picker is left without a choice.
enum class Leave { BackButton, BackKey };

// The words in which the rows below are written: taps through the driver, with the engine's state
// read beside them. The steps return an AssertionResult, so a row can stop at the first failure
// and hand its message up. It only borrows the driver, which must outlive it.
class CardGame
{
  public:
    explicit CardGame(TapDriver& driver) : driver_(driver) {}

    TapDriver& Driver() { return driver_; }
    const contract::BrimholtConfigDto& Config()
    {
        return driver_.Get<BrimholtGameplay::Core::IBrimholtConfigService>()->GetConfig();
    }

    // Goes to the game controller directly, past the screens. The method shares its name with the
    // namespace alias, but a name before :: is looked up among namespaces and types only, so
    // Cheat::WriteCheat still finds the alias.
    template <class Record> void Cheat(CheatType type, const Record& record)
    {
        driver_.Get<session::IGameController>()->PublishCheat(type, Cheat::WriteCheat(record));
        // Lets the cheat take effect before the caller reads the state; the test counts the dealt
        // card straight after Deal().
        driver_.Frames(2);
    }

    // A kind missing from the config records a failure and yields an empty id. The run goes on
    // from there, so later messages may only follow from this one.
    Guid CardConfigId(DevCardActionType kind)
    {
        for (const auto& card : Config().DevCardsConfig->DevCardConfigs.value()) {
            if (card.ActionType == kind) {
                return card.Id;
            }
        }
        ADD_FAILURE() << "no card of kind " << contract::enum_name(kind);
        return {};
    }
    // Maps the enum to the id this game's config uses. A miss records a failure and returns an
    // empty id, as for the cards.
    Guid ResourceId(Resource type)
    {
        for (const auto& resource : Config().ResourcesConfig->Resources.value()) {
            if (resource.ResourceType == static_cast<std::int32_t>(type)) {
                return resource.Id;
            }
        }
        ADD_FAILURE() << "no resource of type " << static_cast<int>(type);
        return {};
    }

    // The state is kept in a local while the player is looked up, because the player pointer
    // points into it. Cards that take effect on being dealt never show up in the hand afterwards.
    void Deal(DevCardActionType kind, bool toMe = true)
    {
        const auto state = driver_.State();
        Cheat(CheatType::AddDevCardFromDeck,
              CM::AddDevCardFromDeckCheat{CardConfigId(kind), driver_.Player(*state, toMe)->PlayerId});
    }
    void AddPoints(bool me, std::int32_t delta)
    {
        const auto state = driver_.State();
        Cheat(CheatType::ModifyVpCount, CM::ModifyVpCountCheat{delta, driver_.Player(*state, me)->PlayerId});
    }

    // The engine's state now; what an earlier call returned stays valid for a few calls more.
    M::BrimholtStateModel& State()
    {
        // Keeps the last eight states, so a reference from one call survives seven more and may
        // dangle after the eighth. Me(), Computer(), Held(), Amount() and HasModifier() each use
        // up one call, and a StepUntil condition that reads the state uses one or more per check.
        // Copy what has to last over such a wait.
        states_.push_back(driver_.State());
        if (states_.size() > 8) {
            states_.pop_front();
        }
        return *states_.back();
    }
    // The reference points into one of the kept states: it does not follow the game, and it ends
    // when that state is dropped. Ask again after frames have passed.
    const M::GamePlayerModel& Me() { return *driver_.Player(State(), true); }
    const M::GamePlayerModel& Computer() { return *driver_.Player(State(), false); }

    // Counts by config id, so two cards of the same kind give 2.
    int Held(DevCardActionType kind, bool me = true)
    {
        const auto id = CardConfigId(kind);
        const auto& player = me ? Me() : Computer();
        return static_cast<int>(std::count_if(player.DevCards.begin(), player.DevCards.end(),
                                              [&](const auto& card) { return card.ConfigId == id; }));
    }
    // A resource with no entry in the player's list counts as none, not as an error.
    std::int32_t Amount(Resource type, bool me = true)
    {
        const auto id = ResourceId(type);
        const auto& player = me ? Me() : Computer();
        for (const auto& entry : player.Resources) {
            if (entry.ResourceId == id) {
                return entry.Amount;
            }
        }
        return 0;
    }
    // Sums every entry, commodities such as cloth as well as resources, since both are kept in the
    // same list.
    std::int32_t Cards(bool me = true)
    {
        std::int32_t total = 0;
        for (const auto& entry : (me ? Me() : Computer()).Resources) {
            total += entry.Amount;
        }
        return total;
    }
    // Looks at my modifiers only and skips empty entries.
    bool HasModifier(DevCardActionType kind)
    {
        const auto& modifiers = Me().DevCardModifiers;
        return std::any_of(modifiers.begin(), modifiers.end(),
                           [kind](const auto& m) { return m && m->Type() == kind; });
    }
    // Adds the recorder's two counts, so a use of a card is found under either value of the flag.
    // It relies on the driver having been made with RecordController on.
    int CardsSent() const
    {
        return driver_.Recorder()->Count<contract::UseDevCardOperation>(true) +
               driver_.Recorder()->Count<contract::UseDevCardOperation>(false);
    }

    template <class View> View* Shown() { return driver_.FindShown<View>(); }
    // Waits for the view and then gives its show transition time to end, since taps have no effect
    // before that. The result is the one from before these extra frames.
    template <class View> bool WaitShown()
    {
        const bool shown = driver_.StepUntil([&] { return Shown<View>() != nullptr; }, WaitFrames / 2);
        driver_.Frames(ShowFrames);
        return shown;
    }
    // Gives no frames for settling after the view has gone; a caller that taps next and needs them
    // has to step them itself.
    template <class View> bool WaitGone()
    {
        return driver_.StepUntil([&] { return Shown<View>() == nullptr; }, WaitFrames / 2);
    }

    // Adds the stacked views and all controls to the message, since a failed tap is hard to
    // explain without what was on the screen. The stack is only offered by the concrete manager;
    // with another one that part stays empty and the failure is still reported.
    AssertionResult Fail(const std::string& what)
    {
        std::string stack;
        if (auto* manager = dynamic_cast<gui::UIViewManager*>(driver_.Get<gui::IUIViewManager>().get())) {
            for (const auto* mediator : manager->StackedViews()) {
                stack += std::string(typeid(*mediator).name()) + " ";
            }
        }
        return AssertionFailure() << what << "; stacked: " << stack << "; controls:\n"
                                  << DescribeControls(driver_.Canvas());
    }

    // The HUD's cards button opens my hand.
    AssertionResult OpenHand()
    {
        if (!driver_.TapControl("Cards")) {
            return Fail("the HUD's cards button cannot be tapped");
        }
        if (!WaitShown<gui::UIDevCardsPopupView>()) {
            return Fail("the cards button opened no hand");
        }
        return AssertionSuccess();
    }

    // In the shown hand, the card of the kind, then play.
    AssertionResult PickAndPlay(DevCardActionType kind)
    {
        auto* hand = Shown<gui::UIDevCardsPopupView>();
        if (hand == nullptr) {
            return Fail("no hand is shown");
        }
        const auto id = CardConfigId(kind);
        const auto& slots = hand->Slots();
        // Slots can be null and are skipped. With several cards of the kind, the first one is
        // taken.
        const auto slot = std::find_if(slots.begin(), slots.end(),
                                       [&](const auto* s) { return s != nullptr && s->Model.Model.ConfigId == id; });
        if (slot == slots.end()) {
            return Fail("the hand does not show the card");
        }
        if (!driver_.TapNode((*slot)->Owner())) {
            return Fail("the card in the hand cannot be tapped");
        }
        // Checked before play is tapped: with another card picked, play would use that one and the
        // row would fail later with a misleading message.
        if (hand->Selected() != *slot) {
            return Fail("the tap did not pick the card");
        }
        if (!driver_.TapControl("Play")) {
            return Fail("play cannot be tapped");
        }
        // Time for the hand to go and for a picker to come up before the next tap.
        driver_.Frames(ShowFrames);
        return AssertionSuccess();
    }

    // A failure to open the hand is passed on as it is, so the message names the step that failed.
    AssertionResult Play(DevCardActionType kind)
    {
        if (auto open = OpenHand(); !open) {
            return open;
        }
        return PickAndPlay(kind);
    }

    // Takes a null slot and reports it as a failure, so a caller can pass the result of a slot
    // lookup without checking it first.
    AssertionResult TapSlot(gui::UIHandTradingCardHolder* slot, const char* what)
    {
        if (slot == nullptr || !driver_.TapNode(slot->Owner())) {
            return Fail(std::string("the picker's ") + what + " cannot be tapped");
        }
        return AssertionSuccess();
    }

    // The button's name differs between pickers: the player picker uses Select and the card picker
    // Play.
    AssertionResult Confirm(const char* name = "Confirm")
    {
        if (!driver_.TapControl(name)) {
            return Fail(std::string("the picker's ") + name + " cannot be tapped");
        }
        driver_.Frames(ShowFrames);
        return AssertionSuccess();
    }

    // Picks the first shown player of the player picker and selects him.
    AssertionResult PickPlayer()
    {
        if (!WaitShown<gui::UISelectPlayerPopupView>()) {
            return Fail("no player picker");
        }
        // Hidden entries are passed over, since the picker may hold more of them than it shows. In
        // this game of two, the first one shown is the computer.
        for (auto* entry : Shown<gui::UISelectPlayerPopupView>()->Entries()) {
            if (entry != nullptr && entry->Owner().ActiveInHierarchy()) {
                if (!driver_.TapNode(entry->Owner())) {
                    return Fail("the player's chip cannot be tapped");
                }
                return Confirm("Select");
            }
        }
        return Fail("the player picker shows nobody");
    }

    // Waits for the board to offer the tile, then taps it; a confirm bubble, when one comes, is confirmed.
    AssertionResult TapTile(const Guid& tile)
    {
        // The frames come before the tap because the board has to be offering the tile by then.
        driver_.Frames(ShowFrames);
        if (!driver_.TapBoardTile(tile)) {
            return Fail("the tile cannot be tapped on the board");
        }
        return ConfirmBubbleIfAsked();
    }
    AssertionResult TapEdge(const M::RoadCoordinateModel& edge)
    {
        // The same steps as for a tile: time for the board to offer the edge, the tap, then a
        // bubble if one comes.
        driver_.Frames(ShowFrames);
        if (!driver_.TapBoardEdge(edge)) {
            return Fail("the edge cannot be tapped on the board");
        }
        return ConfirmBubbleIfAsked();
    }
    // Deals with both kinds of bubble: the game screen's own, and one that a card puts over the
    // board. No bubble at all is a success too, so a good result here does not prove that the card
    // was used; WaitUsed() does that.
    AssertionResult ConfirmBubbleIfAsked()
    {
        driver_.Frames(ShowFrames);
        if (!BubbleShown(driver_)) {
            // A card's own bubble over the board (the siege's, the merchant's).
            for (const auto& control : ListControls(driver_.Canvas())) {
                // Only a confirm that lies on top and belongs to the bubbles counts, so a picker's
                // own Confirm elsewhere on the screen is not tapped by mistake.
                if (control.onTop && control.path.find("/Bubbles/") != std::string::npos &&
                    control.path.ends_with("/Confirm")) {
                    if (!driver_.TapNode(*control.node)) {
                        return Fail("the card's bubble's confirm cannot be tapped");
                    }
                    driver_.Frames(ShowFrames);
                    return AssertionSuccess();
                }
            }
            return AssertionSuccess();
        }
        // The button is looked up inside the shown bubble and not by name over the whole canvas,
        // where other controls can also be called Confirm.
        auto* confirm = driver_.GameScreen()->ConfirmBubble().Owner().Find("Confirm");
        if (confirm == nullptr || !driver_.TapNode(*confirm)) {
            return Fail("the bubble's confirm cannot be tapped");
        }
        driver_.Frames(ShowFrames);
        return AssertionSuccess();
    }

    // Frames until the engine took the card out of my hand.
    AssertionResult WaitUsed(DevCardActionType kind, int heldBefore)
    {
        // Compares with the count before the play and not with zero, so further cards of the kind
        // may stay in the hand.
        if (!driver_.StepUntil([&] { return Held(kind) < heldBefore; }, WaitFrames)) {
            return Fail("the card never left my hand (sent " + std::to_string(CardsSent()) + ")");
        }
        driver_.Frames(ShowFrames);
        return AssertionSuccess();
    }

    // The frames let a popup finish closing, so the caller can tell at once whether the key closed
    // it.
    void PressBackKey()
    {
        driver_.PressBackKey();
        driver_.Frames(ShowFrames);
    }

  private:
    TapDriver& driver_;
    std::deque<BrimholtGameplay::StatePtr> states_;
};

// What a row checks after its taps, given the state before the card was played.
using Effect = std::function<AssertionResult(CardGame&, const M::BrimholtStateModel& before)>;

// When the card takes effect: played from the hand after my throw, offered at my next round start, or on being dealt.
enum class Timing { Played, AtMyNextRound, OnDrawing };

// One card's script. Rows() fills it by position, so the order of the fields must not change
// without changing the rows. The defaults suit a card played from the hand whose picker needs no
// test of its own, and an empty function means that the step is skipped.
struct CardRow
{
    // Each kind has one row: the test finds its row by the kind, and the kind also names the test.
    DevCardActionType Kind;
    // Set through the testers' cheats after my throw, the card dealt last.
    std::function<void(CardGame&)> Situation;
    // After the card's play button.
    std::function<AssertionResult(CardGame&)> Taps;
    // Called when the card has taken effect. The state it gets was saved after the situation was
    // set up, so what the cheats gave does not count as the card's effect.
    Effect Check;
    // The picker its play opens first, when one may be left without a choice: how to tell it is up, and whether the
    // hand comes back when it is left.
    std::function<bool(CardGame&)> CancellablePicker = {};
    // False for the inventor, whose popup does not lead back to the hand.
    bool HandBackAfterLeaving = true;
    // A picker that cannot be left: the back key keeps it up.
    std::function<bool(CardGame&)> StayingPicker = {};
    // Chooses the path through the test; for a card that works on being dealt, the taps and the
    // picker checks are not run.
    Timing When = Timing::Played;
};

// The id must belong to a player of this state, as the result of the search is used unchecked. The
// ids come from the same running game, so they match.
const M::GamePlayerModel& PlayerIn(const M::BrimholtStateModel& state, const Guid& id)
{
    return *std::find_if(state.Players.begin(), state.Players.end(), [&](const auto& p) { return p.PlayerId == id; });
}

// Makes the check that a given popup is up, in the form the picker fields of a row expect.
template <class View> std::function<bool(CardGame&)> Up()
{
    return [](CardGame& game) { return game.Shown<View>() != nullptr; };
}

// For cards whose play costs something or needs a card to give away. It runs before the state is
// saved, so these resources are part of the starting amounts.
void Rich(CardGame& game)
{
    GiveMeResources(game.Driver(), 3);
}

// The computer ahead of me on points, so the cards against richer players have a target.
void ComputerAhead(CardGame& game)
{
    game.AddPoints(false, 6);
}

// Gives a plain condition a message, with the figures the caller puts in, so a failure shows what
// the engine really had.
AssertionResult Expect(bool holds, const std::string& what)
{
    return holds ? AssertionSuccess() : AssertionFailure() << what;
}

// The tiles my pieces touch that carry a number, in my pieces' order.
std::vector<Guid> MyNumberedTiles(CardGame& game)
{
    auto& state = game.State();
    // The map and the pieces are read from states that CardGame keeps, so no frames are stepped
    // while these references are in use.
    const auto& map = state.GameMap->MapModel->Hexes;
    std::vector<Guid> tiles;
    for (const auto& building : game.Me().Buildings) {
        if (!building || !building->NodeCoordinate) {
            continue;
        }
        for (const auto& [direction, tile] : building->NodeCoordinate->AttachedHexes) {
            const auto hex = std::find_if(map.begin(), map.end(), [&](const auto& h) { return h.Id == tile; });
            // Two dice throw at least 2, so anything lower means a tile without a number. A tile
            // touched by two of my pieces is listed once, where it first occurs, so the order
            // stays the same between calls as long as the pieces do.
            if (hex != map.end() && hex->AssignedDiceNumber > 1 &&
                std::find(tiles.begin(), tiles.end(), tile) == tiles.end()) {
                tiles.push_back(tile);
            }
        }
    }
    return tiles;
}

// The pointer leads into the state passed in and lasts only as long as that state. An unknown id
// gives null, which the callers check.
const M::HexModel* HexIn(const M::BrimholtStateModel& state, const Guid& id)
{
    const auto& hexes = state.GameMap->MapModel->Hexes;
    const auto hex = std::find_if(hexes.begin(), hexes.end(), [&](const auto& h) { return h.Id == id; });
    return hex != hexes.end() ? &*hex : nullptr;
}

// Like CardGame::Amount(), but for a state already at hand, such as the one saved before the play.
std::int32_t AmountIn(const M::GamePlayerModel& player, const Guid& id)
{
    for (const auto& entry : player.Resources) {
        if (entry.ResourceId == id) {
            return entry.Amount;
        }
    }
    return 0;
}

// The total hand in a saved state, to compare with CardGame::Cards() for the present one.
std::int32_t CardsIn(const M::GamePlayerModel& player)
{
    std::int32_t total = 0;
    for (const auto& entry : player.Resources) {
        total += entry.Amount;
    }
    return total;
}

// Skips empty entries, so only pieces that are really there are counted.
int PiecesOf(const M::GamePlayerModel& player, BuildingType type)
{
    return static_cast<int>(std::count_if(player.Buildings.begin(), player.Buildings.end(),
                                          [type](const auto& b) { return b && b->BuildingType == type; }));
}

// A tile with a computer's piece on it that is open to raids: not immune, without a raid.
Guid ComputersOpenTile(CardGame& game)
{
    auto& state = game.State();
    for (const auto& building : game.Computer().Buildings) {
        if (!building || !building->NodeCoordinate) {
            continue;
        }
        // Being open to a raid is not enough: the tile must also be where a tap reaches the board,
        // since the HUD may cover it. An empty id means that no tile meets all of this.
        for (const auto& [direction, tile] : building->NodeCoordinate->AttachedHexes) {
            const auto* hex = HexIn(state, tile);
            if (hex != nullptr && !hex->IsImmune && !hex->HasRaid &&
                game.Driver().ReachesBoard(game.Driver().TileOnScreen(tile))) {
                return tile;
            }
        }
    }
    return {};
}

AssertionResult PlaySiegeOnTheComputer(CardGame& game)
{
    const auto tile = ComputersOpenTile(game);
    // Stops with a clear message here, since an empty id would only fail later as a tap that finds
    // no tile.
    if (tile.IsEmpty()) {
        return game.Fail("no open tile of the computer's on the screen");
    }
    return game.TapTile(tile);
}

// Taps the computer's cards in the resources picker until it is full, then confirms.
AssertionResult TakeFromTheComputer(CardGame& game)
{
    if (!game.WaitShown<gui::UISelectResourcesPopupView>()) {
        return game.Fail("no resources picker after the player");
    }
    // The choice is owed once the player is picked, so the key must leave the picker up. It is
    // looked up again after the key, not before, so a closed one is noticed.
    game.PressBackKey();
    auto* picker = game.Shown<gui::UISelectResourcesPopupView>();
    if (picker == nullptr) {
        return game.Fail("the back key closed the resources picker, which must be answered");
    }
    // Taps a resource as often as the computer holds it, until the picker has enough. With one
    // wool and three wood held and two to take, that is one tap on wool and one on wood, and the
    // last two wood are left.
    for (const auto& entry : game.Computer().Resources) {
        for (int i = 0; i < entry.Amount && !picker->IsComplete(); ++i) {
            if (auto tapped = game.TapSlot(picker->HandSlot(entry.ResourceId), "card"); !tapped) {
                return tapped;
            }
        }
    }
    return game.Confirm();
}

// The five harvest cards give two of their resource for each of my pieces' touches of a tile that yields it (the
// terrain whose village yield is that resource).
CardRow Harvest(DevCardActionType kind, Resource resource)
{
    // Needs no situation and no taps after play; the work is in the check, which works out the
    // expected yield from the config and the saved map.
    return {kind,
            {},
            [](CardGame&) { return AssertionSuccess(); },
            [kind, resource](CardGame& game, const M::BrimholtStateModel& before) {
                const auto id = game.ResourceId(resource);
                Guid terrain;
                for (const auto& entry : game.Config().TileProductionsConfig->Productions.value()) {
                    for (const auto& row :
                         entry.Productions.value_or(std::vector<contract::BuildingProductionConfigDto>{})) {
                        // Only the village's row decides, by its first resource, so the search of
                        // a terrain's rows ends there whether it matches or not.
                        if (row.Type() == BuildingType::Village) {
                            if (row.Resources && !row.Resources->empty() && row.Resources->front().ResourceId == id) {
                                terrain = entry.TileConfigId;
                            }
                            break;
                        }
                    }
                }
                const auto& was = PlayerIn(before, game.Me().PlayerId);
                std::int32_t touches = 0;
                for (const auto& piece : was.Buildings) {
                    // A city wall is in the list of buildings too but yields nothing, so it must
                    // not count as a piece here.
                    if (!piece || !piece->NodeCoordinate || piece->BuildingType == BuildingType::CityWall) {
                        continue;
                    }
                    for (const auto& [direction, tile] : piece->NodeCoordinate->AttachedHexes) {
                        const auto* hex = HexIn(before, tile);
                        // Counts touches and not tiles: two pieces on one field count twice. A
                        // village touching two such fields and a city touching one make 3 touches,
                        // so 6 cards are expected, with no extra for the city. With no touch at
                        // all, the card must give nothing.
                        touches += hex != nullptr && !terrain.IsEmpty() && hex->TileConfigId == terrain ? 1 : 0;
                    }
                }
                const auto gained = game.Amount(resource) - AmountIn(was, id);
                return Expect(gained == 2 * touches, std::string(contract::enum_name(kind)) + " gave " +
                                                         std::to_string(gained) + " for " + std::to_string(touches) +
                                                         " touches");
            }};
}

// Whether the die's face in the throw log shows the value: its picture, or its number without one.
bool ShowsFace(const gui::hud::UIDicesLogView& log, const platform::ui::NodeRef& face, int value)
{
    // A face that is hidden does not count as shown, even if it holds the right picture.
    const auto* node = face.Get();
    if (node == nullptr || !node->ActiveInHierarchy()) {
        return false;
    }
    // The pictures are indexed by the value itself, so a two is at index 2, unlike the alchemist's
    // toggles, which start at 0.
    const auto sprite = log.diceValueSprites[static_cast<std::size_t>(value)];
    if (sprite != platform::ui::NoSprite) {
        const auto* image = node->GetComponent<platform::ui::Image>();
        return image != nullptr && image->Sprite() == sprite;
    }
    // Without a picture, the first child that carries a text decides.
    for (const auto& child : node->Children()) {
        if (const auto* text = child->GetComponent<platform::ui::Text>()) {
            return text->GetText() == std::to_string(value);
        }
    }
    return false;
}

// Builds the table anew at each call. It is also called while the tests are registered, when no
// game exists, so everything that needs a game has to stay inside the lambdas.
std::vector<CardRow> Rows()
{
    using K = DevCardActionType;
    // For cards that take effect straight from the play button, with nothing more to choose.
    auto none = [](CardGame&) { return AssertionSuccess(); };
    std::vector<CardRow> rows;
    rows.push_back({K::CommercialHarbor, Rich,
                    [](CardGame& game) {
                        if (!game.WaitShown<gui::UISelectResourceAndCommodityPopupView>()) {
                            return game.Fail("no resource-and-commodity picker");
                        }
                        auto* picker = game.Shown<gui::UISelectResourceAndCommodityPopupView>();
                        if (auto r = game.TapSlot(picker->Slot(game.ResourceId(Resource::Wool)), "wool"); !r) {
                            return r;
                        }
                        if (auto r = game.TapSlot(picker->Slot(game.ResourceId(Resource::Cloth)), "cloth"); !r) {
                            return r;
                        }
                        return game.Confirm();
                    },
                    [](CardGame& game, const M::BrimholtStateModel& before) {
                        const auto& was = PlayerIn(before, game.Me().PlayerId);
                        const auto wool = game.ResourceId(Resource::Wool);
                        const auto cloth = game.ResourceId(Resource::Cloth);
                        return Expect(game.Amount(Resource::Wool) == AmountIn(was, wool) - 1 &&
                                          game.Amount(Resource::Cloth) == AmountIn(was, cloth) + 1,
                                      "wool " + std::to_string(game.Amount(Resource::Wool)) + ", cloth " +
                                          std::to_string(game.Amount(Resource::Cloth)));
                    }});
    rows.push_back({K::MasterMerchant, ComputerAhead,
                    [](CardGame& game) {
                        if (auto picked = game.PickPlayer(); !picked) {
                            return picked;
                        }
                        return TakeFromTheComputer(game);
                    },
                    [](CardGame& game, const M::BrimholtStateModel& before) {
                        const auto& me = PlayerIn(before, game.Me().PlayerId);
                        const auto& computer = PlayerIn(before, game.Computer().PlayerId);
                        // Two cards, or fewer if the computer holds fewer: with one card, one
                        // moves. An empty hand fails the row through taken > 0, since a play that
                        // moves nothing would prove nothing.
                        const auto taken = std::min<std::int32_t>(2, CardsIn(computer));
                        return Expect(taken > 0 && game.Cards() == CardsIn(me) + taken &&
                                          game.Cards(false) == CardsIn(computer) - taken,
                                      "cards moved: mine " + std::to_string(game.Cards() - CardsIn(me)));
                    },
                    Up<gui::UISelectPlayerPopupView>()});
    rows.push_back({K::Merchant,
                    {},
                    [](CardGame& game) {
                        const auto tiles = MyNumberedTiles(game);
                        if (tiles.empty()) {
                            return game.Fail("my pieces touch no numbered tile");
                        }
                        // The check asks for the list again and expects the same first tile, which
                        // holds because playing this card changes none of my pieces.
                        return game.TapTile(tiles.front());
                    },
                    [](CardGame& game, const M::BrimholtStateModel& before) {
                        const auto& me = game.Me();
                        const auto& was = PlayerIn(before, me.PlayerId);
                        const auto tiles = MyNumberedTiles(game);
                        return Expect(me.Merchant && !tiles.empty() && me.Merchant->HexId == tiles.front() &&
                                          me.VictoryPoints == was.VictoryPoints + 1,
                                      "the merchant is not placed on the tapped tile with its point");
                    }});
    rows.push_back({K::MerchantFleet,
                    {},
                    [](CardGame& game) {
                        if (!game.WaitShown<gui::UISelectResourcePopupView>()) {
                            return game.Fail("no resource picker");
                        }
                        auto* picker = game.Shown<gui::UISelectResourcePopupView>();
                        if (auto r = game.TapSlot(picker->Slot(game.ResourceId(Resource::Wool)), "wool"); !r) {
                            return r;
                        }
                        return game.Confirm();
                    },
                    [](CardGame& game, const M::BrimholtStateModel&) {
                        const auto& modifiers = game.Me().DevCardModifiers;
                        // The type is checked here, which is what makes the static cast below
                        // valid; the comparison with end() stands before the cast so that nothing
                        // is cast when no such modifier was found.
                        const auto fleet = std::find_if(modifiers.begin(), modifiers.end(), [](const auto& m) {
                            return m && m->Type() == DevCardActionType::MerchantFleet;
                        });
                        return Expect(
                            fleet != modifiers.end() &&
                                std::static_pointer_cast<M::DevCardModifierMerchantFleet>(*fleet)->ResourceId ==
                                    game.ResourceId(Resource::Wool),
                            "no merchant fleet on wool");
                    },
                    Up<gui::UISelectResourcePopupView>()});
    // The monopolies take one card of the kind from every other player that holds one.
    for (const auto& [kind, resource] :
         {std::pair{K::ResourceMonopoly, Resource::Wool}, std::pair{K::CommodityMonopoly, Resource::Cloth}}) {
        // Only the commodity monopoly gets the test of leaving its picker; the resource one passes
        // an empty function and goes straight to the choice.
        const bool commodity = kind == K::CommodityMonopoly;
        rows.push_back({kind,
                        {},
                        [resource](CardGame& game) {
                            if (!game.WaitShown<gui::UISelectResourcePopupView>()) {
                                return game.Fail("no resource picker");
                            }
                            auto* picker = game.Shown<gui::UISelectResourcePopupView>();
                            if (auto r = game.TapSlot(picker->Slot(game.ResourceId(resource)), "card"); !r) {
                                return r;
                            }
                            return game.Confirm();
                        },
                        [resource](CardGame& game, const M::BrimholtStateModel& before) {
                            const auto id = game.ResourceId(resource);
                            const auto& me = PlayerIn(before, game.Me().PlayerId);
                            const auto& computer = PlayerIn(before, game.Computer().PlayerId);
                            // One card if the computer holds any of the kind, however many. If it
                            // has none, both amounts must stay as they were.
                            const auto taken = AmountIn(computer, id) > 0 ? 1 : 0;
                            return Expect(game.Amount(resource) == AmountIn(me, id) + taken &&
                                              game.Amount(resource, false) == AmountIn(computer, id) - taken,
                                          "the monopoly moved " +
                                              std::to_string(game.Amount(resource) - AmountIn(me, id)));
                        },
                        commodity ? Up<gui::UISelectResourcePopupView>() : std::function<bool(CardGame&)>{}});
    }
    rows.push_back({K::Crane, Rich,
                    [](CardGame& game) {
                        // The crane opens the culture popup; it is closed to go on.
                        game.Driver().Frames(ShowFrames);
                        return AssertionSuccess();
                    },
                    [](CardGame& game, const M::BrimholtStateModel&) {
                        // Only the modifier is checked, as a sign that the engine took the card;
                        // no building with it is tried here.
                        return Expect(game.HasModifier(DevCardActionType::Crane), "no crane modifier");
                    }});
    rows.push_back({K::Inventor,
                    {},
                    [](CardGame& game) {
                        if (!game.WaitShown<gui::UIDevCardInventorPopupView>()) {
                            return game.Fail("no inventor popup");
                        }
                        std::vector<Guid> movable;
                        for (const auto& hex : game.State().GameMap->MapModel->Hexes) {
                            // Tiles numbered 2, 6, 8 and 12 are left out of the choice, and so are
                            // those a tap cannot reach beside the popup.
                            const auto n = hex.AssignedDiceNumber;
                            if ((n == 3 || n == 4 || n == 5 || n == 9 || n == 10 || n == 11) &&
                                game.Driver().ReachesBoard(game.Driver().TileOnScreen(hex.Id))) {
                                movable.push_back(hex.Id);
                            }
                        }
                        if (movable.size() < 2) {
                            return game.Fail("fewer than two movable numbers on the screen");
                        }
                        for (const auto& tile : {movable[0], movable[1]}) {
                            if (!game.Driver().TapBoardTile(tile)) {
                                return game.Fail("a tile beside the inventor cannot be tapped");
                            }
                            // Each pick gets its frames before the next, so the popup has taken in
                            // the first tile when the second is tapped.
                            game.Driver().Frames(ShowFrames);
                        }
                        return game.Confirm();
                    },
                    [](CardGame& game, const M::BrimholtStateModel& before) {
                        // Exactly two tiles must carry another number than before: none means that
                        // nothing was swapped, and more that other tiles were touched.
                        int swapped = 0;
                        for (const auto& hex : before.GameMap->MapModel->Hexes) {
                            const auto* now = HexIn(game.State(), hex.Id);
                            swapped += now != nullptr && now->AssignedDiceNumber != hex.AssignedDiceNumber ? 1 : 0;
                        }
                        return Expect(swapped == 2, std::to_string(swapped) + " numbers changed");
                    },
                    Up<gui::UIDevCardInventorPopupView>(),
                    false});
    rows.push_back({K::Medicine, Rich,
                    [](CardGame& game) {
                        // A fixed seed makes the same choice among the previews in every run.
                        std::mt19937 pick(1);
                        return PlaceOnAPreview(game.Driver(), pick, BuildingType::City);
                    },
                    [](CardGame& game, const M::BrimholtStateModel& before) {
                        const auto& me = game.Me();
                        const auto& was = PlayerIn(before, me.PlayerId);
                        // One more city shows that the building was placed, and the missing
                        // modifier that the card's right has been used up.
                        return Expect(PiecesOf(me, BuildingType::City) == PiecesOf(was, BuildingType::City) + 1 &&
                                          !game.HasModifier(DevCardActionType::Medicine),
                                      "no city for the medicine, or its modifier stays");
                    }});
    for (const auto& [kind, resource] :
         {std::pair{K::Irrigation, Resource::Wheat}, std::pair{K::Mining, Resource::Ore},
          std::pair{K::Excavation, Resource::Clay}, std::pair{K::Forestry, Resource::Wood},
          std::pair{K::BorderCollie, Resource::Wool}}) {
        // The five cards differ only in what they yield, so the pairs above are all there is to
        // say about them.
        rows.push_back(Harvest(kind, resource));
    }
    rows.push_back({K::Road,
                    {},
                    [](CardGame& game) {
                        std::mt19937 pick(1);
                        // Two placements with one generator, the second starting from the board as
                        // the first road left it.
                        for (int road = 0; road < 2; ++road) {
                            if (auto placed = PlaceOnAPreview(game.Driver(), pick, BuildingType::Road); !placed) {
                                return placed;
                            }
                        }
                        return AssertionSuccess();
                    },
                    [](CardGame& game, const M::BrimholtStateModel& before) {
                        const auto& me = game.Me();
                        const auto& was = PlayerIn(before, me.PlayerId);
                        // An unchanged hand total is the proof that the roads were free, and the
                        // absent modifier that no third one is owed.
                        return Expect(me.Roads.size() == was.Roads.size() + 2 && CardsIn(me) == CardsIn(was) &&
                                          !game.HasModifier(DevCardActionType::Road),
                                      "the two free roads");
                    }});
    rows.push_back({K::Military, Rich, none, [](CardGame& game, const M::BrimholtStateModel& before) {
                        const auto& me = game.Me();
                        // Measured against the state saved before the play, not a fixed number, so
                        // earlier military does not matter.
                        return Expect(me.MilitaryPower == PlayerIn(before, me.PlayerId).MilitaryPower + 1,
                                      "military " + std::to_string(me.MilitaryPower));
                    }});
    rows.push_back({K::Siege, ComputerAhead, PlaySiegeOnTheComputer, [](CardGame& game, const M::BrimholtStateModel&) {
                        const auto& me = game.Me();
                        const auto* hex = me.Raid ? HexIn(game.State(), me.Raid->HexId) : nullptr;
                        return Expect(hex != nullptr && hex->HasRaid, "no siege on the tile");
                    }});
    rows.push_back({K::Bishop,
                    [](CardGame& game) {
                        // My raid, by a siege played by taps.
                        ComputerAhead(game);
                        game.Deal(DevCardActionType::Siege);
                        // A situation returns nothing, so a failure here is recorded and the run
                        // goes on; the missing raid then stops the row in its taps. This siege is
                        // one more card sent, which is why the test compares with a count taken
                        // after the situation.
                        EXPECT_TRUE(game.Play(DevCardActionType::Siege));
                        EXPECT_TRUE(PlaySiegeOnTheComputer(game));
                        // The raid is in the engine's state only some frames after the tap, and
                        // the bishop must not be dealt before it.
                        EXPECT_TRUE(game.Driver().StepUntil([&] { return game.Me().Raid.has_value(); }, WaitFrames));
                    },
                    [](CardGame& game) {
                        if (!game.Me().Raid) {
                            return game.Fail("I have no raid");
                        }
                        return game.TapTile(game.Me().Raid->HexId);
                    },
                    [](CardGame& game, const M::BrimholtStateModel& before) {
                        const auto& raid = PlayerIn(before, game.Me().PlayerId).Raid;
                        const auto* hex = raid ? HexIn(game.State(), raid->HexId) : nullptr;
                        return Expect(!game.Me().Raid && hex != nullptr && hex->IsImmune && !hex->HasRaid,
                                      "the raid is not lifted, or its tile not immune");
                    }});
    rows.push_back({K::Deserter,
                    [](CardGame& game) { game.Cheat(CheatType::ModifyRealmPower, CM::ModifyRealmPowerCheat{2}); },
                    [](CardGame& game) { return game.PickPlayer(); },
                    [](CardGame& game, const M::BrimholtStateModel& before) {
                        const auto& me = PlayerIn(before, game.Me().PlayerId);
                        const auto& computer = PlayerIn(before, game.Computer().PlayerId);
                        // One point of military moves from the computer to me, so both sides are
                        // compared with the state before.
                        return Expect(game.Me().MilitaryPower == me.MilitaryPower + 1 &&
                                          game.Computer().MilitaryPower == computer.MilitaryPower - 1,
                                      "the military did not desert");
                    },
                    Up<gui::UISelectPlayerPopupView>()});
    rows.push_back({K::Vandal,
                    {},
                    [](CardGame& game) {
                        const auto& roads = game.Computer().Roads;
                        if (roads.empty() || !roads.front()->RoadCoordinateModel) {
                            return game.Fail("the computer has no road");
                        }
                        // Copied, because the tap steps frames and a reference into a state should
                        // not be relied on over them.
                        const auto edge = *roads.front()->RoadCoordinateModel;
                        return game.TapEdge(edge);
                    },
                    [](CardGame& game, const M::BrimholtStateModel& before) {
                        const auto& was = PlayerIn(before, game.Computer().PlayerId);
                        // Written as a sum, so that the unsigned sizes cannot wrap round below
                        // zero.
                        return Expect(game.Computer().Roads.size() + 1 == was.Roads.size(), "the road stays");
                    }});
    rows.push_back(
        {K::Diplomat,
         {},
         [](CardGame& game) {
             const auto& roads = game.Me().Roads;
             if (roads.empty() || !roads.back()->RoadCoordinateModel) {
                 return game.Fail("I have no road");
             }
             // Copied for the same reason, and here it matters more: the wait below reads the
             // state at each check and soon drops the one that roads refers to.
             const auto edge = *roads.back()->RoadCoordinateModel;
             if (auto tapped = game.TapEdge(edge); !tapped) {
                 return tapped;
             }
             // The modifier tells that the engine has taken the road away, and with it the right
             // to a new one. Looking for a preview before that could find none.
             if (!game.Driver().StepUntil([&] { return game.HasModifier(DevCardActionType::Diplomat); }, WaitFrames)) {
                 return game.Fail("the road was not taken away");
             }
             std::mt19937 pick(1);
             return PlaceOnAPreview(game.Driver(), pick, BuildingType::Road);
         },
         [](CardGame& game, const M::BrimholtStateModel& before) {
             const auto& me = game.Me();
             const auto& was = PlayerIn(before, me.PlayerId);
             // One road taken and one put back leave the number as it was, so the count alone
             // would also fit a card that did nothing. The wait for the modifier in the taps rules
             // that out.
             return Expect(me.Roads.size() == was.Roads.size() && CardsIn(me) == CardsIn(was) &&
                               !game.HasModifier(DevCardActionType::Diplomat),
                           "the road was not placed again for free");
         }});
    rows.push_back({K::Raze,
                    [](CardGame& game) {
                        ComputerAhead(game);
                        game.Cheat(CheatType::ModifyMilitaryPower, CM::ModifyMilitaryPowerCheat{1});
                    },
                    [](CardGame& game) {
                        for (const auto& city : game.Computer().Buildings) {
                            if (city && city->BuildingType == BuildingType::City && city->NodeCoordinate) {
                                // The corner is copied before the frames are stepped. The first
                                // city found is the target and ends the loop, whether the tap
                                // succeeds or not.
                                const auto corner = *city->NodeCoordinate;
                                game.Driver().Frames(ShowFrames);
                                if (!game.Driver().TapBoardCorner(corner)) {
                                    return game.Fail("the computer's city cannot be tapped");
                                }
                                return game.ConfirmBubbleIfAsked();
                            }
                        }
                        return game.Fail("the computer has no city");
                    },
                    [](CardGame& game, const M::BrimholtStateModel& before) {
                        const auto& was = PlayerIn(before, game.Computer().PlayerId);
                        return Expect(
                            PiecesOf(game.Computer(), BuildingType::City) == PiecesOf(was, BuildingType::City) - 1 &&
                                game.Me().MilitaryPower == PlayerIn(before, game.Me().PlayerId).MilitaryPower - 1,
                            "the city stands");
                    }});
    // Gives the computer a card to lose. The taps take the first card shown, so that one must be
    // the irrigation for the check to hold.
    rows.push_back({K::Spy, [](CardGame& game) { game.Deal(DevCardActionType::Irrigation, false); },
                    [](CardGame& game) {
                        if (auto picked = game.PickPlayer(); !picked) {
                            return picked;
                        }
                        if (!game.WaitShown<gui::UISelectDevCardPopupView>()) {
                            return game.Fail("no card picker");
                        }
                        // After the player is chosen, the card must be chosen too, so this second
                        // picker has to survive the back key, while the first may be left.
                        game.PressBackKey();
                        auto* picker = game.Shown<gui::UISelectDevCardPopupView>();
                        if (picker == nullptr || picker->Slots().empty()) {
                            return game.Fail("the card picker went or shows no card");
                        }
                        if (!game.Driver().TapNode(picker->Slots().front()->Owner())) {
                            return game.Fail("the computer's card cannot be tapped");
                        }
                        return game.Confirm("Play");
                    },
                    [](CardGame& game, const M::BrimholtStateModel&) {
                        // Both hands are checked, so a card that was copied to me and not taken
                        // away would fail.
                        return Expect(game.Held(DevCardActionType::Irrigation) == 1 &&
                                          game.Held(DevCardActionType::Irrigation, false) == 0,
                                      "the card did not move to me");
                    },
                    Up<gui::UISelectPlayerPopupView>()});
    // Wedding takes two cards from every richer player and Famine burns two of them.
    for (const auto kind : {K::Wedding, K::Famine}) {
        rows.push_back({kind, ComputerAhead, none, [kind](CardGame& game, const M::BrimholtStateModel& before) {
                            const auto& me = PlayerIn(before, game.Me().PlayerId);
                            const auto& computer = PlayerIn(before, game.Computer().PlayerId);
                            const auto lost = std::min<std::int32_t>(2, CardsIn(computer));
                            const auto gained = kind == DevCardActionType::Wedding ? lost : 0;
                            return Expect(game.Cards(false) == CardsIn(computer) - lost &&
                                              game.Cards() == CardsIn(me) + gained,
                                          "the computer lost " + std::to_string(CardsIn(computer) - game.Cards(false)));
                        }});
    }
    rows.push_back({K::Plenty,
                    {},
                    [](CardGame& game) {
                        // Used without a wait or a null check, because the test has already seen
                        // this picker up, and still up after the back key, before it runs these
                        // taps.
                        auto* picker = game.Shown<gui::UISelectResourcesPopupView>();
                        for (const auto resource : {Resource::Wool, Resource::Wood}) {
                            if (auto r = game.TapSlot(picker->HandSlot(game.ResourceId(resource)), "card"); !r) {
                                return r;
                            }
                        }
                        return game.Confirm();
                    },
                    [](CardGame& game, const M::BrimholtStateModel& before) {
                        const auto& me = PlayerIn(before, game.Me().PlayerId);
                        // One of each is compared kind by kind, since a total alone would accept
                        // two other cards.
                        return Expect(
                            game.Amount(Resource::Wool) == AmountIn(me, game.ResourceId(Resource::Wool)) + 1 &&
                                game.Amount(Resource::Wood) == AmountIn(me, game.ResourceId(Resource::Wood)) + 1,
                            "plenty gave other cards");
                    },
                    {},
                    true,
                    Up<gui::UISelectResourcesPopupView>()});
    rows.push_back({K::Alchemist,
                    {},
                    [](CardGame& game) {
                        auto* alchemist = game.Shown<gui::UIDevCardAlchemistPopupView>();
                        // The toggles count from 0, so index 1 is a two and index 4 a five, the
                        // values the check looks for. The popup is known to be up, as the test
                        // waited for it.
                        if (!game.Driver().TapNode(alchemist->FirstDiceToggles()[1]->Owner()) ||
                            !game.Driver().TapNode(alchemist->SecondDiceToggles()[4]->Owner())) {
                            return game.Fail("the alchemist's dice cannot be tapped");
                        }
                        return game.Confirm();
                    },
                    [](CardGame& game, const M::BrimholtStateModel&) {
                        auto& state = game.State();
                        const auto& thrown = state.ThrownDices.back();
                        // The last throw in the list must be mine and of this turn; otherwise the
                        // computer's throw, or mine from the turn before, could pass for the
                        // chosen one.
                        if (!state.DiceThrownThisTurn || thrown.PlayerId != game.Me().PlayerId || thrown.Value1 != 2 ||
                            thrown.Value2 != 5) {
                            return AssertionFailure() << "the throw is not the alchemist's two and five";
                        }
                        // The HUD's log of the last throw shows the chosen faces.
                        const bool shown = game.Driver().StepUntil(
                            [&] {
                                // The log is looked up at each frame, as it may show the throw
                                // later than the engine's state holds it.
                                const auto* log = game.Shown<gui::hud::UIDicesLogView>();
                                return log != nullptr && ShowsFace(*log, log->dice1Value, 2) &&
                                       ShowsFace(*log, log->dice2Value, 5);
                            },
                            WaitFrames);
                        return shown ? AssertionSuccess() : game.Fail("the HUD does not show the two and five");
                    },
                    {},
                    true,
                    {},
                    Timing::AtMyNextRound});
    // Printer and Constitution are a point each, taken on being dealt.
    for (const auto kind : {K::Printer, K::Constitution}) {
        rows.push_back({kind,
                        {},
                        none,
                        [](CardGame& game, const M::BrimholtStateModel& before) {
                            const auto& me = game.Me();
                            // The saved state is from before the deal, so the point can only have
                            // come with the card.
                            return Expect(me.VictoryPoints == PlayerIn(before, me.PlayerId).VictoryPoints + 1,
                                          "points " + std::to_string(me.VictoryPoints));
                        },
                        {},
                        true,
                        {},
                        Timing::OnDrawing});
    }
    rows.push_back({K::Traitor, {}, none, [](CardGame& game, const M::BrimholtStateModel& before) {
                        // The step is compared with the one before the play and has to be two
                        // further.
                        return Expect(game.State().BarbarianStep == before.BarbarianStep + 2,
                                      "the barbarians moved to " + std::to_string(game.State().BarbarianStep));
                    }});
    return rows;
}

// The parameter is the kind and not the row: a kind has a name for the test, while a row is made
// of functions that say nothing in a report.
class DevCardByTaps : public ::testing::TestWithParam<DevCardActionType>
{
};

// The common course for all cards: reach my turn after the throw, set the situation, deal, leave
// the picker twice if it may be left, save the state, play, tap, and compare. A fixed seed for the
// game and for the set-up choices gives each row the same start.
TEST_P(DevCardByTaps, IsPlayedByTapsAndTakesEffectInTheEngine)
{
    const auto rows = Rows();
    const auto row = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.Kind == GetParam(); });
    ASSERT_NE(row, rows.end());
    TapDriver driver({.Seed = 1, .RecordController = true});
    ASSERT_TRUE(driver.SignInAsGuest());
    ASSERT_TRUE(driver.StartLocalGame());
    std::mt19937 pick(1);
    ASSERT_TRUE(PlayMySetUp(driver, pick));
    ASSERT_TRUE(WaitForMyMoveTurn(driver));
    ASSERT_TRUE(ThrowDiceByTap(driver));
    CardGame game(driver);
    // Comes after the throw, so what the dice yield cannot change the amounts that the situation
    // sets.
    if (row->Situation) {
        row->Situation(game);
    }
    if (row->When == Timing::OnDrawing) {
        // Saved before the deal, because the deal itself is the effect. The ordinary path deals
        // first and saves later.
        const auto before = driver.State();
        game.Deal(row->Kind);
        EXPECT_EQ(game.Held(row->Kind), 0) << "the card stayed in the hand";
        EXPECT_TRUE(row->Check(game, *before));
        EXPECT_EQ(game.CardsSent(), 0);
        return;
    }
    game.Deal(row->Kind);
    ASSERT_EQ(game.Held(row->Kind), 1) << "the cheat dealt no card";
    if (row->CancellablePicker) {
        // The same card is played and taken back twice, once for each way out, and is then still
        // there for the real play below.
        for (const auto leave : {Leave::BackButton, Leave::BackKey}) {
            SCOPED_TRACE(leave == Leave::BackButton ? "left by the back button" : "left by the back key");
            ASSERT_TRUE(game.Play(row->Kind));
            ASSERT_TRUE(driver.StepUntil([&] { return row->CancellablePicker(game); }, WaitFrames / 2))
                << game.Fail("the card opened no picker").message();
            if (leave == Leave::BackButton) {
                ASSERT_TRUE(driver.TapControl("Close"))
                    << game.Fail("the picker's back button cannot be tapped").message();
                driver.Frames(ShowFrames);
            } else {
                game.PressBackKey();
            }
            ASSERT_TRUE(driver.StepUntil([&] { return !row->CancellablePicker(game); }, WaitFrames / 2))
                << game.Fail("the picker stayed up").message();
            EXPECT_EQ(game.Held(row->Kind), 1);
            // Counts from the start of the game, so a row whose situation already plays a card, as
            // the bishop's does, cannot have a picker to leave here.
            EXPECT_EQ(game.CardsSent(), 0);
            driver.Frames(ShowFrames);
            EXPECT_EQ(game.Shown<gui::UIDevCardsPopupView>() != nullptr, row->HandBackAfterLeaving)
                << game.Fail("the hand after leaving the picker").message();
            // A hand that came back is closed, so the next play starts as the first did, with the
            // HUD's button.
            if (game.Shown<gui::UIDevCardsPopupView>() != nullptr) {
                game.PressBackKey();
                ASSERT_TRUE(game.WaitGone<gui::UIDevCardsPopupView>()) << game.Fail("the hand stayed up").message();
            }
        }
    }
    // Taken after the situation and the picker tests, so that only the play below is counted.
    const int sentBefore = game.CardsSent();
    const int held = game.Held(row->Kind);
    auto before = driver.State();
    // The card is not played from the hand: ending my turn lets the computer have its own, which
    // is why the wait is ten times as long. The state is then saved again, so nothing that
    // happened in between is put down to the card.
    if (row->When == Timing::AtMyNextRound) {
        ASSERT_TRUE(EndTurnByTap(driver));
        ASSERT_TRUE(driver.StepUntil([&] { return game.Shown<gui::UIDevCardAlchemistPopupView>() != nullptr; },
                                     10 * WaitFrames))
            << game.Fail("my next round offered no alchemist").message();
        driver.Frames(ShowFrames);
        before = driver.State();
    } else {
        ASSERT_TRUE(game.Play(row->Kind));
    }
    if (row->StayingPicker) {
        // Waited for before the key is pressed; a key pressed too early would not meet the picker
        // and would prove nothing.
        ASSERT_TRUE(driver.StepUntil([&] { return row->StayingPicker(game); }, WaitFrames / 2))
            << game.Fail("the card opened no picker").message();
        game.PressBackKey();
        ASSERT_TRUE(row->StayingPicker(game))
            << game.Fail("the back key closed a picker that must be answered").message();
    }
    // The order counts: the taps send the card, the wait sees it leave the hand, and only then
    // does the state hold the effect.
    ASSERT_TRUE(row->Taps(game));
    ASSERT_TRUE(game.WaitUsed(row->Kind, held));
    // Exactly one more, so a card sent twice by a double tap or a bubble would be noticed.
    EXPECT_EQ(game.CardsSent(), sentBefore + 1);
    EXPECT_TRUE(row->Check(game, *before));
}

// Takes the kinds from the table itself, so a new row becomes a test without a second list to
// keep.
std::vector<DevCardActionType> Kinds()
{
    std::vector<DevCardActionType> kinds;
    for (const auto& row : Rows()) {
        kinds.push_back(row.Kind);
    }
    return kinds;
}

// Test names must be unique within the suite, so a second row of the same kind would clash here.
INSTANTIATE_TEST_SUITE_P(Cards, DevCardByTaps, ::testing::ValuesIn(Kinds()),
                         [](const auto& kind) { return std::string(contract::enum_name(kind.param)); });

} // namespace
} // namespace client::testing
