/*
 * Exercises the two ways of reading JSON that the serializer offers, using small contract records.
 * The plain path writes a record to text, reads it back and reports bad text by throwing
 * DecodeError. The strict path takes a size limit and reports a refusal through an empty optional.
 */
#include "engine/core/host/brimholt_json_serializer.hpp"

#include <gtest/gtest.h>

#include "contract/codec/decode_error.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "contract/game/player_records.hpp"

namespace BrimholtGameplay::Core {
namespace {

TEST(BrimholtJsonSerializer, WritesEveryMemberAndReadsItBackOrFails)
{
    BrimholtJsonSerializer concrete;
    const IBrimholtJsonSerializer& serializer = concrete;
    contract::PlayerColorsConfigDto color;
    color.Id = contract::Guid::Parse("7c8540ee-3292-4cca-ad43-1589e33c62e4");

    const auto text = serializer.SerializeToString(color);
    // An absent value is written, as null: a reader of another kind finds every member.
    EXPECT_EQ(text, R"({"Id":"7c8540ee-3292-4cca-ad43-1589e33c62e4","Color":null})");
    const auto back = serializer.DeserializeFromString<contract::PlayerColorsConfigDto>(text);
    EXPECT_EQ(back.Id, color.Id);
    EXPECT_FALSE(back.Color.has_value());

    // Covers empty text, an object and a list cut short, and well-formed JSON whose id cannot be
    // parsed; they must all surface as the same exception type.
    for (const char* bad : {"", "{", R"({"Id":"not an id"})", "[1,2"}) {
        EXPECT_THROW((void)serializer.DeserializeFromString<contract::PlayerColorsConfigDto>(bad),
                     contract::DecodeError)
            << bad;
    }
}

// The strict reading of outside text: every member under its exact name, inside lists and nested records too; only
// a member that may be absent may be missing or null; never a throw.
TEST(BrimholtJsonSerializer, StrictReadingNeedsEveryMemberAndStaysWithinTheLimit)
{
    const BrimholtJsonSerializer serializer;
    const std::string id = "7c8540ee-3292-4cca-ad43-1589e33c62e4";
    const std::string entry = R"({"ResourceId":")" + id + R"(","Amount":2})";
    // read tells whether the strict reader must accept the text.
    struct Case
    {
        std::string text;
        bool read;
    };
    // Color may be missing or null, Id may not. The lower-case "id" row shows that names are
    // matched by case.
    const Case colors[] = {
        {R"({"Id":")" + id + R"(","Color":"#fff"})", true},
        {R"({"Id":")" + id + R"("})", true},
        {R"({"Id":")" + id + R"(","Color":null})", true},
        {R"({"Color":"#fff"})", false},
        {R"({"id":")" + id + R"("})", false},
        {R"({"Id":null})", false},
        {R"({"Id":"nope"})", false},
        {"[]", false},
        {"", false},
    };
    for (const auto& c : colors) {
        EXPECT_EQ(serializer.TryDeserializeStrict<contract::PlayerColorsConfigDto>(c.text, 4096).has_value(), c.read)
            << c.text;
    }
    // The same entry twice is accepted, so a list is not checked for duplicates. The third row
    // lacks Amount inside a list element, which must fail the whole record.
    const Case hands[] = {
        {R"({"Resources":[)" + entry + "," + entry + "]}", true},
        {R"({"Resources":[]})", true},
        {R"({"Resources":[{"ResourceId":")" + id + R"("}]})", false},
        {R"({"Resources":[null]})", false},
        {R"({"Resources":null})", false},
        {"{}", false},
    };
    for (const auto& c : hands) {
        EXPECT_EQ(serializer.TryDeserializeStrict<contract::ResourcesWithAmountDto>(c.text, 4096).has_value(), c.read)
            << c.text;
    }
    const std::string padded = R"({"Resources":[]})" + std::string(100, ' ');
    // The limit is inclusive and counts trailing blanks: the text is 16 + 100 = 116 characters
    // long, so 116 passes and 115 fails although the JSON itself is short.
    EXPECT_TRUE(serializer.TryDeserializeStrict<contract::ResourcesWithAmountDto>(padded, padded.size()));
    EXPECT_FALSE(serializer.TryDeserializeStrict<contract::ResourcesWithAmountDto>(padded, padded.size() - 1));
}

} // namespace
} // namespace BrimholtGameplay::Core
