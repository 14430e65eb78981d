/*
 * Runs the lobby screens against in-memory fakes, so that a test can set the state, act on a view
 * and then read what was asked for. LobbyFakes holds the fakes through shared pointers and
 * InstallLobbyScreens binds those same objects in the harness's container, so a field written by
 * the test is what a screen gets back. The fakes defined here only log calls and change their own
 * fields; they announce no change, so a test that needs a screen to react publishes the event
 * itself. ScreensWorld adds the actions on a harness, and LobbyWorld puts the whole set together
 * in its constructor, with registrations first and the view initialization after them.
 */
#pragma once
// The lobby screens on a headless GUI over fakes: a lobby repository, chat store, map tasks, chat sender, user
// repository and state machine that record what they are asked and hold what the test gives them.
#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/config_asset_loader.hpp"
#include "app/config/config_assets.hpp"
#include "app/multiplayer/chat_sender_interface.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "contract/codec/json.hpp"
#include "domain/chat/chat_messages_interface.hpp"
#include "domain/game/game_tasks_provider_interface.hpp"
#include "domain/lobby/lobby_repository.hpp"
#include "domain/lobby/lobby_repository_contract.hpp"
#include "domain/maps/maps_repository.hpp"
#include "gui/framework/loading_overlay/ui_loading_overlay_mediator.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/keys/game_lobby_players_popup_key.hpp"
#include "gui/keys/game_lobby_settings_popup_key.hpp"
#include "gui/keys/main_settings_popup_key.hpp"
#include "gui/meta/game_lobby_players_popup/ui_game_lobby_players_popup_view.hpp"
#include "gui/meta/game_lobby_settings_popup/ui_game_lobby_settings_popup_view.hpp"
#include "gui/meta/lobby_screens.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/input/clipboard.hpp"
#include "tests/gui/support/fake_user_repository.hpp"
#include "tests/gui/support/gui_harness.hpp"

namespace bh_test {

// Answers from public fields that the test fills. AddBot, CreateNewLobby, StartGame and the two
// joins only leave a log entry: no player, lobby or started flag appears until the test sets it.
// ResetLobby, SetMap, LeaveLobby and UpdateLobbyOptions also change the state at once.
class FakeLobby final : public domain::ILobbyRepository
{
  public:
    std::vector<std::string> calls; // every request, by name
    bool custom = false;
    bool started = false;
    std::optional<BrimholtGameplay::Models::MapModel> map;
    std::vector<contract::LobbyPlayerInfoDto> players;
    std::optional<contract::LobbyStateDto> lobby;
    std::int32_t timer = 0;
    contract::GameOptionsDto options = domain::LobbyRepository::GameOptionsDefault();
    std::vector<contract::GameOptionsDto> sentOptions;
    std::vector<contract::Guid> joined, kicked;
    // One entry for each JoinToLobbyWithType, in call order, with "(none)" where no code was
    // given. An empty code stays an empty string, so the two cases can be told apart.
    std::vector<std::string> inviteCodes;

    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    contract::GameOptionsDto GameOptions() const override { return options; }
    // Clears the custom flag, the lobby and the map, but leaves players, options, timer and
    // started as they were. A test that resets and goes on must clear those itself.
    void ResetLobby() override
    {
        calls.push_back("ResetLobby");
        custom = false;
        lobby.reset();
        map.reset();
    }
    bool IsLobbyCustom() const override { return custom; }
    // Leaves no entry in calls, so a test checks the custom field instead of the log.
    void SetIsLobbyCustom(bool isCustom) override { custom = isCustom; }
    bool IsGameStarted() const override { return started; }
    const std::optional<BrimholtGameplay::Models::MapModel>& MapModel() const override { return map; }
    const std::vector<contract::LobbyPlayerInfoDto>& Players() const override { return players; }
    const std::optional<contract::LobbyStateDto>& Lobby() const override { return lobby; }
    std::int32_t LobbyAcceptReadyTimer() const override { return timer; }
    void AddBot() override { calls.push_back("AddBot"); }
    void CreateNewLobby() override { calls.push_back("CreateNewLobby"); }
    void StartGame() override { calls.push_back("StartGame"); }
    void CancelStartGame() override { calls.push_back("CancelStartGame"); }
    void ReadyGame() override { calls.push_back("ReadyGame"); }
    void JoinToLobby(const contract::Guid& lobbyId) override
    {
        calls.push_back("JoinToLobby");
        joined.push_back(lobbyId);
    }
    void JoinToLobbyWithType(contract::GameType type, const std::optional<std::string>& code) override
    {
        // The type's name becomes part of the entry, after one space, so that a test can tell
        // which kind of game was asked for.
        calls.push_back("JoinToLobbyWithType " + std::string(contract::enum_name(type)));
        inviteCodes.push_back(code.value_or("(none)"));
    }
    // Keeps the options in step with the map, as both are read separately. The names cross here:
    // the model's MapGuidId goes to the options' MapId, and the model's MapId to MapLongId.
    // Nothing is added to sentOptions, which holds UpdateLobbyOptions calls alone.
    void SetMap(const BrimholtGameplay::Models::MapModel& chosen) override
    {
        calls.push_back("SetMap");
        map = chosen;
        options.MapId = chosen.MapGuidId;
        options.MapLongId = chosen.MapId;
    }
    // Drops the lobby only; unlike ResetLobby it keeps the map and the custom flag.
    void LeaveLobby() override
    {
        calls.push_back("LeaveLobby");
        lobby.reset();
    }
    void GetLobbies(contract::GameType type) override
    {
        calls.push_back("GetLobbies " + std::string(contract::enum_name(type)));
    }
    void KickPlayer(const contract::Guid& playerId) override
    {
        calls.push_back("KickPlayer");
        kicked.push_back(playerId);
    }
    // Records the full set of options and then makes it the current one, so the next GameOptions
    // call returns what was just sent, as if it had been accepted.
    void UpdateLobbyOptions(const contract::GameOptionsDto& changed) override
    {
        calls.push_back("UpdateLobbyOptions");
        sentOptions.push_back(changed);
        options = changed;
    }
    // Compares whole entries. Count("GetLobbies") is therefore 0 even after such a call, because
    // the entry also holds the type's name; "SetMap" and the other plain names match as they are.
    std::size_t Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }
};

