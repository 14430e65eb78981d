/*
 * Tests the logic manager in its two roles, as a registry that makes services on demand and as a
 * state machine that enters phases and dispatches triggers to them. Fake services and phases write
 * what happens to them into journals, which the tests then compare. Entering a phase for the first
 * time runs its factory, which asks the registry for IAlpha and so also sets off the services' own
 * Initialize calls.
 */
#include "engine/core/manager/base_brimholt_logic_manager.hpp"
#include "engine/core/mapping/brimholt_mapper.hpp"
#include "engine/core/states/base_state.hpp"
#include "engine/core/triggers/state_updated_trigger.hpp"
#include "tests/engine/core/support/recording_logger.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace BrimholtGameplay;
using BrimholtGameplay::Core::IBrimholtLogicProvider;
using BrimholtGameplay::Core::ILogic;
using BrimholtGameplay::Core::LogicCatalogue;
using BrimholtGameplay::Core::StateCatalogue;
using Models::BrimholtStateType;

// ---- services ---------------------------------------------------------------------------------------------

struct IAlpha : ILogic
{
};
struct IBeta : ILogic
{
};
struct IBroken : ILogic
{
};
// Serves only as a registry key; it is unrelated to ILogic, which a key need not be.
struct AlphaClassKey
{
};

// Counts what the registry does with the services it makes.
struct Journal
{
    std::vector<std::string> events;
    // Makes only the first Broken::Initialize on this journal throw; that call clears the flag, so
    // a later attempt succeeds.
    bool breakNext = true;
};

struct Alpha final : IAlpha
{
    explicit Alpha(Journal& journal) : journal_(journal) {}
    void Initialize(IBrimholtLogicProvider& provider) override
    {
        // Noted before the partner is requested, so the journal shows the order in which the calls
        // began, not ended.
        journal_.events.push_back("alpha init");
        // Asks for its partner, which asks back: the half-made Alpha must be handed out, not a second one.
        peer = provider.GetLogic<IBeta>();
    }
    std::shared_ptr<IBeta> peer;
    Journal& journal_;
};

struct Beta final : IBeta
{
    explicit Beta(Journal& journal) : journal_(journal) {}
    void Initialize(IBrimholtLogicProvider& provider) override
    {
        journal_.events.push_back("beta init");
        // When Alpha's Initialize led here, this must yield that same Alpha; a second one would
        // start the chain again.
        peer = provider.GetLogic<IAlpha>();
    }
    std::shared_ptr<IAlpha> peer;
    Journal& journal_;
};

struct Broken final : IBroken
{
    explicit Broken(Journal& journal) : journal_(journal) {}
    void Initialize(IBrimholtLogicProvider&) override
    {
        journal_.events.push_back("broken init");
        if (journal_.breakNext) {
            journal_.breakNext = false;
            throw std::runtime_error("configuration missing");
        }
    }
    Journal& journal_;
};

// A valid ILogic that is not an IAlpha, so it can be stored under that key but not cast on lookup.
struct NotAlpha final : ILogic
{
    void Initialize(IBrimholtLogicProvider&) override {}
};

// ---- phases -------------------------------------------------------------------------------------------------

struct PingTrigger : Triggers::BaseTrigger
{
};
// Adds nothing but a type of its own, to show that a handler for the base class is not used for
// it.
struct DerivedPingTrigger final : PingTrigger
{
};

// Shared by the phases of a test and kept outside them, so it must outlive the manager that owns
// them.
struct PhaseJournal
{
    int configureCalls = 0;
    int onEnterCalls = 0;
    int firstHandler = 0;
    int secondHandler = 0;
    int ownStoreHandler = 0;
    StatePtr enteredWith;
    std::shared_ptr<IAlpha> alphaSeen;
};

