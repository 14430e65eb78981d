/*
 * Checks how a stream of hub records, each ended by a separator character, is turned back into
 * typed messages. The round-trip tests let HubMessageWriter join expected messages into one wire
 * string and feed it to a HubMessageReader in frames of varying size. The failure tests start a
 * reader with a good handshake, send bad input and compare the exact error text. A reader is
 * stateful: its first record is read as the handshake, an unfinished record waits for the next
 * frame, and an error is final.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hub/hub_message_reader.hpp"
#include "platform/hub/hub_message_writer.hpp"

namespace platform::hub {
namespace {

using Side = HubMessageReader::Side;

// A string rather than a char, because adding a char to a string literal would move the pointer
// instead of appending.
const std::string RS(1, kRecordSeparator);

// The handshake response has to come first, since a client-side reader accepts nothing else as its
// first record. The three completions carry no payload, a result and an error, which must stay
// distinct after reading.
std::vector<HubMessage> ServerStream()
{
    return {
        HandshakeResponse{},
        InvocationMessage{std::nullopt, "Event", nlohmann::json::array({"AAEC"})},
        CompletionMessage{"7", std::nullopt, std::nullopt},
        CompletionMessage{"8", nlohmann::json{{"a", 1}}, std::nullopt},
        CompletionMessage{"9", std::nullopt, "Refused."},
        PingMessage{},
        CloseMessage{"Server going down.", true},
    };
}

std::string Wire(const std::vector<HubMessage>& messages)
{
    std::string wire;
    for (const auto& m : messages) {
        HubMessageWriter::Append(wire, m);
    }
    return wire;
}

// Sends all frames through one reader, so that a record cut by a frame border is completed by the
// next frame. The final check on Buffered() shows that no half record was left behind.
std::vector<HubMessage> ReadFrames(const std::vector<std::string>& frames, Side side = Side::Client)
{
    HubMessageReader reader(side);
    std::vector<HubMessage> all;
    for (const auto& frame : frames) {
        auto result = reader.Read(frame);
        // The streamed operand is evaluated only when the expectation fails, so an empty optional
        // is not dereferenced on success.
        EXPECT_FALSE(result.Error) << *result.Error;
        all.insert(all.end(), result.Messages.begin(), result.Messages.end());
    }
    EXPECT_EQ(reader.Buffered(), 0u);
    return all;
}

TEST(HubMessageReader, AnySplitIntoFramesYieldsTheSameMessages)
{
    const auto expected = ServerStream();
    const std::string wire = Wire(expected);
    EXPECT_EQ(ReadFrames({wire}), expected);
    // Both ends are included: cut 0 gives an empty first frame and cut wire.size() an empty second
    // one, and neither may add or lose a message.
    for (std::size_t cut = 0; cut <= wire.size(); ++cut) {
        EXPECT_EQ(ReadFrames({wire.substr(0, cut), wire.substr(cut)}), expected) << "cut at " << cut;
    }
    // One byte per frame is the extreme case: a separator then arrives in a frame of its own.
    std::vector<std::string> bytes;
    for (const char c : wire) {
        bytes.emplace_back(1, c);
    }
    EXPECT_EQ(ReadFrames(bytes), expected);
}

TEST(HubMessageReader, ServerSideReadsTheClientsMessages)
{
    const std::vector<HubMessage> expected = {
        HandshakeRequest{"json", 1},
        InvocationMessage{"1", "Game_ThrowDice", nlohmann::json::array({nlohmann::json::object()})},
        InvocationMessage{std::nullopt, "Lobby_SendChatMessage", nlohmann::json::array({{{"text", "hi"}}})},
        StreamInvocationMessage{"2", "Counter", nlohmann::json::array({3})},
        CancelInvocationMessage{"2"},
        StreamItemMessage{"3", 42},
        PingMessage{},
        CloseMessage{},
    };
    EXPECT_EQ(ReadFrames({Wire(expected)}, Side::Server), expected);
}

TEST(HubMessageReader, UnknownTypesAndMembersAreKeptNotFatal)
{
    // The members minorVersion, extra and headers leave no trace in the result, while types 8 and
    // 99 come back as UnknownMessage holding the number.
    const auto messages = ReadFrames({"{\"minorVersion\":0}" + RS + R"({"type":8,"sequenceId":1})" + RS +
                                      R"({"type":99})" + RS + R"({"type":6,"extra":[1,2]})" + RS +
                                      R"({"type":1,"target":"X","arguments":[],"headers":{"a":"b"}})" + RS});
    const std::vector<HubMessage> expected = {HandshakeResponse{}, UnknownMessage{8}, UnknownMessage{99}, PingMessage{},
                                              InvocationMessage{std::nullopt, "X", nlohmann::json::array()}};
    EXPECT_EQ(messages, expected);
}

TEST(HubMessageReader, HandshakeErrorIsAnAnswerNotAFault)
{
    // ReadFrames has already checked that the reader reported no error, so the refusal shows up
    // only inside the message.
    const auto messages = ReadFrames({R"({"error":"Requested protocol 'json' is not available."})" + RS});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(std::get<HandshakeResponse>(messages[0]).Error, "Requested protocol 'json' is not available.");
}

struct BadInput
{
    // Also becomes the suffix of the test name, so it must be unique and use only letters, digits
    // or underscores.
    const char* Name;
    std::vector<std::string> Frames; // after a good handshake answer
    std::size_t GoodBefore;          // messages returned before the fault
    const char* Error;
};

std::vector<BadInput> BadInputs()
{
    // 65 nested arrays are past the limit of 64 levels on their own. The brackets balance, so
    // depth is the one thing wrong with that record.
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    return {
        {"NotJson", {"hello" + RS}, 0, "Hub message is not valid JSON."},
        {"EmptyRecord", {RS}, 0, "Hub message is not valid JSON."},
        {"TruncatedJson", {R"({"type":6)" + RS}, 0, "Hub message is not valid JSON."},
        {"InvalidUtf8",
         {"{\"type\":1,\"target\":\"\xff\",\"arguments\":[]}" + RS},
         0,
         "Hub message is not valid JSON."},
        {"Array", {"[1,2]" + RS}, 0, "Hub message is not a JSON object."},
        {"NoType", {"{}" + RS}, 0, "Hub message has no \"type\"."},
        {"TextType", {R"({"type":"1"})" + RS}, 0, "Hub message \"type\" is not an integer."},
        {"FractionType", {R"({"type":1.5})" + RS}, 0, "Hub message \"type\" is not an integer."},
        {"InvocationNoTarget",
         {R"({"type":1,"arguments":[]})" + RS},
         0,
         "Hub message of type 1 has no valid \"target\"."},
        {"InvocationObjectArguments",
         {R"({"type":1,"target":"E","arguments":{}})" + RS},
         0,
         "Hub message of type 1 has no valid \"arguments\"."},
        {"InvocationNumericId",
         {R"({"type":1,"invocationId":7,"target":"E","arguments":[]})" + RS},
         0,
         "Hub message of type 1 has no valid \"invocationId\"."},
        {"CompletionNoId", {R"({"type":3})" + RS}, 0, "Hub message of type 3 has no valid \"invocationId\"."},
        {"CompletionResultAndError",
         {R"({"type":3,"invocationId":"1","result":1,"error":"e"})" + RS},
         0,
         "Hub completion carries both a result and an error."},
        {"CloseTextFlag",
         {R"({"type":7,"allowReconnect":"yes"})" + RS},
         0,
         "Hub message of type 7 has no valid \"allowReconnect\"."},
        {"TooDeep",
         {R"({"type":1,"target":"E","arguments":)" + deep + "}" + RS},
         0,
         "Hub message nests deeper than 64 levels."},
        {"GoodThenBad", {R"({"type":6})" + RS + "{" + RS + R"({"type":6})" + RS}, 1, "Hub message is not valid JSON."},
        {"OversizeAcrossFrames",
         {"{\"type\":1,\"target\":\"E\",\"arguments\":[\"" + std::string(kMaxMessageBytes / 2, 'a'),
          std::string(kMaxMessageBytes / 2, 'a')},
         0,
         "Hub message exceeds 2097152 bytes without a separator."},
    };
}

// GoogleTest finds this overload through the namespace of BadInput and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const BadInput& input, std::ostream* os)
{
    *os << input.Name;
}

class HubMessageReaderBadInput : public ::testing::TestWithParam<BadInput>
{
};

TEST_P(HubMessageReaderBadInput, FailsWithAClearErrorAndStaysFailed)
{
    const auto& c = GetParam();
    HubMessageReader reader(Side::Client);
    ASSERT_FALSE(reader.Read("{}" + RS).Error);
    std::size_t good = 0;
    std::optional<std::string> error;
    for (const auto& frame : c.Frames) {
        auto result = reader.Read(frame);
        // Messages are counted before the error is looked at, because one result can hold both: in
        // GoodThenBad the first ping is returned together with the error, and the ping after the
        // bad record is not.
        good += result.Messages.size();
        if (result.Error) {
            error = result.Error;
            break;
        }
    }
    EXPECT_EQ(good, c.GoodBefore);
    EXPECT_EQ(error, c.Error);
    EXPECT_TRUE(reader.Failed());
    // A valid ping after the fault must yield no message and repeat the first error, so the reader
    // does not pick up again at the next separator.
    const auto after = reader.Read(R"({"type":6})" + RS);
    EXPECT_TRUE(after.Messages.empty());
    EXPECT_EQ(after.Error, c.Error);
}

INSTANTIATE_TEST_SUITE_P(Cases, HubMessageReaderBadInput, ::testing::ValuesIn(BadInputs()),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(HubMessageReader, FirstMessageMustBeTheHandshakeOfTheOtherSide)
{
    HubMessageReader client(Side::Client);
    EXPECT_EQ(client.Read(R"({"type":6})" + RS).Error, "Expected a handshake response from the server.");
    HubMessageReader server(Side::Server);
    // An empty object is a valid answer from a server but not a valid request from a client.
    // Handshake records have no type of their own and are reported as type 0.
    EXPECT_EQ(server.Read("{}" + RS).Error, "Hub message of type 0 has no valid \"protocol\".");
    HubMessageReader versionless(Side::Server);
    EXPECT_EQ(versionless.Read(R"({"protocol":"json"})" + RS).Error, "Hub message of type 0 has no valid \"version\".");
}

TEST(HubMessageReader, AMessageJustUnderTheLimitPasses)
{
    HubMessageReader reader(Side::Client, 64);
    ASSERT_FALSE(reader.Read("{}" + RS).Error);
    const std::string head = R"({"type":1,"target":"E","arguments":[")";
    // The head is 37 bytes and the tail 3, so 24 letters fill the record to exactly 64 bytes. The
    // separator does not count towards the limit.
    const std::string text = head + std::string(64 - head.size() - 3, 'a') + "\"]}";
    ASSERT_EQ(text.size(), 64u);
    // The first 10 bytes hold no separator, so they are only buffered; the limit must apply to the
    // joined record.
    auto result = reader.Read(text.substr(0, 10));
    result = reader.Read(text.substr(10) + RS);
    EXPECT_FALSE(result.Error);
    EXPECT_EQ(result.Messages.size(), 1u);
    // With 65 bytes the size error wins, although the separator is present and the extra letter
    // also breaks the JSON.
    EXPECT_EQ(reader.Read(text + "a" + RS).Error, "Hub message exceeds 64 bytes without a separator.");
}

} // namespace
} // namespace platform::hub
