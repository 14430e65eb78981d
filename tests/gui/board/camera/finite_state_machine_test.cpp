// The generic machine: registration, refused and unknown requests, the tick's hand-over and logged faults.
#include "gui/board/camera/finite_state_machine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gui::camera {
namespace {

// Distinct bits, so that several types can be combined in the probe's refusal mask: a mask of 2
// refuses B alone, 6 refuses B and C.
enum class S { A = 1, B = 2, C = 4 };
BH_ENUM_NAMES(S, A, B, C)

struct Probe final : IState<S, int>
{
    S self;
    S wants;
    int refuse = 0; // a mask of refused types
    bool throwOnEnter = false;
    std::vector<std::string>* log;

    // A probe wants its own type at first, so a tick asks for no other state until the test
    // changes the wish.
    Probe(S s, std::vector<std::string>* l) : self(s), wants(s), log(l) {}
    void Enter(const int*, platform::async::CancellationToken) override
    {
        // Logged before the throw, so a failing entry still leaves its trace.
        log->push_back("enter " + std::string(contract::enum_name(self)));
        if (throwOnEnter) {
            throw std::runtime_error("broken");
        }
    }
    void Exit() override { log->push_back("exit " + std::string(contract::enum_name(self))); }
    S Execute() override { return wants; }
    bool CanChange(S next) const override { return (refuse & static_cast<int>(next)) == 0; }
};

// The two lists and the machine come before the probes, because Add uses them during member
// initialisation. The machine owns the probes; the raw pointers only let a test adjust them. C is
// never registered and serves as the unknown type.
struct MachineTest : ::testing::Test
{
    std::vector<std::string> calls;
    std::vector<std::string> faults;
    FiniteStateMachine<S, int> machine{[this](const std::string& m) { faults.push_back(m); }};
    Probe* a = Add(S::A);
    Probe* b = Add(S::B);

    Probe* Add(S s)
    {
        auto probe = std::make_unique<Probe>(s, &calls);
        Probe* raw = probe.get();
        machine.AddState(s, std::move(probe));
        return raw;
    }
};

TEST_F(MachineTest, ASecondRegistrationOfATypeFailsAndTheFirstStays)
{
    try {
        machine.AddState(S::A, std::make_unique<Probe>(S::A, &calls));
        // Reached only if the second registration did not throw.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "State [A] already exists");
    }
    EXPECT_EQ(machine.StateOf(S::A), a);
}

TEST_F(MachineTest, RefusedAndUnknownRequestsAreDroppedAndTheSameTypeIsEnteredAgain)
{
    machine.ChangeState(S::A, nullptr, {});
    a->refuse = static_cast<int>(S::B);
    machine.ChangeState(S::B, nullptr, {});
    machine.ChangeState(S::C, nullptr, {});
    machine.ChangeState(S::A, nullptr, {});
    // B is refused by the mask and C is unknown, so neither leaves a line, not even an exit of A.
    // The last request names the current type and still runs a full exit and entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"enter A", "exit A", "enter A"}));
    EXPECT_EQ(machine.CurrentStateType(), S::A);
}

TEST_F(MachineTest, TheTickHandsOverToWhatTheStateWantsAndAsksAgainWhileRefused)
{
    machine.ChangeState(S::A, nullptr, {});
    a->wants = S::B;
    a->refuse = static_cast<int>(S::B);
    machine.Execute();
    // Asked twice under the same refusal, to show that a refused wish does no harm and is simply
    // raised again on the next tick.
    machine.Execute();
    EXPECT_EQ(machine.CurrentStateType(), S::A);
    a->refuse = 0;
    machine.Execute();
    EXPECT_EQ(machine.CurrentStateType(), S::B);
}

TEST_F(MachineTest, AFaultInAnEntryIsLoggedAndTheStateItSetStays)
{
    b->throwOnEnter = true;
    machine.ChangeState(S::B, nullptr, {});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("broken"), std::string::npos);
    // The type is already set when the entry throws, and the fault does not roll it back.
    EXPECT_EQ(machine.CurrentStateType(), S::B);
}

} // namespace
} // namespace gui::camera
