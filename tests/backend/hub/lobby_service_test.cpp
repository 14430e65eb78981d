// Lobbies over the hub's dispatch: invite codes, the owner's rules, the ready countdown, live lobbies and chat.
#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "backend/hub/lobby_service.hpp"
#include "tests/backend/hub/hub_fixture.hpp"

namespace {

namespace C = contract;
using E = C::OperationErrorType;
using bh_test::HubPlayer;

// Adds nothing to the shared fixture. Tests that need other hub timings derive a fixture of their
// own and override Configure, as LiveWaitTest and TimedLobbyTest do.
class LobbyTest : public bh_test::HubFixture
{
};

TEST_F(LobbyTest, InviteCodesAreSixUnambiguousCharactersAndDiffer)
{
    // A set drops duplicates, so its size after the loop is the number of distinct codes among the
    // 200 drawn.
    std::set<std::string> codes;
    for (int i = 0; i < 200; ++i) {
        const auto code = backend::hub::LobbyService::NewInviteCode();
        ASSERT_EQ(code.size(), 6u);
        // The 31 allowed characters leave out I, L, O, 0 and 1, which are easily mixed up when a
        // code is read out or typed.
        EXPECT_EQ(code.find_first_not_of("ABCDEFGHJKMNPQRSTUVWXYZ23456789"), std::string::npos) << code;
        codes.insert(code);
    }
    // With 31 to the sixth power, about 887 million, possible codes, a repeat within 200 draws is
    // very unlikely. The bound still tolerates four repeats (196 distinct codes pass), so a chance
    // collision does not break the test.
    EXPECT_GT(codes.size(), 195u);
}

TEST_F(LobbyTest, AJoinByInviteCodeIgnoresLetterCaseAndTellsTheOthers)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    auto code = CreateLobby(owner);
    // tolower is undefined for a negative char, hence the cast to unsigned char before the call.
    for (auto& c : code) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Only the invite code is filled in, so it alone has to lead to the lobby.
    const auto joined = Invoke(guest, C::LobbyJoinOperation{std::nullopt, code, std::nullopt});
    EXPECT_TRUE(joined.IsSuccess) << joined.ErrorMessage.value_or("");
    const auto state = guest.Connection->WaitFor<C::LobbyLoadedEvent>();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->State.OwnerId, owner.Id());
    ASSERT_EQ(state->State.Players.size(), 2u);
    EXPECT_EQ(state->State.Players[1].Id, guest.Id());
    // The joiner comes after the owner in the list and takes the second seat, so its list position
    // and its slot index are both 1.
    EXPECT_EQ(state->State.Players[1].SlotIndex, 1);
    EXPECT_TRUE(owner.Connection->WaitFor<C::LobbyPlayerJoinedEvent>(
        [&](const C::LobbyPlayerJoinedEvent& e) { return e.Player.Id == guest.Id(); }));
}

// Each row: what the owner and the guest do first, then the refused operation and its error.
struct Refusal
{
    const char* name;
    // Takes everything it needs as arguments, because the rows are built before a fixture or a
    // player exists. It does its own preparation and must return the answer to the refused
    // operation, not to a preparing step.
    std::function<C::OperationResultEvent(bh_test::HubFixture&, const HubPlayer& owner, const HubPlayer& guest,
                                          const std::string& code)>
        run;
    E expected;
};

// The members are public because the rows' lambdas, which stand outside the class, call them.
class LobbyRefusalTest : public bh_test::HubFixture, public ::testing::WithParamInterface<Refusal>
{
  public:
    template <class Record>
    static C::OperationResultEvent Send(bh_test::HubFixture& fixture, const HubPlayer& player, const Record& record)
    {
        // The downcast holds only while the fixture passed in is the running LobbyRefusalTest, as
        // it is when the test hands over *this. Calling this helper with another fixture would be
        // undefined behaviour.
        return static_cast<LobbyRefusalTest&>(fixture).Invoke(player, record);
    }
    static C::OperationResultEvent JoinByCode(bh_test::HubFixture& f, const HubPlayer& p, const std::string& code)
    {
        return Send(f, p, C::LobbyJoinOperation{std::nullopt, code, std::nullopt});
    }
};

