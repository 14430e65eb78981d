// Online games hosted by the rules engine, driven over the hub's dispatch: for-the-sender-only rules and the
// engine's refusals, chat, reconnects, leaves, and the history written at the end of a played game.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "backend/storage/database.hpp"
#include "contract/history/history_records.hpp"
#include "contract/rest/game_requests.hpp"
#include "contract/rest/response_wrapper.hpp"
#include "tests/backend/hub/hub_fixture.hpp"

namespace {

namespace C = contract;
using E = C::OperationErrorType;
using bh_test::HubPlayer;

// Drives two-player online games through the hub and checks both the answer to each operation and
// the events every seat receives. Each test connects players, starts a game, sends operations with
// Invoke and waits on a player's own connection for the events that follow. Hosts run on their own
// threads, so a test waits for an event, or polls the registry, before it relies on a later state.
// Derived fixtures shorten the turns so that the set-up plays itself, or put the database on disk
// so that its rows can be counted. Refusals and repeated leaves are tables of rows run by one test
// body each.
class GameHostTest : public bh_test::HubFixture
{
  public:
    // Two humans in one started game; the id of the game.
    C::Guid StartTwoPlayerGameAndWait(const HubPlayer& owner, const HubPlayer& guest)
    {
        const auto gameId = StartTwoPlayerGame(owner, guest);
        // These are EXPECT checks because a gtest ASSERT cannot be used in a function that returns
        // a value. Waiting on both connections means that neither seat is still behind the start
        // of the game when the caller goes on.
        EXPECT_TRUE(owner.Connection->WaitFor<C::GameStartedEvent>());
        EXPECT_TRUE(guest.Connection->WaitFor<C::GameStartedEvent>());
        return gameId;
    }

    // Whose turn the first round event names.
    C::Guid OnTurn(const HubPlayer& anyone)
    {
        const auto round = anyone.Connection->WaitFor<C::PlayerRoundEvent>();
        // If no round event comes in time, the result is a default Guid, not a test failure.
        return round ? round->Player.PlayerId : C::Guid{};
    }

    // Polls the registry: the hosts end on their own threads.
    bool GamesEnd()
    {
        // The count is read before each sleep, so a registry that is already empty costs no wait.
        // Otherwise 300 sleeps of 100 ms give the hosts about 30 seconds.
        for (int i = 0; i < 300 && Hub().Games().Count() != 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // Read once more, so that a game released during the last sleep still counts as ended.
        return Hub().Games().Count() == 0;
    }

    std::vector<C::PlayerGameHistoryDto> History(const HubPlayer& player)
    {
        // The history is asked for over REST with the player's access token, not over the hub, so
        // it needs a token the back end still accepts.
        const auto reply =
            bh_test::Send(backend.Port(), "GET", "/metagame/api/Game/GetPlayerGamesHistory", "", player.Access);
        EXPECT_EQ(reply.Status, 200) << reply.Body;
        return C::read_json<C::ResponseWrapper<C::GetPlayerGamesHistoryResponse>>(reply.Body).Response.GamesHistory;
    }
};

TEST_F(GameHostTest, BothSeatsGetTheGameAndItsPlayers)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    StartTwoPlayerGameAndWait(owner, guest);
    for (const auto* player : {&owner, &guest}) {
        // Count looks only at what has already arrived. It can be exact here because both seats
        // have seen the start of the game by now.
        EXPECT_EQ(player->Connection->Count<C::GameInitializeEvent>(), 1);
        // Two joins for each seat: a player is told of their own seat as well as the other's.
        EXPECT_EQ(player->Connection->Count<C::PlayerJoinedEvent>(), 2);
        EXPECT_TRUE(player->Connection->WaitFor<C::MapBuiltEvent>());
    }
}

// Games whose set-up plays itself: each turn runs out at once and is played for its seat.
class PlayedGameTest : public GameHostTest
{
  public:
    // The scale multiplies the turn time: a turn of 60 seconds lasts 60 * 0.1 / 60 = 0.1 seconds.
    void Configure(backend::BackendSettings& settings) override { settings.TurnTimeScale = 0.1 / 60.0; }

