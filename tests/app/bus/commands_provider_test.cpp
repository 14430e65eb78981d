/*
 * Publishes small command records through CommandsProvider and compares the text that receivers
 * append to a shared log, so both the choice of receivers and their order are checked. AddReceiver
 * returns a subscription, and a registration lasts until that is reset or destroyed. A hook in the
 * receiver runs in the middle of a delivery, which lets the tests drop, add, deactivate, publish
 * again or throw while the bus is still walking its list.
 */
#include "app/bus/commands_provider.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {
namespace {

struct PingCmd : BaseCommand
{
    int value = 0;
};
struct PongCmd : BaseCommand
{
};
struct OtherCmd : BaseCommand
{
};
// Adds nothing to its base. It exists to show that delivery goes by the exact type and not by
// inheritance.
struct DerivedPingCmd : PingCmd
{
};

using Log = std::vector<std::string>;

// Logs its name and the command's value, so "A:1" means that A received value 1. The entry is
// written before the hook runs and is therefore there even if the hook throws.
class Receiver : public ICommandReceiver<PingCmd>
{
  public:
    Receiver(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void OnCommandReceived(const PingCmd& command) override
    {
        log_.push_back(name_ + ":" + std::to_string(command.value));
        if (onPing) {
            onPing();
        }
    }
    bool IsActiveToReceive() override { return active; }

    bool active = true;
    std::function<void()> onPing;

  private:
    std::string name_;
    Log& log_;
};

// Three types, one of them through a base class.
class PongBase : public ICommandReceiver<PongCmd>
{
  public:
    explicit PongBase(Log& log) : log_(log) {}
    void OnCommandReceived(const PongCmd&) override { log_.push_back("pong"); }

