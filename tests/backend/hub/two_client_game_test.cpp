// Two whole clients against the in-process back end: each with its own bus, scheduler, realtime hub over a real
// WebSocket, game controller with the server game service, client game cache and scripted player, signed in as
// guests over REST. One makes a lobby, the other joins by its invite code, they chat and start, and the scripted
// players play the game to its end through the hub operations; both see the same result and have the game in
// their histories.
#include <gtest/gtest.h>

#include "session/game/engine_map_profile.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "app/commands/game_commands.hpp"
#include "app/config/config_asset_loader.hpp"
#include "app/config/rules_config_builder.hpp"
#include "backend/hub/hub_service.hpp"
#include "contract/history/history_records.hpp"
#include "contract/rest/game_requests.hpp"
#include "contract/rest/response_wrapper.hpp"
#include "engine/rules/economy/trading_logic.hpp"
#include "net/realtime/multiplayer_hub.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/hub/beast/beast_hub_connection_factory.hpp"
#include "platform/storage/protected_storage.hpp"
#include "session/client/client_game_service.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "session/game/game_controller.hpp"
#include "session/local/scripted_local_player.hpp"
#include "tests/backend/test_client.hpp"

namespace {

namespace C = contract;
using namespace std::chrono_literals;

// Loaded on the first call and shared by every client of the process. The path starts at the
// source directory, so the tests do not depend on the directory they are run from.
std::shared_ptr<const app::config::MetaDataScriptable> GameData()
{
    static const auto data = std::make_shared<const app::config::MetaDataScriptable>(
        app::config::LoadMetaData(platform::assets::TextAssetStore(std::filesystem::path(BH_SOURCE_DIR) / "assets")));
    return data;
}

// Built once from the same data, so both clients play by identical rules. The reference stays
// valid until the process ends.
const C::BrimholtConfigDto& Rules()
{
    static const C::BrimholtConfigDto rules = app::config::BuildRulesConfig(*GameData());
    return rules;
}

// Hands out the same profile object each time, so the id that Client writes into it after signing
// in is seen by whoever asks later.
class User final : public session::ISignedInUserSource
{
  public:
    std::shared_ptr<app::UserProfileModel> user = std::make_shared<app::UserProfileModel>();
    std::shared_ptr<const app::UserProfileModel> GetUser() const override { return user; }
};

// Stores the final statistics when the game's end is announced on the client's bus. An empty
// optional means the game is still running, and the tests poll it for that.
class GameEnd final : public app::ICommandReceiver<app::GameCompleteCmd>
{
  public:
    explicit GameEnd(app::ICommandsProvider& bus) : receiving_(bus.AddReceiver(*this)) {}
    void OnCommandReceived(const app::GameCompleteCmd& command) override { stats = command.Stats; }
    bool IsActiveToReceive() override { return true; }
    std::optional<C::GameCompleteStatsDto> stats;

