/*
 * Publishes commands through a real CommandsProvider and checks, at the receiving end, which
 * overload runs and what the record then holds. Each bus test registers a receiver, publishes, and
 * compares what the receiver stored. A receiver implements one ICommandReceiver interface per
 * record type, so the type of the published record decides where it lands. The receivers append to
 * plain vectors which the test reads straight after publishing, so the tests count on delivery
 * being finished when PublishCommand returns.
 */
#include "app/commands/command_catalogue.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bus/commands_provider.hpp"

namespace app {
namespace {

// Listens for both records at once and tags each with a prefix, so a record handed to the wrong
// overload, or to both, shows up in the list.
struct MilitaryReceiver final : ICommandReceiver<PlayerMilitaryPowerChangedCmd>,
                                ICommandReceiver<PlayerMilitaryPowerChangedUICmd>
{
    void OnCommandReceived(const PlayerMilitaryPowerChangedCmd& c) override
    {
        seen.push_back("game " + std::to_string(c.MilitaryPower));
    }
    void OnCommandReceived(const PlayerMilitaryPowerChangedUICmd& c) override
    {
        seen.push_back("ui " + std::to_string(c.MilitaryPower));
    }
    bool IsActiveToReceive() override { return true; }
    // Shared by both overloads, so it also keeps the order of delivery across the two types.
    std::vector<std::string> seen;
};

TEST(CommandCatalogue, TheDerivedDisplayRecordReachesOnlyItsOwnReceivers)
{
    CommandsProvider bus;
    MilitaryReceiver receiver;
    const auto subscription = bus.AddReceiver(receiver);
    bus.PublishCommand(PlayerMilitaryPowerChangedUICmd(contract::Guid{}, 3));
    bus.PublishCommand(PlayerMilitaryPowerChangedCmd(contract::Guid{}, 4));
    // The whole list is compared: had the display record reached the game overload too, "game 3"
    // would stand in it as well.
    EXPECT_EQ(receiver.seen, (std::vector<std::string>{"ui 3", "game 4"}));
}

struct CarriedRecords final : ICommandReceiver<GameLongestRouteChangedCmd>,
                              ICommandReceiver<PortAuthorityChangedCmd>,
                              ICommandReceiver<InfoCounterMsg>,
                              ICommandReceiver<UserProfileChangedMsg>
{
    void OnCommandReceived(const GameLongestRouteChangedCmd& c) override { routes.push_back(c); }
    void OnCommandReceived(const PortAuthorityChangedCmd& c) override { ports.push_back(c); }
    void OnCommandReceived(const InfoCounterMsg& c) override { counters.push_back(c); }
    void OnCommandReceived(const UserProfileChangedMsg& c) override { profiles.push_back(c); }
    bool IsActiveToReceive() override { return true; }
    std::vector<GameLongestRouteChangedCmd> routes;
    std::vector<PortAuthorityChangedCmd> ports;
    std::vector<InfoCounterMsg> counters;
    std::vector<UserProfileChangedMsg> profiles;
};

TEST(CommandCatalogue, RecordsCarryWhatTheirPublisherGave)
{
    // The main menu's value has to be exactly the bits of the four other counters combined.
    EXPECT_EQ(static_cast<int>(InfoCounterType::MainMenu),
              static_cast<int>(InfoCounterType::Chat) | static_cast<int>(InfoCounterType::MyGame) |
                  static_cast<int>(InfoCounterType::MyTurn) | static_cast<int>(InfoCounterType::OnlineGame));

    // Through the bus, each member arrives where its publisher put it: members of one type cannot trade places.
    const auto a = contract::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    const auto b = contract::Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
    CommandsProvider bus;
    CarriedRecords receiver;
    const auto subscription = bus.AddReceiver(receiver);
    bus.PublishCommand(GameLongestRouteChangedCmd(a, b));
    // No player held the route before; this has to arrive as an empty optional and not as some id.
    bus.PublishCommand(GameLongestRouteChangedCmd(std::nullopt, a));
    // Two ids and two point counts of the same type stand side by side, so each pair differs (a
    // and b, 4 and 3); equal values would hide a swap.
    bus.PublishCommand(PortAuthorityChangedCmd(a, 4, b, 3));
    bus.PublishCommand(InfoCounterMsg(5, InfoCounterType::Chat));
    const auto profile = std::make_shared<UserProfileModel>();
    bus.PublishCommand(UserProfileChangedMsg(profile));

    // The size is asserted, not merely expected, because the lines below index into the vector.
    ASSERT_EQ(receiver.routes.size(), 2u);
    EXPECT_EQ(receiver.routes[0].OldLongestRoutePlayerId, a);
    EXPECT_EQ(receiver.routes[0].NewLongestRoutePlayerId, b);
    EXPECT_FALSE(receiver.routes[1].OldLongestRoutePlayerId);
    EXPECT_EQ(receiver.routes[1].NewLongestRoutePlayerId, a);
    ASSERT_EQ(receiver.ports.size(), 1u);
    EXPECT_EQ(receiver.ports[0].PlayerId, a);
    EXPECT_EQ(receiver.ports[0].VictoryPoints, 4);
    EXPECT_EQ(receiver.ports[0].PreviousPlayerId, b);
    EXPECT_EQ(receiver.ports[0].PreviousVictoryPoints, 3);
    ASSERT_EQ(receiver.counters.size(), 1u);
    EXPECT_EQ(receiver.counters[0].Counter, 5);
    EXPECT_EQ(receiver.counters[0].Type, InfoCounterType::Chat);
    ASSERT_EQ(receiver.profiles.size(), 1u);
    EXPECT_EQ(receiver.profiles[0].Profile, profile); // the publisher's model itself, not a copy
}

} // namespace
} // namespace app
