// The hub's receive path: recorded "Event" frames of a game through the hub message reader, base64 and the
// envelope decode, as the client handles them before the main thread's hand-over. Reports messages/s and the time
// per message; the reader alone is measured too.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "contract/events/realtime_event_response.hpp"
#include "contract/rest/byte_array.hpp"
#include "platform/hub/hub_message_reader.hpp"
#include "platform/hub/hub_message_writer.hpp"

namespace {

using namespace contract;
using platform::hub::HubMessageReader;

// Writes n as twelve hex digits in the last group, so Id(100) ends in 000000000064. Players use 0
// to 3 and resources 100 to 104, so the two never share an id.
Guid Id(int n)
{
    return Guid::Parse(fmt::format("00000000-0000-4000-8000-{:012x}", n));
}

// Forty turns of four players as the hub frames them: one "Event" invocation per WebSocket message.
std::vector<std::string> RecordedFrames()
{
    // Each turn adds seven events: two for the dice, four hands and one for points. Forty turns
    // make 280, and the handshake brings the frames to 281.
    std::vector<RealtimeEventResponse> events;
    auto send = [&](BaseEvent event) {
        RealtimeEventResponse response;
        response.Data = std::move(event);
        events.push_back(std::move(response));
    };
    for (int turn = 0; turn < 40; ++turn) {
        const Guid player = Id(turn % 4);
        send(PrepareDiceThrowEvent{});
        // Both dice stay within 1 to 6: turn 0 gives 1 and 1, turn 1 gives 2 and 6.
        send(DiceThrowEvent{DiceThrowDto{player, 1 + turn % 6, 1 + (turn * 5) % 6, DiceEventType{}}});
        for (int p = 0; p < 4; ++p) {
            std::vector<ResourceWithAmountConfigDto> hand;
            for (int r = 0; r < 5; ++r) {
                // Amounts run from 0 to 6, so some entries in the hands are zero.
                hand.push_back({Id(100 + r), (turn + p + r) % 7});
            }
            send(PlayerResourcesUpdateEvent{Id(p), hand});
        }
        send(PlayerVictoryPointsChangedEvent{player, turn / 4});
    }
    // Every replay uses a new reader, so the handshake response has to lead the recording, ahead
    // of the invocations.
    std::vector<std::string> frames{platform::hub::HubMessageWriter::Write(platform::hub::HandshakeResponse{})};
    for (const auto& event : events) {
        const std::string base64 = ByteArray{event.Encode()}.ToBase64();
        // The payload is wrapped in a one-element array because the decoding side reads it back as
        // Arguments[0].
        frames.push_back(platform::hub::HubMessageWriter::Write(
            platform::hub::InvocationMessage{std::nullopt, "Event", nlohmann::json::array({base64})}));
    }
    return frames;
}

// Decode is settled at compile time, so the reader-only run carries neither the decoding nor a
// branch for it.
template <bool Decode> void ReceivePath(benchmark::State& state)
{
    const auto frames = RecordedFrames();
    std::int64_t messages = 0;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        HubMessageReader reader(HubMessageReader::Side::Client);
        for (const auto& frame : frames) {
            auto result = reader.Read(frame);
            for (auto& message : result.Messages) {
                auto* invocation = std::get_if<platform::hub::InvocationMessage>(&message);
                // Messages that are not invocations are skipped and left out of the message count.
                if (!invocation) {
                    continue;
                }
                if constexpr (Decode) {
                    // get_ref borrows the string held in the message, so no copy of the base64
                    // text adds to the measured time.
                    const auto data = ByteArray::FromBase64(invocation->Arguments[0].get_ref<const std::string&>());
                    auto response = RealtimeEventResponse::Decode(data->Data);
                    benchmark::DoNotOptimize(response);
                } else {
                    benchmark::DoNotOptimize(invocation);
                }
                ++messages;
            }
            // Counts every frame, the handshake included, while messages counts invocations only.
            bytes += static_cast<std::int64_t>(frame.size());
        }
    }
    state.SetItemsProcessed(messages);
    state.SetBytesProcessed(bytes);
    // kIsRate divides by the elapsed time and kInvert turns the result over, giving seconds per
    // message: 1000 messages in 0.002 s show as 2 microseconds.
    state.counters["per_message"] =
        benchmark::Counter(static_cast<double>(messages), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_HubReceiveReaderBase64AndEnvelope(benchmark::State& state)
{
    ReceivePath<true>(state);
}
void BM_HubReceiveReaderOnly(benchmark::State& state)
{
    ReceivePath<false>(state);
}

// Both runs replay the same frames, so the gap between their times is the cost of base64 and the
// envelope.
BENCHMARK(BM_HubReceiveReaderBase64AndEnvelope);
BENCHMARK(BM_HubReceiveReaderOnly);

} // namespace

BENCHMARK_MAIN();