TEST_P(LobbyRefusalTest, IsAnsweredWithItsError)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    // Two seats are enough for the owner and the guest, and FullLobby relies on there being no
    // third.
    const auto code = CreateLobby(owner, 2);
    const auto result = GetParam().run(*this, owner, guest, code);
    EXPECT_FALSE(result.IsSuccess);
    // Stops here when no error came, since the next line dereferences the optional.
    ASSERT_TRUE(result.Error);
    EXPECT_EQ(*result.Error, GetParam().expected) << result.ErrorMessage.value_or("");
    // The lobby is still there for the owner.
    EXPECT_TRUE(Invoke(owner, C::LobbySendChatMessageOperation{"still here"}).IsSuccess);
}

using F = bh_test::HubFixture;
using R = LobbyRefusalTest;

// Each row becomes a test of its own, with its own fixture object, players and lobby. The lambda
// at the end makes the row's name part of the test's name, so names must be unique and hold only
// characters that googletest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Lobby, LobbyRefusalTest,
    ::testing::Values(
        Refusal{"WrongInviteCode",
                [](F& f, const HubPlayer&, const HubPlayer& g, const std::string&) {
                    // Uses only characters that a real code may hold, so the code is well formed
                    // and simply belongs to no lobby. A drawn code would equal it about once in
                    // 887 million.
                    return R::JoinByCode(f, g, "ZZZZZ9");
                },
                E::LobbyNotFound},
        Refusal{"FullLobby",
                [](F& f, const HubPlayer& o, const HubPlayer&, const std::string& code) {
                    // The bot takes the second of the two seats. Its answer is not checked here,
                    // but if the bot were refused, the third player would get in and the row would
                    // fail on the missing error.
                    R::Send(f, o, C::LobbyAddBotOperation{C::BotDifficulty::Easy});
                    auto third = f.Connect("third");
                    return R::JoinByCode(f, third, code);
                },
                E::LobbyIsFull},
        Refusal{"KickByAnother",
                [](F& f, const HubPlayer& o, const HubPlayer& g, const std::string& code) {
                    // The guest has to be a member first. From outside the lobby the refusal could
                    // be about not being in one, as ChatOutsideALobby shows, and the ownership
                    // rule would go untested.
                    R::JoinByCode(f, g, code);
                    return R::Send(f, g, C::LobbyKickPlayerOperation{o.Id()});
                },
                E::LobbyOwnershipError},
        Refusal{"StartByAnother",
                [](F& f, const HubPlayer&, const HubPlayer& g, const std::string& code) {
                    R::JoinByCode(f, g, code);
                    return R::Send(f, g, C::LobbyStartGameOperation{});
                },
                E::LobbyOwnershipError},
        Refusal{"AddBotByAnother",
                [](F& f, const HubPlayer&, const HubPlayer& g, const std::string& code) {
                    R::JoinByCode(f, g, code);
                    return R::Send(f, g, C::LobbyAddBotOperation{C::BotDifficulty::Hard});
                },
                E::LobbyOwnershipError},
        Refusal{"OptionsByAnother",
                [](F& f, const HubPlayer&, const HubPlayer& g, const std::string& code) {
                    // Joined first for the same reason as in the rows above: the guest must be
                    // refused as a member who is not the owner.
                    R::JoinByCode(f, g, code);
                    return R::Send(f, g, C::LobbyUpdateOptionsOperation::From(f.Options(3)));
                },
                E::LobbyOwnershipError},
        Refusal{"CancelByAnother",
                [](F& f, const HubPlayer&, const HubPlayer& g, const std::string& code) {
                    // No countdown is running at this point, so the row also pins an order:
                    // ownership is judged before there being nothing to cancel.
                    R::JoinByCode(f, g, code);
                    return R::Send(f, g, C::LobbyCancelStartGameOperation{});
                },
                E::LobbyOwnershipError},
        Refusal{"KickOfAStranger",
                [](F& f, const HubPlayer& o, const HubPlayer& g, const std::string&) {
                    // The guest is connected but never joined. The owner's right to kick is
                    // therefore given, and only the missing member can cause the refusal.
                    return R::Send(f, o, C::LobbyKickPlayerOperation{g.Id()});
                },
                E::LobbyPlayerNotFound},
        Refusal{"StartAlone",
                [](F& f, const HubPlayer& o, const HubPlayer&, const std::string&) {
                    // The owner is the only one seated, one short of the two players a game needs.
                    return R::Send(f, o, C::LobbyStartGameOperation{});
                },
                E::AtLeast2PlayersRequiredForGame},
        Refusal{"MoreSeatsThanTheMapHas",
                [](F& f, const HubPlayer& o, const HubPlayer&,
                   const std::string&) { return R::Send(f, o, C::LobbyUpdateOptionsOperation::From(f.Options(9))); },
                E::InvalidLobbyGameOptions},
        Refusal{
            "UnknownMap",
            [](F& f, const HubPlayer&, const HubPlayer& g, const std::string&) {
                // Starts from options that are otherwise valid and swaps only the map, so nothing
                // else can explain the error.
                auto options = f.Options();
                options.MapId = C::Guid::Parse("0000000a-0000-0000-0000-000000000001");
                // Sent by the guest, who is in no lobby yet. The owner already has one and would
                // be refused with PlayerActiveLobbyConflict, as in the SecondLobby row.
                return R::Send(f, g, C::LobbyCreateOperation{options});
            },
            E::InvalidLobbyGameOptions},
        Refusal{"SecondLobby",
                [](F& f, const HubPlayer& o, const HubPlayer&,
                   const std::string&) { return R::Send(f, o, C::LobbyCreateOperation{f.Options()}); },
                E::PlayerActiveLobbyConflict},
        Refusal{"JoinWithNothing",
                [](F& f, const HubPlayer&, const HubPlayer& g,
                   const std::string&) { return R::Send(f, g, C::LobbyJoinOperation{}); },
                E::InvalidLobbyJoinOptions},
        Refusal{
            "ChatTooLong",
            [](F& f, const HubPlayer& o, const HubPlayer&,
               const std::string&) { return R::Send(f, o, C::LobbySendChatMessageOperation{std::string(501, 'a')}); },
            E::OperationNotAllowed},
        Refusal{"ChatOfBlanks",
                [](F& f, const HubPlayer& o, const HubPlayer&,
                   const std::string&) { return R::Send(f, o, C::LobbySendChatMessageOperation{"   \t "}); },
                E::OperationNotAllowed},
        Refusal{"ChatWithAControlCharacter",
                [](F& f, const HubPlayer& o, const HubPlayer&,
                   const std::string&) { return R::Send(f, o, C::LobbySendChatMessageOperation{"bell\x07"}); },
                E::OperationNotAllowed},
        Refusal{"ChatOutsideALobby",
                [](F& f, const HubPlayer&, const HubPlayer& g,
                   const std::string&) { return R::Send(f, g, C::LobbySendChatMessageOperation{"hello"}); },
                E::LobbyNotFound}),
    [](const ::testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

TEST_F(LobbyTest, ChatIsTrimmedAndSentAsTheSendersToEveryMember)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    const auto code = CreateLobby(owner);
    // The answer is not checked here; had the join failed, the chat line below would be refused
    // and stop the test.
    Invoke(guest, C::LobbyJoinOperation{std::nullopt, code, std::nullopt});
    // The accented letter takes two bytes, so the padded text is 501 bytes but 500 characters, and
    // 497 bytes or 496 characters once trimmed. ChatTooLong shows that 501 characters are refused,
    // so a limit applied to the raw bytes would wrongly turn this text away.
    const std::string text = "  h\xC3\xA9llo " + std::string(490, 'x') + "  ";
    ASSERT_TRUE(Invoke(guest, C::LobbySendChatMessageOperation{text}).IsSuccess);
    const auto chat = owner.Connection->WaitFor<C::LobbyChatEvent>();
    ASSERT_TRUE(chat);
    // The message is one of several kinds; get_if gives null when it holds another than text.
    const auto* message = chat->Message.get_if<C::ChatTextMessageDto>();
    ASSERT_NE(message, nullptr);
    // The operation carried nothing but the text, so the hub itself has to add who sent it.
    EXPECT_EQ(message->SenderId, guest.Id());
    // Only the outer blanks go: the space inside the text and both bytes of the accented letter
    // stay.
    EXPECT_EQ(message->Text, "h\xC3\xA9llo " + std::string(490, 'x'));
}