class FakeChatMessages final : public domain::IChatMessages
{
  public:
    std::vector<contract::ChatTextMessageDto> lobbyMessages, gameMessages;
    std::int32_t unread = 0;
    int resets = 0;

    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    // Returns a reference to the fake's own list, so messages that a test adds later are seen
    // through it without another call.
    const std::vector<contract::ChatTextMessageDto>& GetMessages(bool isLobby) const override
    {
        return isLobby ? lobbyMessages : gameMessages;
    }
    std::int32_t UnreadCount() const override { return unread; }
    void ResetUnreadCount() override
    {
        ++resets;
        unread = 0;
    }
};

class FakeMapTasks final : public domain::IGameMapTasks
{
  public:
    std::vector<std::string> calls;
    // The map ids of the GetGameMapDetails calls alone, so its indexes don't line up with calls
    // when other requests were made. The getting type isn't kept.
    std::vector<std::int64_t> details;
    void GetPlayerMaps() override { calls.push_back("GetPlayerMaps"); }
    void GetPresetMaps() override { calls.push_back("GetPresetMaps"); }
    void GetGameMapDetails(std::int64_t mapId, contract::MapGettingType) override
    {
        calls.push_back("GetGameMapDetails");
        details.push_back(mapId);
    }
};

class RecordingChatSender final : public app::multiplayer::IChatSender
{
  public:
    std::vector<std::string> lobby, game;
    void SendLobbyChatMessage(const std::string& text) override { lobby.push_back(text); }
    void SendGameChatMessage(const std::string& text) override { game.push_back(text); }
};

// Records a transition without running any state. entered and payloads grow together, so index i
// in both belongs to the same request.
class RecordingStateMachine final : public app::states::IAppStateMachine
{
  public:
    std::vector<std::string> entered; // the keys' type names
    std::vector<std::shared_ptr<const app::states::IPayload>> payloads;
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    void Quit() override {}

  protected:
    void EnterState(const std::type_info& key, std::shared_ptr<const app::states::IPayload> payload) override
    {
        // The text of type_info::name depends on the compiler, so compare an entry with
        // typeid(Key).name() and not with a written-out string.
        entered.push_back(key.name());
        payloads.push_back(std::move(payload));
    }
};

// Copying this struct copies the pointers, so both copies refer to the same fakes.
struct LobbyFakes
{
    std::shared_ptr<FakeLobby> lobby = std::make_shared<FakeLobby>();
    std::shared_ptr<FakeChatMessages> chat = std::make_shared<FakeChatMessages>();
    std::shared_ptr<FakeMapTasks> maps = std::make_shared<FakeMapTasks>();
    std::shared_ptr<RecordingChatSender> sender = std::make_shared<RecordingChatSender>();
    std::shared_ptr<FakeUserRepository> users = std::make_shared<FakeUserRepository>();
    std::shared_ptr<RecordingStateMachine> states = std::make_shared<RecordingStateMachine>();
    std::shared_ptr<platform::input::MemoryClipboard> clipboard = std::make_shared<platform::input::MemoryClipboard>();
};

