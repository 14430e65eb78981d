// The ledger pieces the whole-game checks rest on: what counts as a bank trade and as an allowed flow.

#include "tests/engine/rules/rule_harness.hpp"
#include "tests/engine/rules/support/conservation.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BrimholtGameplay::Testing {
namespace {

TEST(Ledger, BankTradesByTheirChangeToTheHand)
{
    struct Case
    {
        std::string name;
        Hand change;
        bool woodPort;
        bool trade;
    };
    const std::vector<Case> cases{
        {"nothing changed", {}, false, true},
        {"three for one", {{Wood, -3}, {Ore, 1}}, false, true},
        {"two for one without a port", {{Wood, -2}, {Ore, 1}}, false, false},
        {"two for one at a port", {{Wood, -2}, {Ore, 1}}, true, true},
        {"four for one", {{Wood, -4}, {Ore, 1}}, false, false},
        {"something for nothing", {{Ore, 1}}, false, false},
        {"two groups of two kinds", {{Wood, -3}, {Wheat, -3}, {Ore, 2}}, false, true},
        // Wheat paid three groups for ore while paper and wood bought two wheat.
        {"a kind given and bought", {{Wheat, -7}, {Paper, -3}, {Wood, -3}, {Ore, 3}}, false, true},
        {"a kind given and bought, one unit short", {{Wheat, -7}, {Paper, -3}, {Wood, -3}, {Ore, 2}}, false, false},
    };
    for (const auto& c : cases) {
        M::GamePlayerModel player;
        player.Resources = {{Wood, 20}, {Wheat, 20}, {Paper, 20}};
        if (c.woodPort) {
            M::PortModel port;
            port.ResourceId = Wood;
            player.Ports.push_back(port);
        }
        EXPECT_EQ(IsBankTrade(c.change, player), c.trade) << c.name;
    }
}

TEST(Ledger, FlowsWithRandomUnits)
{
    const std::set<Guid> basic{Wood, Ore, Wheat};
    struct Case
    {
        std::string name;
        Hand change;
        ExpectedFlow flow;
        bool allowed;
    };
    const std::vector<Case> cases{
        {"exact", {{Wood, -1}, {Ore, 2}}, {{{Wood, -1}, {Ore, 2}}, 0, 0}, true},
        {"one unit short", {{Wood, -1}, {Ore, 1}}, {{{Wood, -1}, {Ore, 2}}, 0, 0}, false},
        {"a random basic unit", {{Wheat, 1}}, {{}, 1, 0}, true},
        {"a random unit of a commodity", {{Paper, 1}}, {{}, 1, 0}, false},
        {"a random unit too many", {{Wheat, 2}}, {{}, 1, 0}, false},
        {"half of the hand discarded", {{Wood, -2}, {Paper, -1}}, {{}, 0, 3}, true},
        {"a discard short", {{Wood, -2}}, {{}, 0, 3}, false},
        {"a discard and an aqueduct unit of the same kind", {{Wood, -2}}, {{}, 1, 3}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckFlow(c.change, c.flow, basic).empty(), c.allowed)
            << c.name << ": " << CheckFlow(c.change, c.flow, basic);
    }
}

} // namespace
} // namespace BrimholtGameplay::Testing
