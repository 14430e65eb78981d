/*
 * Builds, on top of a GUI harness, everything the statistics screens need, so that a test can open
 * them and read the outcome. The constructor binds the services first, then registers the screens
 * and initializes the view manager last. A test adds its players, signs one in if it wants to,
 * opens a view by its key with a payload and runs frames until the view has settled. The state
 * machine, the user and the lobby are shared between the container and the test, so what the
 * screens do through them can be read back afterwards.
 */
#pragma once
// The statistics screens over the headless GUI: the real summary, details table, in-game statistics and loading
// overlay with the bundled meta data, a stand-in game screen, a state machine that records what it is asked to
// enter, the stored user, players with chip models in the view manager's cache, and frames that tick the
// scheduler too.
#include <memory>
#include <string>
#include <vector>

#include "app/states/state_keys.hpp"
#include "app/views/ui_game_screen_mediator.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "gui/framework/look.hpp"
#include "gui/game/game_stats_screens.hpp"
#include "gui/keys/game_completed_details_popup_key.hpp"
#include "gui/keys/game_completed_popup_key.hpp"
#include "gui/keys/in_game_stats_popup_key.hpp"
#include "platform/ui/selectable.hpp"
#include "session/game/game_state_payload.hpp"
#include "tests/gui/framework/main_menu/main_menu_world.hpp"
#include "tests/gui/support/fake_lobby_repository.hpp"

namespace bh_test {

// Entering a state only adds an entry to the list. No state runs, so the screens stay as the code
// under test left them and the order of the entries is the order of the requests.
class RecordingStateMachine final : public app::states::IAppStateMachine
{
  public:
    struct Entry
    {
        std::string state; // "MainMenu", "Game", other
        // Shared, so the payload can still be examined after the caller has let go of it; null
        // when the state was entered without one.
        std::shared_ptr<const app::states::IPayload> payload;
    };
    std::vector<Entry> entered;

    void Quit() override {}
    bool IsInitialized() const override { return true; }
    void Initialize() override {}