  private:
    platform::events::Subscription receiving_;
};

// One player's client, as the application wires it for an online game.
class Client
{
  public:
    // The process id and the device name keep the token folders of two clients, and of test runs
    // side by side, apart.
    Client(std::uint16_t port, const std::string& device, std::uint32_t seed)
        : folder_(std::filesystem::temp_directory_path() /
                  ("bh_two_clients_" + std::to_string(::getpid()) + "_" + device))
    {
        // Signing in comes first because the id, the avatar and the access token used below are
        // all taken from this reply.
        const auto login = bh_test::Send(
            port, "POST", "/metagame/api/Auth/GuestLogin",
            R"({"DeviceId":")" + device + R"(","LanguageCode":"en","ClientPlatformType":1,"ClientVersion":"0.1.0"})");
        // An ASSERT cannot be used in a constructor, since it returns from the function it stands
        // in.
        EXPECT_EQ(login.Status, 200) << login.Body;
        const auto json = nlohmann::json::parse(login.Body);
        const auto& profile = json.at("Response").at("PlayerLoginProfile");
        id = C::Guid::Parse(profile.at("GlobalPlayerId").get<std::string>());
        avatar = C::Guid::Parse(profile.at("PlayerAvatarConfigId").get<std::string>());
        // The token arrives in a response header rather than in the body. The hub gets it through
        // the token store, and History sends it with its request.
        access = login.Headers.at("Authorization");
        user->user->GlobalUserId = id;

        std::filesystem::create_directories(folder_);
        tokens = std::make_unique<platform::storage::FileProtectedStorage>(folder_ / "tokens");
        tokens->Set("Authorization", access);
        environment.Type = app::BuildEnvironmentType::Development;
        environment.ServerConfiguration.MultiplayerServerURL = "ws://127.0.0.1:" + std::to_string(port);
        // The rules must be in the config before the building rules are read from it for the
        // scripted player further down.
        config->SetAll(Rules());
        hub = std::make_unique<net::realtime::MultiplayerHub>(
            net::realtime::HubServices{bus, environment, *tokens, connections, scheduler, {}});
        hub->Initialize();
        events_ = hub->AddRealtimeEventHandler([this](const C::RealtimeEventResponse& response) {
            // Responses without data are skipped, so each stored event holds one. The handler
            // captures this, so a Client must stay at its address; the fixture keeps both behind
            // unique_ptr.
            if (response.Data) {
                received.push_back(response.Data);
            }
        });
        results_ =
            hub->AddOperationEventHandler([this](const C::OperationResultEvent& result) { results.push_back(result); });
        controller = std::make_unique<session::GameController>(bus, config, session::MakeEngineMapper(), console,
                                                               scheduler, hub.get(), session::LocalGameSetup{});
        cache = std::make_shared<session::ClientGameService>(session::ClientGameServiceDependencies{
            shared_bus_, std::make_shared<session::GameMetaDataService>(config, GameData()), user,
            std::make_shared<BrimholtGameplay::TradingLogic>(), &scheduler, nullptr});
        cache->Initialize();
        const auto& buildings = config->BuildingPlacingConfig();
        // Created only now because it needs the controller, the id from the sign-in and the rules.
        player.emplace(bus, *controller, id, session::ScriptedPlayerConfig::FromRules(buildings), seed);
        // Published last, when every part that may listen on the bus has been built.
        bus.PublishCommand(app::OnLoginSuccessMsg{});
    }
    ~Client()
    {
        // The order matters. The handlers go first because they write into this object, then the
        // player, which refers to the controller, then the controller, which holds a plain pointer
        // to the hub. The folder is removed last, after the hub that was given the tokens in it.
        events_.Reset();
        results_.Reset();
        player.reset();
        controller.reset();
        hub.reset();
        std::filesystem::remove_all(folder_);
    }

    // Advances the client by one sixtieth of a second of its own time, whatever the real time was.
    // Until sleeps one millisecond between frames, so client time can run up to about sixteen
    // times faster than the clock. Nothing in a client's scheduler or scripted player moves unless
    // this is called.
    void Frame()
    {
        time_.deltaTime = time_.unscaledDeltaTime = 1.0 / 60;
        time_.time += time_.deltaTime;
        time_.unscaledTime += time_.deltaTime;
        scheduler.Tick(time_);
        scheduler.FixedTick(1.0f / 60);
        scheduler.LateTick();
        // The player acts after the three ticks, on the state this frame has brought about.
        player->Act();
    }

    // Gives the first event of the kind ever received, or null. The pointer leads into the stored
    // events, and the list may grow in the next Frame, so use or copy the result before running
    // more frames.
    template <class E> const E* Find() const
    {
        for (const auto& event : received) {
            if (const auto* found = event.get_if<E>()) {
                return found;
            }
        }
        return nullptr;
    }

    C::Guid id;
    C::Guid avatar; // as the sign-in gave it
    std::string access;
    // Owned through a shared pointer because the game cache is given one; the other parts use the
    // plain reference below. Members are initialised in the order declared, so this one has to
    // stay before bus.
    std::shared_ptr<app::CommandsProvider> shared_bus_ = std::make_shared<app::CommandsProvider>();
    app::CommandsProvider& bus = *shared_bus_;
    platform::async::Scheduler scheduler;
    app::BuildEnvironment environment;
    std::unique_ptr<platform::storage::FileProtectedStorage> tokens;
    // Takes the scheduler's dispatcher, so it must be declared after the scheduler.
    platform::hub::BeastHubConnectionFactory connections{scheduler.Dispatcher()};
    std::unique_ptr<net::realtime::MultiplayerHub> hub;
    std::shared_ptr<session::BrimholtConfigService> config = std::make_shared<session::BrimholtConfigService>();
    std::shared_ptr<User> user = std::make_shared<User>();
    std::ostringstream out, err;
    // Writes into the two string streams above, which must be declared first; console output thus
    // stays out of the test's own.
    session::StreamEngineConsole console{out, err};
    std::unique_ptr<session::GameController> controller;
    std::shared_ptr<session::ClientGameService> cache;
    std::optional<session::ScriptedLocalPlayer> player;
    // Registers on the bus when the client is built, and being declared after the bus, it is
    // destroyed before it.
    GameEnd end{bus};
    std::vector<C::BaseEvent> received;
    std::vector<C::OperationResultEvent> results;