TEST_F(LobbyTest, TheOwnersStartCountsAsReadyAndTheGameStartsWhenTheOthersAre)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    const auto code = CreateLobby(owner);
    Invoke(guest, C::LobbyJoinOperation{std::nullopt, code, std::nullopt});
    // The bot never sends a ready state. The game starting below after the two humans alone shows
    // that a bot does not hold up the countdown.
    ASSERT_TRUE(Invoke(owner, C::LobbyAddBotOperation{C::BotDifficulty::Medium}).IsSuccess);
    ASSERT_TRUE(Invoke(owner, C::LobbyStartGameOperation{}).IsSuccess);
    EXPECT_TRUE(guest.Connection->WaitFor<C::LobbyAcceptReadyTimerStartedEvent>());
    // The owner sent only the start, never a ready state, so this notice can come from nothing but
    // the start itself.
    EXPECT_TRUE(guest.Connection->WaitFor<C::LobbyPlayerReadyStateUpdatedEvent>(
        [&](const auto& e) { return e.PlayerId == owner.Id() && e.IsReady; }));
    // The guest was the last one awaited, so this completes the lobby and the game begins without
    // the countdown running out.
    ASSERT_TRUE(Invoke(guest, C::LobbyUpdateReadyStateOperation{true}).IsSuccess);
    const auto initializing = owner.Connection->WaitFor<C::LobbyGameInitializingEvent>();
    ASSERT_TRUE(initializing);
    EXPECT_TRUE(guest.Connection->WaitFor<C::GameInitializeEvent>());
    // The hub has the guest in the very game that was announced to the owner, and the lobby is
    // gone once it has turned into a game.
    EXPECT_EQ(Hub().Games().LiveGameOf(guest.Id()), initializing->GameId);
    EXPECT_EQ(Hub().Lobbies().Count(), 0u);
}

