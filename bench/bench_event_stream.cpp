// Decoding the "Event" messages of one game: our schema-driven envelope reader against msgpack-cxx's generic
// unpack building its object tree from the same bytes, value by value. Both report MB/s and events/s.
#include <benchmark/benchmark.h>

// Must stand before the include below, since the header reads it while being preprocessed; with it
// msgpack-cxx does without the Boost headers.
#define MSGPACK_NO_BOOST 1
#include <msgpack.hpp>

#include <cstdint>
#include <random>
#include <vector>

#include "contract/events/realtime_event_response.hpp"

namespace {

using namespace contract;

using Message = std::vector<std::uint8_t>;

// One four-player game as the hub would deliver it: joins, the map, set-up, then rounds of dice, production,
// trades, building and the odd barbarian, chat or culture step, ending with the statistics.
class GameRecorder
{
  public:
    // Plays the game by calling Send in order. Each event is encoded at once, so later changes to
    // a player do not reach messages already recorded. Good for one call per recorder: players_ is
    // not cleared, so a second call would add four more players to it.
    std::vector<Message> Record()
    {
        Send(GameInitializeEvent{});
        for (int p = 0; p < 4; ++p) {
            players_.push_back(MakePlayer(p));
            Send(PlayerJoinedEvent::Create(players_.back()));
        }
        Send(MapBuiltEvent{MakeMap()});
        Send(GameStartedEvent{});
        for (int step = 0; step < 8; ++step) {
            // Set-up runs forwards and then back: steps 0 to 3 take players 0, 1, 2, 3 and steps 4
            // to 7 take 3, 2, 1, 0. The reference stays valid because players_ no longer grows
            // after the joins.
            const PlayerGameDto& player = players_[static_cast<std::size_t>(step < 4 ? step : 7 - step)];
            Send(PlayerRoundEvent{player, Now(), step < 4 ? RoundType::VillagePlacing : RoundType::CityPlacing});
            Send(AvailableHousesEvent{Corners(20), NewId()});
            Send(BuildingPlacedEvent{Building(player.PlayerId)});
            Send(AvailableRoadsEvent{Edges(3)});
            Send(RoadPlacedEvent{Road(player.PlayerId)});
        }
        for (int turn = 0; turn < 40; ++turn) {
            // Not const, because the turn raises this player's points and power in place; later
            // round events and the final statistics then carry the raised values.
            PlayerGameDto& player = players_[static_cast<std::size_t>(turn % 4)];
            Send(PlayerRoundEvent{player, Now(), RoundType::Move});
            Send(PrepareDiceThrowEvent{});
            // Braces evaluate their items from left to right, so the two rolls take their random
            // numbers in a fixed order.
            Send(DiceThrowEvent{DiceThrowDto{player.PlayerId, Roll(), Roll(), static_cast<DiceEventType>(turn % 4)}});
            for (const PlayerGameDto& each : players_) {
                Send(PlayerResourcesUpdateEvent{each.PlayerId, each.Resources});
            }
            if (turn % 2 == 0) {
                Send(PlayerTradeEvent{player.PlayerId, player.Resources});
            }
            if (turn % 3 == 0) {
                Send(AvailableBuildingsEvent{Edges(4), Edges(1), {Building(player.PlayerId)}, Corners(2), Corners(3)});
                Send(BuildingPlacedEvent{Building(player.PlayerId)});
                // Raised before it is sent, so the event carries the new total. Every third turn
                // scores, which over 40 turns adds 4, 3, 3 and 4 points to players 0 to 3.
                Send(PlayerVictoryPointsChangedEvent{player.PlayerId, ++player.VictoryPoints});
            }
            if (turn % 4 == 1) {
                // Turns 1, 5, 9 and so on up to 37 all belong to player 1, so only that player's
                // military power grows, ten times in all.
                Send(UpgradeMilitaryEvent{player.PlayerId, ++player.MilitaryPower});
                Send(BarbariansUpdateEvent{turn / 4, 3 + turn / 8, 4});
            }
            if (turn % 5 == 2) {
                ChatTextMessageDto chat;
                chat.Timestamp = DateTimeOffset{Now(), 60};
                chat.SenderId = player.PlayerId;
                chat.Text = "nice roll";
                Send(GameChatEvent{chat});
            }
            if (turn % 7 == 3) {
                Send(PlayerCultureUpdatedEvent{player.PlayerId, BrimholtCultureType::Science, 2,
                                               ResourceWithAmountConfigDto{NewId(), 1}});
                Send(OperationResultEvent{OperationType::UpgradeCulture, true, std::nullopt, std::nullopt});
            }
        }
        GameCompleteStatsDto stats;
        for (const PlayerGameDto& each : players_) {
            PlayerGameCompleteStatsDto line;
            line.PlayerId = each.PlayerId;
            line.VictoryPoints = each.VictoryPoints;
            line.Resources = each.Resources;
            line.DiceThrowsStats = {{6, 4}, {7, 5}, {8, 3}};
            stats.Stats.push_back(line);
        }
        Send(GameCompleteEvent{stats});
        // A member is not moved by a plain return, so the explicit move avoids copying every
        // message; it leaves the recorder without a usable list.
        return std::move(messages_);
    }

