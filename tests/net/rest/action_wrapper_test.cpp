// Listener lists: one-shot listeners run once, order within a dispatch, and what a throwing listener leaves.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "net/rest/action_wrapper.hpp"
#include "net/rest/type_extensions.hpp"

namespace {

using net::rest::ActionWrapper;
using net::rest::BaseActionWrapper;

TEST(ActionWrapper, OneShotRunsOnceAndAfterThePersistentOnes)
{
    // The one-shot is registered first on purpose: "p1 once1a" can then come only from the
    // wrapper's own order, not from the order of registration.
    ActionWrapper<int, std::string> wrapper;
    std::string calls;
    wrapper.AddOnce([&](int n, const std::string& s) { calls += "once" + std::to_string(n) + s + " "; });
    // The subscription needs a name that lasts for the whole test, because a listener goes away
    // with its subscription.
    const auto persistent =
        wrapper.AddListener([&](int n, const std::string&) { calls += "p" + std::to_string(n) + " "; });
    wrapper.Dispatch(1, "a");
    wrapper.Dispatch(2, "b");
    // The second dispatch adds only "p2 ", since the first one used up the one-shot.
    EXPECT_EQ(calls, "p1 once1a p2 ");
}

TEST(ActionWrapper, DuplicatesRunTwiceAndEachSubscriptionTakesOneOff)
{
    ActionWrapper<> wrapper;
    int calls = 0;
    const auto callback = [&] { ++calls; };
    // Registering one callable twice makes two entries, each with its own subscription, so a
    // single dispatch counts 2.
    const auto first = wrapper.AddListener(callback);
    auto second = wrapper.AddListener(callback);
    wrapper.Dispatch();
    EXPECT_EQ(calls, 2);
    // Takes off one entry, not every entry of the same callable: the next dispatch moves the count
    // from 2 to 3.
    second.Reset();
    wrapper.Dispatch();
    EXPECT_EQ(calls, 3);
    {
        const auto scoped = wrapper.AddListener(callback);
    } // dropped with its subscription
    wrapper.Dispatch();
    EXPECT_EQ(calls, 4);
}

TEST(ActionWrapper, RemoveAllClearsOneShotAndPersistentListeners)
{
    ActionWrapper<int> wrapper;
    int calls = 0;
    wrapper.AddOnce([&](int) { ++calls; });
    // Uses up the first one-shot, so that the clear below works on a wrapper that has already
    // dispatched.
    wrapper.Dispatch(0);
    EXPECT_EQ(calls, 1);
    wrapper.AddOnce([&](int) { ++calls; });
    auto persistent = wrapper.AddListener([&](int) { ++calls; });
    EXPECT_TRUE(wrapper.HasListeners());
    wrapper.RemoveAllListeners();
    EXPECT_FALSE(wrapper.HasListeners());
    wrapper.Dispatch(0);
    // Still 1 from the first dispatch: neither the new one-shot nor the persistent listener
    // survived the clear.
    EXPECT_EQ(calls, 1);
    persistent.Reset(); // harmless after the clear
}

TEST(ActionWrapper, ListenersAddedDuringADispatch)
{
    ActionWrapper<> wrapper;
    std::string calls;
    std::vector<platform::events::Subscription> subscriptions;
    subscriptions.push_back(wrapper.AddListener([&] {
        calls += "p ";
        // Lets only the first run add listeners: the text is then "p ", 2 characters, and by a
        // second dispatch it would be at least 9.
        if (calls.size() < 4) {
            subscriptions.push_back(wrapper.AddListener([&] { calls += "late "; })); // from the next dispatch on
            wrapper.AddOnce([&] { calls += "once "; });                              // in this very dispatch
        }
    }));
    wrapper.Dispatch();
    // A persistent listener added meanwhile waits for the next dispatch, while the one-shots are
    // taken up only after the persistent ones have run and so include the new one.
    EXPECT_EQ(calls, "p once ");
}

TEST(ActionWrapper, AThrowingListenerKeepsTheOneShotsForTheNextDispatch)
{
    ActionWrapper<> wrapper;
    bool fail = true;
    int onceCalls = 0;
    const auto failing = wrapper.AddListener([&] {
        if (fail) {
            throw std::runtime_error("listener failed");
        }
    });
    wrapper.AddOnce([&] { ++onceCalls; });
    // The exception leaves Dispatch before the one-shots' turn, which is why they are neither run
    // nor dropped.
    EXPECT_THROW(wrapper.Dispatch(), std::runtime_error);
    EXPECT_EQ(onceCalls, 0);
    fail = false;
    wrapper.Dispatch();
    // The first of these two dispatches runs the kept one-shot and the second shows that it is
    // gone, so the count ends at 1 and not 2.
    wrapper.Dispatch();
    EXPECT_EQ(onceCalls, 1);
}

TEST(ActionWrapper, TypesInDeclarationOrderAlsoThroughTheBase)
{
    const ActionWrapper<> none;
    EXPECT_TRUE(none.GetTypes().empty());
    const ActionWrapper<int, std::string, bool> three;
    const BaseActionWrapper& base = three;
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(base.GetTypes(), (std::vector<std::type_index>{typeid(int), typeid(std::string), typeid(bool)}));
}

// Every dispatch, as its untyped listeners see it: the wrapper and the arguments in order (none at all for the
// wrapper without arguments).
std::string Seen(BaseActionWrapper&, const BaseActionWrapper::Arguments* arguments)
{
    // A wrapper without arguments passes a null pointer rather than an empty list, so this test
    // must come before the list is used.
    if (arguments == nullptr) {
        return "none";
    }
    std::string seen = std::to_string(arguments->size()) + ":";
    for (const auto& argument : *arguments) {
        // Each std::any holds a pointer to the argument, not its value, hence the double
        // dereference. The pointer form of any_cast gives null on another type instead of
        // throwing, so the next type can be tried. The arguments (7, "b") become "2:7,b,".
        if (const auto* const* number = std::any_cast<const int*>(&argument)) {
            seen += std::to_string(**number) + ",";
        } else if (const auto* const* text = std::any_cast<const std::string*>(&argument)) {
            seen += **text + ",";
        }
    }
    return seen;
}

TEST(ActionWrapper, UntypedListenersRunAfterTheTypedOnesWithTheArgumentsInOrder)
{
    ActionWrapper<int, std::string> wrapper;
    std::string calls;
    const auto persistent = wrapper.AddListener([&](int, const std::string&) { calls += "typed "; });
    wrapper.AddOnce([&](int, const std::string&) { calls += "typed-once "; });
    // An untyped listener is a shared pointer, and that pointer is the identity by which it is
    // later refused as a duplicate or removed.
    const auto untyped = std::make_shared<const BaseActionWrapper::BaseCallback>(
        [&](BaseActionWrapper& from, const BaseActionWrapper::Arguments* arguments) {
            EXPECT_EQ(&from, &wrapper);
            calls += "untyped(" + Seen(from, arguments) + ") ";
        });
    const auto untypedOnce = std::make_shared<const BaseActionWrapper::BaseCallback>(
        [&](BaseActionWrapper&, const BaseActionWrapper::Arguments*) { calls += "untyped-once "; });
    EXPECT_TRUE(wrapper.AddListener(untyped));
    EXPECT_TRUE(wrapper.AddOnce(untypedOnce));
    wrapper.Dispatch(7, "b");
    wrapper.Dispatch(8, "c");
    // One dispatch runs four groups in turn: typed, typed one-shot, untyped, untyped one-shot. The
    // second dispatch keeps only the two persistent groups.
    EXPECT_EQ(calls, "typed typed-once untyped(2:7,b,) untyped-once typed untyped(2:8,c,) ");

    ActionWrapper<> bare;
    std::string bareSeen;
    // The caller keeps no pointer of its own here, so the listener lives on only through the
    // wrapper's share of it.
    EXPECT_TRUE(bare.AddListener(std::make_shared<const BaseActionWrapper::BaseCallback>(
        [&](BaseActionWrapper& from, const BaseActionWrapper::Arguments* arguments) {
            bareSeen = Seen(from, arguments);
        })));
    bare.Dispatch();
    EXPECT_EQ(bareSeen, "none");
}

TEST(ActionWrapper, AnUntypedListenerIsNeverInAListTwiceAndRemoveAllEmptiesBothHalves)
{
    ActionWrapper<int> wrapper;
    int calls = 0;
    const auto listener = std::make_shared<const BaseActionWrapper::BaseCallback>(
        [&](BaseActionWrapper&, const BaseActionWrapper::Arguments*) { ++calls; });
    EXPECT_TRUE(wrapper.AddListener(listener));
    EXPECT_FALSE(wrapper.AddListener(listener));
    // A null listener is refused with false, just like a duplicate, and adds no entry.
    EXPECT_FALSE(wrapper.AddListener(BaseActionWrapper::BaseListener{}));
    wrapper.Dispatch(1);
    EXPECT_EQ(calls, 1);

    EXPECT_TRUE(wrapper.AddOnce(listener)) << "the one-shot list is a list of its own";
    EXPECT_FALSE(wrapper.AddOnce(listener));
    // Takes the listener out of the persistent list only; the count goes from 1 to 2 through the
    // one-shot entry and then stays there.
    wrapper.RemoveListener(listener);
    wrapper.Dispatch(2);
    EXPECT_EQ(calls, 2) << "removing leaves the one-shot entry, which runs once";
    wrapper.Dispatch(3);
    EXPECT_EQ(calls, 2);

    // Both lists are empty at this point, so the listener enters each of them again and the clear
    // has both to empty.
    wrapper.AddListener(listener);
    wrapper.AddOnce(listener);
    EXPECT_TRUE(wrapper.HasListeners());
    wrapper.RemoveAllListeners();
    EXPECT_FALSE(wrapper.HasListeners());
    wrapper.Dispatch(4);
    EXPECT_EQ(calls, 2);
}

// Chains of bases; each class names its direct base as BaseType, where it names one.
struct Root
{
};
struct Middle : Root
{
    using BaseType = Root;
};
struct Leaf : Middle
{
    using BaseType = Middle;
};
// A class between them that names no base of its own still counts, as does a class that names none itself;
// an interface beside the base is no part of the chain.
struct Unnamed : Middle
{
};
// Names its direct base, which itself has no alias of its own, so the count has to get past a gap
// in the middle of the chain.
struct BelowUnnamed : Unnamed
{
    using BaseType = Unnamed;
};
struct Interface
{
    virtual ~Interface() = default;
};
struct WithInterface : Middle, Interface
{
    using BaseType = Middle;
};

// The count is the depth of the chain of bases: 0 for a root, one more for each class above.
TEST(TypeExtensions, BaseTypesCountIsTheNumberOfClassesAboveAType)
{
    using net::rest::TypeExtensions::GetBaseTypesCount;
    EXPECT_EQ(GetBaseTypesCount<Root>(), 0);
    EXPECT_EQ(GetBaseTypesCount<Middle>(), 1);
    EXPECT_EQ(GetBaseTypesCount<Leaf>(), 2);
    // Unnamed inherits the alias of Middle, which names Root. Following that alias alone would
    // give 1, but the chain Unnamed, Middle, Root has two classes above the type.
    EXPECT_EQ(GetBaseTypesCount<Unnamed>(), 2);
    EXPECT_EQ(GetBaseTypesCount<BelowUnnamed>(), 3);
    EXPECT_EQ(GetBaseTypesCount<WithInterface>(), 2);
    EXPECT_EQ(GetBaseTypesCount<BaseActionWrapper>(), 0);
    // The one class above any typed wrapper is BaseActionWrapper; the template arguments do not
    // count. The inner parentheses protect the comma between them from the macro.
    EXPECT_EQ((GetBaseTypesCount<ActionWrapper<int, std::string>>()), 1);
    // A type that is no class at all is accepted too and counts 0.
    EXPECT_EQ(GetBaseTypesCount<int>(), 0);
}

} // namespace
