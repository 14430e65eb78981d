// REST reply bodies from the network: reading any bytes as a reply either yields a record or throws DecodeError,
// and a record read once is written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "contract/codec/decode_error.hpp"
#include "contract/codec/json.hpp"
#include "contract/rest/error_description.hpp"
#include "contract/rest/game_requests.hpp"
#include "contract/rest/player_responses.hpp"
#include "contract/rest/response_wrapper.hpp"
#include "contract/rest/signin_responses.hpp"

namespace {

// T has to be default-constructible and comparable with ==. Records are compared rather than text,
// so spacing in the reply does not matter.
template <class T> void Probe(std::string_view text)
{
    T value;
    try {
        value = contract::read_json<T>(text);
    } catch (const contract::DecodeError&) {
        return;
    }
    // The second read is outside the try, so a DecodeError on text that write_json produced
    // escapes and ends the run.
    if (!(contract::read_json<T>(contract::write_json(value)) == value)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte picks the reply type, so empty input has nothing to choose with, and size - 1
    // below would wrap round.
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A byte of 7 gives 1, the login reply; a remainder of 5 falls to default. One-byte input
    // still probes its type, with an empty body.
    switch (data[0] % 6) {
    case 0:
        Probe<contract::ErrorDescription>(text);
        break;
    case 1:
        Probe<contract::ResponseWrapper<contract::BaseLoginResponse>>(text);
        break;
    case 2:
        Probe<contract::ResponseWrapper<contract::ConfirmEmailResponseWrapper>>(text);
        break;
    case 3:
        Probe<contract::ResponseWrapper<contract::GetGameConfigResponse>>(text);
        break;
    case 4:
        Probe<contract::ResponseWrapper<contract::GetGameMapDetailsResponse>>(text);
        break;
    default:
        Probe<contract::ResponseWrapper<contract::GetPlayerProfileResponse>>(text);
        break;
    }
    return 0;
}
