#include "engine/core/host/brimholt_json_serializer.hpp"

#include <gtest/gtest.h>

#include "contract/codec/decode_error.hpp"
#include "contract/config/brimholt_config_types.hpp"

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

    for (const char* bad : {"", "{", R"({"Id":"not an id"})", "[1,2"}) {
        EXPECT_THROW((void)serializer.DeserializeFromString<contract::PlayerColorsConfigDto>(bad),
                     contract::DecodeError)
            << bad;
    }
}

} // namespace
} // namespace BrimholtGameplay::Core
