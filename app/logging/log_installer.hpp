#pragma once
// Configures LogUtility from the build environment and the group settings, once, among the first installers.
#include <array>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "app/environment/build_environment.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "platform/di/container.hpp"

namespace app {

struct LogGroupsSettingsConfigurationItem
{
    LogGroupType GroupType = LogGroupType::None;
    std::array<float, 4> Color{}; // red, green, blue, alpha in 0..1
    bool IsEnabled = true;

    LogGroupsSettingsConfigurationItem() = default;
    LogGroupsSettingsConfigurationItem(LogGroupType group, bool enabled, std::array<float, 4> color)
        : GroupType(group), Color(color), IsEnabled(enabled)
    {
    }
    // The colour as hexadecimal text without "#" (RRGGBB or RRGGBBAA); text that does not parse gives all zeros.
    LogGroupsSettingsConfigurationItem(LogGroupType group, bool enabled, const std::string& colorHex);
};

struct LogGroupsSettingsConfiguration
{
    std::vector<LogGroupsSettingsConfigurationItem> Items;

    // Throws std::invalid_argument when a group is listed twice.
    std::map<std::string, LogGroupSettings> GetGroupSettings() const;
    void SetEnabledAll(bool isEnabled);
};

// "{prefix}_{version lower-cased without dots}_{UTC yyyyMMddHHmm}_log.txt"
std::string LogFileName(const BuildEnvironment& environment, std::chrono::system_clock::time_point utcNow);
// RRGGBBAA in upper case.
std::string ColorToHex(const std::array<float, 4>& color);

class LogInstaller final : public platform::di::IInstaller
{
  public:
    LogInstaller(BuildEnvironmentSetup setup, LogGroupsSettingsConfiguration groups)
        : setup_(std::move(setup)), groups_(std::move(groups))
    {
    }

    // Binds nothing; configures LogUtility. Install it after BuildInstaller so the log goes to the data folder.
    void InstallBindings(platform::di::Container& container) override;

  private:
    BuildEnvironmentSetup setup_;
    LogGroupsSettingsConfiguration groups_;
};

} // namespace app
