// JSON and text forms from the field lists: names and letter cases, ASCII-only case folding, null handling,
// dictionary keys, value texts, and errors that name where they happened.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/json.hpp"
#include "contract/codec/text_form.hpp"

namespace contract {
namespace {

// The numbers leave a gap, so BottomRight is 5 although it is third in the list. A codec that
// mistook positions for values would fail the tests below.
enum class Corner : std::int32_t { Top = 0, TopLeft = 1, BottomRight = 5 };
BH_ENUM_NAMES(Corner, Top, TopLeft, BottomRight)

const Guid kId = Guid::Parse("aabbccdd-eeff-0011-2233-445566778899");

// "PreferredСolorCodeConfigId" below holds a Cyrillic capital Es; its Latin twin is a different member.
struct Profile
{
    // The field name is not the JSON name here: named() supplies it, so the two look-alike names
    // can belong to fields that are easy to tell apart in the code.
    std::int32_t LatinColor = 0;
    std::int32_t CyrillicColor = 0;
    std::optional<std::string> Name;
    std::vector<Guid> Friends;
    BH_RECORD(Profile, BH_F(LatinColor).named("PreferredColorCodeConfigId"),
              BH_F(CyrillicColor).named("PreferredСolorCodeConfigId"), BH_F(Name), BH_F(Friends));
};

// One dictionary for each kind of key: enum, text and integer. JSON keys are always strings, so
// the first and last need converting both ways.
struct Corners
{
    std::map<Corner, Guid> AttachedHexes;
    std::map<std::string, std::int32_t> Counts;
    std::map<std::int32_t, std::int32_t> DiceThrowsStats;
    BH_RECORD(Corners, BH_F(AttachedHexes), BH_F(Counts), BH_F(DiceThrowsStats));
};

// Groups the values that have a text form of their own, plus a float and a vector, which is
// written as an object with x and y.
struct Times
{
    DateTime At;
    DateTimeOffset Local;
    float Ratio = 0;
    Vector2 Position;
    BH_RECORD(Times, BH_F(At), BH_F(Local), BH_F(Ratio), BH_F(Position));
};

// Wraps profiles in a list so that error paths contain both member names and an index.
struct Game
{
    std::vector<Profile> Players;
    BH_RECORD(Game, BH_F(Players));
};

// Returns the error's message so tests can compare the whole path and reason. When reading
// succeeds it returns "no error", which no test expects, so wrongly accepted input is noticed.
// Other exception types are not caught and fail the test.
std::string DecodeFailure(std::string_view text)
{
    try {
        read_json<Game>(text);
    } catch (const DecodeError& e) {
        return e.what();
    }
    return "no error";
}

TEST(Json, CaseFoldingIsAsciiOnlySoCyrillicAndLatinNamesStayApart)
{
    // The second key has its Latin letters in upper case but the same Cyrillic letter as the
    // declared name. ASCII folding leaves that letter's bytes alone, so they must match as they
    // are.
    const Profile read =
        read_json<Profile>(R"({"preferredcolorcodeconfigid": 1, "PREFERREDСOLORCODECONFIGID": 2, "NAME": "x"})");
    EXPECT_EQ(read.LatinColor, 1);
    EXPECT_EQ(read.CyrillicColor, 2);
    EXPECT_EQ(read.Name, "x");

    // A Latin-only key never lands on the Cyrillic member, whatever its case.
    EXPECT_EQ(read_json<Profile>(R"({"PreferredColorCodeConfigId": 7})").CyrillicColor, 0);
    // An exact match wins over a case-folded one.
    EXPECT_EQ(read_json<Profile>(R"({"name": "a", "Name": "b"})").Name, "b");
}

TEST(Json, CamelCaseLowersTheFirstLetterOfEveryNameAndKey)
{
    Profile profile;
    profile.Name = "N";
    EXPECT_EQ(write_json(profile),
              R"({"PreferredColorCodeConfigId":0,"PreferredСolorCodeConfigId":0,"Name":"N","Friends":[]})");
    // Only the first letter changes, and the Cyrillic letter in the middle of the second name is
    // written untouched.
    EXPECT_EQ(write_json(profile, JsonStyle::CamelCase),
              R"({"preferredColorCodeConfigId":0,"preferredСolorCodeConfigId":0,"name":"N","friends":[]})");

    Corners corners;
    // The value 9 has no name, so its key is written as "9". The map is ordered by enum value,
    // which puts TopLeft, 1, before it in the expected text.
    corners.AttachedHexes = {{Corner::TopLeft, kId}, {static_cast<Corner>(9), Guid{}}};
    // Text keys are camel-cased too, so "Wool" is written as "wool" and its capital is lost. That
    // is why the full round trip below uses the default style and the camel-cased text is compared
    // by AttachedHexes only.
    corners.Counts = {{"Wool", 2}};
    corners.DiceThrowsStats = {{7, 3}};
    const std::string camel = write_json(corners, JsonStyle::CamelCase);
    EXPECT_EQ(camel, R"({"attachedHexes":{"topLeft":"aabbccdd-eeff-0011-2233-445566778899",)"
                     R"("9":"00000000-0000-0000-0000-000000000000"},"counts":{"wool":2},"diceThrowsStats":{"7":3}})");
    EXPECT_NE(write_json(corners).find(R"("TopLeft":)"), std::string::npos);
    EXPECT_EQ(read_json<Corners>(write_json(corners)), corners);
    EXPECT_EQ(read_json<Corners>(camel).AttachedHexes, corners.AttachedHexes); // enum keys read in any case
}

TEST(Json, NullEmptiesReferencesButIsAnErrorForValues)
{
    const Profile read = read_json<Profile>(R"({"Name": null, "Friends": null})");
    EXPECT_EQ(read.Name, std::nullopt);
    EXPECT_TRUE(read.Friends.empty());
    // The empty first element is valid, as missing members keep their defaults. The error is in
    // the second, and indexes count from zero, hence Players[1].
    EXPECT_EQ(DecodeFailure(R"({"Players":[{},{"PreferredColorCodeConfigId":null}]})"),
              "JSON Players[1].PreferredColorCodeConfigId: expected an integer, found null");
}

TEST(Json, WrongKindsAndBadTextFailWithThePath)
{
    EXPECT_EQ(DecodeFailure(R"({"Players":[{"Friends":["not-a-guid"]}]})"),
              R"(JSON Players[0].Friends[0]: "not-a-guid" is not a GUID)");
    EXPECT_EQ(DecodeFailure(R"({"Players":[{"Name":5}]})"), "JSON Players[0].Name: expected a string, found number");
    EXPECT_EQ(DecodeFailure(R"({"Players":{}})"), "JSON Players: expected an array, found object");
    // One more than the largest 32-bit signed integer, 2147483647. It must be refused, not wrapped
    // to a negative number.
    EXPECT_EQ(DecodeFailure(R"({"Players":[{"PreferredColorCodeConfigId":2147483648}]})"),
              "JSON Players[0].PreferredColorCodeConfigId: integer 2147483648 is out of range");
    // A fraction is refused instead of being cut down to 1.
    EXPECT_EQ(DecodeFailure(R"({"Players":[{"PreferredColorCodeConfigId":1.5}]})"),
              "JSON Players[0].PreferredColorCodeConfigId: expected an integer, found number");
    // For text that is not valid JSON only the failure itself is checked, not the wording of the
    // message.
    EXPECT_NE(DecodeFailure(R"({"Players":[)"), "no error");
    EXPECT_NE(DecodeFailure(R"({"Players":[{"PreferredColorCodeConfigId":2.2E322}]})"), "no error"); // beyond a double
    // The root value has no path, so the message goes straight from "JSON" to the reason.
    EXPECT_EQ(DecodeFailure("[]"), "JSON: expected an object, found array");
    EXPECT_EQ(read_json<Game>(R"({"Unknown":[1,{"x":2}],"Players":[]})"), Game{}); // unknown members are ignored
}

TEST(Json, ValuesHaveTheirRoundTripTexts)
{
    Times times;
    times.At = *DateTime::TryParse("2024-05-01T12:30:00.25Z");
    times.Local = *DateTimeOffset::TryParse("2024-05-01T12:00:00+02:00");
    // This float is not exactly one tenth. The writer must print the short text that reads back to
    // the same float, not the longer digits of its value as a double.
    times.Ratio = 0.1f;
    times.Position = {1.5f, -2.0f};
    const std::string text = write_json(times);
    EXPECT_EQ(text, R"({"At":"2024-05-01T12:30:00.25Z","Local":"2024-05-01T12:00:00+02:00","Ratio":0.1,)"
                    R"("Position":{"x":1.5,"y":-2.0}})");
    EXPECT_EQ(read_json<Times>(text), times);
    // Upper-case GUID digits and a time with an offset are accepted; the time is kept as its UTC instant.
    EXPECT_EQ(read_json<Profile>(R"({"Friends":["AABBCCDD-EEFF-0011-2233-445566778899"]})").Friends[0], kId);
    // 14:30 at two hours ahead of UTC is 12:30 UTC, the instant set above.
    EXPECT_EQ(read_json<Times>(R"({"At":"2024-05-01T14:30:00.25+02:00"})").At, times.At);
}

TEST(Json, InvalidUtf8TextIsReplacedWhenWritten)
{
    Profile profile;
    // The byte 0xff can never occur in UTF-8. Writing does not throw but puts the replacement
    // character U+FFFD there, the three bytes ef bf bd in the next line.
    profile.Name = std::string("a\xff", 2);
    EXPECT_NE(write_json(profile).find("\"Name\":\"a\xef\xbf\xbd\""), std::string::npos);
}

TEST(Json, DictionaryKeyErrorsAndRepeatsFail)
{
    EXPECT_THROW(read_json<Corners>(R"({"AttachedHexes":{"Sideways":"aabbccdd-eeff-0011-2233-445566778899"}})"),
                 DecodeError);
    EXPECT_THROW(read_json<Corners>(R"({"DiceThrowsStats":{"seven":1}})"), DecodeError);
    // Both spellings name the same enum key, so the second is a repeat and fails. Record members
    // differ: there "name" and "Name" may stand side by side and the exact one wins.
    EXPECT_THROW(read_json<Corners>(R"({"AttachedHexes":{"top":"aabbccdd-eeff-0011-2233-445566778899",)"
                                    R"("Top":"aabbccdd-eeff-0011-2233-445566778899"}})"),
                 DecodeError);
    // A number is accepted as an enum key, which is what lets unnamed values such as the "9" above
    // be read back.
    EXPECT_EQ(read_json<Corners>(R"({"AttachedHexes":{"5":"aabbccdd-eeff-0011-2233-445566778899"}})")
                  .AttachedHexes.at(Corner::BottomRight),
              kId);
}

// ---- text form -----------------------------------------------------------------------------------------------------

struct Flagged
{
    bool On = true;
    Corner Where = Corner::BottomRight;
    std::optional<std::int32_t> Missing;
    Profile Inner;
    BH_RECORD(Flagged, BH_F(On), BH_F(Where), BH_F(Missing), BH_F(Inner));
};

// Its only member is secret, so the printed form must show neither the value nor the member's
// name.
struct Nothing
{
    std::string Token;
    BH_RECORD(Nothing, BH_F(Token).secret());
};

TEST(Text, PrintsNamesValuesAndNestedRecordsButNoSecrets)
{
    Flagged flagged;
    flagged.Inner.Friends = {kId};
    // Booleans print with a capital, enums by name and nested records in full. An empty optional
    // prints nothing after its equals sign.
    EXPECT_EQ(to_text(flagged), "Flagged { On = True, Where = BottomRight, Missing = , Inner = Profile { "
                                "PreferredColorCodeConfigId = 0, PreferredСolorCodeConfigId = 0, Name = , "
                                "Friends = [aabbccdd-eeff-0011-2233-445566778899] } }");
    EXPECT_EQ(to_text(Nothing{"s3cr3t"}), "Nothing { }");
    EXPECT_EQ(to_text(static_cast<Corner>(42)), "42");
}

TEST(DateTimeText, ParsesOnlyRealCalendarTimes)
{
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01T00:00:00Z");
    // Seven fraction digits are the finest step, one ten-millionth of a second.
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(DateTime::TryParse("2024-02-29T00:00:00Z")->ToString(), "2024-02-29T00:00:00Z");
    // Each text breaks one rule: no leap day in 2023, month 13, hour 24, no time part, trailing
    // text, year zero, and an offset of fifteen hours.
    for (const char* bad : {"2023-02-29T00:00:00Z", "2024-13-01T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01",
                            "2024-01-01T00:00:00Zjunk", "0000-01-01T00:00:00Z", "2024-01-01T00:00:00+15:00"}) {
        EXPECT_EQ(DateTime::TryParse(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(DateTimeOffset::TryParse("2024-01-01T00:00:00"), std::nullopt); // an offset needs its zone
}

} // namespace
} // namespace contract
