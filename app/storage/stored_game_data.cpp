/*
 * Turns the save records into JSON text and back. A record's Members list drives both ways: ToJson
 * walks it with a Writer that calls the Put overload for the member's type, and reading walks it
 * with a Reader that calls the matching Get. Nested records re-enter the same path through the
 * Record overloads. Defaults are left out on writing and a missing member leaves its target
 * untouched on reading, so reading has to start from a default-constructed record.
 */
#include "app/storage/stored_game_data.hpp"

#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// Limits the record overloads of Put and Get to these types, so that strings, numbers and
// enumerations keep to their own. A new record needs an entry here and a Members overload.
template <typename T>
concept Record = std::same_as<T, StoredPlayerApplicationData> || std::same_as<T, StoredPlayerSettingsData> ||
    std::same_as<T, StoredUserLocalSettingsData> || std::same_as<T, StoredPlayerData> ||
    std::same_as<T, StoredGameData>;

// Declared ahead so that the optional<T> helpers find the record overloads.
template <Record R> void Put(Json& json, const char* name, const R& value);
template <Record R> void Get(const Json& json, const char* name, R& out);

// Writing: each helper leaves the member out when it holds its default.
void Put(Json& json, const char* name, const std::string& value)
{
    if (!value.empty()) {
        json[name] = value;
    }
}
template <std::signed_integral Int> void Put(Json& json, const char* name, Int value)
{
    if (value != 0) {
        json[name] = std::int64_t{value};
    }
}
// An enumeration is written as its number.
template <typename Enum>
requires std::is_enum_v<Enum>
void Put(Json& json, const char* name, Enum value)
{
    // An enumerator numbered 0 is left out like any other zero, and values must fit 32 bits to
    // survive the cast.
    Put(json, name, static_cast<std::int32_t>(value));
}
void Put(Json& json, const char* name, bool value)
{
    if (value) {
        json[name] = true;
    }
}
void Put(Json& json, const char* name, const contract::Guid& value)
{
    if (!value.IsEmpty()) {
        json[name] = value.ToString();
    }
}
void Put(Json& json, const char* name, const contract::DateTime& value)
{
    if (value != contract::DateTime::MinValue()) {
        json[name] = value.ToString();
    }
}
// A scalar or text at its default is left out even inside an optional and so reads back as absent,
// whereas a present record is written even when all its members are defaults, as {}, and reads
// back as present.
template <typename T> void Put(Json& json, const char* name, const std::optional<T>& value)
{
    if (value) {
        Put(json, name, *value);
    }
}

// Reading: a member that is missing or null keeps the record's default; a member of the wrong kind fails.
[[noreturn]] void Bad(const char* name, const char* expected)
{
    throw SaveFileFormatError(std::string("Save file member ") + name + " is not " + expected);
}
const Json* Find(const Json& json, const char* name)
{
    auto it = json.find(name);
    return it == json.end() || it->is_null() ? nullptr : &*it;
}
void Get(const Json& json, const char* name, std::string& out)
{
    if (const auto* value = Find(json, name)) {
        if (!value->is_string()) {
            Bad(name, "text");
        }
        out = value->get<std::string>();
    }
}
template <std::signed_integral Int> void Get(const Json& json, const char* name, Int& out)
{
    if (const auto* value = Find(json, name)) {
        if (!value->is_number_integer()) {
            Bad(name, "an integer");
        }
        // The library holds parsed non-negative integers as unsigned, and converting one above the
        // signed maximum would wrap: 9223372036854775808 would turn into -9223372036854775808 and
        // pass the next check for a 64-bit member.
        if (value->is_number_unsigned() &&
            value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            Bad(name, "in range");
        }
        const auto number = value->get<std::int64_t>();
        // For a 32-bit member, 3000000000 passes the check above but exceeds 2147483647 and fails
        // here.
        if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max()) {
            Bad(name, "in range");
        }
        out = static_cast<Int>(number);
    }
}
template <typename Enum>
requires std::is_enum_v<Enum>
void Get(const Json& json, const char* name, Enum& out)
{
    // Starting from the current value keeps the default when the member is missing. The number is
    // held to the 32-bit range, not compared with the declared enumerators.
    auto number = static_cast<std::int32_t>(out);
    Get(json, name, number);
    out = static_cast<Enum>(number);
}
void Get(const Json& json, const char* name, bool& out)
{
    if (const auto* value = Find(json, name)) {
        if (!value->is_boolean()) {
            Bad(name, "true or false");
        }
        out = value->get<bool>();
    }
}
void Get(const Json& json, const char* name, contract::Guid& out)
{
    if (const auto* value = Find(json, name)) {
        // The kind is tested first because get<std::string> throws on anything but text; both
        // failures then end in the same Bad call, which does not return, so parsed holds a value
        // after it.
        auto parsed = value->is_string() ? contract::Guid::TryParse(value->get<std::string>()) : std::nullopt;
        if (!parsed) {
            Bad(name, "a GUID");
        }
        out = *parsed;
    }
}
void Get(const Json& json, const char* name, contract::DateTime& out)
{
    if (const auto* value = Find(json, name)) {
        auto parsed = value->is_string() ? contract::DateTime::TryParse(value->get<std::string>()) : std::nullopt;
        if (!parsed) {
            Bad(name, "a date-time");
        }
        out = *parsed;
    }
}
template <typename T> void Get(const Json& json, const char* name, std::optional<T>& out)
{
    if (Find(json, name) != nullptr) {
        // Filled apart and moved in at the end, so a failure midway leaves the target as it was.
        T value{};
        Get(json, name, value);
        out = std::move(value);
    }
}
const Json& Object(const Json& json, const char* name)
{
    // at throws when the member is missing, but the records hold their nested records in
    // optionals, so Find has already found the member before this runs.
    const auto& value = json.at(name);
    if (!value.is_object()) {
        Bad(name, "an object");
    }
    return value;
}

