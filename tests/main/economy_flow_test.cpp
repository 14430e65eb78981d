// Local games on the built-in map against the computer player, played only by taps on the whole client, where my
// player deals with the bank and the tracks: bank trades at the trading table, a city paid through the automatic trade
// from the build popup and from a confirmed bubble, my discard after my own seven, and a culture and a military
// upgrade. My hand is set through the testers' cheat in my round; every step is checked in the engine's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "engine/cheats/cheat_payload.hpp"
#include "engine/cheats/cheat_records.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "gui/framework/widgets/ui_building_button.hpp"
#include "gui/game/auto_trade_popup/auto_trade_popup_view.hpp"
#include "gui/game/build_popup/ui_build_popup_view.hpp"
#include "gui/game/card_discard_popup/card_discard_popup_view.hpp"
#include "gui/game/culture_popup/culture_popup_view.hpp"
#include "gui/game/military_popup/military_popup_view.hpp"
#include "gui/game/trading_popup/trading_popup_view.hpp"
#include "main/testing/control_report.hpp"
#include "tests/main/play_by_taps_steps.hpp"

namespace client::testing {
namespace {

using contract::BuildingType;
using contract::Guid;
using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// The shipped resources and commodities.
struct Cards
{
    static Guid Wool();
    static Guid Wood();
    static Guid Ore();
    static Guid Wheat();
    static Guid Clay();
    static Guid Cloth();
    static Guid Paper();
    static Guid Coin();
};

using Hand = std::map<Guid, std::int32_t>;

// Describe and MyAmount are declared ahead because HandHolds and Where call them before their
// definitions further down.
std::string Describe(const Hand& hand);
std::int32_t MyAmount(TapDriver& driver, const Guid& resource);

// Waits until the popup of the view type is shown and its show transition is over.
template <class View> View* WaitForPopup(TapDriver& driver, int frames = WaitFrames)
{
    // Filled in by the polled lambda below, which looks the view up anew at each check, so it ends
    // as the view seen by the last check, or null if none was shown.
    View* shown = nullptr;
    driver.StepUntil(
        [&] {
            shown = driver.FindShown<View>();
            return shown != nullptr && !shown->IsTransition();
        },
        frames);
    // The show transition may begin a frame after the popup appears; its buttons take taps once it is over.
    driver.Frames(40);
    // This second wait keeps the view found above and does not look it up again. If none was
    // found, the condition can never hold and the wait merely runs out.
    driver.StepUntil([&] { return shown != nullptr && !shown->IsTransition(); }, frames);
    // The results of both waits are ignored, so everything is tested again here: a popup never
    // found, one still in its transition and one whose node has gone inactive all come back as
    // null, and callers need to test just for that.
    return shown != nullptr && !shown->IsTransition() && shown->Owner().ActiveInHierarchy() ? shown : nullptr;
}
// Taps the HUD button of that name and waits for the popup of the view type.
template <class View> View* OpenFromHud(TapDriver& driver, std::string_view button)
{
    // ADD_FAILURE marks the test failed but does not leave the function, so null is returned as
    // well. A caller must check it and stop, or it would go on with no popup.
    if (!driver.TapControl(button)) {
        ADD_FAILURE() << "the HUD's " << button << " cannot be tapped:\n" << DescribeControls(driver.Canvas());
        return nullptr;
    }
    auto* view = WaitForPopup<View>(driver);
    if (view == nullptr) {
        const auto console = driver.Console();
        // Just the last 3000 characters of the console are printed, where the newest output
        // stands. A shorter console is printed whole, as the start is then 0, and the test also
        // keeps the subtraction from wrapping below zero.
        ADD_FAILURE() << "no popup after the tap on " << button << ":\n"
                      << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
    }
    return view;
}

// The HUD's buttons answer once the dice have rolled to rest, when the HUD logs the throw.
AssertionResult WaitForTheRoll(TapDriver& driver)
{
    const bool logged = driver.StepUntil(
        [&] {
            // The HUD is looked up at each check and may be null at first, which counts as not
            // logged yet.
            const auto* hud = Hud(driver);
            return hud != nullptr && hud->Parts().Node(gui::hud::HudWidget::DicesLog).ActiveInHierarchy();
        },
        WaitFrames);
    return logged ? AssertionSuccess() : AssertionFailure() << "the dice never came to rest in the HUD's log";
}

// Reads my cards from the engine's state, not from the HUD. With no state or no player the result
// is an empty hand, which looks the same as holding no cards.
Hand MyHand(TapDriver& driver)
{
    Hand hand;
    const auto state = driver.State();
    const auto* me = state ? driver.Player(*state, true) : nullptr;
    if (me != nullptr) {
        for (const auto& entry : me->Resources) {
            // Kinds with no cards are left out, so a missing key means zero, which is how MyAmount
            // reads it. The sum allows for more than one entry of the same kind.
            if (entry.Amount != 0) {
                hand[entry.ResourceId] += entry.Amount;
            }
        }
    }
    return hand;
}

bool HandHolds(TapDriver& driver, const Hand& expected)
{
    return std::all_of(expected.begin(), expected.end(),
                       [&](const auto& entry) { return MyAmount(driver, entry.first) == entry.second; });
}

// The resource of the port a corner reaches: it touches the port's water tile and the land tile the port faces.
std::optional<Guid> PortResourceAt(TapDriver& driver, const M::NodeCoordinateModel& corner)
{
    // Without a loaded map no corner can be judged, so the answer is the same as for a corner with
    // no port.
    const auto state = driver.State();
    if (!state || !state->GameMap || !state->GameMap->MapModel) {
        return std::nullopt;
    }
    const auto& config = driver.Get<BrimholtGameplay::Core::IBrimholtConfigService>()->GetConfig();
    const auto& hexes = state->GameMap->MapModel->Hexes;
    // Tells whether the corner has the given tile among its attached hexes, whatever the
    // direction.
    auto touches = [&](const Guid& id) {
        return std::any_of(corner.AttachedHexes.begin(), corner.AttachedHexes.end(),
                           [&](const auto& entry) { return entry.second == id; });
    };
    for (const auto& [direction, tileId] : corner.AttachedHexes) {
        const auto tile = std::find_if(hexes.begin(), hexes.end(), [&](const auto& hex) { return hex.Id == tileId; });
        // Touching the water tile alone is not enough, because such a tile has corners the port
        // does not serve. The corner must also touch the neighbour assigned to the port: one that
        // touches the water tile but not that neighbour is passed over.
        if (tile == hexes.end() || !tile->HasPort() || !touches(tile->AssignedNeighbor) || !config.PortsConfig) {
            continue;
        }
        const Guid resource = config.PortsConfig->GetPortById(tile->PortConfigId).ResourceId;
        // A port of any resource takes three cards, not a pair.
        for (const auto& known : {Cards::Wool(), Cards::Wood(), Cards::Ore(), Cards::Wheat(), Cards::Clay()}) {
            if (resource == known) {
                return resource;
            }
        }
    }
    return std::nullopt;
}

// The tail of most failure messages: whose turn it is, my hand and the controls on the canvas, so
// a failed tap can be understood from the log.
std::string Where(TapDriver& driver)
{
    return std::string(driver.IsMyTurn() ? "my turn" : "not my turn") + ", hand " + Describe(MyHand(driver)) +
           "; controls:\n" + DescribeControls(driver.Canvas());
}

// These ids must equal those of the game's configuration. SetMyHand looks the wanted amounts up by
// the configured ids, so a kind whose id differs there would never be given.
Guid Cards::Wool()
{
    return Guid::Parse("8d23b816-d259-4025-9f2d-560c4b5baba0");
}
Guid Cards::Wood()
{
    return Guid::Parse("fa4c7c9a-d84e-44b0-9ea6-14e515073f45");
}
Guid Cards::Ore()
{
    return Guid::Parse("5fe374d8-866d-4fa2-9995-9d1f6e8d8fbe");
}
Guid Cards::Wheat()
{
    return Guid::Parse("1796db09-6f87-45e7-84f8-fb8c52400288");
}
Guid Cards::Clay()
{
    return Guid::Parse("e53d5624-4529-4436-bd95-8a89f0a55c1b");
}
Guid Cards::Cloth()
{
    return Guid::Parse("cdfa9c85-6ad9-4f1e-8234-22646a6824eb");
}
Guid Cards::Paper()
{
    return Guid::Parse("df815ec4-479c-4305-a468-8f464f5d8db0");
}
Guid Cards::Coin()
{
    return Guid::Parse("3e00c76c-f83a-457a-8f33-5f0c2b664cdc");
}

std::string Describe(const Hand& hand)
{
    std::ostringstream text;
    text << "{";
    for (const auto& [id, amount] : hand) {
        // Four characters of the id are enough for a message, as the ids in Cards already differ
        // within them.
        text << " " << id.ToString().substr(0, 4) << ":" << amount;
    }
    text << " }";
    return text.str();
}

// Reads the whole hand again at each call, so a polled condition built on it sees the engine's
// current cards and not an older copy.
std::int32_t MyAmount(TapDriver& driver, const Guid& resource)
{
    const auto hand = MyHand(driver);
    const auto found = hand.find(resource);
    return found != hand.end() ? found->second : 0;
}

// Counts resources and commodities alike, which is the total DiscardByTaps halves.
std::int32_t MyCardCount(TapDriver& driver)
{
    std::int32_t count = 0;
    for (const auto& [id, amount] : MyHand(driver)) {
        count += amount;
    }
    return count;
}

// Makes my hand exactly the given one among the configured kinds: a kind not named is set to 0, so
// an empty hand takes all of them away. It returns once the engine shows the wanted amounts, and
// must be called in my round.
AssertionResult SetMyHand(TapDriver& driver, const Hand& hand)
{
    if (!driver.IsMyTurn()) {
        return AssertionFailure() << "the hand can be set only in my round";
    }
    const auto& config = driver.Get<BrimholtGameplay::Core::IBrimholtConfigService>()->GetConfig();
    auto controller = driver.Get<session::IGameController>();
    Hand wanted;
    for (const auto& resource : config.ResourcesConfig->Resources.value()) {
        // A random entry is no kind of card to hold, so it is neither changed nor waited for.
        if (resource.IsRandom) {
            continue;
        }
        const auto entry = hand.find(resource.Id);
        wanted[resource.Id] = entry != hand.end() ? entry->second : 0;
        // The cheat carries a change and not a total. With 4 wood held and 1 wanted it sends -3;
        // with equal amounts the change is 0 and nothing is published.
        const std::int32_t change = wanted[resource.Id] - MyAmount(driver, resource.Id);
        if (change != 0) {
            controller->PublishCheat(contract::CheatType::ModifyResource,
                                     BrimholtGameplay::Cheat::WriteCheat(
                                         BrimholtGameplay::Cheat::Models::ModifyResourceCheat{resource.Id, change}));
        }
    }
    // The cheats are published one per kind, so the wait is for all kinds together, zeros
    // included, before a caller may rely on the hand.
    if (!driver.StepUntil([&] { return HandHolds(driver, wanted); }, WaitFrames / 10)) {
        return AssertionFailure() << "the cheat did not set my hand to " << Describe(wanted) << "; it holds "
                                  << Describe(MyHand(driver));
    }
    // The HUD and the board hear of the hand in the frames after.
    driver.Frames(5);
    return AssertionSuccess();
}

AssertionResult PlayMySetUpAtAPort(TapDriver& driver, std::mt19937& pick, Guid* portResource)
{
    if (auto offered = WaitForMySetUpOffer(driver); !offered) {
        return offered;
    }
    std::vector<std::pair<M::NodeCoordinateModel, Guid>> atPorts;
    // Of the heatmap's points only active ones with a known corner count as offered. Each is kept
    // together with its port's resource, so the two cannot get out of step when one is drawn.
    for (const auto* point : driver.GameScreen()->Heatmap().Points()) {
        if (point->NodeModel() && point->NodeModel()->NodeCoordinate && point->Owner().ActiveInHierarchy()) {
            const auto& corner = *point->NodeModel()->NodeCoordinate;
            if (const auto resource = PortResourceAt(driver, corner)) {
                atPorts.emplace_back(corner, *resource);
            }
        }
    }
    // This must come before the draw below: with an empty list, size() - 1 would wrap round to a
    // huge index.
    if (atPorts.empty()) {
        return AssertionFailure() << "no offered corner reaches a port of one resource";
    }
    const auto [corner, resource] = atPorts[std::uniform_int_distribution<std::size_t>(0, atPorts.size() - 1)(pick)];
    if (!driver.TapBoardCorner(corner)) {
        return AssertionFailure() << "the port corner cannot be tapped; " << Where(driver);
    }
    if (auto placed = ConfirmPlacement(driver, contract::BuildingType::Village, &corner, nullptr); !placed) {
        return placed;
    }
    const auto state = driver.State();
    // PortResourceAt worked the resource out from the map; here the engine's own view of my player
    // has to agree before a scenario trades on it.
    if (!driver.Player(*state, true)->HasPortForResource(resource)) {
        return AssertionFailure() << "my village at the port holds no port of its resource";
    }
    *portResource = resource;
    if (auto road = PlaceSetUpRoad(driver, pick); !road) {
        return road;
    }
    // The second piece can be placed only when the set-up comes round to me again, so the offer is
    // awaited anew.
    if (auto offered = WaitForMySetUpOffer(driver); !offered) {
        return offered;
    }
    if (auto city = PlaceSetUpCorner(driver, pick, nullptr); !city) {
        return city;
    }
    return PlaceSetUpRoad(driver, pick);
}

AssertionResult TradeAtTheTable(TapDriver& driver, const std::vector<Guid>& give, const Guid& receive,
                                const Hand& expectedAfter)
{
    auto* view = WaitForPopup<gui::UITradingView>(driver);
    if (view == nullptr) {
        return AssertionFailure() << "the trading popup is not shown; " << Where(driver);
    }
    // One tap for each entry, so a pair is the same id given twice. The slot is looked up again
    // before each tap, as the tap before it may have changed the hand shown.
    for (const auto& card : give) {
        auto* slot = view->HandSlot(card);
        if (slot == nullptr || !driver.TapNode(slot->Owner())) {
            return AssertionFailure() << "my hand's card " << card.ToString() << " cannot be tapped; " << Where(driver);
        }
    }
    auto* receiveSlot = view->ReceiveSlot(receive);
    if (receiveSlot == nullptr || !driver.TapNode(receiveSlot->Owner())) {
        return AssertionFailure() << "the card to receive cannot be tapped; " << Where(driver);
    }
    if (!view->IsReady()) {
        return AssertionFailure() << "the table is not ready after " << give.size() << " cards and the receive card";
    }
    // A pair is completed by the port's card, which the table lays itself.
    const auto& third = view->GiveSlot(2);
    // Slots count from 0, so slot 2 is the third place. After three cards of mine it holds one of
    // them, which is why this is checked for a pair alone.
    if (give.size() == 2 && (third.IsEmpty() || third.CardModel().Id != view->Catalogue().Port.Id)) {
        return AssertionFailure() << "the table did not lay the port's card beside the pair";
    }
    auto& button = view->Parts().Node(gui::TradingPopupWidget::TradeButton);
    if (!driver.TapNode(button)) {
        return AssertionFailure() << "the trade button cannot be tapped; " << Where(driver);
    }
    // The trade counts as done when the engine's hand matches, not when the button was tapped.
    if (!driver.StepUntil([&] { return HandHolds(driver, expectedAfter); }, WaitFrames / 2)) {
        return AssertionFailure() << "after the trade my hand is " << Describe(MyHand(driver)) << ", not "
                                  << Describe(expectedAfter) << "; " << driver.Console();
    }
    return AssertionSuccess();
}

// Taps the first offer and adds its cards to given, which the caller should pass in empty. Success
// means only that the popup has gone; whether the cards really changed hands is for the caller to
// check.
AssertionResult TakeFirstAutoTradeOffer(TapDriver& driver, Hand* given)
{
    auto* view = WaitForPopup<gui::UIAutoTradePopupView>(driver);
    if (view == nullptr) {
        return AssertionFailure() << "the automatic-trade popup is not shown; " << Where(driver);
    }
    if (view->Options().empty()) {
        return AssertionFailure() << "the automatic-trade popup offers nothing";
    }
    const auto* option = view->Options().front();
    // The offer's cards are noted before the tap, because the popup and its options go away once
    // the offer is taken.
    for (const auto& entry : option->TradedResources()) {
        (*given)[entry.ResourceId] += entry.Amount;
    }

    auto* button = option->button.Get();
    if (button == nullptr || !driver.TapNode(*button)) {
        return AssertionFailure() << "the offer cannot be tapped; " << Where(driver);
    }
    if (!driver.StepUntil([&] { return driver.FindShown<gui::UIAutoTradePopupView>() == nullptr; }, WaitFrames / 2)) {
        return AssertionFailure() << "the automatic-trade popup stays after its offer was tapped";
    }
    return AssertionSuccess();
}

AssertionResult ThrowUntilMySeven(TapDriver& driver, int turns, const Hand& handBeforeEachThrow)
{
    for (int turn = 0; turn < turns; ++turn) {
        if (auto ready = WaitForMyMoveTurn(driver); !ready) {
            return ready;
        }
        // Set anew each turn, since the hand was emptied at the end of the turn before and the
        // seven must find me with these cards.
        if (auto set = SetMyHand(driver, handBeforeEachThrow); !set) {
            return set;
        }
        if (!driver.TapControl("Dice")) {
            return AssertionFailure() << "the dice cannot be tapped; " << Where(driver);
        }
        // The engine has the throw as soon as the tap is done, while the dice are still rolling on
        // the screen. The result is therefore checked here and the waits for the picture follow.
        const auto state = driver.State();
        if (!state->DiceThrownThisTurn || state->ThrownDices.empty()) {
            return AssertionFailure() << "the tap on the dice threw nothing";
        }
        if (auto rolled = WaitForTheRoll(driver); !rolled) {
            return rolled;
        }
        const auto& dice = state->ThrownDices.back();
        // On a seven the function returns before the wait for the dice to rest, and without
        // emptying my hand or ending the turn, so that the discard is left to the caller.
        if (dice.Value1 + dice.Value2 == 7) {
            return AssertionSuccess() << "a seven in my turn " << turn + 1;
        }
        if (!driver.StepUntil([&] { return DiceRested(driver); }, WaitFrames)) {
            return AssertionFailure() << "the dice never came to rest; " << Where(driver);
        }
        // Nothing to discard on the computer's seven.
        if (auto emptied = SetMyHand(driver, {}); !emptied) {
            return emptied;
        }
        // The computer's whole turn may pass within the frames of the tap, so my next turn may already be up.
        if (!driver.TapControl("EndTurn") ||
            !driver.StepUntil([&] { return !driver.IsMyTurn() || !driver.State()->DiceThrownThisTurn; }, WaitFrames)) {
            return AssertionFailure() << "end turn did not end my turn; " << Where(driver);
        }
    }
    return AssertionFailure() << "no seven in " << turns << " throws of mine";
}

// Fills the discard pile card by card, confirms it and checks the hand left over. It expects a
// seven of mine just thrown, with enough cards in hand for the popup to come up.
AssertionResult DiscardByTaps(TapDriver& driver)
{
    auto* view = WaitForPopup<gui::UICardDiscardsPopupView>(driver);
    if (view == nullptr) {
        return AssertionFailure() << "the discard popup is not shown after my seven; " << Where(driver);
    }
    const Hand before = MyHand(driver);
    // Half is rounded down by the integer division: 10 cards ask for 5, and 11 would ask for 5
    // too.
    const std::int32_t toDiscard = view->CardToDiscard();
    if (toDiscard != MyCardCount(driver) / 2) {
        return AssertionFailure() << "the popup asks for " << toDiscard << " of my " << MyCardCount(driver) << " cards";
    }
    // Cards from each kind in turn, so the pile holds several kinds.
    Hand discarded;
    std::int32_t tapped = 0;
    // Each pass takes at most one card of each kind. With 3 wood, 3 clay, 2 wool, 1 ore and 1
    // paper, five cards are due and the first pass already takes one of each.
    while (tapped < toDiscard) {
        // Remembers the count at the start of the pass. If a pass adds nothing, all kinds are used
        // up, and without the check after it the loop would never end.
        const std::int32_t round = tapped;
        for (const auto& [id, amount] : before) {
            // Skips the kinds already given up in full. Reading discarded here may add an entry of
            // 0, which does no harm when the pile is subtracted below.
            if (tapped == toDiscard || discarded[id] == amount) {
                continue;
            }
            auto* slot = view->HandSlot(id);
            if (slot == nullptr || !driver.TapNode(slot->Owner())) {
                return AssertionFailure() << "my hand's card cannot be tapped in the discard popup; " << Where(driver);
            }
            ++discarded[id];
            ++tapped;
            // Checked after each tap, so a tap that missed or counted twice is reported at once
            // and not as a wrong hand at the end.
            if (view->CurrentDiscardedCardsCount() != tapped) {
                return AssertionFailure()
                       << "the pile counts " << view->CurrentDiscardedCardsCount() << " after " << tapped << " taps";
            }
        }
        if (tapped == round) {
            return AssertionFailure() << "my hand has too few cards to discard";
        }
    }
    if (!view->IsDiscardPossible()) {
        return AssertionFailure() << "the discard is not possible with the pile full";
    }
    if (!driver.TapNode(view->Parts().Node(gui::CardDiscardsPopupWidget::DiscardButton))) {
        return AssertionFailure() << "the discard button cannot be tapped; " << Where(driver);
    }
    Hand after = before;
    for (const auto& [id, amount] : discarded) {
        after[id] -= amount;
    }
    if (!driver.StepUntil([&] { return HandHolds(driver, after); }, WaitFrames / 2)) {
        return AssertionFailure() << "after the discard my hand is " << Describe(MyHand(driver)) << ", not "
                                  << Describe(after);
    }
    if (!driver.StepUntil([&] { return driver.FindShown<gui::UICardDiscardsPopupView>() == nullptr; }, WaitFrames)) {
        return AssertionFailure() << "the discard popup stays after the discard";
    }
    return AssertionSuccess();
}

// --- the scenarios, each from my first move turn on

std::vector<Guid> ResourcesBut(const Guid& excluded)
{
    std::vector<Guid> others;
    // Leaves out one of the five resources and keeps the others in this order, so a port's
    // resource always leaves four. Commodities are not among them.
    for (const auto& id : {Cards::Wool(), Cards::Wood(), Cards::Ore(), Cards::Wheat(), Cards::Clay()}) {
        if (id != excluded) {
            others.push_back(id);
        }
    }
    return others;
}

// Adds one hand to another, or takes it away with a sign of -1. The first hand is a copy, so the
// caller's own is not changed, and a kind it lacks starts from 0 and can go below it.
Hand Plus(Hand hand, const Hand& more, int sign = 1)
{
    for (const auto& [id, amount] : more) {
        hand[id] += sign * amount;
    }
    return hand;
}

// Short of one ore for a city, with plenty of the other resources to trade.
const Hand& CityShortOfOre()
{
    // Against CityCost the wheat is enough and the ore is 2 of 3, so the city lacks exactly one
    // card.
    static const Hand hand{
        {Cards::Wheat(), 2}, {Cards::Ore(), 2}, {Cards::Wood(), 4}, {Cards::Clay(), 4}, {Cards::Wool(), 4}};
    return hand;
}

// What the hand still needs to pay the cost. Kinds it covers are left out rather than listed with
// 0 or less: 2 wheat and 2 ore against 2 wheat and 3 ore give just 1 ore.
Hand Lacking(const Hand& hand, const Hand& cost)
{
    Hand lacking;
    for (const auto& [id, amount] : cost) {
        const auto held = hand.find(id);
        const std::int32_t lack = amount - (held != hand.end() ? held->second : 0);
        if (lack > 0) {
            lacking[id] = lack;
        }
    }
    return lacking;
}

// The expected hands are reckoned with this price, so it must match what the engine charges, or
// the checks after a city fail.
const Hand& CityCost()
{
    static const Hand cost{{Cards::Wheat(), 2}, {Cards::Ore(), 3}};
    return cost;
}

AssertionResult BankTradesOfThreeAndOfAPortPair(TapDriver& driver, std::mt19937&, const Guid& port)
{
    const auto others = ResourcesBut(port);
    if (auto set = SetMyHand(driver, {{others[0], 1}, {others[1], 1}, {others[2], 1}, {port, 2}}); !set) {
        return set;
    }
    // The returned view is used just to see that the popup opened; TradeAtTheTable finds it again
    // by itself.
    if (OpenFromHud<gui::UITradingView>(driver, "Trade") == nullptr) {
        return AssertionFailure() << "the HUD's trade button opened no trading popup";
    }
    // The cards given are listed with 0, because HandHolds would not look at them otherwise, and
    // the port's pair is checked to be still there.
    if (auto three = TradeAtTheTable(driver, {others[0], others[1], others[2]}, others[3],
                                     {{others[0], 0}, {others[1], 0}, {others[2], 0}, {others[3], 1}, {port, 2}});
        !three) {
        // The added words go into the failure message and tell which of the two trades went wrong.
        return three << " (three cards for one)";
    }
    // Two cards of the port's resource: the table lays the port's card itself.
    if (auto pair = TradeAtTheTable(driver, {port, port}, others[3], {{port, 0}, {others[3], 2}}); !pair) {
        return pair << " (a pair at my port)";
    }
    return AssertionSuccess();
}

AssertionResult CityThroughTheBuildPopupsTrade(TapDriver& driver, std::mt19937& pick, const Guid&)
{
    if (auto set = SetMyHand(driver, CityShortOfOre()); !set) {
        return set;
    }
    auto* popup = OpenFromHud<gui::build_popup::UIBuildPopupView>(driver, "Build");
    if (popup == nullptr) {
        return AssertionFailure() << "the HUD's build button opened no build popup";
    }
    auto* city = popup->Button(BuildingType::City);
    // The row may have no button and the button no trade part, so both are checked before the tap.
    auto* trade = city != nullptr ? city->tradeButton.Get() : nullptr;
    if (trade == nullptr || !trade->ActiveInHierarchy() || !driver.TapNode(*trade)) {
        return AssertionFailure() << "the city's trade button cannot be tapped; " << Where(driver);
    }
    // The trade brings what the city lacks.
    const Hand received = Lacking(MyHand(driver), CityCost());
    Hand given;
    if (auto taken = TakeFirstAutoTradeOffer(driver, &given); !taken) {
        return taken;
    }
    // The start hand less the cards offered, plus the one missing ore. Were the offer 4 wood, it
    // would be 2 wheat, 3 ore, no wood, 4 clay and 4 wool.
    const Hand traded = Plus(Plus(CityShortOfOre(), given, -1), received);
    if (!driver.StepUntil([&] { return HandHolds(driver, traded); }, WaitFrames / 2)) {
        return AssertionFailure() << "after the automatic trade my hand is " << Describe(MyHand(driver)) << ", not "
                                  << Describe(traded);
    }
    // The city, chosen with its trade, is chosen again once it is paid for: its places are asked for, and the
    // build popup closes for them.
    if (!driver.StepUntil([&] { return !BuildPopupShown(driver); }, WaitFrames / 2)) {
        return AssertionFailure() << "the build popup stayed open after the trade paid for the city; " << Where(driver);
    }
    if (auto only = ShowsOnlyPlacesOf(driver, BuildingType::City); !only) {
        return only;
    }
    if (auto placed = PlaceOnAPreview(driver, pick, BuildingType::City); !placed) {
        return placed;
    }
    // The city then takes all the wheat and ore, so both end at 0 and only what is left of the
    // other three remains.
    const Hand paid = Plus(traded, CityCost(), -1);
    if (!driver.StepUntil([&] { return HandHolds(driver, paid); }, WaitFrames / 2)) {
        return AssertionFailure() << "after the city my hand is " << Describe(MyHand(driver)) << ", not "
                                  << Describe(paid);
    }
    return AssertionSuccess();
}

AssertionResult CityThroughATradeAfterItsBubble(TapDriver& driver, std::mt19937& pick, const Guid&)
{
    // The board offers its pieces when the dice have rolled: the hand is set before the throw, with no ore, so that
    // no production of the throw pays the city without a trade.
    if (auto ready = WaitForMyMoveTurn(driver); !ready) {
        return ready;
    }
    if (auto set = SetMyHand(driver, {{Cards::Wheat(), 2}, {Cards::Wood(), 6}, {Cards::Clay(), 6}, {Cards::Wool(), 6}});
        !set) {
        return set;
    }
    if (auto thrown = ThrowDiceByTap(driver); !thrown) {
        return thrown;
    }
    if (auto rolled = WaitForTheRoll(driver); !rolled) {
        return rolled;
    }
    // Taken after the throw, so that whatever it produced is part of the reckoning at the end.
    const Hand start = MyHand(driver);
    // With three ore the city could be paid straight from the hand, and the automatic trade this
    // scenario is about would not be needed.
    if (MyAmount(driver, Cards::Ore()) >= 3) {
        return AssertionFailure() << "the throw paid the city's ore; another seed is needed";
    }
    // The board offers my village's upgrade, which the automatic trade can pay.
    std::vector<M::NodeCoordinateModel> offered;
    const bool shown = driver.StepUntil(
        [&] {
            // The list is built afresh at each check, so a preview that has since gone is not
            // kept. A corner counts only if its preview is an active city and its place on the
            // screen can be tapped.
            offered.clear();
            for (const auto* view : driver.GameScreen()->Board().PreviewBuildingViews()) {
                if (view->Owner().ActiveInHierarchy() && view->Coordinates() && view->BuildingModel() &&
                    view->BuildingModel()->BuildingType == BuildingType::City &&
                    driver.ReachesBoard(driver.CornerOnScreen(*view->Coordinates()))) {
                    offered.push_back(*view->Coordinates());
                }
            }
            return !offered.empty();
        },
        WaitFrames / 2);
    if (!shown) {
        return AssertionFailure() << "the board offers no city with a hand the trade can complete; " << Where(driver);
    }
    const auto corner = offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(pick)];
    if (!driver.TapBoardCorner(corner) || !driver.StepUntil([&] { return BubbleShown(driver); }, WaitFrames / 10)) {
        return AssertionFailure() << "the city preview opened no bubble; " << Where(driver);
    }
    driver.Frames(20);
    auto* confirm = driver.GameScreen()->ConfirmBubble().Owner().Find("Confirm");
    if (confirm == nullptr || !driver.TapNode(*confirm)) {
        return AssertionFailure() << "the bubble's confirm cannot be tapped; " << Where(driver);
    }
    // Counted after the confirmation but before the trade: the number must stay the same while the
    // popup is up and rise by one once the offer is taken.
    const int cities = MyPieces(driver, BuildingType::City);
    auto* autoTrade = WaitForPopup<gui::UIAutoTradePopupView>(driver);
    if (autoTrade == nullptr) {
        return AssertionFailure() << "the confirmed city opened no automatic trade; " << Where(driver);
    }
    if (MyPieces(driver, BuildingType::City) != cities) {
        return AssertionFailure() << "the city was placed before its trade";
    }
    // The trade brings what the city lacks.
    const Hand received = Lacking(MyHand(driver), CityCost());
    Hand given;
    if (auto taken = TakeFirstAutoTradeOffer(driver, &given); !taken) {
        return taken;
    }
    if (!driver.StepUntil([&] { return MyPieces(driver, BuildingType::City) == cities + 1; }, WaitFrames)) {
        return AssertionFailure() << "the city waiting for the trade was never placed; " << Where(driver);
    }
    // The count alone would also rise for a city built elsewhere, so the corner confirmed in the
    // bubble is checked too.
    if (!MyPieceStandsAt(driver, BuildingType::City, &corner, nullptr)) {
        return AssertionFailure() << "my city stands elsewhere than confirmed";
    }
    // The trade and the payment are checked as one sum, since the city is placed straight after
    // the trade. From 2 wheat and no ore, 3 ore come in and the price takes everything, leaving
    // both at 0.
    const Hand paid = Plus(Plus(Plus(start, given, -1), received), CityCost(), -1);
    if (!driver.StepUntil([&] { return HandHolds(driver, paid); }, WaitFrames / 2)) {
        return AssertionFailure() << "after the trade and the city my hand is " << Describe(MyHand(driver)) << ", not "
                                  << Describe(paid);
    }
    return AssertionSuccess();
}

AssertionResult DiscardAfterMySeven(TapDriver& driver, std::mt19937&, const Guid&)
{
    // Ten cards of five kinds, one of them a commodity, so the popup must ask for 5 and the pile
    // takes one of each.
    const Hand ten{{Cards::Wood(), 3}, {Cards::Clay(), 3}, {Cards::Wool(), 2}, {Cards::Ore(), 1}, {Cards::Paper(), 1}};
    if (auto seven = ThrowUntilMySeven(driver, 8, ten); !seven) {
        return seven;
    }
    return DiscardByTaps(driver);
}

AssertionResult CultureUpgrade(TapDriver& driver, std::mt19937&, const Guid&)
{
    // Three of each commodity, so that a price taken from the wrong kind or in the wrong amount
    // shows in the hand.
    if (auto set = SetMyHand(driver, {{Cards::Paper(), 3}, {Cards::Cloth(), 3}, {Cards::Coin(), 3}}); !set) {
        return set;
    }
    auto* popup = OpenFromHud<gui::UICulturePopupView>(driver, "Culture");
    if (popup == nullptr) {
        return AssertionFailure() << "the HUD's culture button opened no culture popup";
    }
    const auto& science = popup->PanelOf(contract::BrimholtCultureType::Science);
    if (science.upgrade == nullptr || !driver.TapNode(science.upgrade->Owner())) {
        return AssertionFailure() << "the science upgrade cannot be tapped; " << Where(driver);
    }
    // Reads the state again at each call; a level fetched once would never be seen to change in
    // the wait below.
    auto level = [&] {
        const auto state = driver.State();
        return driver.Player(*state, true)->GetCultureLevel(contract::BrimholtCultureType::Science);
    };
    if (!driver.StepUntil([&] { return level() == 1; }, WaitFrames / 2)) {
        return AssertionFailure() << "science stays at level " << level() << " after the upgrade; " << driver.Console();
    }
    // The first level takes one paper; the other commodities stay.
    if (!HandHolds(driver, {{Cards::Paper(), 2}, {Cards::Cloth(), 3}, {Cards::Coin(), 3}})) {
        return AssertionFailure() << "the upgrade took " << Describe(MyHand(driver));
    }
    return AssertionSuccess();
}

AssertionResult MilitaryUpgrade(TapDriver& driver, std::mt19937&, const Guid&)
{
    // One wool and one ore are the price, and the wood is a spare that must stay.
    if (auto set = SetMyHand(driver, {{Cards::Wool(), 1}, {Cards::Ore(), 1}, {Cards::Wood(), 1}}); !set) {
        return set;
    }
    auto* popup = OpenFromHud<gui::UIMilitaryPopupView>(driver, "Military");
    if (popup == nullptr) {
        return AssertionFailure() << "the HUD's military button opened no military popup";
    }
    if (!driver.TapNode(popup->Parts().Node(gui::MilitaryPopupWidget::Upgrade))) {
        return AssertionFailure() << "the military upgrade cannot be tapped; " << Where(driver);
    }
    auto power = [&] {
        const auto state = driver.State();
        return driver.Player(*state, true)->MilitaryPower;
    };
    if (!driver.StepUntil([&] { return power() == 1; }, WaitFrames / 2)) {
        return AssertionFailure() << "my military power stays " << power() << " after the upgrade; " << Where(driver);
    }
    // Checked once, without a wait, so the price must already be gone when the power has risen.
    // The zeros make sure that both cards were taken.
    if (!HandHolds(driver, {{Cards::Wool(), 0}, {Cards::Ore(), 0}, {Cards::Wood(), 1}})) {
        return AssertionFailure() << "the upgrade took " << Describe(MyHand(driver));
    }
    return AssertionSuccess();
}

struct Scenario
{
    // Also becomes the last part of the test's name, so it must be unique in the list and hold
    // nothing but letters, digits and underscores.
    const char* name;
    std::uint32_t seed;
    // My first village stands at a port of one resource.
    bool atPort;
    // Throws the dice itself; the others start after my first throw.
    bool ownThrows;
    // The last argument is the resource of my port. It is a default Guid when atPort is false, so
    // only a scenario with atPort set may use it.
    std::function<AssertionResult(TapDriver&, std::mt19937&, const Guid&)> play;
};

// Names the case in test listings.
void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.name;
}

