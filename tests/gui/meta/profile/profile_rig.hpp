/*
 * Gives tests a world where profile popups can be shown, pressed and inspected while the test
 * plays the server. Construction loads the meta data, registers the screens and then fills the
 * stored user, whose avatar and colour come from that data. The service callbacks only append text
 * to `requests`, so a test drives a view, counts what was asked for and publishes the reply
 * itself. The screens' services and the test's own calls work on the same `fakes` and `metaData`.
 * The free functions at the end build the history and map entries that such replies carry.
 */
#pragma once
// The profile screens on a headless GUI: the real game meta data of the assets, the lobby rig's fakes for the stored
// player, the map tasks, the lobby and the state machine, every profile request recorded by name, the loading
// overlay, and probes for the settings, the lobby players page and the map editor.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/config/config_asset_loader.hpp"
#include "app/config/config_ids.hpp"
#include "gui/keys/guest_player_profile_popup_key.hpp"
#include "gui/keys/map_editor_key.hpp"
#include "gui/keys/my_player_profile_popup_key.hpp"
#include "gui/keys/other_player_profile_popup_key.hpp"
#include "gui/keys/player_profile_history_popup_key.hpp"
#include "gui/keys/player_profile_maps_popup_key.hpp"
#include "gui/keys/profile_item_avatar_popup_key.hpp"
#include "gui/meta/account_deletion_popup/ui_account_deletion_popup_mediator.hpp"
#include "gui/meta/guest_player_profile_popup/ui_guest_player_profile_popup_view.hpp"
#include "gui/meta/my_player_profile_popup/ui_my_player_profile_popup_view.hpp"
#include "gui/meta/other_player_profile_popup/ui_other_player_profile_popup_view.hpp"
#include "gui/meta/player_profile_history_popup/ui_player_profile_history_popup_view.hpp"
#include "gui/meta/player_profile_maps_popup/ui_player_profile_maps_popup_view.hpp"
#include "gui/meta/profile_item_avatar_popup/ui_profile_item_avatar_popup_mediator.hpp"
#include "gui/meta/profile_screens.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/ui/text.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "tests/gui/meta/lobby_rig.hpp"

