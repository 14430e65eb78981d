/*
 * Repairs loosely written JSON text by scanning it, without building a tree. FixJson drops the
 * edit mark, then runs one pass per value field and one over the terrain lists, each reading the
 * result of the pass before; text that fits no pattern is copied unchanged. QuoteMemberNames is a
 * separate step that FixJson does not call. It has to come after FixJson, whose passes look for
 * bare names: tile: 12, first becomes tile: "12", and then "tile": "12",.
 */
#include "domain/maps/old_json_prepare.hpp"

#include <array>
#include <vector>

namespace domain {

namespace {

// The leading space belongs to the mark, so Fort (edited) becomes Fort with no blank left behind.
constexpr std::string_view Edited = " (edited)";
constexpr std::array<std::string_view, 9> ValueFields{"id",        "name",     "description", "creator",     "tile",
                                                      "direction", "currency", "created",     "lastModified"};
constexpr std::string_view TerrainField = "terrain";

// A word character of the old patterns' \b; bytes of multi-byte UTF-8 count as letters.
bool IsWordChar(char c)
{
    // char may be signed; without the cast a byte of 0x80 or more could be negative and fail the
    // last test.
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == '_' || u >= 0x80;
}

bool IsQuote(char c)
{
    return c == '"' || c == '\'' || c == '`';
}

// Characters a bare value cannot hold.
bool EndsValue(char c)
{
    return c == '\r' || c == '\n' || c == ',' || c == '"' || c == '}' || c == ']';
}

// The ends after which a bare value is taken whole; a run that stops at a line break, a quote or
// the end of the text needs a semicolon instead.
bool IsSeparator(char c)
{
    return c == ',' || c == '}' || c == ']';
}

// Leaves out the line feed, which QuoteMemberNames tests on its own.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The name stands alone at `at`: no word character on either side.
bool StandsAlone(std::string_view content, std::size_t at, std::size_t length)
{
    const std::size_t after = at + length;
    return (at == 0 || !IsWordChar(content[at - 1])) && (after >= content.size() || !IsWordChar(content[after]));
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Rebuilds one list with its items trimmed and in quotes: the items 1, 2 give terrain: ["1","2"],.
// The pieces are views into the caller's text, which must stay unchanged meanwhile. A list that
// holds nothing but blanks comes back as whole, so it does not turn into a list with one empty
// string.
std::string QuoteTerrainItems(std::string_view items, std::string_view name, std::string_view whole)
{
    std::vector<std::string_view> pieces;
    for (std::size_t from = 0;;) {
        const auto comma = items.find(',', from);
        pieces.push_back(
            Trim(items.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from)));
        if (comma == std::string_view::npos) {
            break;
        }
        from = comma + 1;
    }
    if (pieces.size() == 1 && pieces.front().empty()) {
        return std::string(whole);
    }
    std::string out(name);
    out += ": [";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto piece = pieces[i];
        if (i > 0) {
            out += ',';
        }
        // An item already in quotes is kept, so it does not get a second pair; an empty item among
        // others becomes an empty string.
        const bool quoted = !piece.empty() && piece.front() == '"' && piece.back() == '"';
        if (quoted) {
            out += piece;
        } else {
            out += '"';
            out += piece;
            out += '"';
        }
    }
    out += "],";
    return out;
}

} // namespace

std::string OldJsonPrepare::FixJson(std::string_view content)
{
    std::string text;
    text.reserve(content.size());
    for (std::size_t from = 0;;) {
        const auto at = content.find(Edited, from);
        text += content.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        if (at == std::string_view::npos) {
            break;
        }
        from = at + Edited.size();
    }
    for (const auto field : ValueFields) {
        text = AddCommasToField(text, field);
    }
    return AddQuotesToTerrainField(text, TerrainField);
}

