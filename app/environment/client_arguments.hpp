#pragma once
// The client's command line: an optional assets folder; `--server-url URL`, which points the Local build
// environment at a back end started beside the client (tools/run does so); `--headless`, which plays one local game
// of the computer player against itself without a window; `--smoke-screenshot FILE`, which saves the window once the
// main menu has shown and quits; `--control-report FILE`, which keeps FILE listing the controls on the screen and
// where they are, for tests that drive the window with synthetic input; `--help`, which prints the usage and quits.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/environment/build_environment.hpp"

namespace app {

struct ClientArguments
{
    std::optional<std::filesystem::path> AssetsFolder;
    std::optional<std::string> ServerUrl;
    bool Headless = false;
    std::optional<std::filesystem::path> SmokeScreenshot;
    std::optional<std::filesystem::path> ControlReport;
    // Asked for the usage, which wins over whatever else the line holds.
    bool Help = false;
};

// One line naming every option.
std::string_view ClientUsage();

// The arguments after the program's name; throws std::invalid_argument naming what is wrong.
ClientArguments ParseClientArguments(const std::vector<std::string>& arguments);

// Sets both server addresses (REST and realtime) of a Local environment; any other environment is refused with
// std::invalid_argument and left as it is, so a release build cannot be pointed elsewhere.
void OverrideServerUrl(BuildEnvironment& environment, const std::string& url);
// The same for the setup's default environment.
void OverrideServerUrl(BuildEnvironmentSetup& setup, const std::string& url);

} // namespace app
