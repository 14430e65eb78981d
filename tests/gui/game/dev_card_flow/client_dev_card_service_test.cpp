/*
 * Plays dev cards against the client's card service in a small game of me and two others, with
 * fakes for the views, the board and the game controller. A test deals and picks a card, answers
 * the popup or board choice that the service opened, and looks at the operation sent. The effect
 * comes in a second step: the fake controller does not answer a use by itself, so a test publishes
 * the game's report, and the service then takes the card from the hand and runs the reaction. Bus
 * commands land in one shared log, which the checks count or clear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/game/dev_card_flow/client_dev_card_service.hpp"
#include "gui/game/dev_card_flow/dev_card_service_installer.hpp"
#include "gui/keys/dev_card_popup_keys.hpp"
#include "session/client/dev_card_payloads.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/app/views/fake_view_service.hpp"
#include "tests/gui/game/dev_card_flow/dev_card_fakes.hpp"
#include "tests/gui/support/gui_fakes.hpp"
#include "tests/session/client/client_game_fixture.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace session::testing {
namespace {

using contract::DevCardActionType;
using T = DevCardActionType;
using contract::BuildingType;

// Tiles 50-59, cards 60-99.
const C::Guid kTileA = Id(50), kTileB = Id(51), kTileC = Id(52), kImmuneTile = Id(53);

// Builds a piece that lies at the meeting point of up to three tiles. Its id is 100 + id, above
// the range used for tiles and cards.
std::shared_ptr<M::BuildingModel> Piece(BuildingType type, const C::Guid& owner, std::vector<C::Guid> tiles, int id)
{
    auto piece = std::make_shared<M::BuildingModel>();
    piece->Id = Id(100 + id);
    piece->BuildingType = type;
    piece->OwnerId = owner;
    // Each piece gets a coordinate object of its own, so two pieces on the same tiles are equal by
    // value and not by pointer.
    piece->NodeCoordinate = std::make_shared<M::NodeCoordinateModel>();
    const C::NodeDirectionType directions[] = {C::NodeDirectionType::Top, C::NodeDirectionType::BottomLeft,
                                               C::NodeDirectionType::BottomRight};
    // The tiles take the directions in order: {kTileA, kTileB} puts A at Top and B at BottomLeft.
    // A fourth tile would be ignored, as there are three directions.
    for (std::size_t i = 0; i < tiles.size() && i < 3; ++i) {
        piece->NodeCoordinate->AttachedHexes.insert(directions[i], tiles[i]);
    }
    return piece;
}

// The state is public so that a test can set up players, map and lobby directly. Set what a flow
// looks at before calling Play, because the service reads the game at that moment.
class DevCardWorld
{
  public:
    // Declared first, so it is in place before the other members are built and is destroyed after
    // them.
    WarningLog log;
    std::shared_ptr<app::CommandsProvider> bus = std::make_shared<app::CommandsProvider>();
    std::shared_ptr<FakeGameCache> game = std::make_shared<FakeGameCache>();
    std::shared_ptr<bh_test::FakeViewService> views = std::make_shared<bh_test::FakeViewService>();
    std::shared_ptr<FakeGameScreen> screen = std::make_shared<FakeGameScreen>();
    std::shared_ptr<bh_test::FakeGameController> controller = std::make_shared<bh_test::FakeGameController>();
    std::shared_ptr<FakeMap> map = std::make_shared<FakeMap>();
    std::shared_ptr<FakeLobby> lobby = std::make_shared<FakeLobby>();
    std::shared_ptr<BrimholtConfigService> holder = std::make_shared<BrimholtConfigService>();
    std::shared_ptr<GameMetaDataService> meta;
    std::shared_ptr<BrimholtGameplay::Core::BrimholtJsonSerializer> json =
        std::make_shared<BrimholtGameplay::Core::BrimholtJsonSerializer>();
    std::unique_ptr<ClientDevCardService> service;
    // The slots below feed this one log. A command type without a slot does not show up in it, so
    // a new type needs both a slot and an entry in the constructor's list.
    RecordLog published;
    RecordSlot<app::MyDevCardsUpdatedUICmd> s1{published};
    RecordSlot<app::GameHudBlockedUICmd> s2{published};
    RecordSlot<app::GameHudUnblockedUICmd> s3{published};
    RecordSlot<app::UnavailableBuildingsCmd> s4{published};
    RecordSlot<app::PlaceMerchantUICmd> s5{published};
    RecordSlot<app::PlaceSiegeUICmd> s6{published};
    RecordSlot<PlayerRemoveRaidCmd> s7{published};
    RecordSlot<app::PlaceImmunityUICmd> s8{published};
    RecordSlot<app::HexDiceNumberUpdatedUICmd> s9{published};
    RecordSlot<RazeCityCmd> s10{published};
    RecordSlot<app::DevCardCanceledUICmd> s11{published};
    // Declared after the slots and so destroyed before them, which ends the subscriptions while
    // their receivers still exist.
    std::vector<platform::events::Subscription> recording;
    PlayerPtr me, bot1, bot2;
    // Each card takes the next id, starting at the first one reserved for cards.
    int nextCard = 60;

    DevCardWorld()
    {
        // Uses the bundled meta data, so the card kinds, resources and rows in the tests are the
        // real ones.
        meta = std::make_shared<GameMetaDataService>(
            holder, std::make_shared<app::config::MetaDataScriptable>(
                        app::config::LoadMetaData(platform::assets::TextAssetStore(bh_test::AssetsDir()))));
        // Must come before the first card is made, because a card takes its configuration id from
        // here.
        meta->Initialize();
        views->Register<app::views::IUIGameScreenMediator>(screen);
        // The slots have different types and are put through one loop by their common base.
        for (auto* slot :
             std::initializer_list<app::ReceiverBase*>{&s1, &s2, &s3, &s4, &s5, &s6, &s7, &s8, &s9, &s10, &s11}) {
            recording.push_back(bus->AddReceiver(*slot));
        }
        me = Join(kMe);
        bot1 = Join(kBot1);
        bot2 = Join(kBot2);
        // The cache now knows which of the three joined players is me.
        game->myId = kMe;
        bot1->ColorId = kColorA;
        bot2->ColorId = kColorC;
        // Created once its collaborators and the players exist; it starts to work with Initialize.
        service = std::make_unique<ClientDevCardService>(
            ClientDevCardServiceDependencies{game, views, meta, controller, map, bus, json, lobby});
        service->Initialize();
    }

    PlayerPtr Join(const C::Guid& id)
    {
        auto player = std::make_shared<M::GamePlayerModel>();
        player->PlayerId = id;
        // The list shares the model with the caller, so what a test later sets on me or on a bot
        // is what the service sees.
        game->players.push_back(player);
        return player;
    }

    M::DevCardModel Card(T kind)
    {
        M::DevCardModel card;
        card.Id = Id(nextCard++);
        // The service tells the kind of a card by this id and not by the card's own one. The
        // lookup is dereferenced, so the kind must exist in the meta data.
        card.ConfigId = meta->GetDevCardByActionType(kind)->Id;
        return card;
    }
    // The card, dealt into my hand and picked there.
    M::DevCardModel Play(T kind)
    {
        auto card = Card(kind);
        // Dealt before it is picked, since a report about a card that is not in my hand runs no
        // reaction.
        me->DevCards.push_back(card);
        service->UseDevCard(card);
        return card;
    }
    // The game's report that the card took effect.
    void Report(const M::DevCardModel& card, const std::string& payload, const C::Guid& player = kMe)
    {
        // This is the only step that takes the card from the hand; Play alone leaves it there.
        bus->PublishCommand(app::DevCardUsedCmd(player, card.Id, payload));
    }

    // Collects copies in sending order and skips operations of other types. The list is made anew
    // at each call, so a list stored earlier does not grow.
    std::vector<contract::UseDevCardOperation> Sent() const
    {
        std::vector<contract::UseDevCardOperation> uses;
        for (const auto& op : controller->sent) {
            if (const auto* use = std::get_if<contract::UseDevCardOperation>(&op)) {
                uses.push_back(*use);
            }
        }
        return uses;
    }
    // The pointers lead into the recorded showings, so they may go stale when another view is
    // shown. A record here does not mean that the view is open now; IsShown tells that.
    template <class Key> std::vector<const typename Key::PayloadType*> Shown() const
    {
        std::vector<const typename Key::PayloadType*> models;
        for (const auto& s : views->Showings()) {
            if (s.view == typeid(Key)) {
                models.push_back(s.payload.template Get<typename Key::PayloadType>());
            }
        }
        return models;
    }
    // A copy: a callback of the model may show another view.
    template <class Key> typename Key::PayloadType LastShown() const
    {
        const auto models = Shown<Key>();
        if (models.empty()) {
            // Fails the test with a clear exception where back() on an empty list would be
            // undefined.
            throw std::logic_error("not shown");
        }
        return *models.back();
    }
    template <class Key> bool IsShown() const { return views->IsViewShown<Key>(); }
    std::string Json(const C::Guid& id) const { return WriteDevCardPayload(*json, id); }
    // Counts my lasting card effects; a finished or cancelled one is gone from this list.
    std::size_t Modifiers() const { return me->DevCardModifiers.size(); }
    void Give(const PlayerPtr& player, app::config::ResourceType type, int amount)
    {
        // Adds an entry without merging, so call it once for each type and player.
        player->Resources.push_back({meta->GetResourceByType(type)->Id, amount});
    }
};

// ---- the kinds' table

struct KindRow
{
    T kind;
    bool flow;     // picking it in a bare game sends nothing at once
    bool reaction; // its report, with a tile id as payload, changes something beyond the hand
};

// Walks through the card kinds and checks two things for each: whether picking it sends at once,
// and whether its report does more than take the card away.
TEST(ClientDevCardServiceTest, EachKindHasItsFlowAndReaction)
{
    const KindRow rows[] = {
        {T::CommercialHarbor, true, false},
        {T::MasterMerchant, true, false},
        {T::Merchant, true, true},
        {T::MerchantFleet, true, true},
        {T::ResourceMonopoly, true, false}, // its reaction does nothing
        {T::CommodityMonopoly, true, false},
        {T::Alchemist, true, false},
        {T::Crane, true, true},
        {T::Inventor, true, true},
        {T::Irrigation, false, false},
        {T::Medicine, true, true},
        {T::Mining, false, false},
        {T::Printer, false, false},
        {T::Road, false, true},
        {T::Military, false, false},
        {T::Siege, true, true},
        {T::Bishop, true, true},
        {T::Constitution, false, false},
        {T::Deserter, true, false},
        {T::Vandal, true, false},
        {T::Diplomat, true, true},
        {T::Raze, true, true},
        {T::Spy, true, false},
        {T::Wedding, false, false},
        {T::Excavation, false, false},
        {T::Forestry, false, false},
        {T::Plenty, true, false},
        {T::Famine, false, false},
        {T::BorderCollie, false, false},
        {T::Traitor, false, false},
    };
    // Guards the table itself, so a row lost in an edit is noticed.
    ASSERT_EQ(std::size(rows), 30u);
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        // A new world for each row, or modifiers and popups of one kind would count for the next.
        DevCardWorld w;
        // My raid lies on tile A while the report below names tile B, so the cards that deal with
        // raids have something to work on.
        w.me->Raid = M::RaidModel{kTileA, kMe, kBot1, {}};
        const auto card = w.Play(row.kind);
        const auto sent = w.Sent();
        // A kind with a flow waits for an answer, or finds nobody to choose in this bare game; in
        // both cases nothing is sent yet.
        EXPECT_EQ(sent.empty(), row.flow);
        if (!row.flow) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].DevCardId, card.Id);
            // Without a flow there is nothing to choose, so the payload stays empty.
            EXPECT_EQ(sent[0].PayloadJson, "");
        }
        const auto showingsBefore = w.views->Showings().size();
        // Clears what the pick itself published, and the count of showings above does the same for
        // views, so that what follows comes from the report alone.
        w.published.received.clear();
        w.Report(card, w.Json(kTileB));
        EXPECT_TRUE(w.me->DevCards.empty());
        // The hand update is published for each kind, so a reaction needs more than one command. A
        // warning counts as well: a reaction that cannot use a bare tile id as its payload still
        // shows that it ran.
        const bool changed = w.published.received.size() > 1 || w.Modifiers() > 0 || !w.log.warnings.empty() ||
                             w.views->Showings().size() > showingsBefore;
        EXPECT_EQ(changed, row.reaction);
        EXPECT_EQ(w.published.Count<app::MyDevCardsUpdatedUICmd>(), 1u);
    }
}

// ---- use reports and the lasting effects

TEST(ClientDevCardServiceTest, RoadBlocksTheHudForTheSecondFreeRoadAndEndsWithIt)
{
    DevCardWorld w;
    const auto card = w.Play(T::Road);
    // The road card has no choice to report back, so an empty payload is enough to start its
    // effect.
    w.Report(card, "");
    EXPECT_EQ(w.screen->banners, std::vector<std::string>{"show 14"});
    ASSERT_EQ(w.published.Count<app::GameHudBlockedUICmd>(), 1u);
    w.bus->PublishCommand(RoadPlacedCmd(std::make_shared<M::RoadModel>()));
    // After the first of two free roads the HUD is blocked once more for the second, and not
    // released in between.
    EXPECT_EQ(w.published.Count<app::GameHudBlockedUICmd>(), 2u);
    EXPECT_FALSE(w.published.Last<app::GameHudBlockedUICmd>().RemovePreviewsNeeded);
    EXPECT_EQ(w.published.Count<app::GameHudUnblockedUICmd>(), 0u);
    // A bridge counts as a road here, so this is the second one and ends the effect: HUD free,
    // banner hidden, modifier gone.
    w.bus->PublishCommand(BridgePlacedCmd(std::make_shared<M::RoadModel>()));
    EXPECT_EQ(w.published.Count<app::GameHudUnblockedUICmd>(), 1u);
    EXPECT_EQ(w.published.Count<app::UnavailableBuildingsCmd>(), 1u);
    EXPECT_EQ(w.screen->banners.back(), "hide 14");
    EXPECT_EQ(w.Modifiers(), 0u);
}

// Two effects listen to the same placed road. The road card waits for two of them and stays, while
// the diplomat ends with the first.
TEST(ClientDevCardServiceTest, OneRoadCountsForTheRoadCardAndEndsTheDiplomat)
{
    DevCardWorld w;
    w.Report(w.Play(T::Road), "");
    w.Report(w.Play(T::Diplomat), "");
    // Starting the diplomat must not end the road card's effect, or the single road below would
    // prove nothing.
    ASSERT_EQ(w.Modifiers(), 2u);
    w.bus->PublishCommand(RoadPlacedCmd(std::make_shared<M::RoadModel>()));
    ASSERT_EQ(w.Modifiers(), 1u);
    // The survivor has moved to index 0 after the other one was removed.
    EXPECT_EQ(w.me->DevCardModifiers[0]->Type(), T::Road);
    EXPECT_EQ(w.screen->banners.back(), "hide 21");
}

TEST(ClientDevCardServiceTest, AnotherPlayersReportOnlyTakesTheCardFromHisHand)
{
    DevCardWorld w;
    const auto card = w.Card(T::Road);
    // The card lies in the other player's hand and not in mine.
    w.bot1->DevCards.push_back(card);
    w.Report(card, "", kBot1);
    EXPECT_TRUE(w.bot1->DevCards.empty());
    // Not even the update of my hand is published, since my cards did not change.
    EXPECT_TRUE(w.published.received.empty());
}

TEST(ClientDevCardServiceTest, AReportOfACardNotInMyHandRunsNoReaction)
{
    DevCardWorld w;
    // The card is made but not dealt. My hand is still announced once, yet no road effect starts.
    w.Report(w.Card(T::Road), "");
    EXPECT_EQ(w.published.Count<app::MyDevCardsUpdatedUICmd>(), 1u);
    EXPECT_EQ(w.Modifiers(), 0u);
    w.Report(w.Card(T::Road), "", kStranger);
    // The stranger is not among the players, so his report adds nothing; the one command is left
    // from the report above.
    EXPECT_EQ(w.published.received.size(), 1u);
}

TEST(ClientDevCardServiceTest, MedicinePricesTheNextCityWithoutATrade)
{
    DevCardWorld w;
    // Before the card a trade for a city is allowed; the ban comes from the effect and not from
    // the building.
    EXPECT_TRUE(w.service->CanTradeForBuild(BuildingType::City));
    // The three things the card asks for: a village to raise, two Ore and one Wheat.
    w.me->Buildings.push_back(Piece(BuildingType::Village, kMe, {kTileA}, 1));
    w.Give(w.me, app::config::ResourceType::Ore, 2);
    w.Give(w.me, app::config::ResourceType::Wheat, 1);
    const auto card = w.Play(T::Medicine);
    ASSERT_EQ(w.Sent().size(), 1u);
    EXPECT_EQ(w.Sent()[0].PayloadJson, "");
    w.Report(card, "");
    // The ban covers cities only, so trading for a village goes on as before.
    EXPECT_FALSE(w.service->CanTradeForBuild(BuildingType::City));
    EXPECT_TRUE(w.service->CanTradeForBuild(BuildingType::Village));
    EXPECT_EQ(w.published.Count<app::GameHudBlockedUICmd>(), 1u);
    // A placed city uses the effect up, and with it go the trade ban, the banner and the HUD
    // block.
    w.bus->PublishCommand(BuildingPlacedCmd(Piece(BuildingType::City, kMe, {kTileA}, 2)));
    EXPECT_TRUE(w.service->CanTradeForBuild(BuildingType::City));
    EXPECT_EQ(w.screen->banners, (std::vector<std::string>{"show 11", "hide 11"}));
    EXPECT_EQ(w.published.Count<app::GameHudUnblockedUICmd>(), 1u);
}

TEST(ClientDevCardServiceTest, MedicineNeedsAVillageTwoOreAndAWheat)
{
    using R = app::config::ResourceType;
    struct Case
    {
        bool village;
        int ore, wheat;
        bool sent;
    };
    // The first three cases each leave out one need: one Ore too few, no village, no Wheat. The
    // last has them all and is the one that is sent.
    for (const Case c :
         {Case{true, 1, 1, false}, Case{false, 2, 1, false}, Case{true, 2, 0, false}, Case{true, 2, 1, true}}) {
        DevCardWorld w;
        if (c.village) {
            // A city stands before the village in the list, so the search must pass over it and go
            // on.
            w.me->Buildings.push_back(Piece(BuildingType::City, kMe, {kTileA}, 1));
            w.me->Buildings.push_back(Piece(BuildingType::Village, kMe, {kTileB}, 2));
        }
        w.Give(w.me, R::Ore, c.ore);
        w.Give(w.me, R::Wheat, c.wheat);
        w.Play(T::Medicine);
        EXPECT_EQ(w.Sent().size(), c.sent ? 1u : 0u) << c.village << c.ore << c.wheat;
    }
}

TEST(ClientDevCardServiceTest, CraneIsSentWhenAnyTrackCanRiseAtTheLoweredPrice)
{
    using Cu = contract::BrimholtCultureType;
    for (const auto& [tracks, sent] :
         std::vector<std::pair<std::vector<Cu>, bool>>{{{}, false}, {{Cu::Commerce}, true}, {{Cu::Politics}, true}}) {
        DevCardWorld w;
        // The fake cache answers with these tracks when asked which can rise; an empty list means
        // that the crane would be of no use and is not sent.
        w.game->upgradable = tracks;
        const auto card = w.Play(T::Crane);
        EXPECT_EQ(w.Sent().size(), sent ? 1u : 0u);
        if (sent) {
            w.Report(card, "");
            ASSERT_NE(w.service->GetDevCardModifier(T::Crane), nullptr);
            // The cast is valid because the modifier was looked up by the crane's own kind. The
            // reduction of 1 is what lowers the price of the next upgrade.
            EXPECT_EQ(static_cast<M::DevCardModifierCrane&>(*w.service->GetDevCardModifier(T::Crane)).CostReduction, 1);
            // The popup opens on the report and not on the pick, once the lower price applies.
            EXPECT_TRUE(w.IsShown<IUICulturePopupMediator>());
        }
    }
}

TEST(ClientDevCardServiceTest, AlchemistOpensAtMyRoundStartAndSendsTheHeldCard)
{
    DevCardWorld w;
    const auto card = w.Play(T::Alchemist);
    EXPECT_TRUE(w.Sent().empty());
    // The pick only puts the card aside: nothing is sent and no popup opens until my next round
    // begins.
    EXPECT_TRUE(w.views->Showings().empty());
    // The round of another player must not open it.
    w.bus->PublishCommand(app::PlayerRoundUICmd(contract::RoundType{}, kBot1, {}));
    EXPECT_TRUE(w.Shown<IUIDevCardAlchemistPopupMediator>().empty());
    w.bus->PublishCommand(app::PlayerRoundUICmd(contract::RoundType{}, kMe, {}));
    ASSERT_EQ(w.Shown<IUIDevCardAlchemistPopupMediator>().size(), 1u);
    w.Play(T::Road); // a later pick: the Alchemist still sends its own card
    w.LastShown<IUIDevCardAlchemistPopupMediator>().Confirm(3, 5);
    const auto sent = w.Sent();
    // The road went out at once as sent[0], so the alchemist's use is sent[1], with the id kept
    // since its own pick.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].DevCardId, card.Id);
    // Compared as plain text, so the names and the order of the fields are fixed by this check
    // too.
    EXPECT_EQ(sent[1].PayloadJson, R"({"Value1":3,"Value2":5})");
}

TEST(ClientDevCardServiceTest, CancelEndsOnlyTheNamedModifier)
{
    DevCardWorld w;
    // Cancelling a kind that has no running effect must simply do nothing.
    w.bus->PublishCommand(app::DevCardCanceledUICmd(T::Diplomat));
    EXPECT_EQ(w.Modifiers(), 0u);
    w.Report(w.Play(T::Road), "");
    // The road effect stays, because the command names another kind.
    w.bus->PublishCommand(app::DevCardCanceledUICmd(T::Diplomat));
    EXPECT_EQ(w.Modifiers(), 1u);
    w.bus->PublishCommand(app::DevCardCanceledUICmd(T::Road));
    EXPECT_EQ(w.Modifiers(), 0u);
}

// ---- the pickers' flows

TEST(ClientDevCardServiceTest, DeserterOffersPlayersWithMilitaryWhenIMayGainSome)
{
    struct Case
    {
        int myPower;
        int politics;
        bool offered;
    };
    for (const Case c : {Case{3, 0, false}, Case{3, 3, true}, Case{2, 0, true}}) {
        DevCardWorld w;
        w.me->MilitaryPower = c.myPower;
        w.me->CulturePolitics = c.politics;
        // Only this player has military power, so the other one must be missing from the offer.
        w.bot1->MilitaryPower = 1;
        const auto card = w.Play(T::Deserter);
        const auto shown = w.Shown<IUISelectPlayerPopupMediator>();
        ASSERT_EQ(shown.size(), c.offered ? 1u : 0u) << c.myPower << " " << c.politics;
        if (!c.offered) {
            continue;
        }
        // A copy, because Confirm closes the popup that the shown model belongs to.
        const auto model = *shown[0];
        ASSERT_EQ(model.Players.size(), 1u);
        EXPECT_EQ(model.Players[0].PlayerId, kBot1);
        EXPECT_EQ(model.Parameters, UISelectPlayerParams::VictoryPoints | UISelectPlayerParams::MilitaryPower);
        model.Confirm(kBot1);
        // The answer closes the popup as well as sending the use.
        EXPECT_FALSE(w.IsShown<IUISelectPlayerPopupMediator>());
        ASSERT_EQ(w.Sent().size(), 1u);
        EXPECT_EQ(w.Sent()[0].DevCardId, card.Id);
        EXPECT_EQ(w.Sent()[0].PayloadJson, w.Json(kBot1));
    }
}

TEST(ClientDevCardServiceTest, SpyOffersPlayersWithCardsThenThatPlayersCards)
{
    DevCardWorld w;
    const auto stolen = w.Card(T::Printer);
    // Only bot2 holds a card, so he is the only one worth spying on.
    w.bot2->DevCards.push_back(stolen);
    const auto card = w.Play(T::Spy);
    const auto players = w.LastShown<IUISelectPlayerPopupMediator>();
    ASSERT_EQ(players.Players.size(), 1u);
    EXPECT_EQ(players.Players[0].PlayerId, kBot2);
    players.Cancel();
    // Cancelling the first step leads back to my dev cards, and nothing has been sent.
    EXPECT_TRUE(w.IsShown<IUIDevCardsPopupMediator>());
    w.views->HideAllStackedViews({});
    // Picks the same card again; Play would deal a second one, and the card is still in my hand.
    w.service->UseDevCard(card);
    w.LastShown<IUISelectPlayerPopupMediator>().Confirm(kBot2);
    const auto cards = w.LastShown<IUISelectDevCardPopupMediator>();
    EXPECT_EQ(cards.Player.PlayerId, kBot2);
    // Once the other player's cards are on view there is no way back, so this step has no cancel.
    EXPECT_FALSE(cards.CanCanceled);
    cards.Confirm(kBot2, stolen.Id);
    ASSERT_EQ(w.Sent().size(), 1u);
    // The payload names both the player and the chosen card, joined from the two steps.
    EXPECT_EQ(w.Sent()[0].PayloadJson, WriteDevCardPayload(*w.json, DevCardSpyModel{kBot2, stolen.Id}));
    EXPECT_FALSE(w.IsShown<IUISelectDevCardPopupMediator>());
}

TEST(ClientDevCardServiceTest, MasterMerchantTakesAsManyCardsAsTheRicherPlayerHolds)
{
    using R = app::config::ResourceType;
    // At most two cards are taken and no more than the player has: 1 held asks for 1, 5 held ask
    // for 2.
    for (const auto& [held, required] : std::vector<std::pair<int, int>>{{1, 1}, {5, 2}}) {
        DevCardWorld w;
        // More points than mine make him a candidate. The other bot has neither more points nor
        // cards and is left out.
        w.bot1->VictoryPoints = 4;
        w.Give(w.bot1, R::Wool, held);
        const auto card = w.Play(T::MasterMerchant);
        const auto players = w.LastShown<IUISelectPlayerPopupMediator>();
        ASSERT_EQ(players.Players.size(), 1u);
        players.Confirm(kBot1);
        const auto cards = w.LastShown<IUISelectResourcesPopupMediator>();
        EXPECT_EQ(cards.RequiredCount, required);
        EXPECT_FALSE(cards.CanCanceled);
        const auto wool = w.meta->GetResourceByType(R::Wool)->Id;
        cards.Confirm({wool});
        ASSERT_EQ(w.Sent().size(), 1u);
        EXPECT_EQ(w.Sent()[0].DevCardId, card.Id);
        // The payload joins the player of the first popup with the cards of the second.
        EXPECT_EQ(w.Sent()[0].PayloadJson, WriteDevCardPayload(*w.json, DevCardMasterMerchantModel{kBot1, {wool}}));
    }
}

TEST(ClientDevCardServiceTest, MonopolyPickersOfferTheirOwnRow)
{
    DevCardWorld w;
    w.Play(T::ResourceMonopoly);
    EXPECT_EQ(w.LastShown<IUISelectResourcePopupMediator>().ViewType, UISelectResourceViewType::Resource);
    // The resource picker comes without a cancel callback, while the commodity picker below has
    // one; the view can tell by whether the callback is set.
    EXPECT_FALSE(w.LastShown<IUISelectResourcePopupMediator>().Cancel);
    w.Play(T::CommodityMonopoly);
    EXPECT_EQ(w.LastShown<IUISelectResourcePopupMediator>().ViewType, UISelectResourceViewType::Commodity);
    EXPECT_TRUE(w.LastShown<IUISelectResourcePopupMediator>().Cancel);
}

TEST(ClientDevCardServiceTest, PlentyOffersTheResourceRowAndSendsTwoIds)
{
    DevCardWorld w;
    const auto card = w.Play(T::Plenty);
    const auto model = w.LastShown<IUISelectResourcesPopupMediator>();
    // The offered row comes from the trading configuration, so the test follows it if the row
    // changes.
    const auto& row = w.meta->TradingConfig().GiveFirstLineCards;
    ASSERT_EQ(model.Resources.size(), row.size());
    EXPECT_EQ(model.RequiredCount, 2);
    EXPECT_EQ(model.ViewType, UISelectResourceViewType::Resource);
    // One id is too few: the answer is dropped, nothing is sent, and the same model can still be
    // confirmed.
    model.Confirm({row[0]});
    EXPECT_TRUE(w.Sent().empty());
    // The same resource twice is a valid choice and fills both fields of the payload.
    model.Confirm({row[1], row[1]});
    ASSERT_EQ(w.Sent().size(), 1u);
    EXPECT_EQ(w.Sent()[0].DevCardId, card.Id);
    EXPECT_EQ(w.Sent()[0].PayloadJson, WriteDevCardPayload(*w.json, DevCardPlentyModel{row[1], row[1]}));
}

// ---- the board's flows

TEST(ClientDevCardServiceTest, SiegeLeavesOutPlayersBelowTheImmunityAndImmuneTiles)
{
    // Bot1 has 4 points and bot2 has 5. With the immunity off, both players' tiles are offered;
    // with VP5 the one below five is left out with tile A; with Always nobody can be besieged.
    struct Case
    {
        contract::ImmunityType immunity;
        std::vector<C::Guid> tiles;
    };
    for (const auto& c :
         {Case{contract::ImmunityType::Off, {kTileA, kTileB, kTileC}},
          Case{contract::ImmunityType::VP5, {kTileB, kTileC}}, Case{contract::ImmunityType::Always, {}}}) {
        DevCardWorld w;
        w.lobby->options.Immunity = c.immunity;
        w.map->map->Hexes.resize(1);
        w.map->map->Hexes[0].Id = kImmuneTile;
        // Both bots have a piece on this tile, so it would appear in the first two cases if the
        // flag were not looked at.
        w.map->map->Hexes[0].IsImmune = true;
        w.bot1->VictoryPoints = 4;
        w.bot2->VictoryPoints = 5;
        w.bot1->Buildings.push_back(Piece(BuildingType::Village, kBot1, {kTileA, kImmuneTile}, 1));
        w.bot2->Buildings.push_back(Piece(BuildingType::City, kBot2, {kTileB, kTileC, kImmuneTile}, 2));
        // My own city adds nothing: tile A appears once in the first case, through bot1, and not
        // in the second.
        w.me->Buildings.push_back(Piece(BuildingType::City, kMe, {kTileA}, 3));
        w.Play(T::Siege);
        ASSERT_EQ(w.screen->choices.size(), 1u);
        EXPECT_EQ(w.screen->choices[0].tiles, c.tiles) << static_cast<int>(c.immunity);
    }
}

TEST(ClientDevCardServiceTest, SiegeReplacesMyRaidAndShowsTheSiegeOnce)
{
    DevCardWorld w;
    const auto card = w.Play(T::Siege);
    // Answers the board's choice directly, as if the tile had been tapped.
    w.screen->choices[0].onTile(kTileB);
    EXPECT_EQ(w.Sent()[0].PayloadJson, w.Json(kTileB));
    // An older raid of mine, set after the use was sent and before its report arrives, so the
    // report has something to replace.
    w.me->Raid = M::RaidModel{kTileA, kMe, kBot1, {}};
    w.Report(card, w.Json(kTileB));
    EXPECT_EQ(w.published.Count<app::PlaceSiegeUICmd>(), 1u);
    EXPECT_EQ(w.published.Last<app::PlaceSiegeUICmd>().HexId, kTileB);
    ASSERT_EQ(w.published.Count<PlayerRemoveRaidCmd>(), 1u);
    // The removal names the old tile A, so it must be published with the old raid's data before
    // that is overwritten with tile B.
    EXPECT_EQ(w.published.Last<PlayerRemoveRaidCmd>().Raid.HexId, kTileA);
    ASSERT_TRUE(w.me->Raid);
    EXPECT_EQ(w.me->Raid->HexId, kTileB);
    EXPECT_EQ(w.me->Raid->SenderId, kMe);
}

TEST(ClientDevCardServiceTest, BishopOffersAndLiftsMyOwnRaid)
{
    DevCardWorld w;
    w.me->Raid = M::RaidModel{kTileA, kMe, kBot1, {}};
    w.bot1->Raid = M::RaidModel{kTileB, kBot1, kMe, {}}; // a raid against me is not the card's
    const auto card = w.Play(T::Bishop);
    ASSERT_EQ(w.screen->choices.size(), 1u);
    EXPECT_EQ(w.screen->choices[0].tiles, std::vector<C::Guid>{kTileA});
    w.screen->choices[0].onTile(kTileA);
    w.Report(card, w.Json(kTileA));
    EXPECT_FALSE(w.me->Raid);
    EXPECT_TRUE(w.bot1->Raid);
    // The command still carries the tile, the sender and the receiver, although my own record is
    // already empty.
    const auto& removed = w.published.Last<PlayerRemoveRaidCmd>().Raid;
    EXPECT_EQ(removed.HexId, kTileA);
    EXPECT_EQ(removed.SenderId, kMe);
    EXPECT_EQ(removed.ReceiverId, kBot1);
    EXPECT_EQ(w.published.Last<app::PlaceImmunityUICmd>().PlayerId, kMe);
}

TEST(ClientDevCardServiceTest, MerchantOffersTheTilesOfMyBuildingsAndPlacesTheMarker)
{
    DevCardWorld w;
    w.me->Buildings.push_back(Piece(BuildingType::Village, kMe, {kTileA, kTileB}, 1));
    w.me->Buildings.push_back(Piece(BuildingType::City, kMe, {kTileB}, 2));
    const auto card = w.Play(T::Merchant);
    // Tile B comes twice because two of my buildings touch it; the list is not made unique.
    EXPECT_EQ(w.screen->choices[0].tiles, (std::vector<C::Guid>{kTileA, kTileB, kTileB}));
    w.screen->choices[0].onTile(kTileB);
    EXPECT_EQ(w.Sent()[0].PayloadJson, w.Json(kTileB));
    w.Report(card, w.Json(kTileB));
    // The marker is placed on the report, with the tile read back from its payload.
    EXPECT_EQ(w.published.Last<app::PlaceMerchantUICmd>().HexId, kTileB);
}

TEST(ClientDevCardServiceTest, RazeOffersOnlyUnwalledCitiesOfRicherPlayers)
{
    DevCardWorld w;
    w.me->VictoryPoints = 3;
    w.bot1->VictoryPoints = 3; // as rich as I: not offered
    w.bot2->VictoryPoints = 6;
    w.bot1->Buildings.push_back(Piece(BuildingType::City, kBot1, {kTileA}, 1));
    const auto open = Piece(BuildingType::City, kBot2, {kTileB}, 2);
    const auto walled = Piece(BuildingType::City, kBot2, {kTileC}, 3);
    // The wall is a piece of its own on the same corner as the city, so a walled city is found by
    // comparing coordinates. The village is there to show that only cities count.
    w.bot2->Buildings = {open, walled, Piece(BuildingType::CityWall, kBot2, {kTileC}, 4),
                         Piece(BuildingType::Village, kBot2, {kImmuneTile}, 5)};
    w.Play(T::Raze);
    EXPECT_TRUE(w.screen->previews.empty()); // no military power
    w.me->MilitaryPower = 1;
    const auto card = w.Play(T::Raze);
    ASSERT_EQ(w.screen->previews.size(), 1u);
    EXPECT_EQ(w.screen->previews[0].colorId, kColorC);
    // Older previews must go first, or their corners would look like cities to raze.
    EXPECT_TRUE(w.screen->previews[0].isClearingNeeded);
    ASSERT_EQ(w.screen->previews[0].corners.size(), 1u);
    // Compared by value. Of bot2's two cities only the one without a wall is left.
    EXPECT_TRUE(w.screen->previews[0].corners[0] == *open->NodeCoordinate);

    UIBuildingModel pick;
    pick.BuildingType = BuildingType::Village;
    pick.NodeCoordinate = open->NodeCoordinate;
    // The card takes no village, so the call returns false and the effect goes on waiting.
    EXPECT_FALSE(w.service->PlaceBuilding(pick));
    EXPECT_NE(w.service->GetDevCardModifier(T::Raze), nullptr);
    pick.BuildingType = BuildingType::City;
    // True means that the card took the pick, so the caller must not treat it as an ordinary
    // building. The effect ends and the use is sent.
    EXPECT_TRUE(w.service->PlaceBuilding(pick));
    EXPECT_EQ(w.service->GetDevCardModifier(T::Raze), nullptr);
    ASSERT_EQ(w.Sent().size(), 1u);
    EXPECT_EQ(w.Sent()[0].DevCardId, card.Id);
    EXPECT_EQ(w.Sent()[0].PayloadJson, WriteDevCardPayload(*w.json, *open));
    // The report returns the payload that was sent, and the service finds the city's owner from
    // it.
    w.Report(card, w.Sent()[0].PayloadJson);
    EXPECT_EQ(w.published.Last<RazeCityCmd>().Player, w.bot2);
    EXPECT_EQ(w.published.Last<RazeCityCmd>().BuildingModel->Id, open->Id);
}

TEST(ClientDevCardServiceTest, ACityPickNoRicherPlayerOwnsEndsTheRazeWithoutAUse)
{
    DevCardWorld w;
    w.me->MilitaryPower = 1;
    w.bot2->VictoryPoints = 2;
    w.bot2->Buildings.push_back(Piece(BuildingType::City, kBot2, {kTileB}, 2));
    w.Play(T::Raze);
    UIBuildingModel pick;
    pick.BuildingType = BuildingType::City;
    // A corner on tile C, where nobody has a city.
    pick.NodeCoordinate = Piece(BuildingType::City, kMe, {kTileC}, 9)->NodeCoordinate;
    // The pick still counts as taken and ends the effect, but there is no city to name, so nothing
    // is sent.
    EXPECT_TRUE(w.service->PlaceBuilding(pick));
    EXPECT_TRUE(w.Sent().empty());
    EXPECT_EQ(w.Modifiers(), 0u);
    // With the effect gone the same pick is no longer the card's business.
    EXPECT_FALSE(w.service->PlaceBuilding(pick));
}

TEST(ClientDevCardServiceTest, InventorSwapsNumbersOnlyOfNumberedTiles)
{
    struct Case
    {
        int first, second;
        bool swapped;
    };
    // The values 0 and 1 stand for a tile without a number. If either tile has none, both keep
    // what they have: 4 and 1 stay 4 and 1, whereas 4 and 9 become 9 and 4.
    for (const Case c : {Case{4, 9, true}, Case{0, 9, false}, Case{4, 1, false}, Case{1, 5, false}}) {
        DevCardWorld w;
        w.map->map->Hexes.resize(2);
        w.map->map->Hexes[0].Id = kTileA;
        w.map->map->Hexes[0].AssignedDiceNumber = c.first;
        w.map->map->Hexes[1].Id = kTileB;
        w.map->map->Hexes[1].AssignedDiceNumber = c.second;
        const auto card = w.Play(T::Inventor);
        w.LastShown<IUIDevCardInventorPopupMediator>().Confirm(kTileA, kTileB);
        // The use is sent in each case; the numbers are looked at only when the report comes.
        ASSERT_EQ(w.Sent().size(), 1u);
        EXPECT_EQ(w.Sent()[0].PayloadJson, WriteDevCardPayload(*w.json, DevCardInventorModel{kTileA, kTileB}));
        w.Report(card, w.Sent()[0].PayloadJson);
        EXPECT_EQ(w.map->map->Hexes[0].AssignedDiceNumber, c.swapped ? c.second : c.first);
        EXPECT_EQ(w.map->map->Hexes[1].AssignedDiceNumber, c.swapped ? c.first : c.second);
        // One command per swapped tile, and none when the swap is skipped.
        EXPECT_EQ(w.published.Count<app::HexDiceNumberUpdatedUICmd>(), c.swapped ? 2u : 0u);
    }
}

// ---- mends

TEST(ClientDevCardServiceTest, ALaterPickEndsTheEarlierFlowAndSendsItsOwnId)
{
    DevCardWorld w;
    w.Play(T::MerchantFleet);
    // A copy of the first picker's model, so its callback can still be called after a later card
    // has taken over.
    const auto earlier = w.LastShown<IUISelectResourcePopupMediator>();
    EXPECT_TRUE(w.IsShown<IUISelectResourcePopupMediator>());
    const auto later = w.Play(T::CommodityMonopoly);
    const auto picker = w.LastShown<IUISelectResourcePopupMediator>();
    // The callback belongs to an ended flow and must not send, neither for its own card nor for
    // the later one.
    earlier.Confirm(Id(10)); // the first picker's late answer is dropped
    EXPECT_TRUE(w.Sent().empty());
    picker.Confirm(Id(16));
    ASSERT_EQ(w.Sent().size(), 1u);
    EXPECT_EQ(w.Sent()[0].DevCardId, later.Id);

    DevCardWorld v;
    v.Play(T::Merchant);
    // The Deserter's own flow is already over, yet it must still have ended the Merchant's, so the
    // late tile below finds nothing to answer.
    v.Play(T::Deserter); // no candidate: the flow ends at once
    v.screen->choices[0].onTile(kTileA);
    EXPECT_TRUE(v.Sent().empty());
}

// The board's choice of an earlier card does not outlive it: a new pick closes it on the screen.
TEST(ClientDevCardServiceTest, ALaterPickClosesTheEarlierCardsChoiceOnTheBoard)
{
    // The five kinds that ask for a choice on the board.
    for (const auto kind : {T::Merchant, T::Siege, T::Bishop, T::Vandal, T::Diplomat}) {
        DevCardWorld w;
        // Gives the Bishop a raid to lift, without which it would have nothing to offer.
        w.me->Raid = M::RaidModel{kTileA, kMe, kBot1, {}};
        w.Play(kind);
        ASSERT_EQ(w.screen->choices.size(), 1u) << contract::enum_name(kind);
        // The fake screen notes a closed choice in the same list as the banners, so it is counted
        // there.
        auto closes = [&w] { return std::count(w.screen->banners.begin(), w.screen->banners.end(), "close choice"); };
        EXPECT_EQ(closes(), 0) << contract::enum_name(kind);
        w.Play(T::CommodityMonopoly);
        EXPECT_EQ(closes(), 1) << contract::enum_name(kind);
        w.Play(T::MerchantFleet); // the picker's flow had no board choice
        // Still 1: closing belongs to the flow that opened a choice, and is not repeated with each
        // pick.
        EXPECT_EQ(closes(), 1) << contract::enum_name(kind);
    }
}

TEST(ClientDevCardServiceTest, ALaterPickClosesTheEarlierPicker)
{
    DevCardWorld w;
    w.bot1->MilitaryPower = 2;
    w.Play(T::Deserter);
    EXPECT_TRUE(w.IsShown<IUISelectPlayerPopupMediator>());
    // Road opens no picker of its own, so the closed popup is due to the new pick alone; the
    // single use sent is the road's.
    w.Play(T::Road);
    EXPECT_FALSE(w.IsShown<IUISelectPlayerPopupMediator>());
    ASSERT_EQ(w.Sent().size(), 1u);
}

TEST(ClientDevCardServiceTest, LeavingTheInventorReportsACancel)
{
    DevCardWorld w;
    w.Play(T::Inventor);
    w.LastShown<IUIDevCardInventorPopupMediator>().Cancel();
    ASSERT_EQ(w.published.Count<app::DevCardCanceledUICmd>(), 1u);
    // The command names the kind, so a receiver can end just that card's effect.
    EXPECT_EQ(w.published.Last<app::DevCardCanceledUICmd>().ActionType, T::Inventor);
    EXPECT_TRUE(w.Sent().empty());
}

TEST(ClientDevCardServiceTest, AMalformedOrOversizedReportIsSkippedWithAWarning)
{
    // The first payload is not JSON. The second is a valid JSON string but has 5 * 1024 + 2 = 5122
    // bytes with its quotes, so it is refused for its size.
    for (const std::string& payload : {std::string("{not json"), "\"" + std::string(5 * 1024, 'a') + "\""}) {
        DevCardWorld w;
        const auto card = w.Play(T::Merchant);
        w.Report(card, payload);
        // The card has been played as far as the game is concerned, so it leaves my hand even
        // though its reaction is skipped.
        EXPECT_TRUE(w.me->DevCards.empty());
        EXPECT_EQ(w.published.Count<app::PlaceMerchantUICmd>(), 0u);
        ASSERT_EQ(w.log.warnings.size(), 1u);
        // The warning gives the size of the payload, enough to tell the two cases apart.
        EXPECT_NE(w.log.warnings[0].find("Dev card payload skipped (" + std::to_string(payload.size()) + " bytes)"),
                  std::string::npos);
        // The content itself stays out of the log, or a long payload would fill it.
        EXPECT_EQ(w.log.warnings[0].find("aaaa"), std::string::npos);
    }
}

} // namespace
} // namespace session::testing