// Puts quotes around a bare value and keeps the character that ended it: tile: 12, becomes tile:
// "12",. The name must be a whole word, not preceded by a quote, and followed at once by a colon
// and a space. A value that already starts with a double quote is left alone.
std::string OldJsonPrepare::AddCommasToField(std::string_view content, std::string_view nameOfField)
{
    std::string out;
    out.reserve(content.size() + 64);
    std::size_t copied = 0;
    // The end of the bare run that holds the current candidate's value, and its last semicolon, kept while later
    // candidates start inside the same run, so a long line is scanned once.
    std::size_t runEnd = 0;
    std::size_t lastSemicolon = std::string_view::npos;
    bool haveRun = false;
    for (std::size_t at = content.find(nameOfField); at != std::string_view::npos; at = content.find(nameOfField, at)) {
        const std::size_t value = at + nameOfField.size() + 2;
        const bool candidate = (at == 0 || !IsQuote(content[at - 1])) && StandsAlone(content, at, nameOfField.size()) &&
                               content.substr(at + nameOfField.size(), 2) == ": " && value < content.size() &&
                               !EndsValue(content[value]);
        if (!candidate) {
            ++at;
            continue;
        }
        if (!haveRun || value > runEnd) {
            haveRun = true;
            lastSemicolon = std::string_view::npos;
            runEnd = value;
            while (runEnd < content.size() && !EndsValue(content[runEnd])) {
                if (content[runEnd] == ';') {
                    lastSemicolon = runEnd;
                }
                ++runEnd;
            }
        }
        // The whole run up to a separator, else up to its last semicolon (the value keeps at least one character).
        std::size_t valueEnd = std::string_view::npos;
        // For example, creator: Ann; at the end of a line gives creator: "Ann"; while id: 5 at the
        // end of a line, with neither ending, stays as it is.
        if (runEnd < content.size() && IsSeparator(content[runEnd])) {
            valueEnd = runEnd;
        } else if (lastSemicolon != std::string_view::npos && lastSemicolon > value) {
            valueEnd = lastSemicolon;
        }
        if (valueEnd == std::string_view::npos) {
            ++at;
            continue;
        }
        // The untouched text since the last replacement is copied in one piece. The search then
        // resumes behind the value, so this pass does not match the field name again inside a
        // value it has just quoted.
        out += content.substr(copied, at - copied);
        out += nameOfField;
        out += ": \"";
        out += content.substr(value, valueEnd - value);
        out += '"';
        out += content[valueEnd];
        copied = at = valueEnd + 1;
    }
    out += content.substr(copied);
    return out;
}

// Rewrites only a list that closes with a bracket and a comma before the next line break; one that
// spans lines, or closes without the comma, is copied unchanged.
std::string OldJsonPrepare::AddQuotesToTerrainField(std::string_view content, std::string_view nameOfField)
{
    constexpr std::string_view Close = "],";
    std::string out;
    out.reserve(content.size() + 64);
    std::size_t copied = 0;
    // The next "]," and the next line break at or after the last candidate; both only move forward.
    std::size_t close = 0;
    std::size_t lineBreak = 0;
    bool searched = false;
    for (std::size_t at = content.find(nameOfField); at != std::string_view::npos; at = content.find(nameOfField, at)) {
        const std::size_t items = at + nameOfField.size() + 3;
        if (!StandsAlone(content, at, nameOfField.size()) || content.substr(at + nameOfField.size(), 3) != ": [") {
            ++at;
            continue;
        }
        if (!searched || close < items) {
            close = content.find(Close, items);
        }
        if (!searched || lineBreak < items) {
            lineBreak = content.find('\n', items);
        }
        searched = true;
        // No later candidate can find a closing either, so the rest is copied as it is.
        if (close == std::string_view::npos) {
            break;
        }
        // npos is the largest value, so with no line break left this test is false and the list
        // counts as standing on one line.
        if (lineBreak < close) {
            ++at;
            continue;
        }
        const std::size_t end = close + Close.size();
        out += content.substr(copied, at - copied);
        out += QuoteTerrainItems(content.substr(items, close - items), nameOfField, content.substr(at, end - at));
        copied = at = end;
    }
    out += content.substr(copied);
    return out;
}

// Copies the text token by token and adds quotes around a bare name that stands before a colon.
// Strings are copied whole, so a colon inside one makes no name of the word before it. A token
// that starts with a digit stays bare even before a colon.
std::string OldJsonPrepare::QuoteMemberNames(std::string_view content)
{
    const auto isTokenChar = [](char c) { return IsWordChar(c) || c == '$' || c == '.' || c == '+' || c == '-'; };
    const auto startsName = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == '_' || c == '$';
    };
    std::string out;
    out.reserve(content.size() + content.size() / 8);
    std::size_t i = 0;
    while (i < content.size()) {
        const char c = content[i];
        if (c == '"') {
            // A whole string, escapes included; an unterminated one runs to the end and the reader refuses it.
            std::size_t end = i + 1;
            while (end < content.size() && content[end] != '"') {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the string. The step can pass the end of the text, which is why end is limited
                // below.
                end += content[end] == '\\' ? 2 : 1;
            }
            end = std::min(end + 1, content.size());
            out += content.substr(i, end - i);
            i = end;
        } else if (isTokenChar(c)) {
            // Numbers and the words true, false and null are tokens too; only a token that begins like a name and
            // is followed by a colon is a member name.
            std::size_t end = i;
            while (end < content.size() && isTokenChar(content[end])) {
                ++end;
            }
            // Looks past blanks and line feeds without consuming them, so tile : 5 becomes "tile"
            // : 5 with its spacing kept.
            std::size_t next = end;
            while (next < content.size() && (IsBlank(content[next]) || content[next] == '\n')) {
                ++next;
            }
            const bool name = startsName(c) && next < content.size() && content[next] == ':';
            if (name) {
                out += '"';
            }
            out += content.substr(i, end - i);
            if (name) {
                out += '"';
            }
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace domain
