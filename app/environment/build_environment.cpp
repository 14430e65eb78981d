/*
 * Turns the settings text into a BuildEnvironmentSetup and answers lookups on the result. FromJson
 * fills the environments from the JSON, and GetBuildEnvironment then picks one by type; the
 * persistent data folder is not read from the JSON and must be set before GetDataPath is called.
 * The type's name, from ToString, serves three ends: matching the settings, naming the data
 * sub-folder and, in lower case, prefixing file names.
 */
#include "app/environment/build_environment.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace app {

std::string ToString(BuildEnvironmentType type)
{
    return contract::enum_name_or_number(type);
}

const ClientPlatformConfiguration* ClientConfiguration::GetPlatformConfiguration(RuntimePlatform platform) const
{
    // Searched in order, so the first entry of a duplicated platform wins. The pointer leads into
    // PlatformConfigurations and holds only while that vector is unchanged; null means no entry.
    for (const auto& entry : PlatformConfigurations) {
        if (entry.Platform == platform) {
            return &entry;
        }
    }
    return nullptr;
}

std::optional<std::string> ClientConfiguration::GetFullVersion() const
{
    if (const auto* entry = GetPlatformConfiguration()) {
        return entry->Version;
    }
    return std::nullopt;
}

std::string BuildEnvironment::GetPrefix() const
{
    auto name = ToString(Type);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

std::filesystem::path BuildEnvironment::GetDataPath() const
{
    auto path = PersistentDataPath;
    // With a custom folder, a Production environment under /data/game gives /data/game/Production,
    // the name keeping its case. This getter touches the disk, and a failing create_directories
    // throws.
    if (UseCustomDataFolder) {
        path /= ToString(Type);
        if (!std::filesystem::exists(path)) {
            std::filesystem::create_directories(path);
        }
    }
    return path;
}

std::string BuildEnvironment::GetFormattedNameByEnvironment(bool useEnvironmentPrefix, const std::string& originalName,
                                                            const std::string& defaultName) const
{
    // For Production, "save" becomes "production_save" with the prefix and stays "save" without.
    // The prefixed form holds at least the underscore, so defaultName is used only when there is
    // no prefix and originalName is empty.
    auto name = useEnvironmentPrefix ? fmt::format("{0}_{1}", GetPrefix(), originalName) : originalName;
    return name.empty() ? defaultName : name;
}

const BuildEnvironment* BuildEnvironmentSetup::GetBuildEnvironment(BuildEnvironmentType type) const
{
    for (const auto& environment : BuildEnvironments) {
        if (environment.Type == type) {
            return &environment;
        }
    }
    return nullptr;
}

namespace {

BuildEnvironmentType TypeFromName(const std::string& name)
{
    // Tries the enumerators from None = 0 to Production = 5, so the match is exact and
    // case-sensitive. The bound must rise with a new last enumerator, or its name would be refused
    // as unknown.
    for (int i = 0; i <= 5; ++i) {
        if (ToString(static_cast<BuildEnvironmentType>(i)) == name) {
            return static_cast<BuildEnvironmentType>(i);
        }
    }
    throw std::runtime_error("Unknown build environment type: " + name);
}

SaveConfiguration ReadSave(const nlohmann::json& json)
{
    SaveConfiguration save;
    save.FileName = json.value("FileName", "");
    save.FileExtension = json.value("FileExtension", "");
    save.UseEncryption = json.value("UseEncryption", false);
    save.UseEnvironmentPrefix = json.value("UseEnvironmentPrefix", false);
    return save;
}

} // namespace

BuildEnvironmentSetup BuildEnvironmentSetup::FromJson(const std::string& text)
{
    // Required keys are read with at(), which throws when they are missing, optional ones with
    // value() and a default; a value of the wrong type throws either way. The catch turns JSON
    // exceptions into runtime_error, while the one from TypeFromName passes through unchanged.
    try {
        const auto json = nlohmann::json::parse(text);
        BuildEnvironmentSetup setup;
        setup.DefaultBuildEnvironmentType = TypeFromName(json.at("DefaultBuildEnvironmentType").get<std::string>());
        for (const auto& item : json.at("BuildEnvironments")) {
            BuildEnvironment environment;
            environment.Label = item.value("Label", "");
            environment.Type = TypeFromName(item.at("Type").get<std::string>());
            environment.UseCustomDataFolder = item.value("UseCustomDataFolder", false);
            const auto& client = item.at("ClientConfiguration");
            environment.ClientConfiguration.TargetFrameRate = client.value("TargetFrameRate", 60);
            for (const auto& platform : client.at("PlatformConfigurations")) {
                ClientPlatformConfiguration entry;
                entry.Name = platform.value("Name", "");
                entry.Platform = platform.value("Platform", "Android") == "Android" ? RuntimePlatform::Android
                                                                                    : RuntimePlatform::LinuxPlayer;
                entry.Version = platform.value("Version", "");
                environment.ClientConfiguration.PlatformConfigurations.push_back(entry);
            }
            // A missing section reads as an empty object, so each field takes ReadSave's own
            // default.
            environment.DataSaveConfiguration = ReadSave(item.value("DataSaveConfiguration", nlohmann::json::object()));
            environment.ConfigSaveConfiguration =
                ReadSave(item.value("ConfigSaveConfiguration", nlohmann::json::object()));
            const auto testing = item.value("TestingConfiguration", nlohmann::json::object());
            environment.TestingConfiguration.IsCheatsEnabled = testing.value("IsCheatsEnabled", false);
            environment.TestingConfiguration.IsLogsEnabled = testing.value("IsLogsEnabled", false);
            environment.TestingConfiguration.IsLogToFileEnabled = testing.value("IsLogToFileEnabled", false);
            const auto server = item.value("ServerConfiguration", nlohmann::json::object());
            environment.ServerConfiguration.ServerUrl = server.value("ServerUrl", "");
            environment.ServerConfiguration.ApiVersion = server.value("ApiVersion", 0);
            environment.ServerConfiguration.MultiplayerServerURL = server.value("MultiplayerServerURL", "");
            setup.BuildEnvironments.push_back(std::move(environment));
        }
        return setup;
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("Invalid build environment settings: ") + error.what());
    }
}

} // namespace app
