// Downloaded bodies are probed for a PNG or JPEG header before anything decodes them: whatever the bytes, the
// probe ends without reading past them and names only sizes it read.
#include "platform/assets/pixel_image.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto header = platform::assets::ProbeImage(bytes)) {
        if (header->width <= 0 || header->height <= 0) {
            std::abort();
        }
    }
    return 0;
}