// A stand-in for a popup that another test covers: it records the payload of each showing.
template <class Key> class ProbeView final : public gui::UIFullScreenPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    // Clone copies through this constructor. Only the base part is handed on, as the probe view
    // has no state of its own.
    ProbeView(const ProbeView& other) : UIFullScreenPopupView(other) {}
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<ProbeView>(*this); }
};

template <class Key> class ProbeMediator final : public gui::UIFullScreenPopupMediator<ProbeView<Key>, Key>
{
  public:
    using gui::UIFullScreenPopupMediator<ProbeView<Key>, Key>::UIFullScreenPopupMediator;
    // One entry for each Setup, oldest first; the payload is only kept, and nothing is put into
    // the view.
    std::vector<typename Key::PayloadType> payloads;

  protected:
    void Setup(const typename Key::PayloadType& payload) override { payloads.push_back(payload); }
};

// Registers the probe pair under Key in place of a real popup. The first function builds the node
// and the second the mediator. The first one holds the harness by reference, so the harness must
// outlive its registry's use of it.
template <class Key, class Harness> void RegisterProbe(Harness& gui)
{
    gui.Registry().template Register<Key, ProbeView<Key>, ProbeMediator<Key>>(
        [&gui] {
            auto root = std::make_unique<platform::ui::Node>();
            root->SetActive(false);
            root->template AddComponent<ProbeView<Key>>(gui.animations);
            return root;
        },
        [](platform::di::Container& c) { return std::make_shared<ProbeMediator<Key>>(gui::MediatorContext::From(c)); });
}

// Binds the fakes and registers the lobby screens on a harness.
template <class Harness> void InstallLobbyScreens(Harness& gui, const LobbyFakes& fakes)
{
    gui.container.template BindInstance<domain::ILobbyRepository>(fakes.lobby);
    gui.container.template BindInstance<domain::IChatMessages>(fakes.chat);
    gui.container.template BindInstance<domain::IGameMapTasks>(fakes.maps);
    gui.container.template BindInstance<app::multiplayer::IChatSender>(fakes.sender);
    gui.container.template BindInstance<app::repositories::IUserRepository>(fakes.users);
    gui.container.template BindInstance<app::states::IAppStateMachine>(fakes.states);
    // The maps that come with the client, as the lists find their names; nothing is saved by these screens.
    gui.container.template BindInstance<domain::IMapsRepository>(std::make_shared<domain::MapsRepository>(
        std::filesystem::path(BH_SOURCE_DIR) / "assets", std::filesystem::temp_directory_path() / "bh_lobby_tests"));
    // The scheduler belongs to the harness, while the container wants a shared pointer. The empty
    // deleter keeps the last pointer from deleting an object it doesn't own; the harness must
    // therefore outlive whatever uses the binding.
    gui.container.template BindInstance<platform::async::Scheduler>(
        std::shared_ptr<platform::async::Scheduler>(&gui.scheduler, [](platform::async::Scheduler*) {}));
    // The clipboard is passed in directly and not bound in the container, so a test reads copied
    // text from fakes.clipboard.
    gui::RegisterLobbyScreens(gui.Registry(), gui.animations, fakes.clipboard);
}

// A GUI harness with the lobby screens over the fakes, the loading overlay, and a probe for the settings popup;
// the signed-in player is "Ada" with the id of Id(1).
inline contract::Guid Id(int n)
{
    // Pads n with zeros to the 12 digits of the last group: Id(1) ends in 000000000001 and Id(100)
    // in 000000000100. n must not be negative, since a minus sign would land inside the id.
    return contract::Guid::Parse("00000000-0000-4000-8000-" + fmt::format("{:012}", n));
}

// The avatars of the assets, as the client's configuration gives them.
inline app::config::AvatarConfigsScriptable BundledAvatars()
{
    const platform::assets::TextAssetStore store(std::filesystem::path(BH_SOURCE_DIR) / "assets");
    return contract::read_json<app::config::AvatarConfigsScriptable>(
        store.Read(app::config::ConfigAssetAddresses::Avatars));
}

// Seat(2, 1) gives the player Id(2), named "Player 2", in slot 1 and not ready. Seat(1, 0) has the
// signed-in player's id in LobbyWorld, though its name is "Player 1" and not "Ada".
inline contract::LobbyPlayerInfoDto Seat(int id, int slot, bool ready = false)
{
    contract::LobbyPlayerInfoDto player;
    player.Id = Id(id);
    player.Name = "Player " + std::to_string(id);
    player.SlotIndex = slot;
    player.IsReady = ready;
    return player;
}