namespace bh_test {

template <class Harness> class ProfileWorld : public ScreensWorld<Harness>
{
  public:
    using Guid = contract::Guid;

    // The game data of the assets, changed by `adjust` when one is given.
    explicit ProfileWorld(platform::ui::Vec2 screen = {1920, 1080},
                          const std::function<void(app::config::MetaDataScriptable&)>& adjust = {})
        : ScreensWorld<Harness>(screen)
    {
        LoadStringTables();
        const platform::assets::TextAssetStore store(std::filesystem::path(BH_SOURCE_DIR) / "assets");
        // `adjust` runs before the service is built from this object, so the service sees the
        // changed data from its construction on. An empty function tests as false, and the default
        // argument then leaves the data as loaded.
        auto data = std::make_shared<app::config::MetaDataScriptable>(app::config::LoadMetaData(store));
        if (adjust) {
            adjust(*data);
        }
        metaData = std::make_shared<session::GameMetaDataService>(this->config, data);
        this->container.template BindInstance<session::IGameMetaDataService>(metaData);
        // This lambda and those below capture `this`, so the world must stay at one address while
        // the GUI can still call them. Avatars and screens both go through Picture, so one address
        // gives the same sprite in either place.
        this->Manager().Avatars().SetPictureSource([this](const std::string& address) { return Picture(address); });
        gui::ProfileScreensSetup setup;
        setup.pictures = [this](const std::string& address) { return Picture(address); };
        setup.services = [this](platform::di::Container&) { return Services(); };
        gui::RegisterProfileScreens(this->Registry(), this->animations, std::move(setup));
        gui::RegisterLoadingOverlay(this->Registry(), this->animations);
        // ProbeOf finds a probe only under a key registered here. A screen the test wants to probe
        // needs its own line.
        RegisterProbe<gui::IUIMainSettingsPopupMediator>(*this);
        RegisterProbe<gui::IUIGameLobbyPlayersPopupMediator>(*this);
        RegisterProbe<gui::IUIMapEditorMediator>(*this);
        this->Views()->Initialize();
        // A reference into the fake, not a copy: a test changes the same object later to decide
        // what a popup opens with. The avatar and colour are taken from `metaData`, so `adjust`
        // must leave at least one avatar and one player colour.
        auto& stored = *fakes.users->user;
        stored.GlobalUserId = Id(1);
        stored.Name = "Ada";
        stored.Email = "ada@example.org";
        stored.LoginType = app::AccountType::Facebook;
        stored.AvatarId = metaData->Avatars().front().Id;
        stored.Settings = app::UserSettingsModel{Color(0), Guid{}, "Leeds"};
    }

    // Each callback records the request name, then a space and the argument if there is one, such
    // as "UpdateCity Oslo". None of them touches the stored user or sends a reply, so the effect
    // of a success has to be published by the test.
    gui::ProfileServices Services()
    {
        gui::ProfileServices services;
        services.users = fakes.users;
        services.metaData = metaData;
        services.mapTasks = fakes.maps;
        services.lobby = fakes.lobby;
        services.stateMachine = fakes.states;
        services.changeUsername = [this](const std::string& name) { requests.push_back("ChangeUsername " + name); };
        services.updateCity = [this](const std::string& city) { requests.push_back("UpdateCity " + city); };
        services.updateColor = [this](const Guid& id) { requests.push_back("UpdateColor " + id.ToString()); };
        services.logout = [this] { requests.push_back("Logout"); };
        services.deletePlayer = [this] { requests.push_back("DeletePlayer"); };
        services.cancelAccountDeletion = [this] { requests.push_back("CancelAccountDeletion"); };
        services.getGamesHistory = [this] { requests.push_back("GetPlayerGamesHistory"); };
        // Recorded under the request's name, not the callback's: a picked avatar is counted as
        // "SelectGameItem " and the id.
        services.selectAvatar = [this](const Guid& id) { requests.push_back("SelectGameItem " + id.ToString()); };
        return services;
    }

    // A picture per address: the asset drawn when the harness draws, a stable number otherwise.
    platform::ui::SpriteId Picture(const std::string& address)
    {
        // Decided at compile time without calling anything. The branch not taken is discarded, so
        // a harness without Sprites() still compiles.
        if constexpr (requires(Harness h) { h.Sprites(); }) {
            return this->Sprites().Register(address);
        } else {
            // The remainder is 0 to 99999, so ids run from 1 to 100000 and are never 0. Two
            // addresses can share an id, and the hash is only sure to repeat within one run, so no
            // test should compare against a written number.
            return static_cast<platform::ui::SpriteId>(1 + std::hash<std::string>{}(address) % 100000);
        }
    }
    // The id of the game's n-th player colour.
    Guid Color(std::size_t n) const { return metaData->PlayerColors().at(n).Id; }

    gui::UIMyPlayerProfilePopupView& Own()
    {
        // `this->template` is needed because the base class depends on Harness; without it the
        // compiler would not read ViewOf as a member template.
        return this->template ViewOf<gui::IUIMyPlayerProfilePopupMediator, gui::UIMyPlayerProfilePopupView>();
    }
    gui::UIGuestPlayerProfilePopupView& Guest()
    {
        return this->template ViewOf<gui::IUIGuestPlayerProfilePopupMediator, gui::UIGuestPlayerProfilePopupView>();
    }
    gui::UIPlayerProfileHistoryPopupView& History()
    {
        return this->template ViewOf<gui::IUIPlayerProfileHistoryPopupMediator, gui::UIPlayerProfileHistoryPopupView>();
    }
    gui::UIPlayerProfileMapsPopupView& Maps()
    {
        return this->template ViewOf<gui::IUIPlayerProfileMapsPopupMediator, gui::UIPlayerProfileMapsPopupView>();
    }
    gui::UIAccountDeletionPopupView& Deletion()
    {
        return this->template ViewOf<gui::IUIAccountDeletionPopupMediator, gui::UIAccountDeletionPopupView>();
    }
    gui::UIProfileItemAvatarPopupView& Picker()
    {
        return this->template ViewOf<gui::IUIProfileItemAvatarPopupMediator, gui::UIProfileItemAvatarPopupView>();
    }
    void PressTab(gui::UIPlayerProfilePopupView& view, gui::ProfileTab tab)
    {
        // The tab's enum value is the button's index, so both orders must agree. The click event
        // is raised directly, with no pointer position involved.
        view.Buttons()[static_cast<std::size_t>(tab)]->OnClick().Raise();
        this->RunUntilIdle();
    }
    // The profile popups on the back stack, in the order of the list of keys.
    std::vector<std::string> ShownProfilePopups()
    {
        // The order is fixed and says nothing about which popup was opened first: Own and History
        // together give {"Own", "History"} either way. The deletion, avatar and other-player
        // popups are not looked at, so an empty list does not mean an empty screen.
        std::vector<std::string> shown;
        const auto note = [&](bool isShown, const char* name) {
            if (isShown) {
                shown.push_back(name);
            }
        };
        note(this->template Shown<gui::IUIMyPlayerProfilePopupMediator>(), "Own");
        note(this->template Shown<gui::IUIGuestPlayerProfilePopupMediator>(), "Guest");
        note(this->template Shown<gui::IUIPlayerProfileMapsPopupMediator>(), "Maps");
        note(this->template Shown<gui::IUIPlayerProfileHistoryPopupMediator>(), "History");
        return shown;
    }
    template <class Key> ProbeMediator<Key>& ProbeOf()
    {
        // A cast to a reference throws std::bad_cast when the mediator under this key is not a
        // probe, so a wrong key fails at once.
        return dynamic_cast<ProbeMediator<Key>&>(this->Manager().GetMediatorByKey(typeid(Key)));
    }
    std::size_t Requests(const std::string& request) const
    {
        // Compares whole strings: "UpdateCity" does not count "UpdateCity Oslo". Entries add up
        // over the life of the world.
        return static_cast<std::size_t>(std::count(requests.begin(), requests.end(), request));
    }

    std::shared_ptr<session::GameMetaDataService> metaData;
    LobbyFakes fakes;
    std::vector<std::string> requests;
};

// Player ids follow the position in `placements`, from 1: {2, 1} makes player 1 second and player
// 2 first. An empty optional leaves that player without a placement. All games finish at the same
// moment, so they cannot be told apart by date.
inline contract::PlayerGameHistoryDto Game(const std::string& name, std::int32_t turns,
                                           std::vector<std::optional<std::int32_t>> placements)
{
    contract::PlayerGameHistoryDto game;
    game.GameName = name;
    game.Turns = turns;
    game.FinishedAt = *contract::DateTime::TryParse("2026-03-14T12:00:00Z");
    for (std::size_t i = 0; i < placements.size(); ++i) {
        contract::PlayerGameHistoryProfileDto player;
        player.PlayerId = static_cast<std::int64_t>(i + 1);
        player.PlayerPlacement = placements[i];
        game.Players.push_back(player);
    }
    return game;
}

inline contract::GameMapListItemDto MapItem(std::int64_t id, const std::string& name, int players, int games)
{
    contract::GameMapListItemDto map;
    map.MapId = id;
    // The guid comes from the number, so map 11 gets Id(511), well away from the stored user's
    // Id(1).
    map.MapGuidId = Id(static_cast<int>(500 + id));
    map.Name = name;
    map.MaxPlayers = players;
    map.GamesCount = games;
    return map;
}

} // namespace bh_test
