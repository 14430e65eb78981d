/*
 * Builds a playable game around a GUI harness, so that a test can open the build popup and see
 * what it sends. The constructor binds the game's services into the harness's container first and
 * only then initializes the client game and the views, which may look them up there. After that a
 * test registers the views, starts a game with its players, sets my hand and opens the popup.
 * Results come back by three ways: the view and mediator objects, the operations recorded by the
 * game controller, and the bus commands counted in the published member.
 */
#pragma once
// The build popup and the HUD in the headless GUI: the real view manager, game cache and trading logic, the meta
// data of the assets, my player joined with a chosen hand, and a count of what the popup publishes.
#include <memory>
#include <string>

#include "app/commands/game_commands.hpp"
#include "app/localization/localization_provider.hpp"
#include "engine/rules/economy/trading_logic.hpp"
#include "gui/game/build_popup/ui_build_popup_mediator.hpp"
#include "gui/game/game_views.hpp"
#include "gui/keys/build_popup_key.hpp"
#include "tests/gui/framework/main_menu/main_menu_world.hpp"
#include "tests/gui/game/hud/hud_rig.hpp"

namespace bh_test {

namespace ids {
// Being inline, each id is one object shared by the files that include this header, rather than a
// copy parsed again in each of them.
inline const contract::Guid Wool = contract::Guid::Parse("8d23b816-d259-4025-9f2d-560c4b5baba0");
inline const contract::Guid Wood = contract::Guid::Parse("fa4c7c9a-d84e-44b0-9ea6-14e515073f45");
inline const contract::Guid Ore = contract::Guid::Parse("5fe374d8-866d-4fa2-9995-9d1f6e8d8fbe");
inline const contract::Guid Wheat = contract::Guid::Parse("1796db09-6f87-45e7-84f8-fb8c52400288");
inline const contract::Guid Clay = contract::Guid::Parse("e53d5624-4529-4436-bd95-8a89f0a55c1b");
inline const contract::Guid CityWall = contract::Guid::Parse("6c24328f-bc54-491f-9960-6b61aba2c057");
inline const contract::Guid Road = contract::Guid::Parse("c359add4-2047-469f-8038-e143fbc0fc22");
inline const contract::Guid Metropolis = contract::Guid::Parse("903f8354-f9d7-499c-832b-3fc5151bea07");
} // namespace ids

// Counts the bus commands of the given types.
class Published final : public app::ICommandReceiver<app::UnavailableBuildingsCmd>,
                        public app::ICommandReceiver<app::GameHudBlockedUICmd>,
                        public app::ICommandReceiver<app::GameHudUnblockedUICmd>,
                        public app::ICommandReceiver<app::ActivateMapCmd>
{
  public:
    // The counters start at 0 and nothing here resets them, so a test of a single step compares
    // with the value it read before that step.
    int unavailable = 0, blocked = 0, unblocked = 0, mapSwitches = 0;
    // One override answers for the four receiver bases, so commands count whether or not a popup
    // is open.
    bool IsActiveToReceive() override { return true; }
    void OnCommandReceived(const app::UnavailableBuildingsCmd&) override { ++unavailable; }
    void OnCommandReceived(const app::GameHudBlockedUICmd&) override { ++blocked; }
    void OnCommandReceived(const app::GameHudUnblockedUICmd&) override { ++unblocked; }
    void OnCommandReceived(const app::ActivateMapCmd&) override { ++mapSwitches; }
};

// Harness is a template parameter, so its members are reached through this-> and its member
// templates need the template keyword; without them the names are not looked up in the base.
template <class Harness> class GameWorld : public Harness
{
  public:
    template <class... Args> explicit GameWorld(Args&&... args) : Harness(std::forward<Args>(args)...)
    {
        LoadStringTables();
        // Built in the body rather than at its declaration, because it needs the configuration
        // that the harness holds.
        metaData = std::make_shared<session::GameMetaDataService>(this->config, AssetMetaData());
        metaData->Initialize();
        this->trading->Configure(this->config->GetConfig());
        auto& c = this->container;
        c.template BindInstance<session::IGameMetaDataService>(metaData);
        c.template BindInstance<BrimholtGameplay::ITradingLogic>(
            std::static_pointer_cast<BrimholtGameplay::ITradingLogic>(this->trading));
        c.template BindInstance<app::repositories::IUserRepository>(users);
        c.template BindInstance<app::repositories::ILobbyRepository>(lobby);
        // The scheduler is a member of the harness, so this pointer gets a deleter that does
        // nothing; with the default one the container would delete an object it does not own.
        c.template BindInstance<platform::async::Scheduler>(
            std::shared_ptr<platform::async::Scheduler>(&this->scheduler, [](platform::async::Scheduler*) {}));
        c.template BindInstance<gui::camera::IGameplayFocusController>(focus);
        lobby->options.VictoryPoints = 13;
        // Subscribed before the two Initialize calls below, so commands published during them are
        // counted as well.
        subscription = this->bus->AddReceiver(published);
        this->clientGame->Initialize();
        this->Views()->Initialize();
    }

    void Register(gui::PictureSource pictureOf = {})
    {
        // Kept apart from the constructor so that a test can hand in its own pictures; call it
        // before OpenBuild, which shows one of these views.
        gui::RegisterGameViews(this->Registry(), this->animations,
                               gui::GameViewsInstall{std::move(pictureOf), nullptr, {}});
    }

    // A new game with players 1..count, me the first, in the colours of the configuration's list from colourIndex.
    void StartGame(int count, std::size_t colourIndex = 0)
    {
        // Both user sources must hold Id(1), the id that the loop below gives to the first player,
        // or that player would not be me.
        this->user->user->GlobalUserId = Id(1);
        users->user->GlobalUserId = Id(1);
        this->bus->PublishCommand(app::GameInitializeCmd{});
        players.clear();
        for (int n = 1; n <= count; ++n) {
            auto player = std::make_shared<BrimholtGameplay::Models::GamePlayerModel>();
            player->PlayerId = Id(n);
            static const char* const names[] = {"Ada", "Bram", "Cleo", "Dag", "Eska", "Finn"};
            // The six names repeat: player 7 would be "Ada" again, while the ids stay distinct.
            player->PlayerName = names[(n - 1) % 6];
            player->SafeHand = 7;
            const auto& colours = metaData->PlayerColors();
            // The index wraps round the configured list, which must not be empty. With six colours
            // and colourIndex 5, player 1 gets entry 5 and player 2 entry 0.
            player->ColorId = colours.at((colourIndex + static_cast<std::size_t>(n) - 1) % colours.size()).Id;
            players.push_back(player);
            this->bus->PublishCommand(session::PlayerJoinGameCmd(player));
        }
    }
    void SetHand(std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> hand)
    {
        // Replaces the whole hand and publishes nothing, so an open popup is not told of it.
        // StartGame must have run, since my player is looked up here.
        this->clientGame->MyPlayer()->Resources = std::move(hand);
    }
    template <class Op> std::size_t Sent() const
    {
        std::size_t n = 0;
        for (const auto& op : this->gameController->sent) {
            // The operations are a variant; those holding another alternative add 0.
            n += std::holds_alternative<Op>(op) ? 1 : 0;
        }
        return n;
    }
    void OpenBuild(std::optional<contract::BuildingType> type = std::nullopt)
    {
        this->Views()->template ShowView<gui::IUIBuildPopupMediator>({}, type);
        // Lets the pending work of the showing finish, so the view can be read as soon as this
        // returns.
        this->RunUntilIdle();
    }
    gui::build_popup::UIBuildPopupView& BuildView()
    {
        // Dereferences the shown object, so the popup must have been opened before.
        return *this->template ViewObject<gui::IUIBuildPopupMediator>()
                    ->template GetComponent<gui::build_popup::UIBuildPopupView>();
    }
    gui::build_popup::UIBuildPopupMediator& BuildMediator()
    {
        // The mediator is found by its interface's key; the cast to a reference throws
        // std::bad_cast if another class is registered under it.
        return dynamic_cast<gui::build_popup::UIBuildPopupMediator&>(
            this->Manager().GetMediatorByKey(typeid(gui::IUIBuildPopupMediator)));
    }

    std::shared_ptr<session::GameMetaDataService> metaData;
    std::shared_ptr<FakeUserRepository> users = std::make_shared<FakeUserRepository>();
    std::shared_ptr<FakeLobby> lobby = std::make_shared<FakeLobby>();
    std::shared_ptr<FakeFocus> focus = std::make_shared<FakeFocus>();
    std::vector<session::PlayerPtr> players;
    Published published;
    // Declared after published and therefore destroyed before it, so the bus does not keep a
    // receiver that is already gone.
    platform::events::Subscription subscription;
};

} // namespace bh_test
