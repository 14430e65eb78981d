#pragma once
// The build's settings: one environment per type, collected in a setup that names the type this build uses.
// The values are data of each build (assets/settings/build_environments.json), not constants of the code.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/enum_names.hpp"

namespace app {

enum class BuildEnvironmentType : std::int16_t {
    None = 0,
    Local = 1,
    Development = 2,
    Test = 3,
    Stage = 4,
    Production = 5,
};
BH_ENUM_NAMES(BuildEnvironmentType, None, Local, Development, Test, Stage, Production)

std::string ToString(BuildEnvironmentType type);

enum class RuntimePlatform : std::int32_t {
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
};

struct ClientPlatformConfiguration
{
    std::string Name;
    RuntimePlatform Platform = RuntimePlatform::Android;
    std::string Version; // the application's version as the platform reports it
};

struct ClientConfiguration
{
    std::vector<ClientPlatformConfiguration> PlatformConfigurations;
    std::int32_t TargetFrameRate = 60;

    // The Android entry, as on the devices the settings were made for.
    const ClientPlatformConfiguration* GetPlatformConfiguration() const
    {
        return GetPlatformConfiguration(RuntimePlatform::Android);
    }
    const ClientPlatformConfiguration* GetPlatformConfiguration(RuntimePlatform platform) const;
    // The version of the Android entry; nothing without one.
    std::optional<std::string> GetFullVersion() const;
};

struct SaveConfiguration
{
    std::string FileName;
    std::string FileExtension;
    bool UseEncryption = false;
    bool UseEnvironmentPrefix = false;
};

struct TestingConfiguration
{
    bool IsCheatsEnabled = false;
    bool IsLogsEnabled = false;
    bool IsLogToFileEnabled = false;
};

struct ServerConfiguration
{
    std::string ServerUrl;
    std::int32_t ApiVersion = 0;
    std::string MultiplayerServerURL;
};

struct BuildEnvironment
{
    std::string Label;
    BuildEnvironmentType Type = BuildEnvironmentType::None;
    bool UseCustomDataFolder = false;
    app::ClientConfiguration ClientConfiguration;
    app::SaveConfiguration DataSaveConfiguration;
    app::SaveConfiguration ConfigSaveConfiguration;
    app::TestingConfiguration TestingConfiguration;
    app::ServerConfiguration ServerConfiguration;
    // The platform's persistent data folder of the application (the composition root sets it).
    std::filesystem::path PersistentDataPath;

    // The type's name in lower case ("production").
    std::string GetPrefix() const;
    // The persistent data folder, or its sub-folder named after the type (created when missing).
    std::filesystem::path GetDataPath() const;
    // "{prefix}_{originalName}" or "{originalName}"; defaultName when that is empty.
    std::string GetFormattedNameByEnvironment(bool useEnvironmentPrefix, const std::string& originalName,
                                              const std::string& defaultName) const;
};

struct BuildEnvironmentSetup
{
    std::vector<BuildEnvironment> BuildEnvironments;
    BuildEnvironmentType DefaultBuildEnvironmentType = BuildEnvironmentType::None;

    const BuildEnvironment* GetBuildEnvironment() const { return GetBuildEnvironment(DefaultBuildEnvironmentType); }
    // The first environment of that type.
    const BuildEnvironment* GetBuildEnvironment(BuildEnvironmentType type) const;

    // Reads the settings file; throws std::runtime_error naming what is wrong.
    static BuildEnvironmentSetup FromJson(const std::string& text);
};

} // namespace app