TEST_F(LobbyTest, CancelAndALeaveAbortTheCountdownAndTheOwnerHandsOver)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    const auto third = Connect("third");
    const auto code = CreateLobby(owner);
    // The guest joins before the third player, and this order decides who owns the lobby after the
    // owner has left.
    Invoke(guest, C::LobbyJoinOperation{std::nullopt, code, std::nullopt});
    Invoke(third, C::LobbyJoinOperation{std::nullopt, code, std::nullopt});
    ASSERT_TRUE(Invoke(owner, C::LobbyStartGameOperation{}).IsSuccess);
    ASSERT_TRUE(Invoke(owner, C::LobbyCancelStartGameOperation{}).IsSuccess);
    EXPECT_TRUE(guest.Connection->WaitFor<C::LobbyAcceptReadyTimerAbortedEvent>());
    // A second countdown is started so that the owner's leaving, rather than a cancel, is what
    // aborts it.
    ASSERT_TRUE(Invoke(owner, C::LobbyStartGameOperation{}).IsSuccess);
    // WaitFor searches from the oldest stored event. Without this, the abort of the first
    // countdown and the guest's own earlier lobby state would satisfy the two waits below.
    guest.Connection->Clear();
    ASSERT_TRUE(Invoke(owner, C::LobbyLeaveOperation{}).IsSuccess);
    EXPECT_TRUE(guest.Connection->WaitFor<C::LobbyAcceptReadyTimerAbortedEvent>());
    const auto handed = guest.Connection->WaitFor<C::LobbyLoadedEvent>();
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->State.OwnerId, guest.Id());
    // Adding a bot is refused to anyone but the owner, as AddBotByAnother shows, so its success
    // proves that the guest really has the rights and not just the title.
    EXPECT_TRUE(Invoke(guest, C::LobbyAddBotOperation{C::BotDifficulty::Easy}).IsSuccess);
    // The last human leaving abandons the lobby.
    Invoke(third, C::LobbyLeaveOperation{});
    // The bot the guest added is still seated, so the count of zero also shows that a bot alone
    // does not keep a lobby open.
    Invoke(guest, C::LobbyLeaveOperation{});
    EXPECT_EQ(Hub().Lobbies().Count(), 0u);
}