// Each record lists its members once, in the file's order, as visit(name, member); writing and reading walk the
// same list, so the two cannot drift apart.
template <typename T, typename R>
concept Is = std::same_as<std::remove_const_t<T>, R>;

// A tag that selects the three-argument overloads of the visitors: Writer's does nothing, Reader's
// reads as usual.
struct NeverWritten
{
};

// Is ignores const, so one overload serves both uses: data is const when writing, and its members
// can be assigned when reading.
void Members(Is<StoredPlayerApplicationData> auto& data, auto&& visit)
{
    visit("FirstStartTime", data.FirstStartTime);
    visit("StartNumber", data.StartNumber);
    visit("InstallVersion", data.InstallVersion);
}
void Members(Is<StoredPlayerSettingsData> auto& data, auto&& visit)
{
    visit("ColorId", data.ColorId);
    visit("CountryId", data.CountryId);
    visit("City", data.City);
}
void Members(Is<StoredUserLocalSettingsData> auto& data, auto&& visit)
{
    visit("LanguageCode", data.LanguageCode);
    visit("IsMusicEnabled", data.IsMusicEnabled);
    visit("IsSoundEnabled", data.IsSoundEnabled);
}
void Members(Is<StoredPlayerData> auto& data, auto&& visit)
{
    visit("PlayerId", data.PlayerId);
    visit("GlobalUserId", data.GlobalUserId);
    visit("ProviderId", data.ProviderId);
    visit("Application", data.Application);
    visit("Settings", data.Settings);
    visit("LoginType", data.LoginType);
    visit("SessionLoginNumber", data.SessionLoginNumber);
    visit("IsLoggedIn", data.IsLoggedIn);
    visit("Email", data.Email);
    visit("Name", data.Name);
    // Read from files of earlier builds only: the save service keeps the token in protected storage.
    visit("Token", data.Token, NeverWritten{});
    visit("ColorId", data.ColorId);
    visit("LanguageCode", data.LanguageCode);
    visit("AvatarId", data.AvatarId);
    visit("AvatarFrameId", data.AvatarFrameId);
    visit("CountryCode", data.CountryCode);
    visit("City", data.City);
    visit("WillBeDeletedAt", data.WillBeDeletedAt);
}
void Members(Is<StoredGameData> auto& data, auto&& visit)
{
    visit("BuildVersion", data.BuildVersion);
    visit("LoadTime", data.LoadTime);
    visit("SaveTime", data.SaveTime);
    visit("Application", data.Application);
    visit("UserProfile", data.UserProfile);
    visit("LocalSettings", data.LocalSettings);
}

struct Writer
{
    Json& json;

    template <typename T> void operator()(const char* name, const T& value) const { Put(json, name, value); }
    template <typename T> void operator()(const char*, const T&, NeverWritten) const {}
};

struct Reader
{
    const Json& json;

    template <typename T> void operator()(const char* name, T& out) const { Get(json, name, out); }
    template <typename T> void operator()(const char* name, T& out, NeverWritten) const { Get(json, name, out); }
};

template <Record R> Json ToJson(const R& data)
{
    // Starts as an object because a default Json is null: a record with only defaults would
    // otherwise be written as null, which reading takes as absent when nested and rejects at the
    // root.
    Json json = Json::object();
    Members(data, Writer{json});
    return json;
}
template <Record R> void Put(Json& json, const char* name, const R& value)
{
    json[name] = ToJson(value);
}
template <Record R> void Get(const Json& json, const char* name, R& out)
{
    Members(out, Reader{Object(json, name)});
}

} // namespace

std::string ToJsonText(const StoredGameData& data)
{
    // ordered_json keeps insertion order, so the text follows the order of the Members lists.
    return ToJson(data).dump(2);
}

StoredGameData StoredGameDataFromJsonText(const std::string& text)
{
    std::string_view body(text);
    if (body.starts_with("\xEF\xBB\xBF")) {
        body.remove_prefix(3);
    }
    // Every failure of the JSON library (syntax, a number too large, a wrong kind) fails the whole file.
    try {
        const auto json = Json::parse(body);
        if (!json.is_object()) {
            // Not caught below, since the handler takes only the library's exceptions; this
            // message and those from Bad reach the caller unchanged.
            throw SaveFileFormatError("Save file does not hold a JSON object");
        }
        StoredGameData data;
        Members(data, Reader{json});
        return data;
    } catch (const Json::exception& error) {
        throw SaveFileFormatError(std::string("Save file is not valid JSON: ") + error.what());
    }
}

} // namespace app
