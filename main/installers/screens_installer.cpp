/*
 * Fills the view table with the client's screens and gives them what they share: pictures, tweens,
 * animations, input and clipboard. The transitions and the view manager come first, because each
 * registration writes into the registry that the view manager's installer owns. The board's look,
 * its templates and one picture lookup are then built once and passed to the game screen, the dice
 * and the map editor. Much of the work is put off: the download service, the unread chat count and
 * the editor's clock are closures that run after installation, so what they capture has to live
 * until then.
 */
#include "main/installers/screens_installer.hpp"

#include "app/localization/localization_provider.hpp"
#include "app/repositories/chat_repository_interface.hpp"
#include "domain/chat/chat_repository.hpp"
#include "gui/board/board_templates.hpp"
#include "gui/board/dice/dice_view_installer.hpp"
#include "gui/board/game_screen/ui_game_screen_view.hpp"
#include "gui/board/ui_hex_model_extension.hpp"
#include "gui/framework/animation/ui_transition_animation_service.hpp"
#include "gui/framework/asset_service_component.hpp"
#include "gui/framework/force_update_popup/force_update_popup_mediator.hpp"
#include "gui/framework/how_to_play_popup/ui_how_to_play_popup_mediator.hpp"
#include "gui/framework/loading_overlay/ui_loading_overlay_mediator.hpp"
#include "gui/framework/main_menu/ui_main_menu_mediator.hpp"
#include "gui/framework/main_settings_popup/ui_main_settings_popup_mediator.hpp"
#include "gui/framework/rules_popup/ui_rules_popup_mediator.hpp"
#include "gui/game/dev_card_popups.hpp"
#include "gui/game/economy_popups.hpp"
#include "gui/game/game_stats_screens.hpp"
#include "gui/game/game_views.hpp"
#include "gui/game/turn_popups.hpp"
#include "gui/meta/lobby_screens.hpp"
#include "gui/meta/map_editor_screens.hpp"
#include "gui/meta/profile_screens.hpp"
#include "gui/meta/sign_in_screens.hpp"
#include "platform/assets/sdl/sdl_image_decoder.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/http/http_client.hpp"
#include "platform/ui/template_registry.hpp"

#include <chrono>

