// Listener lists: one-shot listeners run once, order within a dispatch, and what a throwing listener leaves.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>

#include "net/rest/action_wrapper.hpp"

namespace {

using net::rest::ActionWrapper;

TEST(ActionWrapper, OneShotRunsOnceAndAfterThePersistentOnes)
{
    ActionWrapper<int, std::string> wrapper;
    std::string calls;
    wrapper.AddOnce([&](int n, const std::string& s) { calls += "once" + std::to_string(n) + s + " "; });
    const auto persistent =
        wrapper.AddListener([&](int n, const std::string&) { calls += "p" + std::to_string(n) + " "; });
    wrapper.Dispatch(1, "a");
    wrapper.Dispatch(2, "b");
    EXPECT_EQ(calls, "p1 once1a p2 ");
}

TEST(ActionWrapper, DuplicatesRunTwiceAndEachSubscriptionTakesOneOff)
{
    ActionWrapper<> wrapper;
    int calls = 0;
    const auto callback = [&] { ++calls; };
    const auto first = wrapper.AddListener(callback);
    auto second = wrapper.AddListener(callback);
    wrapper.Dispatch();
    EXPECT_EQ(calls, 2);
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
    wrapper.Dispatch(0);
    EXPECT_EQ(calls, 1);
    wrapper.AddOnce([&](int) { ++calls; });
    auto persistent = wrapper.AddListener([&](int) { ++calls; });
    EXPECT_TRUE(wrapper.HasListeners());
    wrapper.RemoveAllListeners();
    EXPECT_FALSE(wrapper.HasListeners());
    wrapper.Dispatch(0);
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
        if (calls.size() < 4) {
            subscriptions.push_back(wrapper.AddListener([&] { calls += "late "; })); // from the next dispatch on
            wrapper.AddOnce([&] { calls += "once "; });                              // in this very dispatch
        }
    }));
    wrapper.Dispatch();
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
    EXPECT_THROW(wrapper.Dispatch(), std::runtime_error);
    EXPECT_EQ(onceCalls, 0);
    fail = false;
    wrapper.Dispatch();
    wrapper.Dispatch();
    EXPECT_EQ(onceCalls, 1);
}

TEST(ActionWrapper, TypesInDeclarationOrder)
{
    EXPECT_TRUE(ActionWrapper<>::GetTypes().empty());
    EXPECT_EQ((ActionWrapper<int, std::string, bool>::GetTypes()),
              (std::vector<std::type_index>{typeid(int), typeid(std::string), typeid(bool)}));
}

} // namespace
