/*
 * Builds the GUI that tests drive by hand. The constructor sizes the canvas, makes the client
 * game, binds the bus and the fakes in the container and then runs two installers on it. From
 * there a test alternates input with Frame(), which moves tweens, canvas and input on in a fixed
 * order; RunUntilIdle() and PressBack() are built on it.
 */
#include "tests/gui/support/gui_harness.hpp"

#include <filesystem>

#include "app/actors/common_installer.hpp"
#include "app/config/config_asset_loader.hpp"
#include "app/localization/localization_provider.hpp"
#include "engine/rules/economy/trading_logic.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/localization/string_database.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/config/brimholt_config_service.hpp"

namespace bh_test {

void LoadStringTables()
{
    platform::localization::StringDatabase database;
    database.Load(std::filesystem::path(BH_SOURCE_DIR) / "assets" / "strings", {"MainMenu", "Game", "Errors"});
    database.SelectLocale("en");
    for (auto [type, name] :
         {std::pair{app::StringTableType::MainMenu, "MainMenu"}, std::pair{app::StringTableType::Game, "Game"},
          std::pair{app::StringTableType::Errors, "Errors"}}) {
        // A table that is not found is skipped. The provider gets a table object of its own, since
        // database ends with this function.
        if (const auto* table = database.FindTable(name, "en")) {
            app::LocalizationProvider::SetupStringTable(type, std::make_shared<app::LocalizationStringTable>(*table));
        }
    }
}

GuiHarness::GuiHarness(platform::ui::Vec2 screen)
    : config(std::make_shared<session::BrimholtConfigService>()),
      trading(std::make_shared<BrimholtGameplay::TradingLogic>())
{
    canvas.SetScreenSize(screen);
    // The bundled game data, read once for every harness of the process.
    static const auto bundled = std::make_shared<const app::config::MetaDataScriptable>(
        app::config::LoadMetaData(platform::assets::TextAssetStore(std::filesystem::path(BH_SOURCE_DIR) / "assets")));
    clientGame = std::make_shared<session::ClientGameService>(session::ClientGameServiceDependencies{
        bus, std::make_shared<session::GameMetaDataService>(config, bundled), user, trading, &scheduler, nullptr});

    InstallTransitionAnimations(animations, std::make_shared<gui::UITransitionAnimationService>(tweens),
                                gui::UITransitionAnimationMeta::Default());
    container.BindInstance<app::ICommandsProvider>(bus);
    container.BindInstance<app::audio::IAudioController>(audio);
    container.BindInstance<session::IGameController>(gameController);
    container.BindInstance<session::IClientGameService>(clientGame);
    container.BindInstance<app::views::ILobbyReset>(lobby);

    guiRoot_ = &canvas.Root().CreateChild("GUI");
    guiRoot_->Stretch();
    // Kept as a member because Manager() and Registry() answer from it; the common installer below
    // is a local that ends with the constructor.
    installer_ = std::make_unique<gui::UIInstaller>(*guiRoot_, animations, tweens, input);
    container.Install(*installer_);
    app::CommonInstaller common;
    container.Install(common);
}

GuiHarness::~GuiHarness()
{
    // installer_ and container are declared after tweens and so destroyed before it; killing the
    // tweens here stops them while their targets still exist.
    tweens.KillAll();
}

void GuiHarness::Frame(double seconds)
{
    tweens.Tick(seconds, seconds);
    canvas.Update(seconds);
    canvas.Layout();
    // Comes last, so that a key pressed before Frame() is still there when canvas.Update() reads
    // it.
    input->BeginFrame();
}

// Runs at least one frame, even with maxFrames at 0. The default of 600 frames is ten seconds of
// GUI time; a result equal to maxFrames may mean that tweens are still running.
int GuiHarness::RunUntilIdle(int maxFrames)
{
    int frames = 0;
    do {
        Frame();
        ++frames;
    } while (tweens.ActiveCount() > 0 && frames < maxFrames);
    return frames;
}

void GuiHarness::PressBack()
{
    input->BackPressed();
    Frame();
}

} // namespace bh_test
