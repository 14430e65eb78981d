/*
 * Connects a real engine to fake rules and a host that records what it is sent, and offers short
 * moves that bring a game to a given phase. Initialize, Join and StartGame have to come in that
 * order, and StartWith does them all and plays the set-up too. Results are turned into short
 * strings such as "room:RoadPlacedEvent" or "A:Move", so a test can compare a whole sequence at
 * once. A mark from the host's events, passed as the starting index, limits such a list to what
 * came later.
 */
#pragma once

// A rules engine wired to the recording host and the fake rules, with the moves a test needs to bring a game
// to the point it looks at.

#include "engine/core/manager/brimholt_logic_manager.hpp"
#include "tests/engine/core/support/fake_rules.hpp"
#include "tests/engine/core/support/recording_host.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace BrimholtTest {

inline contract::Guid Id(int n)
{
    // Holds the 36 characters of a guid and the closing null. The number is padded to 12 digits,
    // so Id(7) ends in 000000000007.
    char text[37];
    std::snprintf(text, sizeof text, "00000000-0000-0000-0000-%012d", n);
    return contract::Guid::Parse(text);
}

// A corner named by one tile; corners of different numbers never meet.
inline contract::NodeCoordinateDto Corner(int hex)
{
    contract::NodeCoordinateDto corner;
    // The offset of 1000 keeps tiles apart from the small ids of players and the map's 900:
    // Corner(20) is tile 1020.
    corner.AttachedHexes[contract::NodeDirectionType::Top] = Id(1000 + hex);
    return corner;
}

inline contract::RoadCoordinateDto Edge(int fromHex, int toHex)
{
    return contract::RoadCoordinateDto{Corner(fromHex), Corner(toHex)};
}

class EngineFixture : public ::testing::Test
{
  protected:
    // The engine is the last member built, so the host can only be given it here.
    EngineFixture() { host.Attach(engine); }

    // Zero for the options sets no limit from that side, and the map's limit alone decides.
    void Initialize(int maxPlayers = 4, std::uint32_t optionsMaximumPlayers = 0)
    {
        BrimholtGameplay::InitializedGame game;
        game.Map.MapGuidId = Id(900);
        game.Map.MaxPlayers = maxPlayers;
        game.GameOptions.MaximumPlayers = optionsMaximumPlayers;
        game.GameOptions.TimePerTurn = contract::TimePerTurn::OneMinute;
        game.GameOptions.VictoryPoints = 10;
        engine.InitializeGameAsync(game);
    }

    void Join(const contract::Guid& player, bool bot = false)
    {
        contract::GamePlayerJoinDto join;
        join.PlayerId = player;
        join.IsBot = bot;
        // A computer player has no connection, so its id stays empty.
        join.ConnectionId = bot ? std::string() : Conn(player);
        join.PlayerName = Name(player);
        engine.JoinPlayerAsync(join);
    }

    // One human set-up turn: the building of the phase and a road from it.
    void SetupTurn(const contract::Guid& player, const contract::Guid& config, int hex)
    {
        engine.PlaceBuilding(player, config, Corner(hex));
        // The road starts at the building just placed: corner 3 gives the edge 3 to 53. The far
        // ends stay clear of the low corners used for buildings.
        engine.PlaceRoad(player, Edge(hex, hex + 50));
    }

    // Humans only: the village set-up in join order, the city set-up backwards, into the first round.
    void PlaySetup(const std::vector<contract::Guid>& players)
    {
        // Runs on through both loops so that no corner is used twice: for A and B, A gets 1, B 2,
        // then B 3 and A 4.
        int hex = 1;
        for (const auto& player : players) {
            SetupTurn(player, kVillageConfig, hex++);
        }
        for (auto it = players.rbegin(); it != players.rend(); ++it) {
            SetupTurn(*it, kCityConfig, hex++);
        }
    }

    void StartWith(const std::vector<contract::Guid>& players)
    {
        // Needs at least two players, or the start is refused. It ends with the first of them on
        // turn and the dice not thrown.
        Initialize();
        for (const auto& player : players) {
            Join(player);
        }
        engine.StartGame();
        PlaySetup(players);
    }

    StatePtr State() { return engine.GetBrimholtStateAsync(); }
    std::string Conn(const contract::Guid& player) { return "conn-" + Name(player); }
    std::string Name(const contract::Guid& player)
    {
        for (const auto& [id, name] : names) {
            if (id == player) {
                return name;
            }
        }
        return player.ToString();
    }

    // "A:Move" for a PlayerRoundEvent.
    std::string Round(const RecordedEvent& event)
    {
        const auto& round = event.As<contract::PlayerRoundEvent>();
        static const std::map<contract::RoundType, std::string> kinds{{contract::RoundType::VillagePlacing, "Village"},
                                                                      {contract::RoundType::CityPlacing, "City"},
                                                                      {contract::RoundType::RoadPlacing, "Road"},
                                                                      {contract::RoundType::Move, "Move"}};
        // A round type missing from the map makes at() throw, so a new kind fails the test instead
        // of passing unnamed.
        return Name(round.Player.PlayerId) + ":" + kinds.at(round.RoundType);
    }
    std::vector<std::string> Rounds(std::size_t from = 0)
    {
        std::vector<std::string> out;
        for (const auto* event : host.events->OfType<contract::PlayerRoundEvent>(from)) {
            out.push_back(Round(*event));
        }
        return out;
    }
    std::vector<std::string> Trace(std::size_t from = 0)
    {
        auto trace = host.events->Trace(from);
        for (auto& line : trace) {
            for (const auto& [id, name] : names) {
                const auto conn = "conn-" + name + ":";
                if (line.rfind(conn, 0) == 0) {
                    // Keeps the colon: "conn-A:" has 7 characters, so the text from index 6 on is
                    // put behind "A". Lines for the room or a connection such as "b2" stay as they
                    // are.
                    line = name + line.substr(conn.size() - 1);
                }
            }
        }
        return trace;
    }
    // Counts from the start of the recording, not from a mark.
    int Warnings(std::string_view text) const { return host.logger->Count("WARNING", std::string(text)); }

    const contract::Guid A = Id(1);
    const contract::Guid B = Id(2);
    const contract::Guid C = Id(3);
    // Built from the three ids above and has to stay below them, since members are initialised in
    // the order of declaration.
    const std::vector<std::pair<contract::Guid, std::string>> names{{A, "A"}, {B, "B"}, {C, "C"}};

    // The order matters here too: the engine's catalogue refers to the rules, so they must be
    // built first, and they are destroyed after the engine.
    FakeRules rules;
    RecordingHost host{TestConfig()};
    BrimholtGameplay::BrimholtLogicManager engine{FakeRuleCatalogue(rules)};
};

} // namespace BrimholtTest
