// Every cheat record as its payload, inside the hub operation, and back; and what the reader refuses.
#include "engine/cheats/cheat_payload.hpp"
#include "engine/cheats/cheat_records.hpp"

#include "contract/hub/operations.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace BrimholtGameplay::Cheat {
namespace {

using namespace Models;
using contract::CheatType;

const Guid kNil{};
// The expected payloads repeat this id in the same lower-case, hyphenated form, so a writer that
// changed the case or dropped the hyphens would fail.
const Guid kId = Guid::Parse("0a1b2c3d-4e5f-6789-abcd-ef0123456789");

// One table row with the record's own type erased: the two functions hide which record they were
// made for, so rows for different records fit in one vector.
struct RecordCase
{
    CheatType type;
    std::string payload;
    // Writes the record, reads the payload back and tells whether the two records are equal.
    std::function<std::string()> write;
    std::function<bool(const std::string&)> readsBackEqual;
};

// R is deduced from the record and used again for ReadCheat, so a row cannot write one type and
// read another. Both lambdas hold their own copy of the record and stay usable after this call
// returns.
template <class R> RecordCase Case(CheatType type, R record, std::string payload)
{
    return {type, std::move(payload), [record] { return WriteCheat(record); },
            [record](const std::string& text) { return ReadCheat<R>(text) == record; }};
}

// The braces fill members in the order in which the payload lists them: ModifyVpCountCheat{-2,
// kId} gives Delta, then PlayerId. Zero, false and the nil id must be written out, not omitted.
// The lowest int is spelled -2147483647 - 1 because 2147483648 does not fit a 32-bit int. A record
// without members is written as {}.
std::vector<RecordCase> AllTypes()
{
    return {
        Case(CheatType::ModifyDevCard, ModifyDevCardCheat{kId, -4},
             R"({"CardId":"0a1b2c3d-4e5f-6789-abcd-ef0123456789","Delta":-4})"),
        Case(CheatType::AddDevCardFromDeck, AddDevCardFromDeckCheat{kNil, kNil},
             R"({"CardId":"00000000-0000-0000-0000-000000000000","PlayerId":"00000000-0000-0000-0000-000000000000"})"),
        Case(CheatType::AddTopDevCardFromDeck, AddTopDevCardFromDeckCheat{3}, R"({"Delta":3})"),
        Case(CheatType::ModifyResource, ModifyResourceCheat{kId, -3},
             R"({"ResourceId":"0a1b2c3d-4e5f-6789-abcd-ef0123456789","Amount":-3})"),
        Case(CheatType::FreeBuildModeAllowed, FreeBuildModeAllowedCheat{true}, R"({"IsAllowed":true})"),
        Case(CheatType::ModifyVpCount, ModifyVpCountCheat{-2, kId},
             R"({"Delta":-2,"PlayerId":"0a1b2c3d-4e5f-6789-abcd-ef0123456789"})"),
        Case(CheatType::ModifyMilitaryPower, ModifyMilitaryPowerCheat{-2}, R"({"Delta":-2})"),
        Case(CheatType::ModifyRealmPower, ModifyRealmPowerCheat{-2147483647 - 1}, R"({"Delta":-2147483648})"),
        Case(CheatType::DeterminedRoll, DeterminedRollCheat{3, 4, 3}, R"({"Dice1":3,"Dice2":4,"Dice3":3})"),
        Case(CheatType::ModifyBarbarianStatus, ModifyBarbarianStatusCheat{-1}, R"({"Delta":-1})"),
        Case(CheatType::ModifyTileNumber, ModifyTileNumberCheat{8}, R"({"TileNumber":8})"),
        Case(CheatType::LockActivePlayer, LockActivePlayerCheat{}, "{}"),
        Case(CheatType::ChangeGameSettings, ChangeGameSettingsCheat{}, "{}"),
        Case(CheatType::ChangeGameOutcome, ChangeGameOutcomeCheat{0}, R"({"Outcome":0})"),
        Case(CheatType::ToggleFpsCounter, ToggleFpsCounterCheat{false}, R"({"IsOn":false})"),
        Case(CheatType::SetPing, SetPingCheat{-1}, R"({"Ping":-1})"),
        Case(CheatType::SaveBoardState, SaveBoardStateCheat{}, "{}"),
        Case(CheatType::LoadBoardState, LoadBoardStateCheat{}, "{}"),
        Case(CheatType::SetPlayerLevel, SetPlayerLevelCheat{12}, R"({"Level":12})"),
        Case(CheatType::ModifyXP, ModifyXPCheat{-50}, R"({"Amount":-50})"),
        Case(CheatType::ModifyCurrency, ModifyCurrencyCheat{2147483647}, R"({"Amount":2147483647})"),
        Case(CheatType::ModifyRP, ModifyRPCheat{0}, R"({"Amount":0})"),
        Case(CheatType::ModifyItems, ModifyItemsCheat{5, false}, R"({"ItemId":5,"Add":false})"),
        Case(CheatType::RefreshDailyQuests, RefreshDailyQuestsCheat{}, "{}"),
        Case(CheatType::RefreshWeeklyQuests, RefreshWeeklyQuestsCheat{}, "{}"),
        Case(CheatType::RefreshMonthlyQuests, RefreshMonthlyQuestsCheat{}, "{}"),
        Case(CheatType::SkipTime, SkipTimeCheat{-24}, R"({"Hours":-24})"),
    };
}

// A payload is JSON text inside a JSON string, so its quotes need a backslash: {"Delta":3} becomes
// {\"Delta\":3}. Other characters pass through unchanged, which is enough for the payloads in the
// table.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '"') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

TEST(CheatRecords, EveryTypeWritesItsPayloadCarriesItInTheHubOperationAndReadsBack)
{
    const auto cases = AllTypes();
    // Pins the table size, so a dropped row fails here instead of quietly shortening the loop.
    ASSERT_EQ(cases.size(), 27u);
    for (const auto& c : cases) {
        const auto name = std::string(contract::enum_name(c.type));
        const auto payload = c.write();
        EXPECT_EQ(payload, c.payload) << name;

        // CamelCase renames only the operation's own members, to type and payload. The cheat is
        // already a finished string by then, so its names keep their capitals.
        const auto hub =
            contract::write_json(contract::PublishCheatOperation{c.type, payload}, contract::JsonStyle::CamelCase);
        // The cheat type travels as its number and not as its name, so renumbering the enum
        // changes this text.
        EXPECT_EQ(hub, R"({"type":)" + std::to_string(static_cast<int>(c.type)) + R"(,"payload":")" +
                           Escaped(c.payload) + R"("})")
            << name;