// The value is a template parameter so that each phase is a distinct class, as the catalogue and
// EnterAsync identify phases by type.
template <BrimholtStateType Value> class FakePhase final : public States::BaseState
{
  public:
    FakePhase(PhaseJournal& journal, std::shared_ptr<IAlpha> alpha) : journal_(journal)
    {
        // Set on construction only, so it shows which service a phase was given when it was made,
        // not what the registry holds now.
        journal_.alphaSeen = std::move(alpha);
    }

    BrimholtStateType StateType() const override { return Value; }
    std::vector<std::type_index> AllowedTransitions() const override { return {}; }
    void OnEnter(const StatePtr& state) override
    {
        ++journal_.onEnterCalls;
        journal_.enteredWith = state;
    }

  protected:
    // Two handlers compete for PingTrigger, and OwnStore competes with the manager's own handling
    // of StateUpdatedTrigger. The order of the rows matters, since the first match wins.
    void ConfigureTriggers() override
    {
        ++journal_.configureCalls;
        AddTrigger(&FakePhase::First);
        AddTrigger(&FakePhase::Second);
        AddTrigger(&FakePhase::OwnStore);
    }

  private:
    void First(const PingTrigger&) { ++journal_.firstHandler; }
    void Second(const PingTrigger&) { ++journal_.secondHandler; }
    void OwnStore(const Triggers::StateUpdatedTrigger&) { ++journal_.ownStoreHandler; }

    PhaseJournal& journal_;
};

using InitPhase = FakePhase<BrimholtStateType::Initialize>;
using RoundPhase = FakePhase<BrimholtStateType::PlayerRound>;

// Makes the two entry methods callable from the tests, which otherwise go through the inherited
// interface.
class TestManager final : public Core::BaseBrimholtLogicManager
{
  public:
    using BaseBrimholtLogicManager::BaseBrimholtLogicManager;
    using BaseBrimholtLogicManager::EnterAsync;
    using BaseBrimholtLogicManager::EnterSilentAsync;
};

struct LogicManager : ::testing::Test
{
    Journal journal;
    PhaseJournal phases;
    std::shared_ptr<BrimholtTest::RecordingLogger> logger = std::make_shared<BrimholtTest::RecordingLogger>();

    LogicCatalogue Logics()
    {
        LogicCatalogue logics;
        // The factories run on first request, not here. They hold this and hand out references to
        // journal, so the fixture must outlive the manager.
        logics.Register(typeid(IAlpha), [this] { return std::make_shared<Alpha>(journal); });
        logics.Register(typeid(AlphaClassKey), [this] { return std::make_shared<Alpha>(journal); });
        logics.Register(typeid(IBeta), [this] { return std::make_shared<Beta>(journal); });
        logics.Register(typeid(IBroken), [this] { return std::make_shared<Broken>(journal); });
        return logics;
    }

    StateCatalogue States()
    {
        StateCatalogue states;
        // The phase factory fetches its service while the phase is being made, so an error in that
        // service comes out of EnterAsync.
        states.Register<InitPhase>("InitializeState", BrimholtStateType::Initialize, [this](IBrimholtLogicProvider& p) {
            return std::make_unique<InitPhase>(phases, p.GetLogic<IAlpha>());
        });
        states.Register<RoundPhase>(
            "PlayerRoundState", BrimholtStateType::PlayerRound,
            [this](IBrimholtLogicProvider& p) { return std::make_unique<RoundPhase>(phases, p.GetLogic<IAlpha>()); });
        return states;
    }

    // Declared last on purpose: its initialiser uses logger and the catalogues refer to journal
    // and phases, which must already exist. Members are destroyed in reverse order, so the manager
    // goes first.
    std::unique_ptr<TestManager> manager = [this] {
        auto made = std::make_unique<TestManager>(Logics(), States());
        made->AddLogic(typeid(Core::IBrimholtLogger), logger);
        return made;
    }();
};

TEST_F(LogicManager, ServicesAreMadeOncePerKeyAndRegisteredBeforeTheirInitialize)
{
    auto alpha = manager->GetLogic<IAlpha>();
    auto beta = manager->GetLogic<IBeta>();

    // One request for Alpha made both: Alpha is registered, its Initialize asks for Beta, and
    // Beta's finds the registered Alpha. The request for Beta added no third line.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"alpha init", "beta init"}));
    EXPECT_EQ(std::static_pointer_cast<Alpha>(alpha)->peer, beta);
    EXPECT_EQ(std::static_pointer_cast<Beta>(beta)->peer, alpha);
    EXPECT_EQ(manager->GetLogic<IAlpha>(), alpha);

    // A class key is a key of its own: a second instance, initialised once more.
    auto byClass = manager->GetLogicAs<IAlpha>(typeid(AlphaClassKey));
    EXPECT_NE(byClass, alpha);
    // Only "alpha init" is added, because the second Alpha finds the existing Beta.
    EXPECT_EQ(journal.events.size(), 3u);
}