namespace client {

void ScreensInstaller::InstallBindings(platform::di::Container& container)
{
    // The provider belongs to the caller and outlives the container, so it may already carry
    // transitions from an earlier install; those are kept.
    if (!animations_.IsInitialized()) {
        gui::InstallTransitionAnimations(animations_, std::make_shared<gui::UITransitionAnimationService>(tweens_),
                                         gui::UITransitionAnimationMeta::Default());
    }
    AddPictureDownloads(container);
    // Built here and not in the constructor, since it takes the state the members have at install
    // time. The registry reference below points into this object, so ui_ must not be emplaced
    // again while that reference is in use.
    ui_.emplace(gui_, animations_, tweens_, input_, pictures_);
    container.Install(*ui_);
    auto& registry = ui_->Registry();
    gui::RegisterLoadingOverlay(registry, animations_);
    gui::RegisterMainMenu(registry, animations_, pictures_);
    gui::RegisterSignInScreens(registry, animations_, input_, clipboard_);
    gui::RegisterMainSettingsPopup(registry, animations_);
    // The link settings are read from the assets once, during installation; the popup gets the
    // parsed result and not the store, which is a temporary.
    gui::RegisterHowToPlayPopup(
        registry, animations_,
        gui::LinkSettings::FromJson(platform::assets::TextAssetStore(assets_).Read(gui::LinkSettings::Address)));
    gui::RegisterRulesPopup(registry, animations_);
    gui::RegisterForceUpdatePopup(registry, animations_);
    gui::RegisterLobbyScreens(registry, animations_, clipboard_);
    // Only the pictures are set; every other field of the setup keeps its default.
    gui::ProfileScreensSetup profile;
    profile.pictures = pictures_;
    gui::RegisterProfileScreens(registry, animations_, std::move(profile));
    RegisterGameAndEditorScreens(container, registry);
}

// The service is made when first asked for, once the HTTP client is bound.
void ScreensInstaller::AddPictureDownloads(platform::di::Container& container)
{
    // The GUI object outlives the container, so the component may be there already. It is then
    // left as it is, and the sprites and cache given to this installer are not used.
    if (gui_.GetComponent<gui::AssetServiceComponent>() != nullptr) {
        return;
    }
    // The sprite pointer, cache folder and asset path are copied, so the closure does not need
    // this installer. The container is held by reference and must still be alive when the service
    // is first asked for.
    gui_.AddComponent<gui::AssetServiceComponent>([&container, sprites = downloadSprites_, cache = downloadCache_,
                                                   assets = assets_] {
        // What the service refers to lives as long as the service.
        struct Held
        {
            std::shared_ptr<platform::http::IHttpClient> http;
            std::shared_ptr<platform::async::Scheduler> scheduler;
            platform::assets::SdlImageDecoder decoder;
            // Filled only when the caller gave no catalogue; pictures then go here, apart from the
            // renderer's.
            std::optional<platform::assets::SpriteCatalog> ownSprites;
            // Declared last so that it is destroyed first: members go in reverse order, and the
            // service refers to the HTTP client, the decoder and perhaps the catalogue above.
            std::unique_ptr<app::assets::AssetService> service;
        };
        // On the heap and shared, so that the addresses handed to the service below stay the same
        // after this closure returns.
        auto held = std::make_shared<Held>();
        held->http = container.Resolve<platform::http::IHttpClient>();
        held->scheduler = container.Resolve<platform::async::Scheduler>();
        // This has to come before the service is made, because the dependencies below dereference
        // ownSprites whenever sprites is null.
        if (sprites == nullptr) {
            held->ownSprites.emplace(assets);
        }
        held->service = std::make_unique<app::assets::AssetService>(
            app::assets::AssetService::Dependencies{*held->http, held->decoder, sprites ? *sprites : *held->ownSprites,
                                                    held->scheduler->Dispatcher(), cache},
            app::assets::AssetServiceSettings::FromJson(
                platform::assets::TextAssetStore(assets).Read("settings/remote_sprites.json")));
        auto* service = held->service.get();
        // The shared pointer points at the service but shares ownership of the whole Held, so the
        // last user releases the service together with its dependencies. The update closure has
        // only the raw pointer and keeps nothing alive: it may run only while that shared pointer
        // exists.
        return gui::AssetServiceComponent::Made{std::shared_ptr<app::assets::IAssetService>(held, service),
                                                [service] { service->Update(); }};
    });
}

// The board's pictures and templates, shared by the game screen, the HUD's dice and the map editor; the look lives
// in the container, since the templates hold it.
void ScreensInstaller::RegisterGameAndEditorScreens(platform::di::Container& container, gui::ViewRegistry& registry)
{
    const platform::assets::TextAssetStore store(assets_);
    auto templates = container.Resolve<platform::ui::TemplateRegistry>();
    // Turns the view of the address into a string for the picture source. Without a source every
    // address gives NoSprite, so callers need no check of their own. The source is copied, so the
    // resolver can outlive this installer.
    const gui::board::SpriteResolver sprites = [pictures = pictures_](std::string_view address) {
        return pictures ? pictures(std::string(address)) : platform::ui::NoSprite;
    };
    // A static hook, shared by the whole program: a later install replaces the lookup for every
    // user of it.
    gui::board::UIHexModelExtension::SpriteLookup = sprites;
    auto boardLook = std::make_shared<gui::board::BoardLook>(gui::board::LoadBoardLook(store));
    // Bound before the templates are registered, so the container already shares ownership of the
    // look they refer to.
    container.BindInstance<gui::board::BoardLook>(boardLook);
    gui::board::RegisterBoardTemplates(*templates, *boardLook, sprites);

    auto look = std::make_shared<gui::board::GameScreenLook>();
    // A plain pointer, as are those given to the game views and the editor below; the look does
    // not keep the template registry alive.
    look->registry = templates.get();
    look->board = *boardLook;
    look->sprites = sprites;
    // Calling an empty std::function throws, so a client without a display gets a function that
    // returns 160 and the board can call it unconditionally.
    look->screenDpi = screenDpi_ ? screenDpi_ : [] { return 160.0f; };
    look->heatColors = gui::board::GameScreenLook::DefaultHeatColors();
    // Looks the key up at each call, so the text is the one current at that moment and not at
    // installation.
    look->gameString = [](const std::string& key) { return app::LocalizationProvider::GetGameString(key); };
    gui::board::RegisterGameScreen(registry, animations_, look);

    gui::dice::DiceViewInstall dice;
    dice.assetsRoot = assets_;
    dice.scheduler = container.Resolve<platform::async::Scheduler>().get();
    dice.sprites = sprites;
    gui::dice::RegisterDiceView(*templates, dice);
    gui::RegisterGameViews(registry, animations_,
                           gui::GameViewsInstall{pictures_, templates.get(), [&container] {
                                                     // Resolved at each call and not during installation.
                                                     // The count is known only to the concrete
                                                     // repository, hence the cast; when another
                                                     // implementation is bound the cast gives null and
                                                     // the views get 0.
                                                     const auto chat =
                                                         std::dynamic_pointer_cast<domain::ChatRepository>(
                                                             container.Resolve<app::repositories::IChatRepository>());
                                                     return chat ? chat->UnreadCount() : 0;
                                                 }});
    gui::RegisterEconomyPopups(registry, animations_, pictures_);
    gui::RegisterTurnPopups(registry, animations_, pictures_);
    gui::RegisterDevCardPopups(registry, animations_, pictures_);
    gui::RegisterGameStatsScreens(registry, animations_, tweens_, pictures_);

    gui::MapEditorScreensSetup editor;
    // The zero point of the editor's clock, taken once at installation and copied into the
    // closure.
    const auto started = std::chrono::steady_clock::now();
    editor.look =
        gui::MakeMapEditorLook(*boardLook, container.Resolve<app::config::MetaDataScriptable>(), sprites, [started] {
            // Seconds since installation as a fraction: a call 2500 ms after it gives 2.5. The
            // steady clock never runs backwards, so changing the system time cannot make the value
            // jump.
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        });
    editor.boardTemplates = templates.get();
    gui::RegisterMapEditorScreens(registry, animations_, std::move(editor));
}

} // namespace client
