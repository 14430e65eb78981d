/*
 * Checks the length before the parser sees the text and the depth while it runs; a breach of
 * either bound, or malformed text, leaves as DecodeError.
 */
#include "contract/codec/bounded_json.hpp"

#include <string>

namespace contract {

Json ParseBoundedJson(std::string_view text, const JsonBounds& bounds)
{
    if (text.size() > bounds.MaxBytes) {
        throw DecodeError("JSON: " + std::to_string(text.size()) + " bytes, more than " +
                          std::to_string(bounds.MaxBytes));
    }
    // The parser reports each container's start with the depth of its parent, before it descends.
    const Json::parser_callback_t limit = [&bounds](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // With MaxDepth 2, [[1]] passes, but the third bracket of [[[1]]] arrives with depth 2,
        // and 2 + 1 > 2 throws.
        if (opens && static_cast<std::size_t>(depth) + 1 > bounds.MaxDepth) {
            throw DecodeError("JSON: nested deeper than " + std::to_string(bounds.MaxDepth));
        }
        return true;
    };
    // Only the library's exceptions are translated; the DecodeError thrown by the limit passes
    // through unchanged.
    try {
        return Json::parse(text.begin(), text.end(), limit);
    } catch (const nlohmann::json::exception& error) {
        throw DecodeError(std::string("JSON: ") + error.what());
    }
}

} // namespace contract
