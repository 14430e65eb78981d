/*
 * Checks the exact text that HubMessageWriter produces for the message types and that
 * HubMessageReader::Parse turns this text back into an equal message. It also covers the
 * replacement of invalid UTF-8 and the counting of invocation ids. The comparison is by string, so
 * member order and left-out members are part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/hub/hub_invocation_ids.hpp"
#include "platform/hub/hub_message_reader.hpp"
#include "platform/hub/hub_message_writer.hpp"

namespace platform::hub {
namespace {

struct WriteCase
{
    // The message to write, and also the value that parsing Wire must give back.
    HubMessage Message;
    std::string Wire; // without the separator
};

TEST(HubMessageWriter, WritesEachMessageAsTheWireCarriesIt)
{
    using nlohmann::json;
    // Optional members that are not set are left out, not written as null. A completion without a
    // result therefore differs from one whose result is JSON null, and a false allowReconnect does
    // not appear.
    const std::vector<WriteCase> cases = {
        {HandshakeRequest{}, R"({"protocol":"json","version":1})"},
        {HandshakeResponse{}, "{}"},
        {HandshakeResponse{"No."}, R"({"error":"No."})"},
        {InvocationMessage{"7", "Game_PlaceBuilding", json::array({{{"buildingConfigId", "x"}}})},
         R"({"type":1,"invocationId":"7","target":"Game_PlaceBuilding","arguments":[{"buildingConfigId":"x"}]})"},
        {InvocationMessage{std::nullopt, "Event", json::array({"AQI="})},
         R"({"type":1,"target":"Event","arguments":["AQI="]})"},
        {StreamItemMessage{"2", 5}, R"({"type":2,"invocationId":"2","item":5})"},
        {CompletionMessage{"7", std::nullopt, std::nullopt}, R"({"type":3,"invocationId":"7"})"},
        {CompletionMessage{"7", json(nullptr), std::nullopt}, R"({"type":3,"invocationId":"7","result":null})"},
        {CompletionMessage{"7", std::nullopt, "Bad \"move\"."},
         R"({"type":3,"invocationId":"7","error":"Bad \"move\"."})"},
        {StreamInvocationMessage{"3", "S", json::array()},
         R"({"type":4,"invocationId":"3","target":"S","arguments":[]})"},
        {CancelInvocationMessage{"3"}, R"({"type":5,"invocationId":"3"})"},
        {PingMessage{}, R"({"type":6})"},
        {CloseMessage{}, R"({"type":7})"},
        {CloseMessage{"Gone.", true}, R"({"type":7,"error":"Gone.","allowReconnect":true})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HubMessageWriter::Write(c.Message), c.Wire + kRecordSeparator);
        // What one side writes, the other reads back unchanged.
        const bool handshake =
            std::holds_alternative<HandshakeRequest>(c.Message) || std::holds_alternative<HandshakeResponse>(c.Message);
        // A handshake request is read by the server; the other cases are read as a client would.
        // Parse takes the text without its separator and must be told when it is a handshake, as
        // such a record has no type member.
        const auto side = std::holds_alternative<HandshakeRequest>(c.Message) ? HubMessageReader::Side::Server
                                                                              : HubMessageReader::Side::Client;
        EXPECT_EQ(HubMessageReader::Parse(c.Wire, side, handshake), c.Message) << c.Wire;
    }
}

TEST(HubMessageWriter, InvalidUtf8IsReplacedNotThrown)
{
    // The byte 0xFF cannot occur in UTF-8. It is written as U+FFFD, the bytes EF BF BD, and the
    // text around it is kept.
    const std::string wire = HubMessageWriter::Write(CloseMessage{std::string("bad \xff text"), false});
    EXPECT_EQ(wire, "{\"type\":7,\"error\":\"bad \xEF\xBF\xBD text\"}" + std::string(1, kRecordSeparator));
}

TEST(HubInvocationIds, CountFromOneAndNeverRepeat)
{
    HubInvocationIds ids;
    EXPECT_EQ(ids.Next(), "1");
    EXPECT_EQ(ids.Next(), "2");
    EXPECT_EQ(ids.Next(), "3");
}

} // namespace
} // namespace platform::hub