    bool FirstRoundBegun(const HubPlayer& anyone)
    {
        // Set-up turns send round events too, with other round types. Waiting for a Move round
        // skips them and returns once the set-up is over.
        return anyone.Connection
            ->WaitFor<C::PlayerRoundEvent>(
                [](const C::PlayerRoundEvent& e) { return e.RoundType == C::RoundType::Move; })
            .has_value();
    }
};

// The avatar a player selected reaches both seats as the player's game item and is written in the history, so the
// lobby, the game's chips and the profile all name the same one.
TEST_F(PlayedGameTest, EachPlayersSelectedAvatarIsTheirGameItemAndInTheHistory)
{
    const auto owner = Connect("owner", 1);
    const auto guest = Connect("guest", 2);
    const std::map<C::Guid, C::Guid> chosen = {{owner.Id(), owner.Caller.Player.AvatarId},
                                               {guest.Id(), guest.Caller.Player.AvatarId}};
    // With equal avatars, a game that mixed up its two players would still pass the checks below.
    ASSERT_NE(chosen.at(owner.Id()), chosen.at(guest.Id()));
    StartTwoPlayerGameAndWait(owner, guest);
    for (const auto* seat : {&owner, &guest}) {
        for (const auto* player : {&owner, &guest}) {
            // Four pairs are checked, each seat's view of each player, so the join event is picked
            // by player id and not by order of arrival.
            const auto joined = seat->Connection->WaitFor<C::PlayerJoinedEvent>(
                [&](const C::PlayerJoinedEvent& e) { return e.PlayerGameDto.PlayerId == player->Id(); });
            ASSERT_TRUE(joined);
            const auto& items = joined->PlayerGameDto.Items;
            // Exactly one item must match in both id and type: a missing avatar gives 0, one
            // listed twice gives 2.
            EXPECT_EQ(std::count(items.begin(), items.end(),
                                 C::PlayerGameItemDto{chosen.at(player->Id()), C::ItemType::PlayerAvatar}),
                      1);
        }
    }
    // The game has to get past its set-up before anyone leaves, because a game left earlier is
    // written in no history.
    ASSERT_TRUE(FirstRoundBegun(owner));
    ASSERT_TRUE(Invoke(guest, C::LeaveGameOperation{}).IsSuccess);
    EXPECT_TRUE(owner.Connection->WaitFor<C::GameCompleteEvent>());
    // The history is read only after the host has been released, since the host ends on its own
    // thread.
    EXPECT_TRUE(GamesEnd());
    // History rows name players by account number, while game events use a Guid, so the same
    // choices are keyed again here.
    const std::map<std::int64_t, C::Guid> byAccount = {{owner.Caller.Player.AccountId, chosen.at(owner.Id())},
                                                       {guest.Caller.Player.AccountId, chosen.at(guest.Id())}};
    const auto history = History(owner);
    ASSERT_EQ(history.size(), 1u);
    ASSERT_EQ(history[0].Players.size(), 2u);
    for (const auto& row : history[0].Players) {
        // A row for an account outside this game makes at() throw, which fails the test.
        EXPECT_EQ(row.PlayerAvatarConfigId, byAccount.at(row.PlayerId));
    }
}

// A player who picks another avatar while connected enters the lobby with it, as the profile shows it.
TEST_F(GameHostTest, AnAvatarSelectedAfterConnectingIsTheOneTheLobbyShows)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    // The expected avatars are the ids returned by these calls, not the ones the players connected
    // with.
    const auto ownerAvatar = SelectAvatar(owner, 3);
    const auto guestAvatar = SelectAvatar(guest, 4);
    const auto code = CreateLobby(owner, 2);
    ASSERT_TRUE(Invoke(guest, C::LobbyJoinOperation{std::nullopt, code, std::nullopt}).IsSuccess);
    // The guest joins last, so the state loaded for the guest holds both players.
    const auto loaded = guest.Connection->WaitFor<C::LobbyLoadedEvent>();
    ASSERT_TRUE(loaded);
    const std::map<C::Guid, C::Guid> expected = {{owner.Id(), ownerAvatar}, {guest.Id(), guestAvatar}};
    ASSERT_EQ(loaded->State.Players.size(), 2u);
    for (const auto& player : loaded->State.Players) {
        EXPECT_EQ(player.AvatarConfigId, expected.at(player.Id)) << player.Name.value();
    }
}

