#include "app/storage/stored_game_data.hpp"

#include <limits>
#include <nlohmann/json.hpp>

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// Declared ahead so that the optional<T> helpers find the record overloads.
void Put(Json& json, const char* name, const StoredPlayerApplicationData& value);
void Put(Json& json, const char* name, const StoredPlayerSettingsData& value);
void Put(Json& json, const char* name, const StoredUserLocalSettingsData& value);
void Get(const Json& json, const char* name, StoredPlayerApplicationData& out);
void Get(const Json& json, const char* name, StoredPlayerSettingsData& out);
void Get(const Json& json, const char* name, StoredUserLocalSettingsData& out);
void Get(const Json& json, const char* name, StoredPlayerData& out);

// Writing: each helper leaves the member out when it holds its default.
void Put(Json& json, const char* name, const std::string& value)
{
    if (!value.empty()) {
        json[name] = value;
    }
}
void Put(Json& json, const char* name, std::int64_t value)
{
    if (value != 0) {
        json[name] = value;
    }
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
template <typename T> void Put(Json& json, const char* name, const std::optional<T>& value)
{
    if (value) {
        Put(json, name, *value);
    }
}

Json ToJson(const StoredPlayerApplicationData& data)
{
    Json json = Json::object();
    Put(json, "FirstStartTime", data.FirstStartTime);
    Put(json, "StartNumber", std::int64_t{data.StartNumber});
    Put(json, "InstallVersion", data.InstallVersion);
    return json;
}
Json ToJson(const StoredPlayerSettingsData& data)
{
    Json json = Json::object();
    Put(json, "ColorId", data.ColorId);
    Put(json, "CountryId", data.CountryId);
    Put(json, "City", data.City);
    return json;
}
Json ToJson(const StoredUserLocalSettingsData& data)
{
    Json json = Json::object();
    Put(json, "LanguageCode", data.LanguageCode);
    Put(json, "IsMusicEnabled", data.IsMusicEnabled);
    Put(json, "IsSoundEnabled", data.IsSoundEnabled);
    return json;
}
void Put(Json& json, const char* name, const StoredPlayerApplicationData& value)
{
    json[name] = ToJson(value);
}
void Put(Json& json, const char* name, const StoredPlayerSettingsData& value)
{
    json[name] = ToJson(value);
}
void Put(Json& json, const char* name, const StoredUserLocalSettingsData& value)
{
    json[name] = ToJson(value);
}

Json ToJson(const StoredPlayerData& data)
{
    Json json = Json::object();
    Put(json, "PlayerId", data.PlayerId);
    Put(json, "GlobalUserId", data.GlobalUserId);
    Put(json, "ProviderId", data.ProviderId);
    Put(json, "Application", data.Application);
    Put(json, "Settings", data.Settings);
    Put(json, "LoginType", std::int64_t{static_cast<std::int32_t>(data.LoginType)});
    Put(json, "SessionLoginNumber", std::int64_t{data.SessionLoginNumber});
    Put(json, "IsLoggedIn", data.IsLoggedIn);
    Put(json, "Email", data.Email);
    Put(json, "Name", data.Name);
    // Token: never written; the save service keeps it in protected storage.
    Put(json, "ColorId", data.ColorId);
    Put(json, "LanguageCode", data.LanguageCode);
    Put(json, "AvatarId", data.AvatarId);
    Put(json, "AvatarFrameId", data.AvatarFrameId);
    Put(json, "CountryCode", data.CountryCode);
    Put(json, "City", data.City);
    Put(json, "WillBeDeletedAt", data.WillBeDeletedAt);
    return json;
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
template <typename Int> void GetInt(const Json& json, const char* name, Int& out)
{
    if (const auto* value = Find(json, name)) {
        if (!value->is_number_integer()) {
            Bad(name, "an integer");
        }
        if (value->is_number_unsigned() &&
            value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            Bad(name, "in range");
        }
        const auto number = value->get<std::int64_t>();
        if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max()) {
            Bad(name, "in range");
        }
        out = static_cast<Int>(number);
    }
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
        T value{};
        Get(json, name, value);
        out = std::move(value);
    }
}
const Json& Object(const Json& json, const char* name)
{
    const auto& value = json.at(name);
    if (!value.is_object()) {
        Bad(name, "an object");
    }
    return value;
}
void Get(const Json& json, const char* name, StoredPlayerApplicationData& out)
{
    const auto& object = Object(json, name);
    Get(object, "FirstStartTime", out.FirstStartTime);
    GetInt(object, "StartNumber", out.StartNumber);
    Get(object, "InstallVersion", out.InstallVersion);
}
void Get(const Json& json, const char* name, StoredPlayerSettingsData& out)
{
    const auto& object = Object(json, name);
    Get(object, "ColorId", out.ColorId);
    Get(object, "CountryId", out.CountryId);
    Get(object, "City", out.City);
}
void Get(const Json& json, const char* name, StoredUserLocalSettingsData& out)
{
    const auto& object = Object(json, name);
    Get(object, "LanguageCode", out.LanguageCode);
    Get(object, "IsMusicEnabled", out.IsMusicEnabled);
    Get(object, "IsSoundEnabled", out.IsSoundEnabled);
}
void Get(const Json& json, const char* name, StoredPlayerData& out)
{
    const auto& object = Object(json, name);
    GetInt(object, "PlayerId", out.PlayerId);
    Get(object, "GlobalUserId", out.GlobalUserId);
    Get(object, "ProviderId", out.ProviderId);
    Get(object, "Application", out.Application);
    Get(object, "Settings", out.Settings);
    std::int32_t loginType = 0;
    GetInt(object, "LoginType", loginType);
    out.LoginType = static_cast<AccountType>(loginType);
    GetInt(object, "SessionLoginNumber", out.SessionLoginNumber);
    Get(object, "IsLoggedIn", out.IsLoggedIn);
    Get(object, "Email", out.Email);
    Get(object, "Name", out.Name);
    Get(object, "Token", out.Token);
    Get(object, "ColorId", out.ColorId);
    Get(object, "LanguageCode", out.LanguageCode);
    Get(object, "AvatarId", out.AvatarId);
    Get(object, "AvatarFrameId", out.AvatarFrameId);
    Get(object, "CountryCode", out.CountryCode);
    Get(object, "City", out.City);
    Get(object, "WillBeDeletedAt", out.WillBeDeletedAt);
}

} // namespace

std::string ToJsonText(const StoredGameData& data)
{
    Json json = Json::object();
    Put(json, "BuildVersion", data.BuildVersion);
    Put(json, "LoadTime", data.LoadTime);
    Put(json, "SaveTime", data.SaveTime);
    Put(json, "Application", data.Application);
    if (data.UserProfile) {
        json["UserProfile"] = ToJson(*data.UserProfile);
    }
    Put(json, "LocalSettings", data.LocalSettings);
    return json.dump(2);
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
            throw SaveFileFormatError("Save file does not hold a JSON object");
        }
        StoredGameData data;
        Get(json, "BuildVersion", data.BuildVersion);
        Get(json, "LoadTime", data.LoadTime);
        Get(json, "SaveTime", data.SaveTime);
        Get(json, "Application", data.Application);
        Get(json, "UserProfile", data.UserProfile);
        Get(json, "LocalSettings", data.LocalSettings);
        return data;
    } catch (const Json::exception& error) {
        throw SaveFileFormatError(std::string("Save file is not valid JSON: ") + error.what());
    }
}

} // namespace app
