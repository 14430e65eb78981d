// Byte arrays of REST records travel as padded base64 texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/codec/json.hpp"
#include "contract/codec/text_form.hpp"
#include "contract/rest/backend_service_records.hpp"
#include "contract/rest/byte_array.hpp"

namespace contract {
namespace {

// Checks the base64 form of byte arrays by itself and then inside a record. The cases cover each
// padding length, and fb ff bf gives "+/+/", the two characters in which the URL alphabet differs.
TEST(ByteArray, Base64BothWays)
{
    const std::pair<std::vector<std::uint8_t>, const char*> cases[] = {
        {{}, ""},
        {{0x00}, "AA=="},
        {{0x00, 0x01}, "AAE="},
        {{0x00, 0x01, 0x02}, "AAEC"},
        {{0xFB, 0xFF, 0xBF}, "+/+/"},
        {{0x92, 0x01, 0xC0, 0xFF}, "kgHA/w=="},
    };
    for (const auto& [bytes, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ByteArray{bytes}.ToBase64(), text);
        EXPECT_EQ(ByteArray::FromBase64(text), ByteArray{bytes});
    }
}

TEST(ByteArray, RefusesAnythingButCanonicalBase64)
{
    // "AB==" and "AAF=" have the right shape but set bits that the padding leaves unused;
    // accepting them would give one array several spellings.
    for (const char* bad : {"A", "AAA", "AA=A", "A===", "====", "AB==", "AAF=", "AA==AAAA", "AA A", "AA-_", "AAE=\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ByteArray::FromBase64(bad));
    }
}

TEST(ByteArray, LongPollingEventsAsJsonAndText)
{
    LongPollingResponse reply;
    reply.RealtimeEvents = {ByteArray{{0x92, 0x01, 0xC0}}, ByteArray{}};
    EXPECT_EQ(write_json(reply), R"({"RealtimeEvents":["kgHA",""]})");
    // A null element reads as an empty array, though writing gives "" for it. The text form shows
    // only sizes, never content.
    EXPECT_EQ(read_json<LongPollingResponse>(R"({"RealtimeEvents":["kgHA",null]})"), reply);
    EXPECT_EQ(to_text(reply), "LongPollingResponse { RealtimeEvents = [[3 bytes], [0 bytes]] }");
    EXPECT_THROW(read_json<LongPollingResponse>(R"({"RealtimeEvents":[[146,1,192]]})"), DecodeError);
    EXPECT_THROW(read_json<LongPollingResponse>(R"({"RealtimeEvents":["kgH"]})"), DecodeError);
}

} // namespace
} // namespace contract