// Each row: an operation sent by the player not on turn, a stranger or anyone, and its answer.
struct GameRefusal
{
    // Becomes the last part of the gtest name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // Sends the row's operation and returns its answer. The fixture is passed in because the
    // lambdas are not members and need its Invoke.
    std::function<C::OperationResultEvent(GameHostTest&, const HubPlayer& onTurn, const HubPlayer& waiting,
                                          const HubPlayer& stranger)>
        run;
    bool succeeds;
    // Compared only when succeeds is false; a row that succeeds still has to fill it in.
    E expected;
    // Null leaves the text unchecked.
    const char* message = nullptr; // the refusal's text, where it is the engine's
};

class GameRefusalTest : public GameHostTest, public ::testing::WithParamInterface<GameRefusal>
{
};

TEST_P(GameRefusalTest, IsAnsweredAndTheGameGoesOn)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    const auto stranger = Connect("stranger");
    StartTwoPlayerGameAndWait(owner, guest);
    // The test does not assume who begins. The first round event decides which of the two is
    // onTurn and which is waiting, and the rows are written in those roles.
    const auto current = OnTurn(owner);
    const auto& onTurn = current == owner.Id() ? owner : guest;
    const auto& waiting = current == owner.Id() ? guest : owner;
    const auto result = GetParam().run(*this, onTurn, waiting, stranger);
    EXPECT_EQ(result.IsSuccess, GetParam().succeeds) << result.ErrorMessage.value_or("");
    if (!GetParam().succeeds) {
        EXPECT_EQ(result.Error, GetParam().expected) << result.ErrorMessage.value_or("");
    }
    if (GetParam().message != nullptr) {
        // A refusal without text compares as an empty string, so it fails here instead of
        // throwing.
        EXPECT_EQ(result.ErrorMessage.value_or(""), GetParam().message);
    }
    // The game still answers its players.
    EXPECT_TRUE(Invoke(waiting, C::SendGameChatMessageOperation{"still here"}).IsSuccess);
}

