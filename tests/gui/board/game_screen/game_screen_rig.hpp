/*
 * Builds a live UIGameScreenMediator on top of fakes, so that a test can act on it and read back
 * what it did. The ScreenRig constructor loads the bundled metadata, seats three players,
 * registers the bus receiver and shows the mediator, then empties the log so that a test starts
 * from a blank one. The actors, views, focus, controller and bus receiver share one Log object, so
 * the order of its lines is the order of the effects. A test acts through the mediator, the view
 * or Publish and reads the result with Take. Id and CornerOf make the ids and corners that other
 * tests use without the rig.
 */
#pragma once
// The game screen's mediator over the fakes, with the bundled game data: me and two opponents, each with a
// colour of the data; every bus command and every game controller call written into one log, in order.
#include "app/bus/commands_provider.hpp"
#include "app/config/config_asset_loader.hpp"
#include "gui/board/game_screen/game_screen_mediator.hpp"
#include "gui/framework/animation/ui_transition_animation_service.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/tween/tween.hpp"
#include "tests/gui/board/game_screen/game_screen_fakes.hpp"
#include "tests/gui/support/gui_fakes.hpp"

#include <optional>
#include <variant>

namespace gui::board::test {

namespace M = BrimholtGameplay::Models;

// The name the log gives an operation sent to the game controller.
template <class Op> std::string OperationName(const Op&)
{
    // The branch is chosen at compile time from the operation's type. A type without a branch is
    // logged as "other", so a test that must tell a new operation apart needs a branch for it
    // here.
    if constexpr (std::is_same_v<Op, contract::PlaceBuildingOperation>) {
        return "PlaceBuilding";
    } else if constexpr (std::is_same_v<Op, contract::PlaceRoadOperation>) {
        return "PlaceRoad";
    } else if constexpr (std::is_same_v<Op, contract::PlaceBridgeOperation>) {
        return "PlaceBridge";
    } else if constexpr (std::is_same_v<Op, contract::GetAutoTradeDataOperation>) {
        return "GetAutoTradeData";
    } else if constexpr (std::is_same_v<Op, contract::PlaceRaidOperation>) {
        return "PlaceRaid";
    } else if constexpr (std::is_same_v<Op, contract::RemoveRaidManuallyOperation>) {
        return "RemoveRaidManually";
    } else {
        return "other";
    }
}

// A game controller writing every operation it is sent into the log.
inline std::shared_ptr<bh_test::FakeGameController> RecordingController(std::shared_ptr<Log> log)
{
    auto controller = std::make_shared<bh_test::FakeGameController>();
    controller->onSend = [log = std::move(log)](const session::GameOperation& operation) {
        // A PlaceRoadOperation, for example, gives the line "send PlaceRoad". The operation's
        // fields are not logged, so a test of its contents has to look elsewhere.
        log->push_back("send " + std::visit([](const auto& op) { return OperationName(op); }, operation));
    };
    return controller;
}

// Writes the bus commands the screen publishes about the HUD and the cards.
struct BusLog final : app::ICommandReceiver<app::GameHudBlockedUICmd>,
                      app::ICommandReceiver<app::GameHudUnblockedUICmd>,
                      app::ICommandReceiver<app::DevCardCanceledUICmd>
{
    // Null until the ScreenRig constructor sets it. The handlers below write through it unchecked,
    // so it must be set before the receiver is added to the bus.
    std::shared_ptr<Log> log;
    bool IsActiveToReceive() override { return true; }
    void OnCommandReceived(const app::GameHudBlockedUICmd&) override { log->push_back("bus HudBlocked"); }
    void OnCommandReceived(const app::GameHudUnblockedUICmd&) override { log->push_back("bus HudUnblocked"); }
    void OnCommandReceived(const app::DevCardCanceledUICmd& c) override
    {
        // The card's enum name ends the line, so that the cancels of two different cards can be
        // told apart.
        log->push_back("bus DevCardCanceled " + std::string(contract::enum_name(c.ActionType)));
    }
};

// The number goes into the last byte beside a fixed first byte, so equal numbers give equal ids in
// every test. Only the low eight bits count: 1 and 257 give the same id.
inline contract::Guid Id(int n)
{
    contract::Guid::Bytes bytes{};
    bytes[0] = 0x7c;
    bytes[15] = static_cast<std::uint8_t>(n);
    return contract::Guid(bytes);
}

// A corner touching the tiles of the ids given.
inline std::shared_ptr<M::NodeCoordinateModel> CornerOf(const std::vector<contract::Guid>& tiles)
{
    auto corner = std::make_shared<M::NodeCoordinateModel>();
    // Directions are handed out by place in the list, the first tile taking value 0 and the second
    // value 1. They keep the entries apart and say nothing about where a tile really lies.
    int direction = 0;
    for (const auto& tile : tiles) {
        corner->AttachedHexes.insert(static_cast<contract::NodeDirectionType>(direction++), tile);
    }
    return corner;
}

// The order of the members matters. The log and the animations come before the fakes built from
// them, and members are destroyed in reverse order, so the rig lets go of the mediator before the
// bus, the scheduler and the fakes.
struct ScreenRig
{
    std::shared_ptr<Log> log = std::make_shared<Log>();
    platform::tween::TweenManager tweens;
    UIAnimationProvider animations;
    std::shared_ptr<app::CommandsProvider> bus = std::make_shared<app::CommandsProvider>();
    std::shared_ptr<FakeActors> actors = std::make_shared<FakeActors>(animations, log);
    std::shared_ptr<FakeViewManager> views = std::make_shared<FakeViewManager>(log);
    std::shared_ptr<bh_test::RecordingAudio> audio = std::make_shared<bh_test::RecordingAudio>();
    std::shared_ptr<bh_test::FakeGameController> controller = RecordingController(log);
    // Stays null until the constructor body has loaded the bundled data. The players are made
    // after that, as they take their colours from it.
    std::shared_ptr<session::GameMetaDataService> meta;
    std::shared_ptr<FakeGame> game = std::make_shared<FakeGame>();
    std::shared_ptr<FakeMap> map = std::make_shared<FakeMap>();
    std::shared_ptr<FakeFocus> focus = std::make_shared<FakeFocus>(log);
    std::shared_ptr<FakeCards> cards = std::make_shared<FakeCards>();
    // The mediator's services take this by plain pointer, so it must outlive the mediator.
    platform::async::Scheduler scheduler;
    BusLog busLog;
    // Declared after the bus and the receiver, so it is destroyed before both.
    platform::events::Subscription busSubscription;
    std::shared_ptr<UIGameScreenMediator> mediator;
    session::PlayerPtr me, north, south;