TEST_F(LobbyTest, ThePublicListHoldsOpenLobbiesOfTheTypeAndCustomLobbiesOfItsPace)
{
    // Three of the four open a lobby: a public with the default options, b private, d public with
    // turns of two days. c only asks for the lists, so no lobby of its own can appear in them.
    const auto a = Connect("a");
    const auto b = Connect("b");
    const auto c = Connect("c");
    const auto d = Connect("d");
    CreateLobby(a);
    auto hidden = Options();
    hidden.Visibility = C::GameVisibility::Private;
    ASSERT_TRUE(Invoke(b, C::LobbyCreateOperation{hidden}).IsSuccess);
    auto daily = Options();
    daily.TimePerTurn = C::TimePerTurn::TwoDays;
    ASSERT_TRUE(Invoke(d, C::LobbyCreateOperation{daily}).IsSuccess);
    const auto owners = [&](C::GameType type) {
        // Drops the list of the previous call, so that WaitFor cannot pick it up as the answer for
        // this type.
        c.Connection->Clear();
        EXPECT_TRUE(Invoke(c, C::LobbyGetListOperation{type, std::nullopt, 100}).IsSuccess);
        const auto list = c.Connection->WaitFor<C::LobbyListUpdatedEvent>();
        std::set<C::Guid> found;
        // If no list comes, the set stays empty and the comparison below fails with a readable
        // difference instead of a null access.
        if (list) {
            for (const auto& lobby : list->Lobbies) {
                // A lobby without an owner would enter the set under a default id and so still
                // spoil the comparison.
                found.insert(lobby.OwnerId.value_or(C::Guid{}));
            }
        }
        return found;
    };
    EXPECT_EQ(owners(C::GameType::My), (std::set<C::Guid>{a.Id(), d.Id()})) << "a private lobby is never listed";
    EXPECT_EQ(owners(C::GameType::Live), std::set<C::Guid>{a.Id()}) << "a turn of a minute plays live";
    EXPECT_EQ(owners(C::GameType::Daily), std::set<C::Guid>{d.Id()}) << "a turn of days plays daily";
}

// The lobby a Live join seated the player in.
std::optional<C::LobbyStateDto> LiveJoin(bh_test::HubFixture& fixture, const HubPlayer& player)
{
    // Neither of the other fields is given, so the hub has to choose a lobby or open one.
    const auto joined = fixture.Invoke(player, C::LobbyJoinOperation{std::nullopt, std::nullopt, C::GameType::Live});
    EXPECT_TRUE(joined.IsSuccess) << joined.ErrorMessage.value_or("");
    const auto loaded = player.Connection->WaitFor<C::LobbyLoadedEvent>();
    // Nullopt means that no lobby state came within the wait; callers check for it before they use
    // the result.
    return loaded ? std::optional(loaded->State) : std::nullopt;
}

