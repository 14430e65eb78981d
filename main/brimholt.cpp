// The composition root. Until the screens exist it runs one headless local game on the first bundled map, with the
// computer player on both sides, and prints the game's progress. An optional argument is the assets folder.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "app/config/config_asset_loader.hpp"
#include "app/config/rules_config_builder.hpp"
#include "contract/codec/json.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "session/local/headless_local_game.hpp"

int main(int argc, char** argv)
{
    std::printf("Brimholt %s\n", BH_VERSION);
    try {
        const platform::assets::TextAssetStore store(argc > 1 ? std::filesystem::path(argv[1])
                                                              : std::filesystem::path(BH_ASSETS_DIR));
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
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