  private:
    // Wraps the event in an envelope and stores its encoded bytes. An event that holds a time took
    // it from Now before this call, so the envelope's own time is one step later.
    template <class Event> void Send(Event event)
    {
        RealtimeEventResponse envelope;
        envelope.Data = std::move(event);
        envelope.EventSendingTime = DateTimeOffset{Now(), 120};
        messages_.push_back(envelope.Encode());
    }

    Guid NewId() { return Guid::Random(random_); }
    // Reads no real clock: each call adds another 10,000,000 ticks to a fixed base, so times rise
    // strictly and are the same in every run.
    DateTime Now() { return DateTime{DateTime::kUnixEpochTicks + 17'145'594'000'000'000 + 10'000'000LL * ++clock_}; }
    // The remainder 0 to 5 is shifted to 1 to 6; a draw of 13 gives 2.
    std::int32_t Roll() { return static_cast<std::int32_t>(random_() % 6 + 1); }

    PlayerGameDto MakePlayer(int order)
    {
        PlayerGameDto player;
        player.PlayerId = NewId();
        player.IsBot = order == 3;
        player.ConnectionId = "conn-" + std::to_string(order);
        player.OrderIndex = order;
        for (int r = 0; r < 5; ++r) {
            player.Resources.push_back({NewId(), r});
        }
        player.ColorId = NewId();
        player.PlayerName = "Player " + std::to_string(order + 1);
        player.SafeHand = 7;
        player.Items = {{NewId(), ItemType::PlayerAvatar}, {NewId(), ItemType::PlayerAvatarFrame}};
        return player;
    }

    MapDto MakeMap()
    {
        MapDto map;
        map.Id = NewId();
        map.Name = "Brimholt Isle";
        for (int i = 0; i < 37; ++i) {
            HexDto hex;
            hex.Id = NewId();
            hex.Position = {static_cast<float>(i % 7), static_cast<float>(i / 7)};
            for (int n = 0; n < 6; ++n) {
                // Each neighbour is a fresh random identifier and not that of another tile, so the
                // map has the shape of a real one but its links lead nowhere.
                hex.Neighbors.push_back(NewId());
            }
            hex.IsWater = i % 5 == 0;
            hex.TileConfigId = NewId();
            // Gives 2 to 12 in turn: tile 10 gets 12 and tile 11 starts again at 2.
            hex.AssignedDiceNumber = i % 11 + 2;
            hex.PortConfigId = NewId();
            hex.AssignedNeighbor = NewId();
            map.Hexes.push_back(hex);
        }
        map.MaxPlayers = 4;
        map.SizeX = 7;
        // 37 tiles in rows of seven need six rows, the last being row 36 / 7 = 5.
        map.SizeY = 6;
        return map;
    }

    NodeCoordinateDto Corner()
    {
        NodeCoordinateDto corner;
        corner.AttachedHexes = {{NodeDirectionType::Top, NewId()},
                                {NodeDirectionType::BottomLeft, NewId()},
                                {NodeDirectionType::BottomRight, NewId()}};
        return corner;
    }
    std::vector<NodeCoordinateDto> Corners(int count)
    {
        std::vector<NodeCoordinateDto> corners;
        for (int i = 0; i < count; ++i) {
            corners.push_back(Corner());
        }
        return corners;
    }
    std::vector<RoadCoordinateDto> Edges(int count)
    {
        std::vector<RoadCoordinateDto> edges;
        for (int i = 0; i < count; ++i) {
            // The two ends are made independently, so an edge carries six different draws and its
            // corners share no tile.
            edges.push_back({Corner(), Corner()});
        }
        return edges;
    }
    BuildingDto Building(const Guid& owner)
    {
        BuildingDto building;
        building.Id = NewId();
        building.ConfigId = NewId();
        building.OwnerId = owner;
        building.NodeCoordinate = Corner();
        return building;
    }
    RoadDto Road(const Guid& owner)
    {
        RoadDto road;
        road.Id = NewId();
        road.ConfigId = NewId();
        road.OwnerId = owner;
        road.RoadCoordinateModel = {Corner(), Corner()};
        return road;
    }

    // Every identifier and roll comes from this one generator, so adding, removing or reordering a
    // draw changes all the random values after it.
    std::mt19937 random_{20240501};
    std::int64_t clock_ = 0;
    std::vector<PlayerGameDto> players_;
    std::vector<Message> messages_;
};

const std::vector<Message>& Stream()
{
    // Recorded on the first call and kept, so both benchmarks read the same bytes; they call this
    // before their loops to keep the recording out of the timing.
    static const std::vector<Message> stream = GameRecorder().Record();
    return stream;
}

void Report(benchmark::State& state, std::size_t bytes, std::size_t events)
{
    // One iteration is a pass over the whole stream, so the totals are iterations times the size
    // of one pass.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * events));
    state.counters["events"] = static_cast<double>(events);
    state.counters["stream_bytes"] = static_cast<double>(bytes);
}

std::size_t StreamBytes()
{
    std::size_t bytes = 0;
    for (const Message& message : Stream()) {
        bytes += message.size();
    }
    return bytes;
}

void BM_EventStream_Envelopes(benchmark::State& state)
{
    const auto& stream = Stream();
    for (auto _ : state) {
        for (const Message& message : stream) {
            auto envelope = RealtimeEventResponse::Decode(message);
            benchmark::DoNotOptimize(envelope);
        }
    }
    Report(state, StreamBytes(), stream.size());
}
BENCHMARK(BM_EventStream_Envelopes);

// The generic reader builds a tree of values without records. It cannot know that a tile's position is two bare
// floats, so it counts the map message's values wrongly; reading value by value to the end of each message still
// visits every byte once.
void BM_EventStream_MsgpackCxxUnpack(benchmark::State& state)
{
    const auto& stream = Stream();
    // Adds up over all iterations and is divided by their number at the end.
    std::size_t values = 0;
    for (auto _ : state) {
        for (const Message& message : stream) {
            const char* data = reinterpret_cast<const char*>(message.data());
            std::size_t offset = 0;
            while (offset < message.size()) {
                try {
                    // Takes offset by reference and moves it past the value just read, which is
                    // what carries the loop towards the end of the message.
                    msgpack::object_handle handle = msgpack::unpack(data, message.size(), offset);
                    benchmark::DoNotOptimize(handle.get());
                    ++values;
                } catch (const msgpack::unpack_error&) {
                    // Gives up on the rest of this message only; the outer loop goes on with the
                    // next.
                    break;
                }
            }
        }
    }
    benchmark::DoNotOptimize(values);
    Report(state, StreamBytes(), stream.size());
    // How the generic reader saw the stream: top-level values per pass (one per message when it counts right).
    state.counters["generic_values"] = static_cast<double>(values) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EventStream_MsgpackCxxUnpack);

} // namespace

BENCHMARK_MAIN();