INSTANTIATE_TEST_SUITE_P(
    Game, GameRefusalTest,
    ::testing::Values(
        GameRefusal{"RoundCompleteOutOfTurn",
                    [](GameHostTest& test, const HubPlayer&, const HubPlayer& waiting, const HubPlayer&) {
                        return test.Invoke(waiting, C::PlayerRoundCompleteOperation{});
                    },
                    false, E::OperationNotAllowed},
        GameRefusal{"AutoTradeQuestionOutOfTurn",
                    [](GameHostTest& test, const HubPlayer&, const HubPlayer& waiting, const HubPlayer&) {
                        return test.Invoke(waiting, C::GetAutoTradeDataOperation{});
                    },
                    false, E::OperationNotAllowed},
        GameRefusal{"CheatsOff",
                    [](GameHostTest& test, const HubPlayer& onTurn, const HubPlayer&, const HubPlayer&) {
                        // Sent by the player on turn, so being out of turn cannot be the reason
                        // for the refusal.
                        return test.Invoke(onTurn, C::PublishCheatOperation{C::CheatType::ModifyVpCount, "{}"});
                    },
                    false, E::OperationNotAllowed},
        GameRefusal{"GameOperationOutsideAGame",
                    [](GameHostTest& test, const HubPlayer&, const HubPlayer&, const HubPlayer& stranger) {
                        // The stranger is connected to the hub but has no seat in any game, so
                        // there is no game to pass the operation to.
                        return test.Invoke(stranger, C::ThrowDiceOperation{});
                    },
                    false, E::GameNotFound},
        GameRefusal{"ConnectToAnotherGame",
                    [](GameHostTest& test, const HubPlayer&, const HubPlayer&, const HubPlayer& stranger) {
                        return test.Invoke(
                            stranger, C::GameConnectOperation{C::Guid::Parse("00000001-0000-0000-0000-000000000001")});
                    },
                    false, E::GameNotFound},
        GameRefusal{"GameChatTooLong",
                    [](GameHostTest& test, const HubPlayer& onTurn, const HubPlayer&, const HubPlayer&) {
                        // The length is what is refused here, not the turn: at the end of the same
                        // test the waiting player's short message is accepted.
                        return test.Invoke(onTurn, C::SendGameChatMessageOperation{std::string(501, 'x')});
                    },
                    false, E::OperationNotAllowed},
        // Made for the sender, whose turn it is not: the engine turns it down, nothing is raided.
        GameRefusal{"RaidInAnotherPlayersName",
                    [](GameHostTest& test, const HubPlayer& onTurn, const HubPlayer& waiting, const HubPlayer&) {
                        // The raid names the player on turn as its sender, but it travels on the
                        // waiting player's connection.
                        C::RaidDto raid;
                        raid.SenderId = onTurn.Id();
                        raid.ReceiverId = waiting.Id();
                        return test.Invoke(waiting, C::PlaceRaidOperation{raid});
                    },
                    false, E::OperationNotAllowed, "Trigger dropped: not handled in this phase"},
        // The corner offered to the player on turn, taken by the other: the engine's refusal is the answer.
        GameRefusal{"PlacementOutOfTurn",
                    [](GameHostTest& test, const HubPlayer& onTurn, const HubPlayer& waiting, const HubPlayer&) {
                        // The corner and building come from a real offer, so the sender is the
                        // only thing wrong with this placement. The expected text shows that the
                        // engine refused it for the player id.
                        const auto houses = onTurn.Connection->WaitFor<C::AvailableHousesEvent>();
                        return test.Invoke(waiting, C::PlaceBuildingOperation{houses->BuildingConfigId,
                                                                              houses->AvailableHouses.front()});
                    },
                    false, E::OperationNotAllowed, "PlayerId is not equal to trigger.PlayerId"},
        GameRefusal{"DiceInTheSetUp",
                    [](GameHostTest& test, const HubPlayer& onTurn, const HubPlayer&, const HubPlayer&) {
                        // It is this player's turn, so the refusal comes from the phase: dice are
                        // not handled during the set-up.
                        return test.Invoke(onTurn, C::ThrowDiceOperation{});
                    },
                    false, E::OperationNotAllowed, "Trigger dropped: not handled in this phase"},
        // A move the engine makes is answered as made.
        GameRefusal{"PlacementOnTheOfferedCorner",
                    [](GameHostTest& test, const HubPlayer& onTurn, const HubPlayer&, const HubPlayer&) {
                        // The same operation as in PlacementOutOfTurn, now sent by the player who
                        // was given the offer.
                        const auto houses = onTurn.Connection->WaitFor<C::AvailableHousesEvent>();
                        return test.Invoke(onTurn, C::PlaceBuildingOperation{houses->BuildingConfigId,
                                                                             houses->AvailableHouses.front()});
                    },
                    true, E::Failure}),
    [](const ::testing::TestParamInfo<GameRefusal>& row) { return std::string(row.param.name); });

TEST_F(GameHostTest, ChatGoesToEverySeatAsTheSenders)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    StartTwoPlayerGameAndWait(owner, guest);
    // The blanks at both ends are cut before the message is passed on: " good luck " arrives as
    // "good luck".
    ASSERT_TRUE(Invoke(guest, C::SendGameChatMessageOperation{" good luck "}).IsSuccess);
    for (const auto* player : {&owner, &guest}) {
        const auto chat = player->Connection->WaitFor<C::GameChatEvent>();
        ASSERT_TRUE(chat);
        // The operation carries only text, so the sender's id in the event was filled in by the
        // back end from the connection.
        EXPECT_EQ(chat->Message.get_if<C::ChatTextMessageDto>()->SenderId, guest.Id());
        EXPECT_EQ(chat->Message.get_if<C::ChatTextMessageDto>()->Text, "good luck");
    }
}

TEST_F(GameHostTest, ADroppedPlayerIsOfflineAndGameConnectReplaysTheGame)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    const auto gameId = StartTwoPlayerGameAndWait(owner, guest);
    // The hub is told of the drop directly, which makes the moment of the disconnect certain.
    Hub().Disconnected(guest.Caller);
    EXPECT_TRUE(owner.Connection->WaitFor<C::PlayerOnlineEvent>(
        [&](const C::PlayerOnlineEvent& e) { return e.PlayerId == guest.Id() && !e.Online; }));
    // The returned player has a connection of its own, so the events awaited on it below were sent
    // after the reconnect and not during the first start.
    const auto back = Reconnect(guest);
    const auto notice = back.Connection->WaitFor<C::PlayerSessionInfoEvent>();
    ASSERT_TRUE(notice);
    // The notice gives a returning client the id it needs for GameConnectOperation.
    EXPECT_EQ(notice->LiveGameId, gameId);
    ASSERT_TRUE(Invoke(back, C::GameConnectOperation{gameId}).IsSuccess);
    EXPECT_TRUE(back.Connection->WaitFor<C::GameStartedEvent>());
    EXPECT_TRUE(back.Connection->WaitFor<C::MapBuiltEvent>());
    EXPECT_TRUE(back.Connection->WaitFor<C::PlayerRoundEvent>());
    // The filter asks for Online, so the offline event sent for the same player earlier cannot
    // satisfy it.
    EXPECT_TRUE(owner.Connection->WaitFor<C::PlayerOnlineEvent>(
        [&](const C::PlayerOnlineEvent& e) { return e.PlayerId == guest.Id() && e.Online; }));
}

