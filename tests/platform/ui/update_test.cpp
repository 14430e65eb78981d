#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace platform::ui {
namespace {

std::vector<std::string> calls;

// Updates until told to rest, and can be woken again from outside, as an animation started by a caller is.
class Ticker final : public Cloneable<Ticker>
{
  public:
    explicit Ticker(std::string name = {}) : name_(std::move(name)) {}
    void Update(double /*deltaSeconds*/) override
    {
        calls.push_back(name_);
        if (restAfterThis) {
            restAfterThis = false;
            PauseUpdates();
        }
    }
    void Wake() { ResumeUpdates(); }
    void Rest() { PauseUpdates(); }
    bool restAfterThis = false;

  private:
    std::string name_;
};

// Keeps the base's Update: never asked.
class Still final : public Cloneable<Still>
{
};

// Adds an updating sibling object while the walk is on it.
class Spawner final : public Cloneable<Spawner>
{
  public:
    void Update(double /*deltaSeconds*/) override
    {
        calls.push_back("spawner");
        if (!spawned_) {
            spawned_ = true;
            Owner().Parent()->CreateChild("spawned").AddComponent<Ticker>("spawned");
        }
    }

  private:
    bool spawned_ = false;
};

// Wakes another object's ticker while the walk is on it.
class Waker final : public Cloneable<Waker>
{
  public:
    void Update(double /*deltaSeconds*/) override
    {
        calls.push_back("waker");
        if (target != nullptr) {
            std::exchange(target, nullptr)->Wake();
        }
    }
    Ticker* target = nullptr;
};

struct Tree : ::testing::Test
{
    Canvas canvas;
    Node& root = canvas.Root();
    void SetUp() override { calls.clear(); }
    std::vector<std::string> Frame()
    {
        calls.clear();
        canvas.Update(0.016);
        return calls;
    }
};

TEST_F(Tree, CallsUpdatingComponentsInTreeOrderAndSkipsTheRest)
{
    Node& a = root.CreateChild("a");
    a.AddComponent<Still>();
    a.AddComponent<Ticker>("a");
    Node& b = a.CreateChild("b");
    b.AddComponent<Ticker>("b");
    root.CreateChild("c").AddComponent<Ticker>("c");
    root.CreateChild("d").AddComponent<Still>();
    EXPECT_FALSE(a.Components()[0]->Updates());
    EXPECT_TRUE(a.Components()[1]->Updates());
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c"}));

    b.SetActive(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(Tree, RestingComponentsLeaveTheWalkUntilWoken)
{
    auto& a = root.CreateChild("a").AddComponent<Ticker>("a");
    auto& b = root.CreateChild("b").AddComponent<Ticker>("b");
    a.restAfterThis = true;
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"b"}));
    b.Rest();
    b.Rest(); // twice counts once
    EXPECT_TRUE(Frame().empty());
    a.Wake();
    a.Wake();
    b.Wake();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b"}));
}

// The walk skips subtrees by a count kept on each object: it must hold through every change of the tree's shape.
TEST_F(Tree, CountsFollowMovesCopiesRemovalsAndDestruction)
{
    Node& left = root.CreateChild("left");
    Node& right = root.CreateChild("right");
    Node& leaf = left.CreateChild("leaf");
    auto& ticker = leaf.AddComponent<Ticker>("leaf");
    EXPECT_EQ(Frame(), (std::vector<std::string>{"leaf"}));

    leaf.SetParent(right, false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"leaf"}));
    left.AddChild(leaf.Detach());
    EXPECT_EQ(Frame(), (std::vector<std::string>{"leaf"}));

    // A copy starts as paused as its template and counts its own components.
    ticker.Rest();
    right.AddChild(left.Clone());
    EXPECT_TRUE(Frame().empty());
    auto* copy = right.Find("left/leaf")->GetComponent<Ticker>();
    ASSERT_NE(copy, nullptr);
    copy->Wake();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"leaf"}));
    ticker.Wake();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"leaf", "leaf"}));

    right.Find("left/leaf")->RemoveComponent(*copy);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"leaf"}));
    left.Destroy();
    EXPECT_TRUE(Frame().empty());
    // Nothing left counted anywhere: a new updater at the root is the only one called.
    root.AddComponent<Ticker>("root");
    EXPECT_EQ(Frame(), (std::vector<std::string>{"root"}));
}

TEST_F(Tree, AnObjectAddedDuringTheWalkIsUpdatedInTheSameFrame)
{
    root.CreateChild("first").AddComponent<Spawner>();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"spawner", "spawned"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"spawner", "spawned"}));
}

// The walk goes only to the children that update: which those are follows every wake, rest and move of a sibling,
// made between frames or by an update during the walk, and the order stays the tree's.
TEST_F(Tree, TheWalkFollowsSiblingsWokenPutToRestOrMoved)
{
    auto& waker = root.CreateChild("waker").AddComponent<Waker>();
    for (int i = 0; i < 40; ++i) {
        root.CreateChild("still").AddComponent<Image>();
    }
    auto& later = root.CreateChild("later").AddComponent<Ticker>("later");
    auto& last = root.CreateChild("last").AddComponent<Ticker>("last");
    later.Rest();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"waker", "last"}));

    waker.target = &later;
    EXPECT_EQ(Frame(), (std::vector<std::string>{"waker", "later", "last"})) << "woken by the walk before it got there";
    later.restAfterThis = true;
    EXPECT_EQ(Frame(), (std::vector<std::string>{"waker", "later", "last"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"waker", "last"}));

    last.Owner().SetAsFirstSibling();
    later.Wake();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"last", "waker", "later"}));
    later.Owner().Destroy();
    waker.Owner().Destroy();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"last"}));
}

} // namespace
} // namespace platform::ui
