// Hub frames from the network: any bytes, cut into frames anywhere, read by either side. The reader must never
// crash, must give the same messages and the same error however the bytes are cut, and whatever it reads must be
// writable again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/hub/hub_message_reader.hpp"
#include "platform/hub/hub_message_writer.hpp"

using platform::hub::HubMessageReader;
using platform::hub::HubMessageWriter;
using platform::hub::HubReadResult;

namespace {

// A small limit, so inputs of fuzzer size reach the unfinished-message check too.
constexpr std::size_t kLimit = 1024;

HubReadResult ReadAll(HubMessageReader& reader, std::string_view bytes, std::uint8_t seed)
{
    HubReadResult all;
    std::size_t step = 0;
    while (!bytes.empty()) {
        const std::size_t size = seed == 0 ? bytes.size() : 1 + (seed * ++step) % 61;
        auto result = reader.Read(bytes.substr(0, size));
        bytes.remove_prefix(std::min(size, bytes.size()));
        all.Messages.insert(all.Messages.end(), result.Messages.begin(), result.Messages.end());
        if (result.Error) {
            all.Error = result.Error;
            break;
        }
    }
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const auto side = data[0] & 1 ? HubMessageReader::Side::Server : HubMessageReader::Side::Client;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);

    HubMessageReader whole(side, kLimit);
    const HubReadResult once = ReadAll(whole, bytes, 0);
    HubMessageReader cut(side, kLimit);
    const HubReadResult pieces = ReadAll(cut, bytes, data[1] | 1);
    if (once.Messages != pieces.Messages || once.Error != pieces.Error) {
        std::abort();
    }
    for (const auto& message : once.Messages) {
        if (HubMessageWriter::Write(message).empty()) {
            std::abort();
        }
    }
    return 0;
}
