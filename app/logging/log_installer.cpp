/*
 * Builds the logging configuration at installation time and hands it to LogUtility.
 * InstallBindings finds the build environment, derives the file name, folder and switches from it,
 * and turns the list of group items into a map keyed by group name. Configure comes last, so an
 * exception on the way leaves the earlier configuration in force.
 */
#include "app/logging/log_installer.hpp"

#include "platform/graphics/html_color.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace app {

LogGroupsSettingsConfigurationItem::LogGroupsSettingsConfigurationItem(LogGroupType group, bool enabled,
                                                                       const std::string& colorHex)
    : GroupType(group), IsEnabled(enabled)
{
    // Read as an HTML colour once the "#" is put before it: three, four, six or eight digits.
    if (const auto parsed = platform::graphics::TryParseHtmlColor("#" + colorHex)) {
        Color = {parsed->r, parsed->g, parsed->b, parsed->a};
    } else {
        Color = {0, 0, 0, 0};
    }
}

std::string ColorToHex(const std::array<float, 4>& color)
{
    // Clamping keeps each channel to two digits, and lround rounds halves away from zero. {1, 0.5,
    // 0, 1} gives 255, 128, 0, 255 and so "FF8000FF".
    auto byte = [](float c) { return static_cast<unsigned>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color[0]), byte(color[1]), byte(color[2]), byte(color[3]));
}

std::map<std::string, LogGroupSettings> LogGroupsSettingsConfiguration::GetGroupSettings() const
{
    std::map<std::string, LogGroupSettings> settings;
    for (const auto& item : Items) {
        const auto name = ToString(item.GroupType);
        // emplace does not overwrite, so its false result reveals a group listed twice.
        if (!settings.emplace(name, LogGroupSettings{ColorToHex(item.Color), item.IsEnabled}).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
        }
    }
    return settings;
}

void LogGroupsSettingsConfiguration::SetEnabledAll(bool isEnabled)
{
    for (auto& item : Items) {
        item.IsEnabled = isEnabled;
    }
}

std::string LogFileName(const BuildEnvironment& environment, std::chrono::system_clock::time_point utcNow)
{
    // An absent version leaves its part of the name empty, with both underscores still there.
    auto version = environment.ClientConfiguration.GetFullVersion().value_or("");
    std::transform(version.begin(), version.end(), version.begin(), [](unsigned char c) { return std::tolower(c); });
    std::erase(version, '.');
    const std::time_t time = std::chrono::system_clock::to_time_t(utcNow);
    std::tm utc{};
    gmtime_r(&time, &utc);
    // tm counts years from 1900 and months from 0. 7 March 2024, 09:05 UTC gives "202403070905";
    // the zero padding makes names with the same prefix and version sort by time.
    const auto stamp = fmt::format("{:04}{:02}{:02}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                                   utc.tm_hour, utc.tm_min);
    return fmt::format("{0}_{1}_{2}_log", environment.GetPrefix(), version, stamp) + ".txt";
}

void LogInstaller::InstallBindings(platform::di::Container& container)
{
    // The bound environment carries the platform's data folder; the setup's copy never has it.
    std::shared_ptr<BuildEnvironment> bound;
    if (container.HasBinding<BuildEnvironment>()) {
        bound = container.Resolve<BuildEnvironment>();
    }
    // A bound environment wins; the setup's is used only when the container has none.
    const auto* environment = bound ? bound.get() : setup_.GetBuildEnvironment();
    if (environment == nullptr) {
        throw std::runtime_error("No build environment of the default type " +
                                 ToString(setup_.DefaultBuildEnvironmentType));
    }
    LogConfiguration configuration;
    configuration.LogFileName = LogFileName(*environment, std::chrono::system_clock::now());
    configuration.LogFilePath = environment->GetDataPath().string();
    configuration.LogEnabled = environment->TestingConfiguration.IsLogsEnabled;
    configuration.LogToFileEnabled = environment->TestingConfiguration.IsLogToFileEnabled;
    configuration.GroupSettings = groups_.GetGroupSettings();
    // A report folder that was set earlier is kept.
    if (LogUtility::LogFileDirectoryPath().empty()) {
        LogUtility::SetLogFileDirectoryPath(environment->PersistentDataPath.string());
    }
    LogUtility::Configure(std::move(configuration));
}

} // namespace app