  protected:
    void EnterState(const std::type_info& key, std::shared_ptr<const app::states::IPayload> payload) override
    {
        const std::string name = key == typeid(app::states::IMainMenuState) ? "MainMenu"
                                 : key == typeid(app::states::IGameState)   ? "Game"
                                                                            : "other";
        entered.push_back({name, std::move(payload)});
    }
};

// The harness is a parameter, so the same world serves the plain GUI tests and those that draw.
// Its members depend on that parameter and must be reached through this.
template <class Harness> class StatsWorld : public Harness
{
  public:
    // The arguments go to the harness unchanged, such as the screen size in the screenshot tests.
    template <class... Args> explicit StatsWorld(Args&&... args) : Harness(std::forward<Args>(args)...)
    {
        LoadStringTables();
        auto meta = std::make_shared<app::config::MetaDataScriptable>(app::config::LoadMetaData(
            platform::assets::TextAssetStore(std::filesystem::path(BH_SOURCE_DIR) / "assets")));
        metaData = std::make_shared<session::GameMetaDataService>(this->config, meta);
        auto& c = this->container;
        c.template BindInstance<app::states::IAppStateMachine>(states);
        c.template BindInstance<app::repositories::IUserRepository>(users);
        c.template BindInstance<session::IGameMetaDataService>(metaData);
        lobbyRepository->options.VictoryPoints = 10;
        c.template BindInstance<app::repositories::ILobbyRepository>(lobbyRepository);
        // The pointer is built from an empty owner, so it refers to the harness's scheduler
        // without ever deleting it. The scheduler must therefore outlive every use through the
        // container.
        c.template BindInstance<platform::async::Scheduler>(
            std::shared_ptr<platform::async::Scheduler>(std::shared_ptr<void>(), &this->scheduler));
        gui::RegisterLoadingOverlay(this->Registry(), this->animations);
        this->Registry()
            .template Register<app::views::IUIGameScreenMediator, IStubView<app::views::IUIGameScreenMediator>,
                               StubScreen<app::views::IUIGameScreenMediator>>(
                [this] {
                    auto root = std::make_unique<platform::ui::Node>("GameScreen");
                    root->Stretch();
                    root->AddComponent<platform::ui::Image>(gui::look::SeaDark);
                    root->AddComponent<StubView<app::views::IUIGameScreenMediator>>(this->animations);
                    // Starts hidden, so the screen appears only when a test shows it.
                    root->SetActive(false);
                    return root;
                },
                [](platform::di::Container& di) {
                    return std::make_shared<StubScreen<app::views::IUIGameScreenMediator>>(
                        gui::MediatorContext::From(di), gui::UIViewGroup::Screen);
                });
        // The last callback looks at the controller each time it is asked, so a test may set one
        // after the world is built. While there is none, the game counts as not local.
        gui::RegisterGameStatsScreens(
            this->Registry(), this->animations, this->tweens,
            [this](const std::string& address) { return Picture(address); },
            [this] { return localController != nullptr && gui::IsLocalGameOf(localController)(); });
        // Nobody is signed in until a test calls SignIn.
        users->user->GlobalUserId.reset();
        this->Views()->Initialize();
    }

    // Players named "Player 1".. with the configured colours and avatars; the chip models go to the cache.
    std::vector<contract::Guid> AddPlayers(std::size_t count)
    {
        std::vector<contract::Guid> ids;
        for (std::size_t i = 0; i < count; ++i) {
            // The number completes the twelve digits of the last group, so this form serves at
            // most nine players; the tenth would make the id too long.
            ids.push_back(contract::Guid::Parse("00000000-0000-4000-8000-00000000000" + std::to_string(i + 1)));
        }
        return AddPlayers(ids);
    }
    std::vector<contract::Guid> AddPlayers(const std::vector<contract::Guid>& playerIds)
    {
        std::vector<std::shared_ptr<gui::UIGamePlayerAvatarModel>> chips;
        for (std::size_t i = 0; i < playerIds.size(); ++i) {
            auto player = std::make_shared<BrimholtGameplay::Models::GamePlayerModel>();
            player->PlayerId = playerIds[i];
            // The first player gets a long name, to put the layout of names to the test; the
            // others are numbered from 2.
            player->PlayerName = i == 0 ? "Astrid Longname" : "Player " + std::to_string(i + 1);
            // The index wraps around, so players beyond the number of colours share them, as they
            // do the avatars below.
            const auto& colour = metaData->PlayerColors().at(i % metaData->PlayerColors().size());
            player->ColorId = colour.Id;
            playerRecords.push_back(player);
            auto chip = std::make_shared<gui::UIGamePlayerAvatarModel>(player);
            chip->Color = metaData->GetPlayerColorById(colour.Id);
            const auto& avatar = metaData->Avatars().at(i % metaData->Avatars().size());
            chip->AvatarIcon = Picture(avatar.Image);
            chips.push_back(chip);
        }
        this->Manager().SetPlayers(chips);
        return playerIds;
    }
    void SignIn(const contract::Guid& id) { users->user->GlobalUserId = id; }

    // Both clocks advance by the same step, so a paused game cannot be played through here; a test
    // does that by ticking the tweens directly. The scheduler runs before the harness's own frame.
    void Frame(double seconds = GuiHarness::FrameSeconds)
    {
        platform::frame::FrameTime time;
        time.deltaTime = time.unscaledDeltaTime = seconds;
        this->scheduler.Tick(time);
        Harness::Frame(seconds);
    }
    // Runs a fixed number of frames and does not check that anything has come to rest; longer
    // waits need a larger count.
    void Settle(int frames = 90)
    {
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
    }
    template <class Key> void Open(typename Key::PayloadType payload)
    {
        this->Views()->template ShowView<Key>({}, std::move(payload));
        Settle();
    }
    template <class Key> bool Shown() { return this->Manager().IsViewShownByKey(typeid(Key)); }
    // Neither the view's object nor the component is checked, so the key must be registered and
    // its view must carry that component.
    template <class View, class Key> View& ViewOf()
    {
        return *this->template ViewObject<Key>()->template GetComponent<View>();
    }
    // Calls the button directly, without a hit test, so it works on a covered button too. The node
    // must have a button.
    static void Click(platform::ui::Node& node)
    {
        platform::ui::PointerEventData data;
        node.GetComponent<platform::ui::Button>()->OnPointerClick(data);
    }

    // A harness with a sprite store registers the address there and gets a picture that can be
    // drawn. Any other gets a number from 1 to 1000 made from the address: the same address gives
    // the same number within a run, though two addresses may share one.
    platform::ui::SpriteId Picture(const std::string& address)
    {
        if constexpr (requires(Harness h) { h.Sprites(); }) {
            return this->Sprites().Register(address);
        } else {
            return static_cast<platform::ui::SpriteId>(1 + std::hash<std::string>{}(address) % 1000);
        }
    }

    // The game controller of a real local game, when a test plays one.
    std::shared_ptr<session::IGameController> localController;
    // These objects exist before the constructor's body runs, which is why it can bind them. The
    // meta data is the exception and is made there.
    std::shared_ptr<RecordingStateMachine> states = std::make_shared<RecordingStateMachine>();
    std::shared_ptr<FakeLobby> lobbyRepository = std::make_shared<FakeLobby>();
    std::shared_ptr<FakeUserRepository> users = std::make_shared<FakeUserRepository>();
    std::shared_ptr<session::GameMetaDataService> metaData;
    std::vector<std::shared_ptr<BrimholtGameplay::Models::GamePlayerModel>> playerRecords;
};

} // namespace bh_test
