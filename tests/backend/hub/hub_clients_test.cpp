// The hub's open connections: the bounds that keep one account or one crowd from holding every place, and the
// closes of a session or an account that reach connections before their handshake.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/hub/hub_clients.hpp"
#include "tests/backend/hub/recording_connection.hpp"

namespace {

using backend::hub::HubClients;
using bh_test::RecordingConnection;

// Pairs the hub's connection table with every recording connection opened through it. The map
// holds its own shared pointers, so a test can still ask a connection whether it was closed after
// the table has dropped it.
struct Clients
{
    explicit Clients(std::size_t maxOpen, std::size_t maxPerPlayer) : clients(maxOpen, maxPerPlayer) {}

    // Opens "<player>-<n>" for the player (a guid made from its number) in that session.
    std::shared_ptr<RecordingConnection> Open(int player, const std::string& id, std::int64_t session = 0)
    {
        auto connection = std::make_shared<RecordingConnection>();
        // The same id is the key here and in the table, so Touch and Detach take it as written. An
        // id used twice would replace the earlier entry and hide its close.
        connections[id] = connection;
        clients.Open(Player(player), session, id, connection);
        return connection;
    }
    static contract::Guid Player(int n)
    {
        contract::Guid::Bytes bytes{};
        // Only the last byte is set, so players numbered 0 to 255 are distinct, while 257 would be
        // the same account as 1.
        bytes[15] = static_cast<std::uint8_t>(n);
        return contract::Guid(bytes);
    }
    std::vector<std::string> Closed()
    {
        // The map is walked in id order, so the expected lists are sorted by id and say nothing of
        // which connection closed first.
        std::vector<std::string> closed;
        for (const auto& [id, connection] : connections) {
            if (connection->Closed()) {
                closed.push_back(id);
            }
        }
        return closed;
    }

    HubClients clients;
    std::map<std::string, std::shared_ptr<RecordingConnection>> connections;
};

TEST(HubClientsTest, ANewcomerIsLetInAndClosesTheAccountsOldestOrTheLongestIdle)
{
    struct Row
    {
        const char* name;
        std::function<void(Clients&)> before; // on a hub of three places, two an account
        std::vector<std::string> closed;
    };
    const std::vector<Row> rows = {
        {"an account past its bound closes its own oldest while the hub has room",
         [](Clients& c) {
             c.Open(1, "a1");
             c.Open(1, "a2");
             // The account already has its two places, so a3 closes a1 although the hub still has
             // a third place free.
             c.Open(1, "a3");
         },
         {"a1"}},
        {"a full hub closes the one idle longest, whoever opened first",
         [](Clients& c) {
             c.Open(1, "a1");
             c.Open(2, "b1");
             c.Open(3, "c1");
             // The touch makes a1 more recently active than b1, so d1 finds b1 the longest idle
             // although a1 opened before it.
             c.clients.Touch("a1");
             c.Open(4, "d1");
         },
         {"b1"}},
        {"an account's oldest goes before the hub's idlest",
         [](Clients& c) {
             c.Open(2, "b1");
             c.Open(1, "a1");
             c.Open(1, "a2");
             // Here both bounds are reached at once. Closing a1 satisfies both, so b1 stays open
             // although it has been idle longest.
             c.Open(1, "a3");
         },
         {"a1"}},
        {"an ended connection frees its place",
         [](Clients& c) {
             c.Open(1, "a1");
             c.Open(2, "b1");
             c.Open(3, "c1");
             c.clients.Detach(Clients::Player(1), "a1");
             c.Open(4, "d1");
         },
         {}},
    };
    for (const auto& row : rows) {
        Clients c(3, 2);
        row.before(c);
        EXPECT_EQ(c.Closed(), row.closed) << row.name;
        EXPECT_LE(c.clients.OpenCount(), 3u) << row.name;
    }
}

TEST(HubClientsTest, ASessionsEndOrAnAccountsRemovalClosesItsConnectionsWithOrWithoutTheHandshake)
{
    // With bounds of ten, none of the four connections is closed to make room for another, so each
    // close below comes from the call before it.
    Clients c(10, 10);
    c.Open(1, "a-current", 11);
    // Only a-current is attached; the others stay merely opened, as before a handshake.
    c.clients.Attach(Clients::Player(1), "a-current", c.connections["a-current"], 11);
    c.Open(1, "a-waiting", 11);
    c.Open(1, "a-other-session", 12);
    c.Open(2, "b-waiting", 21);

    c.clients.CloseSession(11, "ended");
    EXPECT_EQ(c.Closed(), (std::vector<std::string>{"a-current", "a-waiting"}));
    c.clients.ClosePlayer(Clients::Player(2), "removed");
    EXPECT_EQ(c.Closed(), (std::vector<std::string>{"a-current", "a-waiting", "b-waiting"}));
    EXPECT_EQ(c.connections["b-waiting"]->Closed(), "removed");
}

} // namespace
