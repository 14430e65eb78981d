/*
 * Exercises how an event delivers to its subscribers while those subscribers change it. A
 * parameterised test raises an event to three callbacks, lets one of them alter the subscriptions
 * mid-raise, and compares a string of letters from that raise and from a second one. Further tests
 * move subscription handles about, copy events and lists, and let one callback own the handle of
 * another. Holding a handle is what keeps a callback subscribed, so the lifetime and declaration
 * order of the handles matter throughout.
 */
#include "platform/events/event.hpp"
#include "platform/events/subscription_list.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::events::Event;
using platform::events::Subscription;
using platform::events::SubscriptionList;

// Three subscribers A, B, C; while the first raise delivers to `actor`, it does `action` to `target`.
enum class Action {
    Drop,
    DropAll,
    DestroyEvent,
    SubscribeAnother,
};

// The two raise strings hold one letter per call in delivery order. The target is read only for
// Drop; the other actions ignore it.
struct DropCase
{
    std::string name;
    int actor;
    Action action;
    int target;
    std::string firstRaise;
    std::string secondRaise;
};

class DropDuringDelivery : public ::testing::TestWithParam<DropCase>
{
};

TEST_P(DropDuringDelivery, DeliversToExactlyTheSubscriptionsStillHeld)
{
    const DropCase& c = GetParam();
    auto event = std::make_unique<Event<int>>();
    std::string calls;
    // Sized up front so that callbacks can index into it while an earlier raise is still running,
    // and optional so that a single handle can be dropped in place.
    std::vector<std::optional<Subscription>> subscriptions(3);
    std::optional<Subscription> late;
    bool acted = false;
    for (int i = 0; i < 3; ++i) {
        // Captured state past the function object's own buffer, so a callback freed while it runs would show.
        const std::string name(48, static_cast<char>('A' + i));
        subscriptions[i] = event->Subscribe([&, i, name](int) {
            calls += name.substr(0, 1);
            // The actor acts once only; without the flag it would repeat its action in the second
            // raise and blur what that raise shows.
            if (i != c.actor || acted) {
                return;
            }
            acted = true;
            switch (c.action) {
            case Action::Drop:
                subscriptions[c.target].reset();
                break;
            case Action::DropAll:
                subscriptions.clear();
                break;
            case Action::DestroyEvent:
                event.reset();
                break;
            case Action::SubscribeAnother:
                // The new callback must wait for the next raise, so B adding D gives ABC first and
                // ABCD afterwards.
                late = event->Subscribe([&](int) { calls += "D"; });
                break;
            }
        });
    }
    event->Raise(1);
    EXPECT_EQ(calls, c.firstRaise);
    calls.clear();
    // After DestroyEvent the pointer is null, so there is no second raise and its expected string
    // is empty.
    if (event) {
        event->Raise(2);
    }
    EXPECT_EQ(calls, c.secondRaise);
}

// With A dropping C, the first raise stops at AB because C loses its place before its turn. With C
// dropping A, A has already run, so the first raise is still ABC and only the second shrinks to
// BC.
INSTANTIATE_TEST_SUITE_P(Subscriptions, DropDuringDelivery,
                         ::testing::Values(DropCase{"TheOneBeingDelivered", 1, Action::Drop, 1, "ABC", "AC"},
                                           DropCase{"ALaterOne", 0, Action::Drop, 2, "AB", "AB"},
                                           DropCase{"AnEarlierOne", 2, Action::Drop, 0, "ABC", "BC"},
                                           DropCase{"EveryOneFromTheFirst", 0, Action::DropAll, 0, "A", ""},
                                           DropCase{"TheEventItself", 0, Action::DestroyEvent, 0, "A", ""},
                                           DropCase{"NoneButOneAdded", 1, Action::SubscribeAnother, 0, "ABC", "ABCD"}),
                         [](const auto& row) { return row.param.name; });

TEST(Subscription, MovesOwnershipAndOutlivesItsEvent)
{
    int calls = 0;
    Subscription kept;
    {
        Event<> event;
        Subscription first = event.Subscribe([&] { ++calls; });
        kept = std::move(first);
        first.Reset(); // moved from: nothing to drop
        event.Raise();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(kept.Active());

        Subscription other = event.Subscribe([&] { calls += 10; });
        // Had the old callback stayed subscribed, the next raise would add 1 and 10 and give 12
        // instead of 2.
        other = std::move(kept); // the one it held is dropped
        event.Raise();
        EXPECT_EQ(calls, 2);
        // Moves the live handle out of the block so that it is still held when the event is
        // destroyed at the closing brace.
        kept = std::move(other);
    }
    EXPECT_FALSE(kept.Active());
    kept.Reset(); // its event is gone
}

TEST(Subscription, ACopiedEventOrListStartsWithoutTheOriginalsSubscribers)
{
    int calls = 0;
    Event<> event;
    SubscriptionList list;
    list.Add(event.Subscribe([&] { ++calls; }));
    // The copy begins with no callbacks, so raising it leaves the counter at 0 while the original
    // keeps its own subscriber.
    Event<> copy(event);
    SubscriptionList listCopy(list);
    copy.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(listCopy.Empty());
    event.Raise();
    EXPECT_EQ(calls, 1);
    list.Clear();
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Empty());
}

// A callback holding the subscription of another callback of the same event: freeing it drops that one too.
TEST(Subscription, ACallbackFreedAfterTheRaiseMayDropAnotherOfTheSameEvent)
{
    Event<> event;
    int calls = 0;
    auto inner = std::make_shared<Subscription>(event.Subscribe([&] { ++calls; }));
    std::optional<Subscription> outer;
    // The lambda holds a shared copy of the inner handle. Once the local pointer is reset, this
    // callback is the sole owner, so freeing it also unsubscribes the counting one. The first
    // raise counts 1 before the outer callback drops itself, and the second finds nobody.
    outer = event.Subscribe([&, inner] { outer.reset(); });
    inner.reset();
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Empty());
}

} // namespace
