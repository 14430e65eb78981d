#include "session/game/local_game_service.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "contract/codec/enum_names.hpp"
#include "contract/codec/text_form.hpp"

namespace session {

namespace C = contract;

namespace {
const std::string kLogGroup = app::ToString(app::LogGroupType::GameController);
}

LocalGameService::LocalGameService(std::unique_ptr<BrimholtGameplay::IBrimholtLogicManager> engine, C::Guid myPlayerId,
                                   bool cheatsEnabled, platform::async::Scheduler& scheduler)
    : engine_(std::move(engine)), myPlayerId_(myPlayerId), scheduler_(scheduler), cheatsEnabled_(cheatsEnabled)
{
    engine_->SetCheatsEnabled(cheatsEnabled_);
}

template <typename Call> GameTask LocalGameService::Forward(Call&& call)
{
    if (disposed_) {
        return CompletedTask();
    }
    return RunAsTask(std::forward<Call>(call));
}

bool LocalGameService::IsMyRound(std::string_view operation) const
{
    if (currentPlayerId_ == myPlayerId_ && !myPlayerId_.IsEmpty()) {
        return true;
    }
    app::LogUtility::LogWarning("Not my round: " + std::string(operation), kLogGroup);
    return false;
}

void LocalGameService::AddLogic(std::type_index interfaceType, std::shared_ptr<BrimholtGameplay::Core::ILogic> instance)
{
    engine_->AddLogic(interfaceType, std::move(instance));
}

GameTask LocalGameService::InitializeGameAsync(const InitializedGame& game)
{
    return Forward([&] {
        // The engine is owned by this service, so it holds the service without owning it (no cycle).
        engine_->AddLogic<BrimholtGameplay::Core::IEventBrimholtService>(
            std::shared_ptr<BrimholtGameplay::Core::IEventBrimholtService>(std::shared_ptr<void>(), this));
        engine_->InitializeGameAsync(game);
    });
}

GameTask LocalGameService::JoinPlayerAsync(const C::GamePlayerJoinDto& player)
{
    return Forward([&] { engine_->JoinPlayerAsync(player); });
}

GameTask LocalGameService::StartGame()
{
    return Forward([&] { engine_->StartGame(); });
}

template <GameOperationRecord Op> GameTask LocalGameService::Post(const Op& operation)
{
    using Traits = GameOperationTraits<Op>;
    if constexpr (Traits::kScope == OperationScope::LocalPlayersRound) {
        if (!IsMyRound(Traits::kName)) {
            return CompletedTask();
        }
    } else if constexpr (Traits::kScope == OperationScope::Tester) {
        if (!cheatsEnabled_) {
            app::LogUtility::LogWarning("Cheats are disabled, dropped: " + std::string(C::enum_name(operation.Type)),
                                        kLogGroup);
            return CompletedTask();
        }
    }
    // The engine's one way in for a trigger: one at a time, dropped once the game is complete.
    return Forward([&] { engine_->ProcessCommand(MakeTrigger(operation, myPlayerId_)); });
}

GameTask LocalGameService::Send(const GameOperation& operation)
{
    return std::visit([this](const auto& record) { return Post(record); }, operation);
}

GameTask LocalGameService::ProcessCommand(std::shared_ptr<const BrimholtGameplay::Triggers::BaseTrigger> trigger)
{
    // A step the engine asked for before the game ended has nothing left to act on.
    if (gameComplete_) {
        return CompletedTask();
    }
    return Forward([&] { engine_->ProcessCommand(std::move(trigger)); });
}

GameTask LocalGameService::DisposeAsync()
{
    disposed_ = true;
    queued_.clear();
    return CompletedTask();
}

void LocalGameService::SendEventToRoomAsync(const C::Guid&, const C::BaseEvent& event, C::BrimholtRoomEventType,
                                            const std::vector<std::string>&)
{
    Deliver(event);
}

void LocalGameService::SendEventToUserAsync(const std::string&, const C::BaseEvent& event, C::BrimholtRoomEventType)
{
    Deliver(event);
}

void LocalGameService::Deliver(const C::BaseEvent& event)
{
    // The engine takes no step after its game ended; whose round it is follows what the screens were told.
    if (event.holds<C::GameCompleteEvent>()) {
        gameComplete_ = true;
    }
    if (disposed_) {
        return;
    }
    queued_.push_back(event);
    if (!raiseStarted_) {
        raiseStarted_ = true;
        scheduler_.Start(RaiseQueued(alive_));
    }
}

platform::async::Routine LocalGameService::RaiseQueued(std::weak_ptr<int> alive)
{
    co_await scheduler_.NextFixedUpdate();
    if (alive.expired()) {
        co_return;
    }
    // Events raised while these are handed on (a listener's own operation) wait for the next fixed update, as
    // online.
    raiseStarted_ = false;
    const auto events = std::exchange(queued_, {});
    for (const auto& event : events) {
        if (alive.expired()) {
            co_return;
        }
        if (const auto* round = event.get_if<C::PlayerRoundEvent>()) {
            currentPlayerId_ = round->Player.PlayerId;
        }
        const auto type = C::TypeOf(event);
        app::LogUtility::Log(*this,
                             "Event received: " + std::string(type ? C::enum_name(*type) : std::string_view()) + "  " +
                                 C::to_text(event),
                             kLogGroup);
        // A failing listener is logged and the next event still handed on, as the hub does with what it receives.
        try {
            listeners_.Raise(event);
        } catch (const std::exception& e) {
            app::LogUtility::LogError(*this, std::string("Error handling event: ") + e.what(), kLogGroup);
        }
    }
}

} // namespace session
