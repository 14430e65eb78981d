// Any bytes either read as a save file or fail with SaveFileFormatError; what reads writes back to text that reads
// back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/storage/stored_game_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto stored = app::StoredGameDataFromJsonText(text);
        const auto written = app::ToJsonText(stored);
        if (app::ToJsonText(app::StoredGameDataFromJsonText(written)) != written) {
            std::abort();
        }
    } catch (const app::SaveFileFormatError&) {
        // Refused as a whole: the caller sets the file aside.
    }
    return 0;
}
