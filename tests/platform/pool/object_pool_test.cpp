/*
 * Exercises an ObjectPool of raw View pointers through its four callbacks: create, get, release
 * and destroy. MakePool wires these to a Journal, which owns the views and counts creations and
 * destructions, so the tests can compare the pool's own counts with what really happened.
 */
#include "platform/pool/object_pool.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform::pool {
namespace {

struct View
{
    int id;
    bool active = false;
};

struct Journal
{
    int created = 0, destroyed = 0;
    // Held through unique_ptr so that the addresses given to the pool stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<View>> owned;
};

// The callbacks keep a reference to the journal, so it must outlive the pool; each test declares
// it first. Destroying only counts, and the view itself lives until the journal goes.
ObjectPool<View*> MakePool(Journal& j, std::size_t maxSize = 10000)
{
    return ObjectPool<View*>({[&j] {
                                  j.owned.push_back(std::make_unique<View>(View{j.created++}));
                                  return j.owned.back().get();
                              },
                              [](View*& v) { v->active = true; }, [](View*& v) { v->active = false; },
                              [&j](View*&) { ++j.destroyed; }},
                             true, 10, maxSize);
}

TEST(ObjectPool, ReleasedObjectsAreReusedBeforeNewOnesAreMade)
{
    Journal j;
    auto pool = MakePool(j);
    View* a = pool.Get();
    View* b = pool.Get();
    EXPECT_TRUE(a->active);
    EXPECT_EQ(j.created, 2);
    pool.Release(a);
    EXPECT_FALSE(a->active);
    EXPECT_EQ(pool.CountInactive(), 1u);
    EXPECT_EQ(pool.Get(), a) << "the released view comes back";
    EXPECT_TRUE(a->active);
    EXPECT_EQ(j.created, 2) << "nothing new was made";
    EXPECT_EQ(pool.CountActive(), 2u);
    pool.Release(b);
    pool.Release(a);
    // CountAll covers active and idle objects: here 0 active and 2 idle.
    EXPECT_EQ(pool.CountAll(), 2u);
}

TEST(ObjectPool, ReleasingTwiceIsRefusedAndChangesNothing)
{
    Journal j;
    auto pool = MakePool(j);
    View* a = pool.Get();
    pool.Release(a);
    EXPECT_THROW(pool.Release(a), std::logic_error);
    EXPECT_EQ(pool.CountInactive(), 1u);
    // Had the refused release stored the view twice, one Get would still leave an idle entry
    // behind.
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.CountInactive(), 0u) << "the refused release did not put a second copy in";
}

TEST(ObjectPool, ObjectsReleasedBeyondTheLimitAreDestroyed)
{
    Journal j;
    auto pool = MakePool(j, 2);
    std::vector<View*> out{pool.Get(), pool.Get(), pool.Get()};
    for (View* v : out) {
        pool.Release(v);
    }
    EXPECT_EQ(pool.CountInactive(), 2u);
    // The first two releases fill the pool to its limit of 2, so the third view is destroyed
    // instead of stored.
    EXPECT_EQ(j.destroyed, 1);
    EXPECT_EQ(pool.CountAll(), 2u);
    pool.Clear();
    // Clear destroys the two idle views, which brings the count from 1 to 3.
    EXPECT_EQ(j.destroyed, 3);
    EXPECT_EQ(pool.CountAll(), 0u);
}

} // namespace
} // namespace platform::pool