  private:
    std::filesystem::path folder_;
    platform::frame::FrameTime time_;
    platform::events::Subscription events_;
    platform::events::Subscription results_;
};

class TwoClientGame : public ::testing::Test
{
  protected:
    // Called before the back end starts.
    virtual void Configure(backend::BackendSettings&) {}

    void SetUp() override
    {
        // Runs before the assignments below, so a derived fixture can set any other option but not
        // these three.
        Configure(backend.settings);
        backend.settings.ReadyCountdown = std::chrono::seconds(30);
        backend.settings.GameStartDelay = std::chrono::milliseconds(200);
        backend.settings.BotStepScale = 0.0;
        // Comes last, as the settings have to be complete when the back end starts.
        backend.Start();
    }

    // Frames of both clients until the condition holds; false once the real time is up.
    bool Until(const std::function<bool()>& condition, std::chrono::seconds limit = 30s)
    {
        // Measured in real time on the steady clock, not in the clients' frame time.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            owner->Frame();
            guest->Frame();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Sends the record and runs frames until its task has completed; the failure, if any.
    template <class Record> std::exception_ptr Await(Client& client, const Record& record)
    {
        // The answer is handled while frames run, so blocking on the task here would never see it
        // complete.
        auto task = client.hub->SendAsync(record);
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); })) << C::HubMethodOf(record);
        // Null means success, which is why callers compare the result with nullptr.
        return session::FailureOf(task);
    }

    // Both clients signed in and connected, in one lobby made by the owner and joined by invite code, past a
    // chat line and the start; the game's id.
    C::Guid StartGame(std::uint32_t victoryPoints)
    {
        // Different device names sign in as two different guests. The last number seeds the
        // scripted player.
        owner = std::make_unique<Client>(backend.Port(), "two-clients-owner", 3);
        guest = std::make_unique<Client>(backend.Port(), "two-clients-guest", 4);
        EXPECT_TRUE(Until([&] { return owner->hub->IsReady() && guest->hub->IsReady(); }));

        C::GameOptionsDto options;
        // Taken from the server's own store, so the map is certain to be known there.
        options.MapId = backend.server->Hub().Store().DefaultMap().MapGuidId;
        // The two clients fill the lobby, and no computer player takes part.
        options.MaximumPlayers = 2;
        options.Visibility = C::GameVisibility::Private;
        options.Mode = C::GameMode::Normal;
        options.TimePerTurn = C::TimePerTurn::OneMinute;
        options.VictoryPoints = victoryPoints;
        options.EnableRaids = true;
        options.EnableCulture = true;
        EXPECT_EQ(Await(*owner, C::LobbyCreateOperation{options}), nullptr);
        EXPECT_TRUE(Until([&] { return owner->Find<C::LobbyLoadedEvent>() != nullptr; }));
        const auto* loaded = owner->Find<C::LobbyLoadedEvent>();
        // Copied out before more frames run. If no lobby state came, the code is empty and the
        // length check below reports it.
        const std::string code = loaded ? std::string(loaded->State.InviteCode) : std::string();
        EXPECT_EQ(code.size(), 6u);

        // The code is case-blind.
        std::string lower = code;
        // The parameter is an unsigned char because tolower is undefined for negative values.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(Await(*guest, C::LobbyJoinOperation{std::nullopt, lower, std::nullopt}), nullptr);
        EXPECT_EQ(Await(*guest, C::LobbySendChatMessageOperation{"  good luck  "}), nullptr);
        // The sender gets its own line back as well, and both see it without the outer blanks.
        for (auto* client : {owner.get(), guest.get()}) {
            EXPECT_TRUE(Until([&] { return client->Find<C::LobbyChatEvent>() != nullptr; }));
            const auto* chat = client->Find<C::LobbyChatEvent>();
            const auto* text = chat ? chat->Message.get_if<C::ChatTextMessageDto>() : nullptr;
            EXPECT_NE(text, nullptr);
            if (text) {
                EXPECT_EQ(text->Text, "good luck");
                EXPECT_EQ(text->SenderId, guest->id);
            }
        }

        // Both enter their game state before the back end initialises the game.
        for (auto* client : {owner.get(), guest.get()}) {
            // The game has no id yet, so a default one is passed along with the options the lobby
            // was made with.
            EXPECT_EQ(session::FailureOf(client->controller->SetConnection(
                          session::GameConnectionType::Server, session::InitializedGame{C::Guid{}, {}, options})),
                      nullptr);
        }
        // The owner's start counts as being ready, so the guest's ready state on the next line is
        // the last one needed.
        EXPECT_EQ(Await(*owner, C::LobbyStartGameOperation{}), nullptr);
        EXPECT_EQ(Await(*guest, C::LobbyUpdateReadyStateOperation{true}), nullptr);
        EXPECT_TRUE(Until([&] { return owner->Find<C::GameStartedEvent>() && guest->Find<C::GameStartedEvent>(); }));
        const auto* initializing = owner->Find<C::LobbyGameInitializingEvent>();
        EXPECT_NE(initializing, nullptr);
        // A default id tells the caller that the announcement never came; the expectation above
        // has then already failed.
        return initializing ? initializing->GameId : C::Guid{};
    }

    std::vector<C::PlayerGameHistoryDto> History(const Client& client)
    {
        // Asks over REST with the client's own token, so the reply is this player's history,
        // independent of what came through the hub.
        const auto reply =
            bh_test::Send(backend.Port(), "GET", "/metagame/api/Game/GetPlayerGamesHistory", "", client.access);
        EXPECT_EQ(reply.Status, 200) << reply.Body;
        return C::read_json<C::ResponseWrapper<C::GetPlayerGamesHistoryResponse>>(reply.Body).Response.GamesHistory;
    }

    // Declared before the clients, so they are destroyed first, while the back end still exists.
    bh_test::TestBackend backend;
    std::unique_ptr<Client> owner;
    std::unique_ptr<Client> guest;
};

