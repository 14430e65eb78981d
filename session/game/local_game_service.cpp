#include "session/game/local_game_service.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "contract/codec/enum_names.hpp"

namespace session {

namespace C = contract;

namespace {
const std::string kLogGroup = app::ToString(app::LogGroupType::GameController);
}

LocalGameService::LocalGameService(std::unique_ptr<BrimholtGameplay::IBrimholtLogicManager> engine, C::Guid myPlayerId,
                                   bool cheatsEnabled)
    : engine_(std::move(engine)), myPlayerId_(myPlayerId), cheatsEnabled_(cheatsEnabled)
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

bool LocalGameService::IsMyRound(const char* operation) const
{
    if (currentPlayerId_ == myPlayerId_ && !myPlayerId_.IsEmpty()) {
        return true;
    }
    app::LogUtility::LogWarning(std::string("Not my round: ") + operation, kLogGroup);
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

GameTask LocalGameService::LeavePlayerAsync()
{
    return Forward([&] { engine_->LeavePlayerAsync(myPlayerId_); });
}

GameTask LocalGameService::PlaceBuilding(const C::Guid& buildingConfigId, const C::NodeCoordinateDto& coordinate)
{
    return Forward([&] { engine_->PlaceBuilding(myPlayerId_, buildingConfigId, coordinate); });
}

GameTask LocalGameService::PlaceRoad(const C::RoadCoordinateDto& coordinate)
{
    return Forward([&] { engine_->PlaceRoad(myPlayerId_, coordinate); });
}

GameTask LocalGameService::PlaceBridge(const C::RoadCoordinateDto& coordinate)
{
    return Forward([&] { engine_->PlaceBridge(myPlayerId_, coordinate); });
}

GameTask LocalGameService::ThrowDice()
{
    return Forward([&] { engine_->ThrowDice(myPlayerId_); });
}

GameTask LocalGameService::StartGame()
{
    return Forward([&] { engine_->StartGame(); });
}

GameTask LocalGameService::PlayerRoundComplete()
{
    if (!IsMyRound("PlayerRoundComplete")) {
        return CompletedTask();
    }
    return Forward([&] { engine_->PlayerRoundComplete(); });
}

GameTask LocalGameService::GetAvailableBuildingPlace(const C::Guid& buildingConfigId)
{
    return Forward([&] { engine_->GetAvailableBuildingPlace(myPlayerId_, buildingConfigId); });
}

GameTask LocalGameService::ResourceTrade(const C::ResourceTradingDto& trade)
{
    return Forward([&] { engine_->ResourceTrade(myPlayerId_, trade); });
}

GameTask LocalGameService::UpgradeMilitary()
{
    return Forward([&] { engine_->UpgradeMilitary(myPlayerId_); });
}

GameTask LocalGameService::PlaceRaid(C::RaidDto raid)
{
    raid.SenderId = myPlayerId_;
    return Forward([&] { engine_->PlaceRaid(raid); });
}

GameTask LocalGameService::GetAvailableRaidPlaces()
{
    return Forward([&] { engine_->GetAvailableRaidPlaces(myPlayerId_); });
}

GameTask LocalGameService::UpgradeCulture(C::BrimholtCultureType cultureType)
{
    return Forward([&] { engine_->UpgradeCulture(myPlayerId_, cultureType); });
}

GameTask LocalGameService::PublishCheat(C::CheatType type, const std::string& payload)
{
    if (!cheatsEnabled_) {
        app::LogUtility::LogWarning("Cheats are disabled, dropped: " + std::string(C::enum_name(type)), kLogGroup);
        return CompletedTask();
    }
    return Forward([&] { engine_->PublishCheat(type, payload); });
}

GameTask LocalGameService::ResourceDiscard(const std::vector<C::ResourceWithAmountConfigDto>& resources)
{
    return Forward([&] { engine_->ResourceDiscard(myPlayerId_, resources); });
}

GameTask LocalGameService::GetPlayerRaidedPlaces()
{
    return Forward([&] { engine_->GetPlayerRaidedPlaces(myPlayerId_); });
}

GameTask LocalGameService::RemoveRaidManually(const C::Guid& hexId)
{
    return Forward([&] { engine_->RemoveRaidManually(myPlayerId_, hexId); });
}

GameTask LocalGameService::ProcessCommand(std::shared_ptr<const BrimholtGameplay::Triggers::BaseTrigger> trigger)
{
    // A step the engine asked for before the game ended has nothing left to act on.
    if (gameComplete_) {
        return CompletedTask();
    }
    return Forward([&] { engine_->ProcessCommand(std::move(trigger)); });
}

GameTask LocalGameService::GetAutoTradeData(
    const std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>& requiredResources)
{
    if (!IsMyRound("GetAutoTradeData")) {
        return CompletedTask();
    }
    return Forward([&] { engine_->GetAutoTradeData(requiredResources); });
}

GameTask LocalGameService::ResourceMultiTrade(const C::ResourceMultiTradingDto& trade)
{
    return Forward([&] { engine_->ResourceMultiTrade(myPlayerId_, trade); });
}

GameTask LocalGameService::UseDevCard(const C::Guid& devCardId, const std::string& payloadJson)
{
    return Forward([&] { engine_->UseDevCard(myPlayerId_, devCardId, payloadJson); });
}

GameTask LocalGameService::GetGameStats()
{
    return Forward([&] { engine_->GetGameStats(myPlayerId_); });
}

GameTask LocalGameService::DisposeAsync()
{
    disposed_ = true;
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
    if (const auto* round = event.get_if<C::PlayerRoundEvent>()) {
        currentPlayerId_ = round->Player.PlayerId;
    } else if (event.holds<C::GameCompleteEvent>()) {
        gameComplete_ = true;
    }
    listeners_.Raise(event);
}

} // namespace session