  protected:
    Log& log_;
};
// One IsActiveToReceive answers for all three types. The overloads declared here would hide the
// inherited one for PongCmd, so a using declaration brings it back into view.
class MultiReceiver final : public PongBase, public ICommandReceiver<PingCmd>, public ICommandReceiver<OtherCmd>
{
  public:
    explicit MultiReceiver(Log& log) : PongBase(log) {}
    void OnCommandReceived(const PingCmd&) override { log_.push_back("multi ping"); }
    void OnCommandReceived(const OtherCmd&) override { log_.push_back("other"); }
    bool IsActiveToReceive() override { return true; }
    using PongBase::OnCommandReceived;
};

// Subscriptions and receivers are locals of the tests, so they are gone before the fixture's bus
// and log are destroyed.
class BusTest : public ::testing::Test
{
  protected:
    void Ping(int value)
    {
        PingCmd command;
        command.value = value;
        bus.PublishCommand(command);
    }
    CommandsProvider bus;
    Log log;
};

TEST_F(BusTest, DeliversInRegistrationOrderAndTwiceToATwiceRegisteredReceiver)
{
    Receiver a("A", log);
    Receiver b("B", log);
    auto a1 = bus.AddReceiver(a);
    const auto b1 = bus.AddReceiver(b);
    // The second registration of A comes after B, so the two entries can be told apart by their
    // place in the log.
    auto a2 = bus.AddReceiver(a);
    Ping(1);
    EXPECT_EQ(log, (Log{"A:1", "B:1", "A:1"}));

    log.clear();
    a1.Reset(); // one registration each
    Ping(2);
    // Resetting a1 removed the entry before B and left the later one, hence B now comes first.
    EXPECT_EQ(log, (Log{"B:2", "A:2"}));
    a2.Reset();
    a1.Reset(); // dropped already: no effect
    log.clear();
    Ping(3);
    EXPECT_EQ(log, (Log{"B:3"}));
}

TEST_F(BusTest, OneDropTakesAReceiverOutOfEveryTypeItHandlesIncludingInheritedOnes)
{
    MultiReceiver multi(log);
    auto subscription = bus.AddReceiver(multi);
    bus.PublishCommand(PongCmd{});
    Ping(0);
    bus.PublishCommand(OtherCmd{});
    EXPECT_EQ(log, (Log{"pong", "multi ping", "other"}));
    EXPECT_EQ(bus.ReceiverCount(typeid(PongCmd)), 1u);

    subscription.Reset();
    bus.PublishCommand(PongCmd{});
    Ping(0);
    bus.PublishCommand(OtherCmd{});
    EXPECT_EQ(log.size(), 3u);
    // Counts the entries themselves, since silence in the log could also mean receivers that are
    // merely skipped.
    for (auto* type : {&typeid(PingCmd), &typeid(PongCmd), &typeid(OtherCmd)}) {
        EXPECT_EQ(bus.ReceiverCount(*type), 0u);
    }
}

TEST_F(BusTest, AnInactiveReceiverIsSkippedButStaysRegistered)
{
    Receiver a("A", log);
    const auto subscription = bus.AddReceiver(a);
    a.active = false;
    Ping(1);
    a.active = true;
    Ping(2);
    // The command missed while inactive is not kept for later: value 1 never arrives.
    EXPECT_EQ(log, (Log{"A:2"}));
}

TEST_F(BusTest, ActivityIsAskedAtTheMomentOfDelivery)
{
    Receiver a("A", log);
    Receiver b("B", log);
    Receiver c("C", log);
    const auto sa = bus.AddReceiver(a);
    const auto sb = bus.AddReceiver(b);
    const auto sc = bus.AddReceiver(c);

    a.onPing = [&] { b.active = false; }; // makes a later receiver inactive: it misses this command
    Ping(1);
    EXPECT_EQ(log, (Log{"A:1", "C:1"}));
    log.clear();
    b.active = true;
    // Without this, A would switch B off again during the second ping.
    a.onPing = nullptr;
    Ping(2);
    EXPECT_EQ(log, (Log{"A:2", "B:2", "C:2"}));
}

// Three receivers A, B, C of one type; while the first command reaches `actor`, it drops `target`'s
// subscription. A dropped receiver may be gone already, so it is never delivered to again, not even by the walk
// in progress.
struct BusDropCase
{
    const char* name;
    // Positions in the order of registration: 0 is A, 1 is B, 2 is C.
    int actor;
    int target;
    // Expected log of the command during which the drop happens; the next field holds that of the
    // command after it.
    Log first;
    Log second;
};

class BusDropDuringDelivery : public ::testing::TestWithParam<BusDropCase>
{
};

TEST_P(BusDropDuringDelivery, DeliversToExactlyTheReceiversStillSubscribed)
{
    const BusDropCase& c = GetParam();
    CommandsProvider bus;
    Log log;
    std::vector<std::unique_ptr<Receiver>> receivers;
    // Declared after the bus and the receivers, so at the end of the test the subscriptions are
    // released first.
    std::vector<platform::events::Subscription> subscriptions;
    for (const char* name : {"A", "B", "C"}) {
        receivers.push_back(std::make_unique<Receiver>(name, log));
        subscriptions.push_back(bus.AddReceiver(*receivers.back()));
    }
    receivers[c.actor]->onPing = [&] {
        subscriptions[c.target].Reset();
        // The target is destroyed at once, so a delivery to it would touch a dead object. The
        // acting receiver is spared because its own hook is still running.
        if (c.target != c.actor) {
            receivers[c.target].reset(); // a receiver goes with its subscription
        }
    };
    PingCmd command;
    command.value = 1;
    bus.PublishCommand(command);
    EXPECT_EQ(log, c.first);
    log.clear();
    // The actor's hook, if it is still subscribed, runs again here. Resetting an already empty
    // subscription and pointer changes nothing.
    command.value = 2;
    bus.PublishCommand(command);
    EXPECT_EQ(log, c.second);
    EXPECT_EQ(bus.ReceiverCount(typeid(PingCmd)), 2u);
}

// When A drops C, C misses even the first command. When C drops A, A has already had it and is
// absent only from the second. When B drops itself, the walk still goes on to C.
INSTANTIATE_TEST_SUITE_P(Bus, BusDropDuringDelivery,
                         ::testing::Values(BusDropCase{"ALaterOne", 0, 2, {"A:1", "B:1"}, {"A:2", "B:2"}},
                                           BusDropCase{"AnEarlierOne", 2, 0, {"A:1", "B:1", "C:1"}, {"B:2", "C:2"}},
                                           BusDropCase{
                                               "TheOneBeingDelivered", 1, 1, {"A:1", "B:1", "C:1"}, {"A:2", "C:2"}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BusTest, ASubscriptionOutlivingTheBusIsHarmless)
{
    Receiver a("A", log);
    platform::events::Subscription subscription;
    {
        CommandsProvider shortLived;
        // The subscription is moved out of the block in which the bus dies, so it is left
        // referring to a bus that no longer exists.
        subscription = shortLived.AddReceiver(a);
    }
    EXPECT_FALSE(subscription.Active());
    subscription.Reset();
}

TEST_F(BusTest, AReceiverAddedDuringDeliveryGetsOnlyLaterCommands)
{
    Receiver a("A", log);
    Receiver late("late", log);
    const auto subscription = bus.AddReceiver(a);
    platform::events::Subscription lateSubscription;
    a.onPing = [&] {
        lateSubscription = bus.AddReceiver(late);
        // Cleared so that the second ping does not register the late receiver again.
        a.onPing = nullptr;
    };
    Ping(1);
    Ping(2);
    // The late receiver joins during value 1 but first hears value 2, after A, as it was
    // registered later.
    EXPECT_EQ(log, (Log{"A:1", "A:2", "late:2"}));
}

TEST_F(BusTest, NestedPublicationsAreDeliveredCompletelyBeforeTheOuterWalkGoesOn)
{
    Receiver a("A", log);
    Receiver b("B", log);
    const auto sa = bus.AddReceiver(a);
    const auto sb = bus.AddReceiver(b);
    a.onPing = [&] {
        a.onPing = nullptr;
        Ping(2);
    };
    Ping(1);
    // A gets 1 and publishes 2 from inside its handler. That reaches A and B in full, and only
    // then does B get the outer 1.
    EXPECT_EQ(log, (Log{"A:1", "A:2", "B:2", "B:1"}));
}

TEST_F(BusTest, TypesMatchExactly)
{
    Receiver a("A", log);
    const auto subscription = bus.AddReceiver(a);
    DerivedPingCmd derived;
    bus.PublishCommand(derived);    // a receiver of the base record does not get the derived one
    bus.PublishCommand(OtherCmd{}); // no list for the type: nothing happens
    EXPECT_TRUE(log.empty());
    bus.PublishCommand(static_cast<const PingCmd&>(derived)); // the type named at the call counts
    // The value is 0 because the derived record was never given another.
    EXPECT_EQ(log, (Log{"A:0"}));
}

TEST_F(BusTest, AThrowingReceiverStopsDeliveryAndThePublisherSeesTheError)
{
    Receiver a("A", log);
    Receiver b("B", log);
    const auto sa = bus.AddReceiver(a);
    const auto sb = bus.AddReceiver(b);
    a.onPing = [] { throw std::runtime_error("receiver failed"); };
    EXPECT_THROW(Ping(1), std::runtime_error);
    // B comes after the throwing receiver and gets nothing from this command.
    EXPECT_EQ(log, (Log{"A:1"}));
    a.onPing = nullptr;
    Ping(2); // the bus is still whole
    EXPECT_EQ(log, (Log{"A:1", "A:2", "B:2"}));
}

} // namespace
} // namespace app
