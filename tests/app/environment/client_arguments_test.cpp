/*
 * Exercises the client's command line in two stages: parsing arguments into a set of options, and
 * applying a server URL to a build environment. Parsing accepts options and the assets folder in
 * either order, and throws invalid_argument for a line it can't accept. Overriding the URL works
 * for the Local type alone and must leave the environment unchanged when it throws.
 */
#include "app/environment/client_arguments.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace app {
namespace {

TEST(ClientArguments, AssetsFolderAndServerUrlInEitherOrder)
{
    // The folder is the bare argument, while the URL belongs to the option before it. Both orders
    // must give the same result.
    for (const auto& arguments : {std::vector<std::string>{"--server-url", "http://127.0.0.1:4000", "assets"},
                                  std::vector<std::string>{"assets", "--server-url", "http://127.0.0.1:4000"}}) {
        const auto parsed = ParseClientArguments(arguments);
        EXPECT_EQ(parsed.AssetsFolder, std::filesystem::path("assets"));
        EXPECT_EQ(parsed.ServerUrl, "http://127.0.0.1:4000");
    }
    // An empty line is valid: the optional values stay unset and the flags false.
    const auto none = ParseClientArguments({});
    EXPECT_FALSE(none.AssetsFolder);
    EXPECT_FALSE(none.ServerUrl);
    EXPECT_FALSE(none.Headless);
    EXPECT_FALSE(none.SmokeScreenshot);
}

TEST(ClientArguments, HeadlessOrASmokeScreenshot)
{
    EXPECT_TRUE(ParseClientArguments({"--headless"}).Headless);
    EXPECT_EQ(ParseClientArguments({"--smoke-screenshot", "menu.png"}).SmokeScreenshot,
              std::filesystem::path("menu.png"));
    // A control report and a screenshot may be asked for together, but either one combined with
    // --headless is refused, as the malformed cases further down show.
    const auto driven = ParseClientArguments({"--control-report", "controls.txt", "--smoke-screenshot", "menu.png"});
    EXPECT_EQ(driven.ControlReport, std::filesystem::path("controls.txt"));
    EXPECT_EQ(driven.SmokeScreenshot, std::filesystem::path("menu.png"));
}

TEST(ClientArguments, HelpAsksForTheUsageWhateverElseTheLineHolds)
{
    // The last line holds an unknown option after --help, and still parses without throwing.
    for (const auto& arguments : {std::vector<std::string>{"--help"}, std::vector<std::string>{"-h"},
                                  std::vector<std::string>{"--headless", "--help", "--unknown"}}) {
        EXPECT_TRUE(ParseClientArguments(arguments).Help) << arguments.front();
    }
    EXPECT_FALSE(ParseClientArguments({"--headless"}).Help);
    EXPECT_NE(ClientUsage().find("--help"), std::string_view::npos);
}

TEST(ClientArguments, MalformedCommandLinesAreRefused)
{
    // The cases cover an option without its value, an option given twice, an unknown option, a
    // second folder, and --headless next to an option it excludes.
    const std::vector<std::vector<std::string>> cases = {
        {"--server-url"},
        {"--server-url", "http://a", "--server-url", "http://b"},
        {"--port", "4000"},
        {"one", "two"},
        {"--smoke-screenshot"},
        {"--headless", "--smoke-screenshot", "menu.png"},
        {"--control-report"},
        {"--control-report", "a", "--control-report", "b"},
        {"--headless", "--control-report", "controls.txt"},
    };
    for (const auto& arguments : cases) {
        EXPECT_THROW(ParseClientArguments(arguments), std::invalid_argument) << arguments.front();
    }
}

// Gives an environment of the wanted type with two different addresses, ports 5000 and 5001, so a
// change to just one of them, or a swap, is noticed.
BuildEnvironment Environment(BuildEnvironmentType type)
{
    BuildEnvironment environment;
    environment.Type = type;
    environment.ServerConfiguration.ServerUrl = "http://localhost:5000";
    environment.ServerConfiguration.MultiplayerServerURL = "http://localhost:5001";
    return environment;
}

TEST(ClientArguments, ServerUrlSetsBothAddressesOfTheLocalEnvironment)
{
    auto local = Environment(BuildEnvironmentType::Local);
    // One URL replaces both addresses, which differed before the call.
    OverrideServerUrl(local, "http://127.0.0.1:39127");
    EXPECT_EQ(local.ServerConfiguration.ServerUrl, "http://127.0.0.1:39127");
    EXPECT_EQ(local.ServerConfiguration.MultiplayerServerURL, "http://127.0.0.1:39127");
}

TEST(ClientArguments, ServerUrlIsRefusedOutsideLocalAndWhenMalformedLeavingTheEnvironmentAsItIs)
{
    // The first five rows pair a well-formed URL with a type other than Local, so the type alone
    // causes the refusal. The last five use Local with a bad URL: no scheme, a scheme other than
    // http, no host, a path without a host, and a space in the host.
    const std::vector<std::pair<BuildEnvironmentType, std::string>> cases = {
        {BuildEnvironmentType::Production, "http://127.0.0.1:4000"},
        {BuildEnvironmentType::Stage, "https://example.org"},
        {BuildEnvironmentType::Development, "http://127.0.0.1:4000"},
        {BuildEnvironmentType::Test, "http://127.0.0.1:4000"},
        {BuildEnvironmentType::None, "http://127.0.0.1:4000"},
        {BuildEnvironmentType::Local, "127.0.0.1:4000"},
        {BuildEnvironmentType::Local, "ftp://127.0.0.1"},
        {BuildEnvironmentType::Local, "http://"},
        {BuildEnvironmentType::Local, "http:///path"},
        {BuildEnvironmentType::Local, "http://host name"},
    };
    for (const auto& [type, url] : cases) {
        auto environment = Environment(type);
        EXPECT_THROW(OverrideServerUrl(environment, url), std::invalid_argument) << ToString(type) << " " << url;
        // The addresses must still be the initial ones after the throw, so OverrideServerUrl can't
        // leave a half-finished change behind.
        EXPECT_EQ(environment.ServerConfiguration.ServerUrl, "http://localhost:5000");
        EXPECT_EQ(environment.ServerConfiguration.MultiplayerServerURL, "http://localhost:5001");
    }
}

} // namespace
} // namespace app