TEST_F(GameHostTest, ANewConnectionOfThePlayerReplacesTheOld)
{
    const auto owner = Connect("owner");
    const auto again = Reconnect(owner);
    // The hub closes the first connection itself; the test never disconnects it.
    EXPECT_TRUE(owner.Connection->Closed());
    const auto notice = again.Connection->WaitFor<C::PlayerSessionInfoEvent>();
    ASSERT_TRUE(notice);
    // The player is in no game, so the notice carries no game id.
    EXPECT_FALSE(notice->LiveGameId);
}

// Left during the set-up, the game ends at once; never played, it is in no one's history.
TEST_F(GameHostTest, WhenOneOfTwoHumansLeavesBeforeTheFirstRoundTheGameEndsWithoutHistory)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    StartTwoPlayerGameAndWait(owner, guest);
    ASSERT_TRUE(Invoke(guest, C::LeaveGameOperation{}).IsSuccess);
    EXPECT_TRUE(owner.Connection->WaitFor<C::PlayerDisabledEvent>(
        [&](const C::PlayerDisabledEvent& e) { return e.PlayerId == guest.Id(); }));
    // A player who has left is out of the game at once: a later operation finds no game instead of
    // being refused for the turn or the phase.
    EXPECT_EQ(Invoke(guest, C::ThrowDiceOperation{}).Error, E::GameNotFound);
    EXPECT_TRUE(owner.Connection->WaitFor<C::GameCompleteEvent>());
    // The owner's next operation is answered with GameNotFound only once the game is released, so
    // the test waits for that and not just for the completion event.
    EXPECT_TRUE(GamesEnd());
    EXPECT_EQ(Invoke(owner, C::ThrowDiceOperation{}).Error, E::GameNotFound);
    for (const auto* player : {&owner, &guest}) {
        EXPECT_TRUE(History(*player).empty());
    }
}

// Each row: a leave of a game the player is no longer in, answered as done, with no error to show.
struct SecondLeave
{
    const char* name;
    // Brings the game to the state in which the second leave is sent. It returns void so that
    // ASSERT can be used inside; a failed one ends only this step, and the test body goes on.
    std::function<void(GameHostTest&, const HubPlayer& owner, const HubPlayer& guest)> before;
    bool ownerLeaves; // else the guest leaves
};

class SecondLeaveTest : public GameHostTest, public ::testing::WithParamInterface<SecondLeave>
{
};

TEST_P(SecondLeaveTest, Succeeds)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    StartTwoPlayerGameAndWait(owner, guest);
    GetParam().before(*this, owner, guest);
    const auto left = Invoke(GetParam().ownerLeaves ? owner : guest, C::LeaveGameOperation{});
    EXPECT_TRUE(left.IsSuccess) << left.ErrorMessage.value_or("");
    // Success alone is not enough: the optional error has to be empty too.
    EXPECT_FALSE(left.Error);
}

INSTANTIATE_TEST_SUITE_P(
    Game, SecondLeaveTest,
    ::testing::Values(SecondLeave{"ByAPlayerWhoLeftAlready",
                                  [](GameHostTest& test, const HubPlayer&, const HubPlayer& guest) {
                                      ASSERT_TRUE(test.Invoke(guest, C::LeaveGameOperation{}).IsSuccess);
                                  },
                                  false},
                      // The other's leave ended the game, and the back end has let it go.
                      SecondLeave{"AfterTheGameHasEnded",
                                  [](GameHostTest& test, const HubPlayer& owner, const HubPlayer& guest) {
                                      ASSERT_TRUE(test.Invoke(guest, C::LeaveGameOperation{}).IsSuccess);
                                      ASSERT_TRUE(owner.Connection->WaitFor<C::GameCompleteEvent>());
                                      // The completion event can reach the owner before the host
                                      // is gone. Waiting for the registry makes sure that the
                                      // owner's leave meets a game already released.
                                      ASSERT_TRUE(test.GamesEnd());
                                  },
                                  true}),
    [](const ::testing::TestParamInfo<SecondLeave>& row) { return std::string(row.param.name); });

