// The HTTP connection bound: which connection a newcomer past it closes, and when it gets no place.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backend/server/connection_table.hpp"

namespace {

using backend::server::ConnectionTable;

struct Table
{
    explicit Table(std::size_t limit) : table(ConnectionTable::Make(limit)) {}

    // The place of connection `n`, recorded in `closed` when it is let go; null when it got none.
    ConnectionTable::Place* Enter(int n)
    {
        places.push_back(table->Enter([this, n] { closed.push_back(n); }));
        return places.back().get();
    }

    std::shared_ptr<ConnectionTable> table;
    std::vector<std::unique_ptr<ConnectionTable::Place>> places;
    std::vector<int> closed;
};

TEST(ConnectionTableTest, ANewcomerPastTheBoundTakesThePlaceOfTheFirstThatMayGo)
{
    struct Row
    {
        const char* name;
        std::vector<int> answered; // of the three held, in the order they were answered
        int closed;
    };
    const std::vector<Row> rows = {
        {"the oldest unanswered", {}, 0},
        {"an unanswered one before any answered", {0, 2}, 1},
        {"the one answered longest ago when all were", {2, 0, 1}, 2},
        {"a later answer counts, not the first", {2, 0, 1, 2}, 0},
    };
    for (const auto& row : rows) {
        Table t(3);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(t.Enter(i)) << row.name;
        }
        for (const int i : row.answered) {
            t.places[static_cast<std::size_t>(i)]->Answered();
        }
        EXPECT_TRUE(t.Enter(3)) << row.name;
        EXPECT_EQ(t.closed, std::vector<int>{row.closed}) << row.name;
        EXPECT_EQ(t.table->Open(), 3u) << row.name;
    }
}

TEST(ConnectionTableTest, AConnectionBeingLetGoIsNotPickedTwiceAndAFloodOfClosesIsBounded)
{
    Table t(2);
    t.Enter(0);
    t.Enter(1);
    // Each newcomer closes another while the earlier ones are still closing.
    t.Enter(2);
    t.Enter(3);
    EXPECT_EQ(t.closed, (std::vector<int>{0, 1}));
    EXPECT_FALSE(t.Enter(4));
    EXPECT_EQ(t.closed, (std::vector<int>{0, 1}));
    // Once the closes are done there is room again.
    t.places[0].reset();
    t.places[1].reset();
    EXPECT_TRUE(t.Enter(5));
    EXPECT_EQ(t.closed, (std::vector<int>{0, 1, 2}));
}

} // namespace
