// The back end under load: brimholt-backend in its own process, 50 and 200 games on loopback at once, each of three
// computer players and one scripted hub client, computer players' steps scaled down, at most 5 minutes a run.
// Every client signs in and connects first; from then on it is timed, the games starting over the first second.
// Reported: games/s, the latency of events from their EventSendingTime to the client's decode (p50, p99), and the
// back end's peak memory, total and per game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <limits>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "contract/codec/json.hpp"
#include "contract/events/realtime_event_response.hpp"
#include "contract/hub/hub_contracts.hpp"
#include "contract/rest/byte_array.hpp"
#include "platform/hub/hub_message_reader.hpp"
#include "platform/hub/hub_message_writer.hpp"
#include "tests/backend/backend_process.hpp"
#include "tests/backend/test_client.hpp"
#include "tests/support/raw_websocket_client.hpp"

namespace {

namespace C = contract;
namespace ph = platform::hub;
using Clock = std::chrono::steady_clock;

constexpr auto kLimit = std::chrono::minutes(5);
// The games start one after another over this span, as players come: started in the same millisecond, every
// client's lobby, bots and start would meet in one herd of the bench's own threads.
constexpr auto kStartSpread = std::chrono::milliseconds(1000);

// One human seat: places where the set-up offers, throws the dice and ends each of its turns. It keeps the latency
// of each event of its game to itself, so that no client waits for another's count.
class ScriptedHubClient
{
  public:
    ScriptedHubClient(std::uint16_t port, int index) : port_(port), random_(static_cast<std::uint32_t>(index))
    {
        const auto login = bh_test::Send(port, "POST", "/metagame/api/Auth/GuestLogin",
                                         R"({"DeviceId":"load-)" + std::to_string(index) +
                                             R"(","LanguageCode":"en","ClientPlatformType":1,"ClientVersion":"1"})");
        const auto body = nlohmann::json::parse(login.Body);
        me_ = C::Guid::Parse(body.at("Response").at("PlayerLoginProfile").at("GlobalPlayerId").get<std::string>());
        ws_ = bh_test::RawWebSocketClient::Connect(port, std::string(C::HubContracts::HubPath),
                                                   {{"Authorization", "Bearer " + login.Headers.at("Authorization")}});
        if (!ws_) {
            throw std::runtime_error("the hub refused the client");
        }
        ws_->SendText("{\"protocol\":\"json\",\"version\":1}\x1e");
    }

    // Plays until the game is complete or the time is up; true when it completed.
    bool Play(const C::Guid& mapId, Clock::time_point deadline)
    {
        // What the hub sent while the others were still signing in is not part of the games.
        playStart_ = C::DateTime::FromTimePoint(std::chrono::system_clock::now()).Ticks;
        C::GameOptionsDto options;
        options.MapId = mapId;
        options.MaximumPlayers = 4;
        options.Visibility = C::GameVisibility::Private;
        options.TimePerTurn = C::TimePerTurn::OneMinute;
        options.VictoryPoints = 5;
        options.EnableRaids = true;
        options.EnableCulture = true;
        Invoke(C::LobbyCreateOperation{options});
        for (int i = 0; i < 3; ++i) {
            Invoke(C::LobbyAddBotOperation{C::BotDifficulty::Medium});
        }
        Invoke(C::LobbyStartGameOperation{});
        auto lastHeard = Clock::now();
        while (!complete_ && Clock::now() < deadline && !ws_->Ended()) {
            const auto frame = ws_->Read(std::chrono::milliseconds(200));
            if (frame) {
                lastHeard = Clock::now();
                for (auto& message : reader_.Read(*frame).Messages) {
                    Take(message);
                }
            } else if (current_ == me_ && Clock::now() - lastHeard > std::chrono::seconds(1)) {
                // A refused placement leaves the offer open: try another place.
                lastHeard = Clock::now();
                Place();
            }
        }
        return complete_;
    }

  private:
    template <class Record> void Invoke(const Record& record)
    {
        ph::InvocationMessage message;
        message.InvocationId = std::to_string(nextId_++);
        message.Target = std::string(C::HubOperationTraits<Record>::kMethod);
        message.Arguments = nlohmann::json::array({C::write_json_value(record, C::JsonStyle::CamelCase)});
        ws_->SendText(ph::HubMessageWriter::Write(message));
    }

    void Take(const ph::HubMessage& message)
    {
        const auto* invocation = std::get_if<ph::InvocationMessage>(&message);
        if (invocation == nullptr || invocation->Target != "Event") {
            return;
        }
        const auto bytes = C::ByteArray::FromBase64(invocation->Arguments.at(0).get<std::string>());
        const auto envelope = C::RealtimeEventResponse::Decode(bytes.value().Data);
        const auto now = C::DateTime::FromTimePoint(std::chrono::system_clock::now());
        const auto sent = envelope->EventSendingTime.UtcTime().Ticks;
        if (sent >= playStart_) {
            latencies_.push_back(static_cast<double>(now.Ticks - sent) / 1e4);
        }
        const auto& event = envelope->Data;
        if (const auto* round = event.get_if<C::PlayerRoundEvent>()) {
            current_ = round->Player.PlayerId;
            roundType_ = round->RoundType;
            if (current_ == me_ && roundType_ == C::RoundType::Move) {
                Invoke(C::ThrowDiceOperation{});
                Invoke(C::PlayerRoundCompleteOperation{});
            } else {
                Place();
            }
        } else if (const auto* houses = event.get_if<C::AvailableHousesEvent>()) {
            houses_ = *houses;
            Place();
        } else if (const auto* roads = event.get_if<C::AvailableRoadsAndBridgesEvent>()) {
            roads_ = roads->AvailableRoads;
            Place();
        } else if (const auto* plain = event.get_if<C::AvailableRoadsEvent>()) {
            roads_ = plain->AvailableRoads;
            Place();
        } else if (event.holds<C::GameCompleteEvent>()) {
            complete_ = true;
        }
    }

    void Place()
    {
        if (current_ != me_ || roundType_ == C::RoundType::Move) {
            return;
        }
        // Offers may come before or after the round event; a stale one is refused and the next is taken.
        if (roundType_ != C::RoundType::RoadPlacing && houses_ && !houses_->AvailableHouses.empty()) {
            const auto& all = houses_->AvailableHouses;
            Invoke(C::PlaceBuildingOperation{houses_->BuildingConfigId, all[Pick(all.size())]});
        } else if (roundType_ == C::RoundType::RoadPlacing && !roads_.empty()) {
            Invoke(C::PlaceRoadOperation{roads_[Pick(roads_.size())]});
        }
    }

    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

  public:
    const std::vector<double>& Latencies() const { return latencies_; }

  private:
    std::uint16_t port_;
    std::mt19937 random_;
    std::vector<double> latencies_;
    std::int64_t playStart_ = std::numeric_limits<std::int64_t>::max();
    std::unique_ptr<bh_test::RawWebSocketClient> ws_;
    ph::HubMessageReader reader_{ph::HubMessageReader::Side::Client};
    C::Guid me_;
    C::Guid current_;
    C::RoundType roundType_{};
    std::optional<C::AvailableHousesEvent> houses_;
    std::vector<C::RoadCoordinateDto> roads_;
    int nextId_ = 1;
    bool complete_ = false;
};

