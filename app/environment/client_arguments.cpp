#include "app/environment/client_arguments.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

namespace app {

namespace {

constexpr std::string_view Usage =
    "usage: brimholt [--server-url URL] [--headless | --smoke-screenshot FILE] [ASSETS_FOLDER]";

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

ClientArguments ParseClientArguments(const std::vector<std::string>& arguments)
{
    ClientArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        if (argument == "--server-url") {
            if (i + 1 == arguments.size()) {
                throw std::invalid_argument("--server-url needs a URL\n" + std::string(Usage));
            }
            if (parsed.ServerUrl) {
                throw std::invalid_argument("--server-url given twice\n" + std::string(Usage));
            }
            parsed.ServerUrl = arguments[++i];
        } else if (argument == "--headless") {
            parsed.Headless = true;
        } else if (argument == "--smoke-screenshot") {
            if (i + 1 == arguments.size()) {
                throw std::invalid_argument("--smoke-screenshot needs a file\n" + std::string(Usage));
            }
            parsed.SmokeScreenshot = arguments[++i];
        } else if (argument.starts_with("-")) {
            throw std::invalid_argument("Unknown option: " + argument + "\n" + std::string(Usage));
        } else if (parsed.AssetsFolder) {
            throw std::invalid_argument("More than one assets folder\n" + std::string(Usage));
        } else {
            parsed.AssetsFolder = argument;
        }
    }
    if (parsed.Headless && parsed.SmokeScreenshot) {
        throw std::invalid_argument("--smoke-screenshot needs the window, not --headless\n" + std::string(Usage));
    }
    return parsed;
}

void OverrideServerUrl(BuildEnvironment& environment, const std::string& url)
{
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
    for (auto& environment : setup.BuildEnvironments) {
        if (environment.Type == setup.DefaultBuildEnvironmentType) {
            OverrideServerUrl(environment, url);
            return;
        }
    }
}

} // namespace app