TEST_F(TwoClientGame, TwoGuestsPlayALobbyGameToItsEnd)
{
    // Four points: past the set-up's village and city (three), a player must win a city in the move rounds, from
    // the dice's harvest, while the barbarians raze the cities that nobody's military defends (the scripted players
    // build none), so the game is played through dice, builds, sevens and attacks.
    const auto gameId = StartGame(4);
    // StartGame returns a value and can only use EXPECT, so a failure in it does not end the test.
    // This check does, before minutes are spent waiting for a game that never began.
    ASSERT_FALSE(HasFailure());
    // The limit is real time; the message tells which of the two players stopped acting.
    ASSERT_TRUE(Until([&] { return owner->end.stats && guest->end.stats; }, 240s))
        << "owner took " << owner->player->ActionsTaken() << " actions, guest " << guest->player->ActionsTaken();
    EXPECT_GT(owner->player->ActionsTaken(), 0);
    EXPECT_GT(guest->player->ActionsTaken(), 0);
    EXPECT_NE(owner->Find<C::DiceThrowEvent>(), nullptr) << "the game went past the set-up";
    // Comparing the written JSON covers all the fields it holds and shows both texts when they
    // differ.
    EXPECT_EQ(C::write_json(*owner->end.stats), C::write_json(*guest->end.stats)) << "both see one result";
    EXPECT_EQ(owner->end.stats->Stats.size(), 2u);
    EXPECT_EQ(owner->cache->Players().size(), 2u);
    EXPECT_EQ(guest->cache->Players().size(), 2u);
    // Each client knows every player's avatar as the one that player signed in with, for the chips to show it.
    const std::map<C::Guid, C::Guid> avatars = {{owner->id, owner->avatar}, {guest->id, guest->avatar}};
    for (const auto* client : {owner.get(), guest.get()}) {
        for (const auto& player : client->cache->Players()) {
            const auto* item = player->GetItemByType(C::ItemType::PlayerAvatar);
            ASSERT_NE(item, nullptr) << player->PlayerName;
            // An unknown player would make at() throw, so this also checks that the cache holds
            // nobody else.
            EXPECT_EQ(item->ItemConfigId, avatars.at(player->PlayerId)) << player->PlayerName;
        }
    }

    // Both clients having seen the end does not mean that the hub has let go of the game. The
    // histories are read only once it holds none.
    ASSERT_TRUE(Until([&] { return backend.server->Hub().Games().Count() == 0; }));
    for (const auto* client : {owner.get(), guest.get()}) {
        const auto history = History(*client);
        // The guests are new to this back end and have played once, so exactly one entry is
        // expected.
        ASSERT_EQ(history.size(), 1u);
        EXPECT_EQ(history[0].GameId, gameId);
        EXPECT_EQ(history[0].Players.size(), 2u);
    }
}

