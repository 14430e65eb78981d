#include "session/game/server_game_service.hpp"

#include "engine/core/mapping/brimholt_mapping_profile.hpp"

namespace session {

namespace C = contract;

ServerGameService::ServerGameService(IMultiplayerHub& hub, IEngineConsole& console) : hub_(hub), console_(console)
{
    subscription_ = hub_.AddRealtimeEventHandler([this](const C::RealtimeEventResponse& r) { OnRealtimeEvent(r); });
}

ServerGameService::~ServerGameService()
{
    DisposeAsync();
}

GameTask ServerGameService::InitializeGameAsync(const InitializedGame&)
{
    if (!hub_.IsReady()) {
        console_.LogError("Multiplayer hub is not ready");
    }
    return CompletedTask();
}

GameTask ServerGameService::LeavePlayerAsync()
{
    return hub_.LeaveGameAsync(C::LeaveGameOperation{});
}

GameTask ServerGameService::PlaceBuilding(const C::Guid& buildingConfigId, const C::NodeCoordinateDto& coordinate)
{
    return hub_.PlaceBuildingAsync(C::PlaceBuildingOperation{buildingConfigId, coordinate});
}

GameTask ServerGameService::PlaceRoad(const C::RoadCoordinateDto& coordinate)
{
    return hub_.PlaceRoadAsync(C::PlaceRoadOperation{coordinate});
}

GameTask ServerGameService::PlaceBridge(const C::RoadCoordinateDto& coordinate)
{
    return hub_.PlaceBridgeAsync(C::PlaceBridgeOperation{coordinate});
}

GameTask ServerGameService::ThrowDice()
{
    return hub_.ThrowDiceAsync(C::ThrowDiceOperation{});
}

GameTask ServerGameService::PlayerRoundComplete()
{
    return hub_.RoundCompleteAsync(C::PlayerRoundCompleteOperation{});
}

GameTask ServerGameService::GetAvailableBuildingPlace(const C::Guid& buildingConfigId)
{
    return hub_.GetAvailableBuildingPlacesAsync(C::GetAvailableBuildingPlacesOperation{buildingConfigId});
}

GameTask ServerGameService::ResourceTrade(const C::ResourceTradingDto& trade)
{
    return hub_.ResourceTradeAsync(C::ResourceTradeOperation{trade});
}

GameTask ServerGameService::UpgradeMilitary()
{
    return hub_.UpgradeMilitaryAsync(C::UpgradeMilitaryOperation{});
}

GameTask ServerGameService::PlaceRaid(C::RaidDto raid)
{
    // The back end knows the sender from the connection; the record goes as given.
    return hub_.PlaceRaidAsync(C::PlaceRaidOperation{std::move(raid)});
}

GameTask ServerGameService::GetAvailableRaidPlaces()
{
    return hub_.GetAvailableRaidPlacesAsync(C::GetAvailableRaidPlacesOperation{});
}

GameTask ServerGameService::UpgradeCulture(C::BrimholtCultureType cultureType)
{
    return hub_.UpgradeCultureAsync(C::UpgradeCultureOperation{cultureType});
}

GameTask ServerGameService::PublishCheat(C::CheatType type, const std::string& payload)
{
    return hub_.PublishCheatAsync(C::PublishCheatOperation{type, payload});
}

GameTask ServerGameService::ResourceDiscard(const std::vector<C::ResourceWithAmountConfigDto>& resources)
{
    return hub_.ResourcesDiscardAsync(C::ResourceDiscardOperation{resources});
}

GameTask ServerGameService::GetPlayerRaidedPlaces()
{
    return hub_.GetPlayerRaidedPlacesAsync(C::GetPlayerRaidedPlacesOperation{});
}

GameTask ServerGameService::RemoveRaidManually(const C::Guid& hexId)
{
    return hub_.RemoveRaidManuallyAsync(C::RemoveRaidManuallyOperation{hexId});
}

GameTask ServerGameService::GetAutoTradeData(
    const std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>& requiredResources)
{
    return hub_.GetAutoTradeDataAsync(C::GetAutoTradeDataOperation{
        BrimholtGameplay::Mapping::Map<std::vector<C::ResourceWithAmountConfigDto>>(requiredResources)});
}

GameTask ServerGameService::ResourceMultiTrade(const C::ResourceMultiTradingDto& trade)
{
    return hub_.ResourceMultiTradeAsync(C::ResourceMultiTradeOperation{trade});
}

GameTask ServerGameService::UseDevCard(const C::Guid& devCardId, const std::string& payloadJson)
{
    return hub_.UseDevCardAsync(C::UseDevCardOperation{devCardId, payloadJson});
}

GameTask ServerGameService::GetGameStats()
{
    return hub_.GetGameStatsAsync(C::GetGameStatsDataOperation{});
}

GameTask ServerGameService::DisposeAsync()
{
    if (subscription_) {
        hub_.RemoveRealtimeEventHandler(*subscription_);
        subscription_.reset();
    }
    return CompletedTask();
}

void ServerGameService::OnRealtimeEvent(const C::RealtimeEventResponse& response)
{
    if (response.Data.has_value()) {
        listeners_.Raise(response.Data);
    }
}

} // namespace session