TEST_F(LobbyTest, AKickedPlayersNextLiveJoinOpensAnotherLobby)
{
    const auto owner = Connect("owner");
    const auto kicked = Connect("kicked");
    const auto first = LiveJoin(*this, owner);
    ASSERT_TRUE(first);
    // Both must sit in one lobby before the kick, or a different lobby afterwards would prove
    // nothing. A missing state compares as a default id and fails here.
    ASSERT_EQ(LiveJoin(*this, kicked).value_or(C::LobbyStateDto{}).Id, first->Id);
    ASSERT_TRUE(Invoke(owner, C::LobbyKickPlayerOperation{kicked.Id()}).IsSuccess);
    const auto again = LiveJoin(*this, kicked);
    ASSERT_TRUE(again);
    // The first lobby has a free seat again and took this player before, so only the kick can keep
    // the player out of it.
    EXPECT_NE(again->Id, first->Id);
    EXPECT_EQ(again->OwnerId, kicked.Id());
    // The first lobby lives on with its owner beside the new one.
    EXPECT_EQ(Hub().Lobbies().Count(), 2u);
}

TEST_F(LobbyTest, ALiveLobbyWhoseOptionsLeftTheLiveDefaultsIsNoLongerMatched)
{
    struct Row
    {
        const char* name;
        std::function<void(C::GameOptionsDto&)> change;
        bool matched;
    };
    // The first three rows each change the pace or the visibility and expect a new lobby, even for
    // a turn of ninety seconds, which is far from a daily one. The last row is the counter-check:
    // another number of victory points does not stop the matching.
    const std::vector<Row> rows = {
        {"a day per turn", [](C::GameOptionsDto& o) { o.TimePerTurn = C::TimePerTurn::OneDay; }, false},
        {"a minute and a half per turn", [](C::GameOptionsDto& o) { o.TimePerTurn = C::TimePerTurn::OneAndHalfMinute; },
         false},
        {"private", [](C::GameOptionsDto& o) { o.Visibility = C::GameVisibility::Private; }, false},
        {"more victory points", [](C::GameOptionsDto& o) { o.VictoryPoints = 12; }, true},
    };
    int players = 0;
    for (const auto& row : rows) {
        // The counter goes up here and is read again on the next line, so the names run owner-1,
        // next-1, owner-2, next-2 and no row reuses a player.
        const auto owner = Connect("owner-" + std::to_string(++players));
        const auto next = Connect("next-" + std::to_string(players));
        const auto opened = LiveJoin(*this, owner);
        ASSERT_TRUE(opened) << row.name;
        // Copies the lobby's own options, so the row's change is the only difference sent back.
        auto options = opened->Options;
        row.change(options);
        ASSERT_TRUE(Invoke(owner, C::LobbyUpdateOptionsOperation::From(options)).IsSuccess) << row.name;
        const auto seated = LiveJoin(*this, next);
        ASSERT_TRUE(seated) << row.name;
        // The same lobby is expected when matched is true and a different one when it is false, so
        // one comparison serves both cases.
        EXPECT_EQ(seated->Id == opened->Id, row.matched) << row.name;
        // Both leave so that no live lobby stays open. Otherwise the next row's owner could be
        // seated in it, would not own it, and could not change its options.
        Invoke(next, C::LobbyLeaveOperation{});
        Invoke(owner, C::LobbyLeaveOperation{});
    }
}

// The countdown runs longer than the test; the live wait is short, yet long enough to start and cancel first.
class LiveWaitTest : public bh_test::HubFixture
{
  protected:
    void Configure(backend::BackendSettings& settings) override
    {
        settings.LiveLobbyWait = std::chrono::milliseconds(1500);
    }
};