// Needs no state of its own: each case builds its own driver in the test body, so no game is
// shared between scenarios.
class EconomyPopupsByTaps : public ::testing::TestWithParam<Scenario>
{
};

// Brings a new local game to the point where the scenario starts, then plays it. The steps before
// the scenario are asserted, so a failure there ends the case at once instead of showing up later
// as a misleading fault of the scenario.
TEST_P(EconomyPopupsByTaps, IsPlayedByTapsAndChangesTheEnginesState)
{
    const auto& scenario = GetParam();
    TapDriver driver({.Seed = scenario.seed});
    ASSERT_TRUE(driver.SignInAsGuest());
    ASSERT_TRUE(driver.StartLocalGame());
    std::mt19937 pick(scenario.seed);
    Guid port;
    if (scenario.atPort) {
        ASSERT_TRUE(PlayMySetUpAtAPort(driver, pick, &port));
    } else {
        ASSERT_TRUE(PlayMySetUp(driver, pick));
    }
    // The HUD's buttons answer only after a throw, so the scenarios that open a popup from it get
    // one here. Those with ownThrows must have their hand set before the dice are thrown and do
    // both themselves.
    if (!scenario.ownThrows) {
        ASSERT_TRUE(WaitForMyMoveTurn(driver));
        ASSERT_TRUE(ThrowDiceByTap(driver));
        ASSERT_TRUE(WaitForTheRoll(driver));
    }
    EXPECT_TRUE(scenario.play(driver, pick, port));
}

// The seeds are those on which my first throw is no seven (a seven first asks for the raid), and on which a seven of
// mine comes within a few turns for the discard.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, EconomyPopupsByTaps,
    ::testing::Values(Scenario{"BankTrades", 1, true, false, BankTradesOfThreeAndOfAPortPair},
                      Scenario{"CityFromTheBuildPopupsTrade", 1, false, false, CityThroughTheBuildPopupsTrade},
                      Scenario{"CityAfterItsBubble", 1, false, true, CityThroughATradeAfterItsBubble},
                      Scenario{"DiscardAfterMySeven", 1, false, true, DiscardAfterMySeven},
                      Scenario{"CultureUpgrade", 1, false, false, CultureUpgrade},
                      Scenario{"MilitaryUpgrade", 1, false, false, MilitaryUpgrade}),
    [](const ::testing::TestParamInfo<Scenario>& entry) { return std::string(entry.param.name); });

} // namespace
} // namespace client::testing