        // Reads the hub text just written, so the payload decoded below has been escaped and
        // unescaped once.
        const auto operation = contract::read_json<contract::PublishCheatOperation>(hub);
        EXPECT_EQ(operation.Type, c.type) << name;
        EXPECT_EQ(operation.Payload, c.payload) << name;
        EXPECT_TRUE(c.readsBackEqual(operation.Payload)) << name;
    }
}

TEST(CheatRecords, ThePanelsOutcomesAreWrittenAsOneAndZero)
{
    // Outcome is a number, so it must come out as 1 or 0 and not as true or false.
    EXPECT_EQ(WriteCheat(ChangeGameOutcomeCheat{1}), R"({"Outcome":1})");
    EXPECT_EQ(WriteCheat(ChangeGameOutcomeCheat{0}), R"({"Outcome":0})");
}

TEST(CheatReading, NamesIgnoreCaseUnknownMembersAreSkippedAndMissingOnesDefault)
{
    EXPECT_EQ(ReadCheat<ModifyMilitaryPowerCheat>(R"({"delta":5})").Delta, 5);
    EXPECT_EQ(ReadCheat<DeterminedRollCheat>("{}"), (DeterminedRollCheat{0, 0, 0}));
    EXPECT_EQ(ReadCheat<ModifyRealmPowerCheat>(R"({"Delta":1,"Extra":true})").Delta, 1);
    EXPECT_EQ(ReadCheat<ModifyVpCountCheat>(R"({"PLAYERID":"0a1b2c3d-4e5f-6789-abcd-ef0123456789"})"),
              (ModifyVpCountCheat{0, kId}));
    // Padding with spaces up to the limit is still a payload.
    EXPECT_EQ(ReadCheat<ModifyXPCheat>(R"({"Amount":7})" + std::string(MaxCheatPayloadBytes - 12, ' ')).Amount, 7);
}

TEST(CheatReading, RefusesWhatIsNotOneObjectOfTheRecord)
{
    // 2147483648 is one more than an int holds. The padded object exceeds the limit by its own 11
    // characters. The Pad member would be skipped as unknown, so there it is the length that is
    // refused.
    const std::vector<std::string> refused = {
        R"({"Delta":"x"})",
        "",
        "null",
        "[]",
        "5",
        R"("text")",
        R"({"Delta":1)",
        R"({"Delta":2147483648})",
        R"({"Delta":1.5})",
        R"({"Delta":null})",
        R"({"Delta":1})" + std::string(MaxCheatPayloadBytes, ' '),
        R"({"Delta":1,"Pad":")" + std::string(5 * 1024, 'a') + R"("})",
    };
    for (const auto& text : refused) {
        // The message is cut to 40 characters because two of the texts run to thousands or to the
        // limit and beyond.
        EXPECT_THROW(ReadCheat<ModifyMilitaryPowerCheat>(text), contract::DecodeError) << text.substr(0, 40);
    }
    // A malformed id must surface as DecodeError too, so callers have one exception type to catch.
    EXPECT_THROW(ReadCheat<ModifyResourceCheat>(R"({"ResourceId":"not-a-guid"})"), contract::DecodeError);
    EXPECT_THROW(ReadCheat<FreeBuildModeAllowedCheat>(R"({"IsAllowed":1})"), contract::DecodeError);
    // A record without members still demands an object: {} is its payload, null is not.
    EXPECT_THROW(ReadCheat<LockActivePlayerCheat>("null"), contract::DecodeError);
}

} // namespace
} // namespace BrimholtGameplay::Cheat
