#pragma once
// The map editor and the map saved popup on a headless GUI: the bundled maps, tile and port configurations and
// board look, the real board templates, a clock the test moves, and recorded saves, lobbies and state changes.
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "app/config/config_asset_loader.hpp"
#include "app/states/state_keys.hpp"
#include "domain/maps/maps_repository.hpp"
#include "gui/board/board_templates.hpp"
#include "gui/board/ui_hex_model_extension.hpp"
#include "gui/framework/loading_overlay/ui_loading_overlay_mediator.hpp"
#include "gui/meta/map_editor/ui_map_editor_mediator.hpp"
#include "gui/meta/map_editor_screens.hpp"
#include "gui/meta/map_saved_popup/ui_map_saved_popup_mediator.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace bh_test {

class EnteredStates final : public app::states::IAppStateMachine
{
  public:
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    void Quit() override {}
    std::vector<std::type_index> entered;

  protected:
    void EnterState(const std::type_info& key, std::shared_ptr<const app::states::IPayload>) override
    {
        entered.emplace_back(key);
    }
};

inline std::filesystem::path BundledAssets()
{
    return std::filesystem::path(BH_SOURCE_DIR) / "assets";
}

template <class Harness> struct MapEditorRig
{
    using MapModel = BrimholtGameplay::Models::MapModel;

    // The sprites resolve the pictures' addresses; none draws every picture as a plain face.
    explicit MapEditorRig(Harness& harness, gui::board::SpriteResolver sprites = {}) : gui(harness)
    {
        const platform::assets::TextAssetStore store(BundledAssets());
        if (!sprites) {
            sprites = [](std::string_view) { return platform::ui::NoSprite; };
        }
        gui::board::RegisterBoardTemplates(templates, boardLook, sprites);
        const auto meta = std::make_shared<app::config::MetaDataScriptable>(app::config::LoadMetaData(store));
        look = gui::MakeMapEditorLook(boardLook, meta, sprites, [this] { return now; });
        // The client's game data, through which the drawn hexes find their tile and port pictures.
        metaData = std::make_shared<session::GameMetaDataService>(nullptr, meta);
        gui.container.template BindInstance<domain::IMapsRepository>(std::make_shared<domain::MapsRepository>(
            BundledAssets(), std::filesystem::temp_directory_path() / "bh_map_editor_tests"));
        gui.container.template BindInstance<app::states::IAppStateMachine>(states);
        gui::RegisterLoadingOverlay(gui.Registry(), gui.animations);
        gui::MapEditorScreensSetup setup;
        setup.look = look;
        setup.boardTemplates = &templates;
        setup.editorServices = [this](platform::di::Container& c) {
            gui::MapEditorServices services;
            services.maps = c.Resolve<domain::IMapsRepository>();
            services.metaData = metaData;
            services.saveMap = [this](const MapModel& map) { saved.push_back(map); };
            services.stateMachine = states;
            return services;
        };
        setup.popupServices = [this](platform::di::Container&) {
            gui::MapSavedPopupServices services;
            services.stateMachine = states;
            services.createLobby = [this](const MapModel& map) { lobbies.push_back(map); };
            services.showLobbyPlayers = [this](gui::IUIViewManager&) { ++lobbyPagesShown; };
            return services;
        };
        gui::RegisterMapEditorScreens(gui.Registry(), gui.animations, std::move(setup));
        gui.Views()->Initialize();
    }

    ~MapEditorRig()
    {
        // The editor's mediator hands the game data to every board; it must not outlive this rig.
        if (gui::board::UIHexModelExtension::GameMetaDataService == metaData.get()) {
            gui::board::UIHexModelExtension::GameMetaDataService = nullptr;
        }
    }
    MapEditorRig(const MapEditorRig&) = delete;
    MapEditorRig& operator=(const MapEditorRig&) = delete;

    gui::UIMapEditorView& Editor()
    {
        gui.Views()->template ShowView<gui::IUIMapEditorMediator>();
        gui.RunUntilIdle();
        return *gui.template ViewObject<gui::IUIMapEditorMediator>()->template GetComponent<gui::UIMapEditorView>();
    }
    bool Shown(std::type_index key) const { return gui.Manager().IsViewShownByKey(key); }

    Harness& gui;
    // The board's templates are built when first asked for, from this look.
    gui::board::BoardLook boardLook = gui::board::LoadBoardLook(platform::assets::TextAssetStore(BundledAssets()));
    platform::ui::TemplateRegistry templates;
    std::shared_ptr<const gui::MapEditorLook> look;
    std::shared_ptr<session::GameMetaDataService> metaData;
    std::shared_ptr<EnteredStates> states = std::make_shared<EnteredStates>();
    std::vector<MapModel> saved;
    std::vector<MapModel> lobbies;
    int lobbyPagesShown = 0;
    double now = 100;
};

} // namespace bh_test