// A played game is in both histories; one whose player's account was deleted while it ran is in the other's only,
// and the database holds no row for the account that is gone.
class PlayedGameOnDisk : public PlayedGameTest
{
  public:
    void Configure(backend::BackendSettings& settings) override
    {
        // Without the base call the turns would keep their full length, and FirstRoundBegun would
        // have to wait for a set-up nobody plays.
        PlayedGameTest::Configure(settings);
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("bh_played_game_" + std::to_string(::getpid()));
        // A process id can be used again, so a folder left by an earlier run is cleared before the
        // back end opens its database there.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        settings.DataFolder = folder;
    }
    void TearDown() override
    {
        // The server goes first, so that it no longer uses the database when its folder is
        // deleted.
        backend.server.reset();
        std::filesystem::remove_all(folder);
    }
    // A new sign-in of the same device, for a token of the back end's present time.
    std::string SignInAgain(const std::string& device)
    {
        // The device id identifies the guest account, so the same id signs in to the same player.
        // It is put into the JSON as it is and must need no escaping.
        const auto login = bh_test::Send(
            backend.Port(), "POST", "/metagame/api/Auth/GuestLogin",
            R"({"DeviceId":")" + device + R"(","LanguageCode":"en","ClientPlatformType":1,"ClientVersion":"0.1.0"})");
        EXPECT_EQ(login.Status, 200) << login.Body;
        return login.Headers.at("Authorization");
    }
    std::int64_t HistoryRowsOf(std::int64_t account)
    {
        // Opens the back end's own database file by a second connection while the server is still
        // running.
        backend::storage::Database db(folder / "backend.sqlite3", false);
        // Starts at -1 so that a query whose callback never ran cannot be taken for a count of 0,
        // which is the value expected for the deleted account.
        std::int64_t rows = -1;
        db.Query("SELECT count(*) FROM game_history WHERE player_id = ?", {account},
                 [&](const backend::storage::Row& row) { rows = row.Int(0); });
        return rows;
    }

    // Set in Configure, read by HistoryRowsOf and deleted in TearDown.
    std::filesystem::path folder;
};

TEST_F(PlayedGameOnDisk, NoHistoryRowIsWrittenForAnAccountDeletedWhileTheGameRan)
{
    // Not const, because the access token is replaced after the clock has moved.
    auto owner = Connect("owner");
    const auto guest = Connect("guest");
    const auto gameId = StartTwoPlayerGameAndWait(owner, guest);
    ASSERT_TRUE(FirstRoundBegun(owner));
    // The request only marks the start of the deletion: the account's data goes later, in a purge,
    // while the game is still running.
    ASSERT_EQ(bh_test::Send(backend.Port(), "DELETE", "/metagame/api/Player/DeletePlayer", "", guest.Access).Status,
              200);
    // Moves the back end's clock by 15 * 24 = 360 hours without waiting, which makes the deleted
    // account due for the purge.
    backend.Advance(std::chrono::hours(15 * 24));
    owner.Access = SignInAgain("owner"); // the purge runs on this request
    // The leave comes after the purge on purpose: it ends the game, so the history is written when
    // the guest's account no longer exists.
    ASSERT_TRUE(Invoke(owner, C::LeaveGameOperation{}).IsSuccess);
    ASSERT_TRUE(GamesEnd());
    const auto history = History(owner);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].GameId, gameId);
    // The owner's entry still lists both players, although one of the accounts is gone.
    EXPECT_EQ(history[0].Players.size(), 2u);
    // Counted in the database because the deleted guest can no longer ask for a history. The
    // owner's count of 1 shows that the game was written at all.
    EXPECT_EQ(HistoryRowsOf(guest.Caller.Player.AccountId), 0);
    EXPECT_EQ(HistoryRowsOf(owner.Caller.Player.AccountId), 1);
}

} // namespace