double Percentile(std::vector<double> values, double share)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_HubLoad(benchmark::State& state)
{
    const int games = static_cast<int>(state.range(0));
    for (auto _ : state) {
        bh_test::BackendProcess backend(BH_BACKEND_EXE,
                                        {"--memory", "--assets", std::string(BH_SOURCE_DIR) + "/assets",
                                         "--bot-step-scale", "0.01", "--turn-time-scale", "0.05", "--start-delay-ms",
                                         "200", "--guest-burst", "512"},
                                        "/dev/null");
        const auto baseline = backend.Memory("VmRSS");
        const auto maps = bh_test::Send(backend.Port(), "GET", "/metagame/api/Game/GetPresetMaps", "", [&] {
            const auto login = bh_test::Send(
                backend.Port(), "POST", "/metagame/api/Auth/GuestLogin",
                R"({"DeviceId":"load-maps","LanguageCode":"en","ClientPlatformType":1,"ClientVersion":"1"})");
            return login.Headers.at("Authorization");
        }());
        const auto mapId = C::Guid::Parse(
            nlohmann::json::parse(maps.Body).at("Response").at("Maps").at(0).at("MapGuidId").get<std::string>());
        // Signed in and connected, each on its own thread, before the games start together.
        std::vector<std::unique_ptr<ScriptedHubClient>> clients(static_cast<std::size_t>(games));
        std::latch connected(games);
        std::atomic<int> completed{0};
        std::atomic<std::int64_t> startedAt{0};
        std::vector<std::thread> players;
        for (int i = 0; i < games; ++i) {
            players.emplace_back([&, i] {
                auto& client = clients[static_cast<std::size_t>(i)];
                try {
                    client = std::make_unique<ScriptedHubClient>(backend.Port(), i);
                } catch (const std::exception&) {
                }
                connected.arrive_and_wait();
                std::int64_t expected = 0;
                startedAt.compare_exchange_strong(expected, Clock::now().time_since_epoch().count());
                std::this_thread::sleep_until(Clock::time_point(Clock::duration(startedAt.load())) +
                                              kStartSpread * i / games);
                if (client && client->Play(mapId, Clock::time_point(Clock::duration(startedAt.load())) + kLimit)) {
                    ++completed;
                }
            });
        }
        for (auto& player : players) {
            player.join();
        }
        const auto started = Clock::time_point(Clock::duration(startedAt.load()));
        std::vector<double> latencies;
        for (const auto& client : clients) {
            if (client) {
                latencies.insert(latencies.end(), client->Latencies().begin(), client->Latencies().end());
            }
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        const auto peak = backend.Memory("VmHWM");
        state.SetIterationTime(seconds);
        state.counters["games"] = static_cast<double>(games);
        state.counters["completed"] = static_cast<double>(completed.load());
        state.counters["games_per_s"] = static_cast<double>(completed.load()) / seconds;
        state.counters["event_latency_p50_ms"] = Percentile(latencies, 0.50);
        state.counters["event_latency_p99_ms"] = Percentile(latencies, 0.99);
        state.counters["events"] = static_cast<double>(latencies.size());
        state.counters["peak_rss_mb"] = static_cast<double>(peak) / 1024.0;
        state.counters["peak_rss_per_game_mb"] = static_cast<double>(peak - baseline) / 1024.0 / games;
    }
}
BENCHMARK(BM_HubLoad)->Arg(50)->Arg(200)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
BENCHMARK_MAIN();
