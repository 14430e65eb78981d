// The computer players' paid steps against the real rules: a step pays its full cost or is not made.

#include "engine/bots/b0/bot0_logic.hpp"
#include "engine/bots/b1/bot1_military_logic.hpp"
#include "tests/engine/rules/support/player_rules_fixture.hpp"

#include <functional>
#include <string>
#include <vector>

namespace BrimholtGameplay::Testing {
namespace {

class BotMilitaryPayment : public PlayerRulesFixture
{
  public:
    using Step = std::function<StatePtr(BotMilitaryPayment&, StatePtr, const Guid&)>;

    StatePtr Bot1Step(StatePtr s, const Guid& id)
    {
        Bot1MilitaryLogic logic(rules.Get<IBarbariansLogic>(), rules.Get<IPlayersLogic>(), rules.Get<IResourcesLogic>(),
                                rules.config, rules.Get<ITradingLogic>());
        return logic.PlayMilitaryAction(std::move(s), id);
    }

    StatePtr Bot0Step(StatePtr s, const Guid& id)
    {
        Bot0Logic logic;
        logic.Initialize(rules);
        return logic.PlayMilitaryAction(std::move(s), id);
    }
};

// The upgrade costs one ore and one wheat. A hand short of the ore once earned the point for the wheat alone:
// the payment stops at zero and the step did not ask first.
TEST_F(BotMilitaryPayment, TheUpgradeIsPaidInFullOrNotMade)
{
    struct Case
    {
        std::string bot;
        Step step;
    };
    const std::vector<Case> bots{{"bot1", &BotMilitaryPayment::Bot1Step}, {"bot0", &BotMilitaryPayment::Bot0Step}};
    for (const auto& bot : bots) {
        A().MilitaryPower = 0;
        A().Resources = {{Wheat, 1}};
        state = bot.step(*this, state, A().PlayerId);
        EXPECT_EQ(A().MilitaryPower, 0) << bot.bot << " raised its military without the ore";
        EXPECT_EQ(HandOf(A()), (Hand{{Wheat, 1}})) << bot.bot;

        A().Resources = {{Wheat, 1}, {Ore, 1}};
        state = bot.step(*this, state, A().PlayerId);
        EXPECT_EQ(A().MilitaryPower, 1) << bot.bot;
        EXPECT_EQ(HandOf(A()), Hand{}) << bot.bot;
    }
}

} // namespace
} // namespace BrimholtGameplay::Testing
