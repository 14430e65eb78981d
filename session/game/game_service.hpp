#pragma once
// The contract of the local and the online game service. Every operation returns a task that tells only that the
// request was handed on; answers come back as events, to the listeners in registration order, on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "contract/events/base_event.hpp"
#include "contract/hub/hub_types.hpp"
#include "engine/core/models/models.hpp"
#include "engine/core/services/logic.hpp"
#include "engine/core/triggers/base_trigger.hpp"
#include "engine/core/triggers/trigger_types.hpp"
#include "platform/events/event.hpp"
#include "session/game/game_service_types.hpp"
#include "session/game/game_task.hpp"

namespace session {

using EventListener = std::function<void(const contract::BaseEvent&)>;
// The listeners of one service, handed each event in registration order. A listener dropped while an event is
// being handed on is not called for it any more.
using EventListeners = platform::events::Event<const contract::BaseEvent&>;

class IGameService
{
  public:
    virtual ~IGameService() = default;

    // OnEventReceived: the listener stays until its subscription is dropped.
    virtual platform::events::Subscription AddEventListener(EventListener listener) = 0;

    virtual void AddLogic(std::type_index interfaceType, std::shared_ptr<BrimholtGameplay::Core::ILogic> instance) = 0;
    virtual GameTask InitializeGameAsync(const InitializedGame& game) = 0;
    virtual GameTask JoinPlayerAsync(const contract::GamePlayerJoinDto& player) = 0;
    virtual GameTask LeavePlayerAsync() = 0;
    virtual GameTask PlaceBuilding(const contract::Guid& buildingConfigId,
                                   const contract::NodeCoordinateDto& coordinate) = 0;
    virtual GameTask PlaceRoad(const contract::RoadCoordinateDto& coordinate) = 0;
    virtual GameTask PlaceBridge(const contract::RoadCoordinateDto& coordinate) = 0;
    virtual GameTask ThrowDice() = 0;
    virtual GameTask StartGame() = 0;
    virtual GameTask PlayerRoundComplete() = 0;
    virtual GameTask GetAvailableBuildingPlace(const contract::Guid& buildingConfigId) = 0;
    virtual GameTask ResourceTrade(const contract::ResourceTradingDto& trade) = 0;
    virtual GameTask UpgradeMilitary() = 0;
    virtual GameTask PlaceRaid(contract::RaidDto raid) = 0;
    virtual GameTask GetAvailableRaidPlaces() = 0;
    virtual GameTask UpgradeCulture(contract::BrimholtCultureType cultureType) = 0;
    virtual GameTask PublishCheat(contract::CheatType type, const std::string& payload) = 0;
    virtual GameTask ResourceDiscard(const std::vector<contract::ResourceWithAmountConfigDto>& resources) = 0;
    virtual GameTask GetPlayerRaidedPlaces() = 0;
    virtual GameTask RemoveRaidManually(const contract::Guid& hexId) = 0;
    virtual GameTask ProcessCommand(std::shared_ptr<const BrimholtGameplay::Triggers::BaseTrigger> trigger) = 0;
    virtual GameTask
    GetAutoTradeData(const std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>& requiredResources) = 0;
    virtual GameTask ResourceMultiTrade(const contract::ResourceMultiTradingDto& trade) = 0;
    virtual GameTask UseDevCard(const contract::Guid& devCardId, const std::string& payloadJson) = 0;
    virtual GameTask GetGameStats() = 0;
    virtual GameTask DisposeAsync() = 0;
};

} // namespace session