TEST_F(LiveWaitTest, ALiveLobbyWhoseCountdownWasCancelledStillFillsAndStarts)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    // The first to join owns the lobby, and only the owner may start and cancel below, so the
    // order of these two joins matters.
    ASSERT_TRUE(LiveJoin(*this, owner));
    ASSERT_TRUE(LiveJoin(*this, guest));
    ASSERT_TRUE(Invoke(owner, C::LobbyStartGameOperation{}).IsSuccess);
    ASSERT_TRUE(Invoke(owner, C::LobbyCancelStartGameOperation{}).IsSuccess);
    // No operation is sent after the cancel, and nobody reported ready. The game can begin only
    // because the live wait outlived the cancelled countdown.
    const auto started = guest.Connection->WaitFor<C::LobbyGameInitializingEvent>();
    ASSERT_TRUE(started) << "the lobby never filled";
    EXPECT_TRUE(owner.Connection->WaitFor<C::GameInitializeEvent>());
    EXPECT_EQ(Hub().Games().LiveGameOf(owner.Id()), started->GameId);
    EXPECT_EQ(Hub().Lobbies().Count(), 0u);
}

// Shortens both timers to 300 ms. The first test below lets the ready countdown run out, the
// second the wait of a live lobby.
class TimedLobbyTest : public bh_test::HubFixture
{
  protected:
    void Configure(backend::BackendSettings& settings) override
    {
        settings.ReadyCountdown = std::chrono::milliseconds(300);
        settings.LiveLobbyWait = std::chrono::milliseconds(300);
    }
};

TEST_F(TimedLobbyTest, ACountdownThatEndsFirstIsAbortedWithNotAllReady)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    const auto code = CreateLobby(owner);
    Invoke(guest, C::LobbyJoinOperation{std::nullopt, code, std::nullopt});
    // The guest never reports ready, so this countdown can only run out.
    ASSERT_TRUE(Invoke(owner, C::LobbyStartGameOperation{}).IsSuccess);
    EXPECT_TRUE(guest.Connection->WaitFor<C::LobbyAcceptReadyTimerAbortedEvent>());
    // The owner's late answer may trail the guest's notice; until it comes, the start's own success is the latest.
    auto late = owner.Connection->WaitForResult(C::OperationType::LobbyStartGame);
    // WaitForResult returns at once while the earlier success is stored, so it cannot wait for the
    // second answer itself. The loop polls instead: 500 tries of 10 ms give the late answer about
    // five seconds.
    for (int tries = 0; late && !late->Error && tries < 500; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        late = owner.Connection->WaitForResult(C::OperationType::LobbyStartGame);
    }
    ASSERT_TRUE(late);
    // One start is thus answered twice: first with success when the countdown begins, then with
    // this error when it ends too early.
    EXPECT_EQ(late->Error, E::NotAllPlayersReadyYet);
    // A failed countdown leaves the lobby open.
    EXPECT_EQ(Hub().Lobbies().Count(), 1u);
}

TEST_F(TimedLobbyTest, ALiveJoinSharesAnOpenLiveLobbyAndComputerPlayersFillItAfterTheWait)
{
    const auto first = Connect("first");
    const auto second = Connect("second");
    // An empty code counts as none; the first to ask opens the lobby and owns it.
    ASSERT_TRUE(Invoke(first, C::LobbyJoinOperation{std::nullopt, std::string(), C::GameType::Live}).IsSuccess);
    // Sent after the first join was answered, so there is an open live lobby to share.
    ASSERT_TRUE(Invoke(second, C::LobbyJoinOperation{std::nullopt, std::nullopt, C::GameType::Live}).IsSuccess);
    const auto state = second.Connection->WaitFor<C::LobbyLoadedEvent>();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->State.OwnerId, first.Id());
    EXPECT_EQ(state->State.Players.size(), 2u);
    // Nobody starts the lobby or reports ready; the end of the wait alone brings the game.
    EXPECT_TRUE(first.Connection->WaitFor<C::GameInitializeEvent>());
    const auto joins = [&] { return first.Connection->Count<C::PlayerJoinedEvent>(); };
    // Count does not wait, so the joins are counted only after the start of the game has arrived.
    EXPECT_TRUE(first.Connection->WaitFor<C::GameStartedEvent>());
    // Two humans sat in the lobby, yet there is one join for each seat the options allow, so
    // computer players took the rest.
    EXPECT_EQ(joins(), static_cast<int>(state->State.Options.MaximumPlayers));
}

} // namespace