TEST_F(LogicManager, LookupFailuresAreErrors)
{
    struct IUnknown : ILogic
    {
    };
    EXPECT_THROW(manager->GetLogic<IUnknown>(), std::out_of_range);
    // A service of the wrong type is accepted here; the mismatch shows only when it is looked up.
    manager->AddLogic(typeid(IAlpha), std::make_shared<NotAlpha>());
    EXPECT_THROW(manager->GetLogic<IAlpha>(), std::bad_cast);
}

TEST_F(LogicManager, AFailingInitializeLeavesNothingBehindAndTheNextRequestBuildsAgain)
{
    EXPECT_THROW(manager->GetLogic<IBroken>(), std::runtime_error);
    auto second = manager->GetLogic<IBroken>();
    EXPECT_NE(second, nullptr);
    // Two lines mean that Initialize ran again instead of the failed instance being returned.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"broken init", "broken init"}));
    EXPECT_EQ(manager->GetLogic<IBroken>(), second);
}

TEST_F(LogicManager, HostServicesAreNeverInitialisedAndAReplacementServesOnlyLaterRequests)
{
    manager->EnterAsync(typeid(InitPhase));
    const auto original = phases.alphaSeen;
    auto mine = std::make_shared<Alpha>(journal);
    // Taken after entry, when the first Alpha and Beta have been initialised, so growth from here
    // on could only come from the replacement.
    const auto before = journal.events.size();
    manager->AddLogic(typeid(IAlpha), mine);
    EXPECT_EQ(manager->GetLogic<IAlpha>(), mine);
    EXPECT_EQ(journal.events.size(), before);
    // The phase made earlier keeps what it was given.
    manager->EnterAsync(typeid(InitPhase));
    // The second entry reuses the cached phase; its constructor does not run again, so alphaSeen
    // still names the first Alpha.
    EXPECT_EQ(phases.alphaSeen, original);
}

TEST_F(LogicManager, AFreshManagerHoldsAnEmptyRecordAndDropsTriggers)
{
    // A record can be read before any phase is entered.
    EXPECT_EQ(manager->GetBrimholtStateAsync()->BrimholtStateType, BrimholtStateType::None);
    // The manager's own mapper is there from the start.
    EXPECT_NE(manager->GetLogic<Mapping::IBrimholtMapper>(), nullptr);
    manager->TriggerAsync(PingTrigger{});
    manager->TriggerAsync(Triggers::StateUpdatedTrigger(std::make_shared<Models::BrimholtStateModel>()));
    EXPECT_EQ(phases.firstHandler, 0);
    EXPECT_EQ(manager->GetBrimholtStateAsync()->BrimholtStateType, BrimholtStateType::None);
}

TEST_F(LogicManager, EnteringLogsStampsTheRecordAndHandsTheStoredObjectToOnEnter)
{
    manager->EnterAsync(typeid(InitPhase));

    EXPECT_EQ(logger->Messages("DEBUG"),
              (std::vector<std::string>{"Enter state: InitializeState", "ChangeState to InitializeState"}));
    ASSERT_NE(phases.enteredWith, nullptr);
    EXPECT_EQ(phases.enteredWith->BrimholtStateType, BrimholtStateType::Initialize);
    auto copy = manager->GetBrimholtStateAsync();
    // Callers get a copy while OnEnter gets the stored object, so only a phase can change the
    // record in place.
    EXPECT_NE(copy, phases.enteredWith);
    EXPECT_EQ(copy->BrimholtStateType, BrimholtStateType::Initialize);

    // Re-entering uses the cached phase: set up once, entered twice.
    manager->EnterAsync(typeid(InitPhase));
    EXPECT_EQ(phases.configureCalls, 1);
    EXPECT_EQ(phases.onEnterCalls, 2);
}

TEST_F(LogicManager, DispatchIsByExactClassFirstRowWinsAndTheStoreRowCannotBeReplaced)
{
    manager->EnterAsync(typeid(InitPhase));

    manager->TriggerAsync(PingTrigger{});
    manager->TriggerAsync(DerivedPingTrigger{});
    // One call for two triggers: the plain one reached First, and the derived one matched no row.
    EXPECT_EQ(phases.firstHandler, 1);
    EXPECT_EQ(phases.secondHandler, 0);

    auto record = std::make_shared<Models::BrimholtStateModel>();
    record->MatchId = 42;
    manager->TriggerAsync(Triggers::StateUpdatedTrigger(record));
    // The manager's own row for this trigger comes before the phase's, so the record is stored and
    // OwnStore is never reached.
    EXPECT_EQ(phases.ownStoreHandler, 0);
    auto copy = manager->GetBrimholtStateAsync();
    EXPECT_EQ(copy->MatchId, 42);
    EXPECT_NE(copy, record);

    // The store keeps the very object: a later change to it is part of the stored record.
    record->MatchId = 43;
    EXPECT_EQ(manager->GetBrimholtStateAsync()->MatchId, 43);
}

