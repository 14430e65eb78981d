// The composition root. Until the screens exist it runs one headless local game on the first bundled map, with the
// computer player on both sides, and prints the game's progress.
//     brimholt [--server-url URL] [ASSETS_FOLDER]
// `--server-url` points the Local build environment at a back end started beside the client.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/config_asset_loader.hpp"
#include "app/config/rules_config_builder.hpp"
#include "app/environment/build_environment.hpp"
#include "app/environment/client_arguments.hpp"
#include "contract/codec/json.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "session/local/headless_local_game.hpp"

int main(int argc, char** argv)
{
    std::printf("Brimholt %s\n", BH_VERSION);
    try {
        const auto arguments = app::ParseClientArguments(std::vector<std::string>(argv + 1, argv + argc));
        const platform::assets::TextAssetStore store(arguments.AssetsFolder.value_or(BH_ASSETS_DIR));

        const auto setup = app::BuildEnvironmentSetup::FromJson(store.Read("settings/build_environments.json"));
        const auto* found = setup.GetBuildEnvironment();
        if (found == nullptr) {
            throw std::runtime_error("No build environment of type " +
                                     app::ToString(setup.DefaultBuildEnvironmentType));
        }
        auto environment = *found;
        if (arguments.ServerUrl) {
            app::OverrideServerUrl(environment, *arguments.ServerUrl);
        }
        std::printf("%s environment, server %s\n", app::ToString(environment.Type).c_str(),
                    environment.ServerConfiguration.ServerUrl.c_str());

        const auto config = app::config::BuildRulesConfig(app::config::LoadMetaData(store));
        const auto mapName = store.List("maps").front();
        const auto map = contract::read_json<contract::GameMapDetailsDto>(store.Read("maps/" + mapName + ".json"));
        std::printf("Local game on %s, the computer player on both sides\n", mapName.c_str());

        session::HeadlessGameOptions options;
        options.Seed = 1;
        options.ComputerOnBothSides = true;
        options.Progress = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
        const auto result = session::RunHeadlessLocalGame(config, map, session::LocalGameOptions(map), options);
        return result.Completed ? 0 : 2;
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 64;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