    ScreenRig()
    {
        InstallTransitionAnimations(animations, std::make_shared<UITransitionAnimationService>(tweens),
                                    UITransitionAnimationMeta::Default());
        meta = std::make_shared<session::GameMetaDataService>(
            nullptr, std::make_shared<app::config::MetaDataScriptable>(app::config::LoadMetaData(
                         platform::assets::TextAssetStore(std::string(BH_SOURCE_DIR) + "/assets"))));
        const auto& colours = meta->PlayerColors();
        auto player = [&](int n) {
            auto p = std::make_shared<M::GamePlayerModel>();
            p->PlayerId = Id(n);
            // Player 1 takes the first colour, player 2 the second and player 3 the third. With
            // fewer colours in the data, at() throws here.
            p->ColorId = colours.at(static_cast<std::size_t>(n - 1)).Id;
            game->players.push_back(p);
            return p;
        };
        me = player(1);
        north = player(2);
        south = player(3);
        // The local player also holds the turn, so a rig starts in my own round. A test of an
        // opponent's round has to change the current player.
        game->me = me->PlayerId;
        game->current = me->PlayerId;
        map->map = std::make_shared<M::MapModel>();
        busLog.log = log;
        busSubscription = bus->AddReceiver(busLog);

        GameScreenServices services;
        services.gameController = controller;
        services.metaData = meta;
        services.gameService = game;
        services.mapService = map;
        services.focus = focus;
        services.devCards = cards;
        services.scheduler = &scheduler;
        // A text is its key in angle brackets, "road" becoming "<road>", so a test can expect a
        // text without loading string tables.
        services.gameString = [](const std::string& key) { return "<" + key + ">"; };
        mediator = std::make_shared<UIGameScreenMediator>(MediatorContext{bus, actors, views, audio}, services);
        mediator->Show({}, true, app::views::ViewPayload::For<session::IUIGameScreenMediator>({}));
        // Drops what showing the screen wrote, so that the first line a test reads comes from its
        // own action.
        log->clear();
    }

    FakeView& View() { return *actors->view; }
    const app::config::BuildingConfig& Config(contract::BuildingType type) const
    {
        return meta->GetBuildingByType(type);
    }
    // The log from the given line on, or all of it.
    Log Take()
    {
        // Copies the lines and then empties the shared Log in place, as the fakes keep pointing at
        // that object. A second call returns just what was written in between.
        Log taken = *log;
        log->clear();
        return taken;
    }
    void Publish(const auto& command) { bus->PublishCommand(command); }
    // Makes a piece without adding it to the game or the map, which is left to the caller.
    // ConfigId and BuildingType come from the same type and so agree. Two pieces in one test need
    // different ids, as the default is 50 for both.
    std::shared_ptr<M::BuildingModel> Piece(const session::PlayerPtr& owner, contract::BuildingType type,
                                            std::shared_ptr<M::NodeCoordinateModel> corner, int id = 50)
    {
        auto piece = std::make_shared<M::BuildingModel>();
        piece->Id = Id(id);
        piece->ConfigId = Config(type).Id;
        piece->BuildingType = type;
        piece->OwnerId = owner->PlayerId;
        piece->NodeCoordinate = std::move(corner);
        return piece;
    }
};

} // namespace gui::board::test
