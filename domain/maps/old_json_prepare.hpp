#pragma once
// Repairs a map in the old relaxed notation into JSON, in memory: member names and most text values stood without
// quotes. The passes are small scanners that do what the old pattern replacements did (look-behind included), so a
// repaired text passes through every one of them unchanged.
#include <string>
#include <string_view>

namespace domain {

class OldJsonPrepare
{
  public:
    // Every " (edited)" removed, the value pass for id, name, description, creator, tile, direction, currency,
    // created and lastModified in that order, then the terrain pass for terrain.
    static std::string FixJson(std::string_view content);

    // `N: value,` becomes `N: "value",`: N must stand alone and not follow a quote, apostrophe or backtick; the value
    // runs up to the first comma, closing brace or bracket (or the last semicolon before a line break or a quote),
    // which stays. A value that begins with a double quote is left alone.
    static std::string AddCommasToField(std::string_view content, std::string_view nameOfField);
    // `N: [a, "b"],` becomes `N: ["a","b"],`: the shortest bracketed list on one line followed directly by a comma;
    // an empty list stays.
    static std::string AddQuotesToTerrainField(std::string_view content, std::string_view nameOfField);

    // Puts double quotes around member names that stand bare, outside strings, so a strict JSON reader takes them.
    static std::string QuoteMemberNames(std::string_view content);
};

} // namespace domain