// What the meta screens' tests do on a harness: show a key's popup, ask whether it is shown, reach its view, press
// a button of a layout and publish a command, each followed by frames until the GUI is idle.
template <class Harness> class ScreensWorld : public Harness
{
  public:
    template <class... Args> explicit ScreensWorld(Args&&... args) : Harness(std::forward<Args>(args)...) {}

    template <class Key> void Show(typename Key::PayloadType payload = {})
    {
        this->Manager().template ShowView<Key>({}, std::move(payload));
        this->RunUntilIdle();
    }
    template <class Key> bool Shown() { return this->Manager().IsViewShownByKey(typeid(Key)); }
    template <class Key, class View> View& ViewOf()
    {
        // Both results are dereferenced untested, so Key must have a view object that carries a
        // View component.
        return *this->template ViewObject<Key>()->template GetComponent<View>();
    }
    template <class Id, class View> void Press(View& view, Id id)
    {
        // Raises the click event itself instead of sending pointer input, so a passing test says
        // nothing about whether the button can be reached on the screen.
        view.Parts().template Get<gui::UIButtonWithStates>(id).OnClick().Raise();
        this->RunUntilIdle();
    }
    template <class T> void Publish(const T& command)
    {
        this->bus->PublishCommand(command);
        this->RunUntilIdle();
    }
};

template <class Harness> class LobbyWorld : public ScreensWorld<Harness>
{
  public:
    template <class... Args> explicit LobbyWorld(Args&&... args) : ScreensWorld<Harness>(std::forward<Args>(args)...)
    {
        LoadStringTables();
        InstallLobbyScreens(*this, fakes);
        gui::RegisterLoadingOverlay(this->Registry(), this->animations);
        // The main settings popup is replaced by a probe, so a test can see that a lobby screen
        // opened it, and with what payload, through Probe.
        RegisterProbe<gui::IUIMainSettingsPopupMediator>(*this);
        // The pictures of the assets where the harness draws them, so that a screenshot shows the seats' chips.
        if constexpr (requires(Harness h) { h.Sprites(); }) {
            // This branch is compiled only for a harness that has Sprites(); for others it is
            // discarded, and no picture source or avatars are set.
            auto& avatars = this->Manager().Avatars();
            // The callback keeps this, so the world must stay at its address and alive for as long
            // as the avatars may ask for a picture.
            avatars.SetPictureSource([this](const std::string& address) { return this->Sprites().Register(address); });
            const auto bundled = BundledAvatars();
            avatars.SetupAvatars(bundled.Avatars);
            avatars.SetupComputerAvatar(bundled.ComputerAvatar);
        }
        // Comes after the registrations above, so that the lobby screens, the overlay and the
        // probe are all known by then.
        this->Views()->Initialize();
        // The same id as HoldLobby's default owner, which makes the signed-in player the owner
        // unless a test asks for another.
        fakes.users->user->GlobalUserId = Id(1);
        fakes.users->user->Name = "Ada";
    }

    gui::UIGameLobbyPlayersPopupView& Players()
    {
        return this->template ViewOf<gui::IUIGameLobbyPlayersPopupMediator, gui::UIGameLobbyPlayersPopupView>();
    }
    gui::UIGameLobbySettingsPopupView& Settings()
    {
        return this->template ViewOf<gui::IUIGameLobbySettingsPopupMediator, gui::UIGameLobbySettingsPopupView>();
    }
    // An own custom lobby with four seats.
    void HoldLobby(bool custom = true, int owner = 1)
    {
        // HoldLobby() gives a custom lobby owned by the signed-in player; HoldLobby(true, 2) gives
        // one that belongs to somebody else. The list of players isn't touched, so a test adds
        // Seat values to fakes.lobby->players for the seats that are taken.
        contract::LobbyStateDto held;
        held.Id = Id(100);
        held.OwnerId = Id(owner);
        held.InviteCode = "K7Q2XM";
        fakes.lobby->lobby = held;
        fakes.lobby->custom = custom;
        fakes.lobby->options.MaximumPlayers = 4;
    }
    template <class Key> ProbeMediator<Key>& Probe()
    {
        // The cast is to a reference, so it throws std::bad_cast when the mediator under Key isn't
        // a probe. Call RegisterProbe for the key first; the constructor does so for the main
        // settings popup alone.
        return dynamic_cast<ProbeMediator<Key>&>(this->Manager().GetMediatorByKey(typeid(Key)));
    }

    // Built after the harness base and before the constructor's body, which is why the body can
    // already bind it. These are the objects the screens use, so tests set state and read logs
    // here.
    LobbyFakes fakes;
};

} // namespace bh_test
