#pragma once
// What the online game service needs of the realtime hub: one send per game operation (each resolves when the hub
// has answered, or fails; while disconnected it logs its warning and fails with NotConnectedError), whether the
// hub is ready, and the stream of decoded realtime events, delivered on the main thread. The realtime hub
// implements it.
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "contract/events/realtime_event_response.hpp"
#include "contract/hub/operations.hpp"
#include "session/game/game_task.hpp"

namespace session {

// The failure of a hub request made while the connection is not connected.
class NotConnectedError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class IBaseHub
{
  public:
    virtual ~IBaseHub() = default;

    // A connection exists and is connected.
    virtual bool IsReady() const = 0;

    virtual GameTask LeaveGameAsync(const contract::LeaveGameOperation& operation) = 0;         // "Game_Leave"
    virtual GameTask PlaceBuildingAsync(const contract::PlaceBuildingOperation& operation) = 0; // "Game_PlaceBuilding"
    virtual GameTask PlaceRoadAsync(const contract::PlaceRoadOperation& operation) = 0;         // "Game_PlaceRoad"
    virtual GameTask PlaceBridgeAsync(const contract::PlaceBridgeOperation& operation) = 0;     // "Game_PlaceBridge"
    virtual GameTask ThrowDiceAsync(const contract::ThrowDiceOperation& operation) = 0;         // "Game_ThrowDice"
    virtual GameTask
    RoundCompleteAsync(const contract::PlayerRoundCompleteOperation& operation) = 0; // "Game_RoundComplete"
    virtual GameTask GetAvailableBuildingPlacesAsync(
        const contract::GetAvailableBuildingPlacesOperation& operation) = 0; // "Game_GetAvailableBuildingPlaces"
    virtual GameTask ResourceTradeAsync(const contract::ResourceTradeOperation& operation) = 0; // "Game_ResourceTrade"
    virtual GameTask
    UpgradeMilitaryAsync(const contract::UpgradeMilitaryOperation& operation) = 0;      // "Game_UpgradeMilitary"
    virtual GameTask PlaceRaidAsync(const contract::PlaceRaidOperation& operation) = 0; // "Game_PlaceRaid"
    virtual GameTask GetAvailableRaidPlacesAsync(
        const contract::GetAvailableRaidPlacesOperation& operation) = 0; // "Game_GetAvailableRaidPlaces"
    virtual GameTask
    UpgradeCultureAsync(const contract::UpgradeCultureOperation& operation) = 0;              // "Game_UpgradeCulture"
    virtual GameTask PublishCheatAsync(const contract::PublishCheatOperation& operation) = 0; // "Game_PublishCheat"
    virtual GameTask
    ResourcesDiscardAsync(const contract::ResourceDiscardOperation& operation) = 0; // "Game_ResourcesDiscard"
    virtual GameTask GetPlayerRaidedPlacesAsync(
        const contract::GetPlayerRaidedPlacesOperation& operation) = 0; // "Game_GetPlayerRaidedPlaces"
    virtual GameTask
    RemoveRaidManuallyAsync(const contract::RemoveRaidManuallyOperation& operation) = 0; // "Game_RemoveRaidManually"
    virtual GameTask
    GetAutoTradeDataAsync(const contract::GetAutoTradeDataOperation& operation) = 0; // "Game_AutoTradeData"
    virtual GameTask
    ResourceMultiTradeAsync(const contract::ResourceMultiTradeOperation& operation) = 0;  // "Game_ResourceMultiTrade"
    virtual GameTask UseDevCardAsync(const contract::UseDevCardOperation& operation) = 0; // "Game_UseDevCard"
    virtual GameTask
    GetGameStatsAsync(const contract::GetGameStatsDataOperation& operation) = 0; // "Game_GetGameStatsData"
};

// The hub as the game layer holds it: the sends plus its realtime event stream.
class IMultiplayerHub : public IBaseHub
{
  public:
    using RealtimeEventHandler = std::function<void(const contract::RealtimeEventResponse&)>;
    using SubscriptionId = std::uint64_t;

    virtual SubscriptionId AddRealtimeEventHandler(RealtimeEventHandler handler) = 0;
    virtual void RemoveRealtimeEventHandler(SubscriptionId id) = 0;
};

} // namespace session
