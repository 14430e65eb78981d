// A hub connection whose account is removed while it is open: closed, and an invocation already on its way acts for
// no one.
#include <gtest/gtest.h>

#include "tests/backend/hub/hub_fixture.hpp"

namespace {

namespace C = contract;

class HubAccountTest : public bh_test::HubFixture
{
};

TEST_F(HubAccountTest, AConnectionWhoseAccountWasRemovedActsForNoOne)
{
    auto ghost = Connect("ghost-device");
    auto owner = Connect("owner-device");
    const auto code = CreateLobby(owner);
    ASSERT_EQ(bh_test::Send(backend.Port(), "DELETE", "/metagame/api/Player/DeletePlayer", "", ghost.Access).Status,
              200);
    backend.Advance(std::chrono::hours(15 * 24));
    // Any request carries out a deletion that is due.
    ASSERT_EQ(bh_test::Send(backend.Port(), "GET", "/health").Status, 200);
    EXPECT_TRUE(ghost.Connection->Closed());

    struct Row
    {
        std::string_view method;
        nlohmann::json argument;
    };
    const std::vector<Row> rows = {
        {C::HubOperationTraits<C::LobbyCreateOperation>::kMethod,
         C::write_json_value(C::LobbyCreateOperation{Options()}, C::JsonStyle::CamelCase)},
        {C::HubOperationTraits<C::LobbyJoinOperation>::kMethod,
         C::write_json_value(C::LobbyJoinOperation{std::nullopt, code, std::nullopt}, C::JsonStyle::CamelCase)},
    };
    for (const auto& row : rows) {
        const auto error = InvokeRaw(ghost, row.method, nlohmann::json::array({row.argument}));
        EXPECT_EQ(error, "The account no longer exists") << row.method;
    }
    EXPECT_EQ(owner.Connection->Count<C::LobbyPlayerJoinedEvent>(), 0);
    EXPECT_EQ(ghost.Connection->Count<C::LobbyLoadedEvent>(), 0);
}

} // namespace
