/*
 * Reads the command line into ClientArguments and applies a server URL to the build environment.
 * These are separate steps: ParseClientArguments stores the URL unchecked, and OverrideServerUrl
 * checks it together with the environment's type. Mistakes are reported as std::invalid_argument,
 * with the usage appended for those found while parsing.
 */
#include "app/environment/client_arguments.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

namespace app {

namespace {

constexpr std::string_view Usage =
    "usage: brimholt [--help] [--server-url URL] [--headless | [--smoke-screenshot FILE] [--control-report FILE]] "
    "[ASSETS_FOLDER]";

bool IsServerUrl(const std::string& url)
{
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme)) {
            const auto rest = std::string_view(url).substr(scheme.size());
            const bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) { return std::isgraph(c); });
            return printable && !rest.empty() && rest.front() != '/';
        }
    }
    return false;
}

} // namespace

std::string_view ClientUsage()
{
    return Usage;
}

ClientArguments ParseClientArguments(const std::vector<std::string>& arguments)
{
    ClientArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        // An option's value; each option is taken once.
        const auto value = [&](const char* what, bool given) {
            if (i + 1 == arguments.size()) {
                throw std::invalid_argument(argument + " needs " + what + "\n" + std::string(Usage));
            }
            if (given) {
                throw std::invalid_argument(argument + " given twice\n" + std::string(Usage));
            }
            // Advancing i here keeps the loop from reading the value as an argument of its own.
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            // A fresh result drops what was parsed before, and later arguments are not looked at.
            ClientArguments help;
            help.Help = true;
            return help;
        }
        if (argument == "--server-url") {
            parsed.ServerUrl = value("a URL", parsed.ServerUrl.has_value());
        } else if (argument == "--headless") {
            parsed.Headless = true;
        } else if (argument == "--smoke-screenshot") {
            parsed.SmokeScreenshot = value("a file", parsed.SmokeScreenshot.has_value());
        } else if (argument == "--control-report") {
            parsed.ControlReport = value("a file", parsed.ControlReport.has_value());
        } else if (argument.starts_with("-")) {
            throw std::invalid_argument("Unknown option: " + argument + "\n" + std::string(Usage));
        } else if (parsed.AssetsFolder) {
            throw std::invalid_argument("More than one assets folder\n" + std::string(Usage));
        } else {
            parsed.AssetsFolder = argument;
        }
    }
    // Checked after the loop so that the order of the options does not matter.
    if (parsed.Headless && (parsed.SmokeScreenshot || parsed.ControlReport)) {
        const char* option = parsed.SmokeScreenshot ? "--smoke-screenshot" : "--control-report";
        throw std::invalid_argument(std::string(option) + " needs the window, not --headless\n" + std::string(Usage));
    }
    return parsed;
}

void OverrideServerUrl(BuildEnvironment& environment, const std::string& url)
{
    // Both checks come before the assignments, so a refused call changes nothing.
    if (environment.Type != BuildEnvironmentType::Local) {
        throw std::invalid_argument("--server-url is taken by the Local build environment only, not by " +
                                    ToString(environment.Type));
    }
    if (!IsServerUrl(url)) {
        throw std::invalid_argument("Not an http or https URL: " + url);
    }
    environment.ServerConfiguration.ServerUrl = url;
    environment.ServerConfiguration.MultiplayerServerURL = url;
}

void OverrideServerUrl(BuildEnvironmentSetup& setup, const std::string& url)
{
    // Changes the first environment of the default type, the same one GetBuildEnvironment returns;
    // without one nothing happens here, and BuildInstaller throws when it binds. Call this before
    // the setup is handed to BuildInstaller, which keeps its own copy.
    for (auto& environment : setup.BuildEnvironments) {
        if (environment.Type == setup.DefaultBuildEnvironmentType) {
            OverrideServerUrl(environment, url);
            return;
        }
    }
}

} // namespace app