TEST_F(LogicManager, SilentEntryMakesThePhaseCurrentWithoutEntryWork)
{
    manager->EnterSilentAsync(BrimholtStateType::PlayerRound);
    EXPECT_TRUE(logger->lines.empty());
    EXPECT_EQ(phases.onEnterCalls, 0);
    EXPECT_EQ(manager->GetBrimholtStateAsync()->BrimholtStateType, BrimholtStateType::PlayerRound);
    manager->TriggerAsync(PingTrigger{});
    EXPECT_EQ(phases.firstHandler, 1);

    try {
        // No phase is registered for 7. FAIL covers the case of no exception, and the catch is
        // written out because the message must name both the parameter and the value.
        manager->EnterSilentAsync(static_cast<BrimholtStateType>(7));
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("stateType"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find('7'), std::string::npos);
    }
    // The rejected value must leave the record as the previous entry stamped it.
    EXPECT_EQ(manager->GetBrimholtStateAsync()->BrimholtStateType, BrimholtStateType::PlayerRound);

    // None has no phase: nothing is current any more and triggers are dropped.
    manager->EnterSilentAsync(BrimholtStateType::None);
    manager->TriggerAsync(PingTrigger{});
    // Still 1, the count left by the trigger sent while the round phase was current.
    EXPECT_EQ(phases.firstHandler, 1);
}

TEST_F(LogicManager, APhaseWhoseServiceCannotBeMadeIsNotCached)
{
    StateCatalogue states;
    int attempts = 0;
    states.Register<InitPhase>("InitializeState", BrimholtStateType::Initialize, [&](IBrimholtLogicProvider& p) {
        ++attempts;
        // Asks for the Broken service as an IAlpha, so making the phase fails twice in different
        // ways: first Initialize throws, then the finished service cannot be cast.
        return std::make_unique<InitPhase>(phases, p.GetLogicAs<IAlpha>(typeid(IBroken)));
    });
    TestManager local(Logics(), std::move(states));
    local.AddLogic(typeid(Core::IBrimholtLogger), logger);
    EXPECT_THROW(local.EnterAsync(typeid(InitPhase)), std::runtime_error);
    // Broken succeeds on its second Initialize, but it is no IAlpha.
    EXPECT_THROW(local.EnterAsync(typeid(InitPhase)), std::bad_cast);
    // A second run of the factory shows that the first failure left no phase in the cache. The
    // constructor was not reached either time, hence no configuration.
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(phases.configureCalls, 0);
}

} // namespace

namespace {

TEST(DefaultLogger, AManagerWithoutAHostLoggerWritesItsEntryLinesToStandardOutput)
{
    PhaseJournal phases;
    Journal journal;
    // Starts from the core defaults instead of an empty catalogue, and no logger is added later,
    // unlike in the fixture.
    LogicCatalogue logics = LogicCatalogue::CoreDefaults();
    logics.Register(typeid(IAlpha), [&journal] { return std::make_shared<Alpha>(journal); });
    // Needed although the phase asks only for IAlpha, since Alpha's Initialize requests IBeta and
    // would otherwise fail.
    logics.Register(typeid(IBeta), [&journal] { return std::make_shared<Beta>(journal); });
    StateCatalogue states;
    states.Register<InitPhase>("InitializeState", BrimholtStateType::Initialize, [&](IBrimholtLogicProvider& p) {
        return std::make_unique<InitPhase>(phases, p.GetLogic<IAlpha>());
    });
    TestManager manager(std::move(logics), std::move(states));

    ::testing::internal::CaptureStdout();
    manager.EnterAsync(typeid(InitPhase));
    // Ends the capture and returns all text written since it began, so one extra line or a
    // different order would fail the comparison.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "[DEBUG] Enter state: InitializeState\n[DEBUG] ChangeState to InitializeState\n");
}

} // namespace