TEST_F(TwoClientGame, AGuestCutOffInTheGameReconnectsRejoinsAndTheGameStillEnds)
{
    const auto gameId = StartGame(4);
    ASSERT_FALSE(HasFailure());
    const auto notices = [&] {
        return std::count_if(guest->received.begin(), guest->received.end(),
                             [](const auto& e) { return e.template get_if<C::PlayerSessionInfoEvent>() != nullptr; });
    };
    // A notice may have come before the cut, so only a rise in the count shows that the client has
    // connected again.
    const auto before = notices();
    guest->hub->ForceDisconnect();
    ASSERT_TRUE(Until([&] { return notices() > before; }, 60s)) << "the hub connects again and hears of its game";
    // The loop keeps overwriting, so it ends with the newest notice. Find would return the first,
    // which may date from before the cut.
    const C::PlayerSessionInfoEvent* notice = nullptr;
    for (const auto& event : guest->received) {
        if (const auto* found = event.get_if<C::PlayerSessionInfoEvent>()) {
            notice = found;
        }
    }
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(notice->LiveGameId, gameId) << "its seat is still held";
    // Connecting again is not enough to be back in the game; the client has to ask for it by its
    // id.
    EXPECT_EQ(Await(*guest, C::GameConnectOperation{gameId}), nullptr);
    // No further step is needed: the scripted players play on as the frames run.
    ASSERT_TRUE(Until([&] { return owner->end.stats && guest->end.stats; }, 240s))
        << "owner took " << owner->player->ActionsTaken() << " actions, guest " << guest->player->ActionsTaken();
    EXPECT_EQ(C::write_json(*owner->end.stats), C::write_json(*guest->end.stats)) << "both see one result";
}

// The cheat a tester's panel sends, from a client of a back end started with cheats on or off.
class TwoClientCheat : public TwoClientGame, public ::testing::WithParamInterface<bool>
{
  protected:
    // SetUp does not touch this option afterwards, so the row's value is the one the back end
    // starts with.
    void Configure(backend::BackendSettings& settings) override { settings.CheatsEnabled = GetParam(); }
};

TEST_P(TwoClientCheat, AnInstantWinEndsTheGameOnlyWhereTheBackEndAllowsCheats)
{
    // Thirty points instead of the four used above keep the game from ending by ordinary play
    // before the cheat is sent.
    StartGame(30);
    ASSERT_FALSE(HasFailure());
    // Waits until the set-up is over and the first move round has begun, so the cheat meets a game
    // in full play.
    ASSERT_TRUE(Until(
        [&] {
            for (const auto& event : owner->received) {
                const auto* round = event.get_if<C::PlayerRoundEvent>();
                if (round && round->RoundType == C::RoundType::Move) {
                    return true;
                }
            }
            return false;
        },
        120s));
    // Leaves only results that arrive from here on, so the answer found below belongs to this
    // cheat.
    owner->results.clear();
    owner->controller->PublishCheat(C::CheatType::ChangeGameOutcome, R"({"Outcome":1})");
    ASSERT_TRUE(Until([&] {
        return std::any_of(owner->results.begin(), owner->results.end(),
                           [](const auto& r) { return r.OperationType == C::OperationType::PublishCheat; });
    }));
    // An iterator into the stored results. Both branches read it before they run more frames,
    // which could add results and make it invalid.
    const auto answer = std::find_if(owner->results.begin(), owner->results.end(),
                                     [](const auto& r) { return r.OperationType == C::OperationType::PublishCheat; });
    if (!GetParam()) {
        EXPECT_FALSE(answer->IsSuccess);
        EXPECT_EQ(answer->Error, C::OperationErrorType::OperationNotAllowed);
        // Here running out of time is the wanted outcome, and costs two seconds. Either client
        // seeing an end is enough to fail.
        EXPECT_FALSE(Until([&] { return owner->end.stats || guest->end.stats; }, 2s)) << "the game goes on";
        return;
    }
    EXPECT_TRUE(answer->IsSuccess) << answer->ErrorMessage.value_or("");
    // Where cheats are on, the end has to reach both clients, not just the one that sent the
    // cheat.
    ASSERT_TRUE(Until([&] { return owner->end.stats && guest->end.stats; }));
    EXPECT_EQ(C::write_json(*owner->end.stats), C::write_json(*guest->end.stats));
}

// Bool() yields false and true, so each test runs against a back end with cheats off and one with
// cheats on.
INSTANTIATE_TEST_SUITE_P(Cheats, TwoClientCheat, ::testing::Bool(),
                         [](const auto& row) { return std::string(row.param ? "On" : "Off"); });

} // namespace
