// Every row of the operation table, through the local and the online game service.
#include "session/game/game_operations.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <sstream>
#include <typeinfo>
#include <utility>

#include "contract/codec/json.hpp"
#include "session/game/local_game_service.hpp"
#include "session/game/server_game_service.hpp"
#include "tests/session/game/fake_engine.hpp"
#include "tests/session/game/recording_hub.hpp"

namespace session {
namespace {

namespace C = contract;

// The local player's id; kOther is used only as a sender that must be ignored.
const C::Guid kMe = C::Guid::Parse("aaaaaaaa-0000-0000-0000-000000000001");
const C::Guid kOther = C::Guid::Parse("bbbbbbbb-0000-0000-0000-000000000002");

// Calls f with one record of each row, in table order.
template <class F> std::size_t ForEachOperation(F&& f)
{
    // Expands the variant's alternatives into one call each. A fold over the comma operator runs
    // left to right, which gives the table order, and a new alternative is picked up without any
    // change here.
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (f(std::variant_alternative_t<I, GameOperation>{}), ...);
    }
    (std::make_index_sequence<std::variant_size_v<GameOperation>>{});
    return std::variant_size_v<GameOperation>;
}

TEST(GameOperationTable, LocallyEveryRowBecomesItsTriggerForTheLocalPlayer)
{
    auto owned = std::make_unique<testing::FakeEngine>();
    // Kept because ownership moves into the service; valid only as long as the service holds the
    // engine.
    auto* engine = owned.get();
    platform::async::Scheduler scheduler;
    LocalGameService service(std::move(owned), kMe, /*cheatsEnabled=*/true, scheduler);
    ASSERT_EQ(FailureOf(service.InitializeGameAsync({})), nullptr);
    C::PlayerRoundEvent round;
    round.Player.PlayerId = kMe;
    engine->Send(round); // the local player's round, so the rows bound to it go too
    // Steps the scheduler once between the round event and the first operation, so work queued for
    // that step is done before any row is sent.
    scheduler.FixedTick(0.02f);

    const auto rows = ForEachOperation([&](auto record) {
        using Traits = GameOperationTraits<decltype(record)>;
        SCOPED_TRACE(std::string(Traits::kName));
        // Decided at compile time for each record type; records without a raid sender skip this.
        if constexpr (requires { record.Raid.SenderId; }) {
            record.Raid.SenderId = kOther; // the record's sender does not count
        }
        // Leaves just this row's trigger to be counted below.
        engine->triggers.clear();
        EXPECT_EQ(FailureOf(service.Send(record)), nullptr);
        ASSERT_EQ(engine->triggers.size(), 1u);
        const auto& trigger = *engine->triggers.front();
        // typeid on a reference gives the object's real type, so a trigger merely derived from the
        // expected one would fail.
        EXPECT_EQ(typeid(trigger), typeid(typename Traits::Trigger));
        // calls is not cleared between rows, so the last entry is the one that belongs to this
        // operation.
        const C::Guid named = engine->calls.back().playerId;
        // A row bound to the local player must name kMe, and any other row an empty id; kOther
        // showing up would mean that the record's sender got through.
        EXPECT_EQ(named, Traits::kScope == OperationScope::LocalPlayer ? kMe : C::Guid{});
    });
    // Guards against the table shrinking or growing unnoticed, as the loop itself would pass with
    // any number of rows.
    EXPECT_EQ(rows, 20u);
}

TEST(GameOperationTable, OnlineEveryRowIsAHubInvocationUnderItsWireNameWithCamelCaseJson)
{
    testing::RecordingHub hub;
    std::ostringstream out, err;
    StreamEngineConsole console{out, err};
    ServerGameService service(hub, console);

    ForEachOperation([&](auto record) {
        using Traits = GameOperationTraits<decltype(record)>;
        SCOPED_TRACE(std::string(Traits::kName));
        hub.invocations.clear();
        EXPECT_EQ(FailureOf(service.Send(record)), nullptr);
        // Stops this row before front is called on an empty list; inside the lambda it ends only
        // the current row.
        ASSERT_EQ(hub.invocations.size(), 1u);
        const auto& [method, json] = hub.invocations.front();
        EXPECT_EQ(method, Traits::kHubMethod);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(method.rfind("Game_", 0), 0u);
        EXPECT_EQ(json, C::write_json(record, C::JsonStyle::CamelCase));
        const auto parsed = nlohmann::json::parse(json);
        ASSERT_TRUE(parsed.is_object());
        for (const auto& [key, value] : parsed.items()) {
            // The cast is needed because islower is undefined for negative char values.
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(key.front()))) << key;
        }
    });
}

} // namespace
} // namespace session
