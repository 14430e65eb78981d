/*
 * Connects the testers' options to the game. Initialize checks that cheats are allowed, adds the
 * information entries to the console and subscribes to the options' events. Most events become a
 * cheat record that Publish writes as text and sends through the game controller in a watched
 * routine; a few act locally instead, by opening a view, starting a local game or dropping the
 * connection. Dispose ends the subscriptions.
 */
#include "testers/tweak_controller.hpp"

#include <exception>
#include <stdexcept>

#include "app/commands/ui_commands.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "engine/cheats/cheat_payload.hpp"
#include "engine/cheats/cheat_records.hpp"
#include "gui/keys/map_editor_key.hpp"
#include "net/rest/server_controller.hpp"
#include "session/game/game_state_payload.hpp"
#include "session/game/multiplayer_hub_interface.hpp"

namespace testers {

namespace {

namespace M = BrimholtGameplay::Cheat::Models;
using contract::CheatType;

// One wait per progress value: five values at 0.5 s keep the loading bar up for 2.5 s, including
// half a second at full.
constexpr float StepSeconds = 0.5f;
constexpr float Progress[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

} // namespace

// Both conditions must hold, so a Production build refuses cheats even when its configuration
// enables them.
bool CheatsAllowed(const app::BuildEnvironment& environment)
{
    return environment.TestingConfiguration.IsCheatsEnabled &&
           environment.Type != app::BuildEnvironmentType::Production;
}

TweakController::TweakController(TweakServices services)
    : app::BaseLocalController(services.CommandsProvider), services_(std::move(services))
{
}

TweakController::~TweakController() = default;

// A second call does nothing, which prevents double subscriptions and thus cheats sent twice per
// click. Just the build environment is tested for null; the console and the options must be set
// once cheats are allowed.
void TweakController::Initialize()
{
    if (isInitialized_ || services_.BuildEnvironment == nullptr || !CheatsAllowed(*services_.BuildEnvironment)) {
        return;
    }
    auto& console = *services_.Console;
    console.Initialize();
    // Passed as a function, so the statistics are fetched each time the information page is built.
    // The build type and frame rate further down are passed as finished strings and stay as they
    // are now.
    console.AddInfo(
        "Server Api Stats",
        [server = services_.ServerController] { return server ? server->GetApiStats() : std::string(); },
        ServerCategory);
    const auto& environment = *services_.BuildEnvironment;
    console.AddInfo("Build Environment", std::string(app::ToString(environment.Type)), ApplcationCategory);
    console.AddInfo(
        "Build Version",
        [environment = services_.BuildEnvironment] {
            // A build without a version shows an empty value.
            return environment->ClientConfiguration.GetFullVersion().value_or("");
        },
        ApplcationCategory);
    console.AddInfo("Target Frame Rate", std::to_string(environment.ClientConfiguration.TargetFrameRate),
                    ApplcationCategory);
    Subscribe();
    isInitialized_ = true;
}

void TweakController::Subscribe()
{
    // The handlers capture this, so they may not outlive the controller; subscriptions_ holds them
    // until Dispose. The records are filled by position, so the order of the values must follow
    // the record's fields: several are plain 32-bit integers, and a swap would still compile.
    auto& o = *services_.Options;
    auto& s = subscriptions_;
    s.push_back(o.OpenViewClicked.Subscribe([this](TweakOptions::ViewType type) { OpenView(type); }));
    o.SetGameMetaDataService(services_.GameMetaDataService);
    s.push_back(o.ModifyResourceClicked.Subscribe([this](contract::Guid id, std::int32_t amount) {
        Publish(CheatType::ModifyResource, M::ModifyResourceCheat{id, amount});
    }));
    s.push_back(o.ModifyDevCardClicked.Subscribe([this](contract::Guid id, std::int32_t delta) {
        Publish(CheatType::ModifyDevCard, M::ModifyDevCardCheat{id, delta});
    }));
    s.push_back(o.AddDevCardFromDeckClicked.Subscribe([this](contract::Guid id, std::int32_t index) {
        // The index is turned into a player id at the click, not at subscription, so it follows
        // the players of the game then running.
        Publish(CheatType::AddDevCardFromDeck, M::AddDevCardFromDeckCheat{id, PlayerByIndex(index)});
    }));
    s.push_back(o.AddTopDevCardFromDeckClicked.Subscribe([this](std::int32_t delta) {
        Publish(CheatType::AddTopDevCardFromDeck, M::AddTopDevCardFromDeckCheat{delta});
    }));
    s.push_back(o.FreeBuildModeAllowedChanged.Subscribe(
        [this](bool allowed) { Publish(CheatType::FreeBuildModeAllowed, M::FreeBuildModeAllowedCheat{allowed}); }));
    s.push_back(o.ModifyVpCount.Subscribe([this](std::int32_t delta, std::int32_t index) {
        Publish(CheatType::ModifyVpCount, M::ModifyVpCountCheat{delta, PlayerByIndex(index)});
    }));
    s.push_back(o.ModifyMilitaryPower.Subscribe(
        [this](std::int32_t delta) { Publish(CheatType::ModifyMilitaryPower, M::ModifyMilitaryPowerCheat{delta}); }));
    s.push_back(o.ModifyRealmPower.Subscribe(
        [this](std::int32_t delta) { Publish(CheatType::ModifyRealmPower, M::ModifyRealmPowerCheat{delta}); }));
    s.push_back(o.DeterminedRoll.Subscribe([this](std::int32_t dice1, std::int32_t dice2, std::int32_t dice3) {
        Publish(CheatType::DeterminedRoll, M::DeterminedRollCheat{dice1, dice2, dice3});
    }));
    s.push_back(o.ModifyTileNumber.Subscribe(
        [this](std::int32_t number) { Publish(CheatType::ModifyTileNumber, M::ModifyTileNumberCheat{number}); }));
    s.push_back(o.ModifyBarbarianStatus.Subscribe([this](std::int32_t delta) {
        Publish(CheatType::ModifyBarbarianStatus, M::ModifyBarbarianStatusCheat{delta});
    }));
    s.push_back(
        o.LockActivePlayer.Subscribe([this] { Publish(CheatType::LockActivePlayer, M::LockActivePlayerCheat{}); }));
    s.push_back(o.ChangeGameSettings.Subscribe(
        [this] { Publish(CheatType::ChangeGameSettings, M::ChangeGameSettingsCheat{}); }));
    s.push_back(o.ChangeGameOutcome.Subscribe(
        [this](std::int32_t outcome) { Publish(CheatType::ChangeGameOutcome, M::ChangeGameOutcomeCheat{outcome}); }));
    s.push_back(o.ToggleFpsCounter.Subscribe(
        [this](bool on) { Publish(CheatType::ToggleFpsCounter, M::ToggleFpsCounterCheat{on}); }));
    s.push_back(o.SetPing.Subscribe([this](std::int32_t ping) { Publish(CheatType::SetPing, M::SetPingCheat{ping}); }));
    s.push_back(o.SaveBoardState.Subscribe([this] { Publish(CheatType::SaveBoardState, M::SaveBoardStateCheat{}); }));
    s.push_back(o.LoadBoardState.Subscribe([this] { Publish(CheatType::LoadBoardState, M::LoadBoardStateCheat{}); }));
    s.push_back(o.SetPlayerLevel.Subscribe(
        [this](std::int32_t level) { Publish(CheatType::SetPlayerLevel, M::SetPlayerLevelCheat{level}); }));
    s.push_back(
        o.ModifyXP.Subscribe([this](std::int32_t amount) { Publish(CheatType::ModifyXP, M::ModifyXPCheat{amount}); }));
    s.push_back(o.ModifyCurrency.Subscribe(
        [this](std::int32_t amount) { Publish(CheatType::ModifyCurrency, M::ModifyCurrencyCheat{amount}); }));
    s.push_back(
        o.ModifyRP.Subscribe([this](std::int32_t amount) { Publish(CheatType::ModifyRP, M::ModifyRPCheat{amount}); }));
    s.push_back(o.ModifyItems.Subscribe([this](std::int32_t item, bool add) {
        Publish(CheatType::ModifyItems, M::ModifyItemsCheat{item, add});
    }));
    s.push_back(o.RefreshDailyQuests.Subscribe(
        [this] { Publish(CheatType::RefreshDailyQuests, M::RefreshDailyQuestsCheat{}); }));
    s.push_back(o.RefreshWeeklyQuests.Subscribe(
        [this] { Publish(CheatType::RefreshWeeklyQuests, M::RefreshWeeklyQuestsCheat{}); }));
    s.push_back(o.RefreshMonthlyQuests.Subscribe(
        [this] { Publish(CheatType::RefreshMonthlyQuests, M::RefreshMonthlyQuestsCheat{}); }));
    // This event and the next are handled here and send no cheat record.
    s.push_back(o.LocalGameStarted.Subscribe([this] { StartLocalGame(); }));
    s.push_back(o.ForceRemoveConnection.Subscribe([this] {
        if (services_.MultiplayerHub) {
            services_.MultiplayerHub->ForceDisconnect();
        }
    }));
    s.push_back(
        o.SkipTime.Subscribe([this](std::int32_t hours) { Publish(CheatType::SkipTime, M::SkipTimeCheat{hours}); }));
}

void TweakController::Dispose()
{
    if (disposed_) {
        return;
    }
    // Set before the work, so a failure below is logged once and a repeated call does not try
    // again. The subscriptions go before the options are disposed, so nothing the options raise
    // while closing comes back here.
    disposed_ = true;
    try {
        subscriptions_.clear();
        services_.Options->Dispose();
    } catch (const std::exception& error) {
        app::LogUtility::LogError(error.what(), app::ToString(GetLogGroupType()));
    }
}

// Any index that names no usable player falls back to the local one: with four players, -1 and 4
// both give MyPlayerId, as does an entry that is null or has an empty id. The range is tested
// before the list is indexed.
contract::Guid TweakController::PlayerByIndex(std::int32_t index) const
{
    const auto& game = *services_.ClientGameService;
    const auto& players = game.Players();
    if (index >= 0 && static_cast<std::size_t>(index) < players.size() && players[index] &&
        !players[index]->PlayerId.IsEmpty()) {
        return players[index]->PlayerId;
    }
    return game.MyPlayerId();
}

// Logs the cheat before sending it, so the log holds the payload even when sending fails. The
// scheduler runs the wait, and the click handler returns without waiting for the answer.
template <class Record> void TweakController::Publish(CheatType type, const Record& record)
{
    const auto payload = BrimholtGameplay::Cheat::WriteCheat(record);
    Log("PublishCheat " + std::string(contract::enum_name(type)) + " " + payload);
    services_.Scheduler->Start(
        Watch(services_.GameController->PublishCheat(type, payload), std::string(contract::enum_name(type))));
}

// The cheat is not waited for by the panel, but a failure of it is reported and never ends the process.
platform::async::Routine TweakController::Watch(session::GameTask task, std::string cheat)
{
    // The task and the name are parameters by value, so the coroutine keeps its own copies after
    // Publish has returned. The message is copied out of the exception because the exception ends
    // with its handler.
    std::string failure;
    try {
        co_await task;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        app::LogUtility::LogError("Cheat " + cheat + " failed: " + failure, app::ToString(GetLogGroupType()));
    }
}

// None is a valid choice that opens nothing. The switch has no default, so a value outside the
// enumeration reaches the throw at the end.
void TweakController::OpenView(TweakOptions::ViewType viewType)
{
    switch (viewType) {
    case TweakOptions::ViewType::None:
        return;
    case TweakOptions::ViewType::Redactor:
        // The main menu is hidden before the map editor is shown in its place.
        services_.ViewService->HideView<app::views::IUIMainMenuMediator>({}, false);
        services_.ViewService->ShowView<gui::IUIMapEditorMediator>();
        return;
    }
    throw std::out_of_range("viewType: " + std::to_string(static_cast<std::int32_t>(viewType)));
}

// The sequence starts from the callback given to ShowView, so the menu is not taken down before
// the loading overlay reports back.
void TweakController::StartLocalGame()
{
    services_.ViewService->ShowView<app::views::IUILoadingOverlayMediator>(
        [this] { services_.Scheduler->Start(LocalGameSequence()); });
}

platform::async::Routine TweakController::LocalGameSequence()
{
    auto& scheduler = *services_.Scheduler;
    std::string failure;
    try {
        // The routine is started inside the overlay's callback; waiting a frame lets that call
        // finish before other views are hidden.
        co_await scheduler.NextFrame();
        services_.ViewService->HideAllStackedViews({});
        services_.ViewService->HideView<app::views::IUIMainMenuMediator>({}, true);
        co_await scheduler.NextFrame();
        for (const float progress : Progress) {
            PublishCommand(app::ApplicationLoadingUpdatedCmd(progress));
            // Unscaled time keeps the bar moving even if the game's time is slowed or stopped.
            co_await scheduler.Delay(StepSeconds, platform::async::TimeKind::Unscaled);
        }
        // The state machine is held weakly and locked only after the waits; if it has gone by
        // then, no state is entered and no error is logged.
        if (const auto machine = services_.AppStateMachine.lock()) {
            machine->Enter<app::states::IGameState>(
                std::make_shared<session::GameStatePayload>(session::GameConnectionType::Local));
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        app::LogUtility::LogError("Local game start failed: " + failure, app::ToString(GetLogGroupType()));
    }
}

} // namespace testers
