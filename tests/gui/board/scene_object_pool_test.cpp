/*
 * Checks the pool that hands out views cloned from a template: reuse after release, and the errors
 * for wrong use. PoolFixture counts the set-up calls, and a separate board node stands in for the
 * place where views are used.
 */
#include "gui/board/node_view.hpp"
#include "gui/board/scene_object_pool.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace gui::board {
namespace {

using platform::ui::Node;

struct PoolFixture
{
    Node root{"root"};
    Node viewTemplate{"spot"};
    Node& parking = root.CreateChild("parking");
    Node& board = root.CreateChild("board");
    SceneObjectPool<NodeView> pool;
    int initialized = 0;

    PoolFixture()
    {
        viewTemplate.AddComponent<NodeView>();
        pool.Initialize(viewTemplate, parking, [this](NodeView&) { ++initialized; });
    }
};

TEST(SceneObjectPool, ReusesReleasedViewsParkedAndInactive)
{
    PoolFixture f;
    NodeView& first = f.pool.Get();
    EXPECT_TRUE(first.Owner().ActiveSelf());
    first.Owner().SetParent(f.board, false);

    f.pool.Release(first);
    EXPECT_FALSE(first.Owner().ActiveSelf());
    EXPECT_EQ(first.Owner().Parent(), &f.parking);
    EXPECT_EQ(f.pool.CountInactive(), 1u);

    NodeView& again = f.pool.Get();
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.Owner().ActiveSelf());
    // Still 1 after two Get calls: the callback runs when a view is made, not when it is reused.
    EXPECT_EQ(f.initialized, 1);
}

TEST(SceneObjectPool, RefusesReleasingAViewTwice)
{
    PoolFixture f;
    NodeView& view = f.pool.Get();
    f.pool.Release(view);
    EXPECT_THROW(f.pool.Release(view), std::logic_error);
    // A second entry for the same view would let two later Get calls share it.
    EXPECT_EQ(f.pool.CountInactive(), 1u);
}

TEST(SceneObjectPool, RefusesUseBeforeInitializeAndTemplatesWithoutTheView)
{
    SceneObjectPool<NodeView> unset;
    EXPECT_THROW(unset.Get(), std::logic_error);

    Node root{"root"};
    Node bare{"bare"};
    SceneObjectPool<NodeView> pool;
    // Initialize accepts the bare template; the error comes with the first Get, which must leave
    // no clone behind under root.
    pool.Initialize(bare, root);
    EXPECT_THROW(pool.Get(), std::logic_error);
    EXPECT_EQ(root.ChildCount(), 0u);
}

} // namespace
} // namespace gui::board
