/*
 * Turns the two JSON files of the config folder into a dice set and view settings, then passes
 * them with the services to the template's registration. Both files are loaded before the registry
 * is touched, so a bad file throws and registers nothing.
 */
#include "gui/board/dice/dice_view_installer.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace gui::dice {

namespace {

template <typename Read> auto FromFile(const std::filesystem::path& file, Read read)
{
    std::ifstream in(file);
    const auto json = nlohmann::json::parse(in, nullptr, false);
    // Parsing runs with exceptions off, so broken JSON comes back as a discarded value and shares
    // one error with a file that did not open.
    if (!in.is_open() || json.is_discarded()) {
        throw std::runtime_error("Cannot read " + file.string());
    }
    try {
        return read(json);
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace

void RegisterDiceView(platform::ui::TemplateRegistry& registry, const DiceViewInstall& install)
{
    const auto config = install.assetsRoot / "config";
    auto set = FromFile(config / "dice_set.json", [&](const nlohmann::json& json) {
        // Without a clip lookup each key yields a null clip.
        return LoadDiceSet(
            json, install.clipOf ? install.clipOf : [](const std::string&) { return platform::audio::AudioClipPtr(); });
    });
    auto settings =
        FromFile(config / "dice_view.json", [](const nlohmann::json& json) { return LoadDiceViewSettings(json); });
    DiceViewServices services{
        install.scheduler, install.haptics,
        std::make_shared<AssetFolderResources>(install.assetsRoot, install.scheduler->Dispatcher())};
    DiceViewTemplate::Register(registry, std::move(settings), std::move(set), std::move(services), install.sprites);
}

} // namespace gui::dice
