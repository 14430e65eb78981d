/*
 * Replaces the rules engine in service tests and works in both directions. Calls made by the
 * service under test pass through one private method, which can fail on demand, logs the call and
 * then runs a test hook. In the other direction, a test uses the logic objects registered through
 * AddLogic to send events or schedule a bot step, so the service has to register them first.
 */
#pragma once
// A rules engine stand-in that records each call with the player it names, and lets a test speak as the engine:
// send events through the registered event service and ask the registered scheduler for a delayed step.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/host/inner_actions_logic.hpp"
#include "engine/core/manager/brimholt_logic_manager_interface.hpp"
#include "engine/core/triggers/bot_delay_triggers.hpp"
#include "session/game/game_operations.hpp"

namespace session::testing {

// One logged call; playerId stays empty for calls that name no player.
struct EngineCall
{
    std::string name;
    contract::Guid playerId;
};

class FakeEngine final : public BrimholtGameplay::IBrimholtLogicManager
{
  public:
    using Guid = contract::Guid;

    std::vector<EngineCall> calls;
    // Keyed by the type given at registration, which has to be the interface that Logic is later
    // asked for, not the implementing class.
    std::map<std::type_index, std::shared_ptr<BrimholtGameplay::Core::ILogic>> logics;
    // Filled only for triggers that match a row of the operation table, and only after their call
    // has been logged.
    std::vector<std::shared_ptr<const BrimholtGameplay::Triggers::BaseTrigger>> triggers; // of operations
    std::string failOn;                                                                   // a call of this name throws
    // Set by SetCheatsEnabled, which leaves no entry in calls; tests read the flag instead.
    bool cheatsEnabled = false;
    // Called inside each recorded call, so a test can raise events where the engine raises them.
    std::function<void(const std::string&)> during;

    // Speaks as the engine, either to one user's connection or to the whole room. The room id is
    // left empty and the event type is the same on both routes, so a test that depends on either
    // needs another way in.
    void Send(const contract::BaseEvent& event, bool toUser = false)
    {
        auto& events = Logic<BrimholtGameplay::Core::IEventBrimholtService>();
        if (toUser) {
            events.SendEventToUserAsync("connection", event, contract::BrimholtRoomEventType::PlayerRound);
        } else {
            events.SendEventToRoomAsync(Guid{}, event, contract::BrimholtRoomEventType::PlayerRound, {});
        }
    }
    // Hands the registered scheduler a bot's round-completing trigger. Nothing is logged here; an
    // entry appears only if the trigger later comes back through ProcessCommand.
    void Schedule(Guid botId, std::chrono::milliseconds delay = BrimholtGameplay::Triggers::Delay::Bot::BotStepDelay)
    {
        Logic<BrimholtGameplay::Core::IInnerActionsLogic>().InvokeScheduleCommand(
            std::make_shared<BrimholtGameplay::Triggers::Delay::Bot::BotCompleteRound>(botId), delay);
    }
    // Throws std::out_of_range if nothing is registered under T, and std::bad_cast if the
    // registered object does not implement T.
    template <class T> T& Logic() { return dynamic_cast<T&>(*logics.at(typeid(T))); }
    // Counts successful calls only, since a call that failOn stops is never logged.
    std::size_t CountOf(const std::string& name) const
    {
        std::size_t n = 0;
        for (const auto& c : calls) {
            n += c.name == name ? 1 : 0;
        }
        return n;
    }

    // Returns an empty state and logs nothing, so reading the state does not disturb the counts.
    BrimholtGameplay::StatePtr GetBrimholtStateAsync() override { return {}; }
    void DisablePlayer(const Guid& id) override { Call("DisablePlayer", id); }
    void ForceMovePlayer(const Guid& id, bool) override { Call("ForceMovePlayer", id); }
    void ReconnectPlayer(const Guid& id, const std::string&) override { Call("ReconnectPlayer", id); }
    void SetPlayerOnline(const Guid& id, bool) override { Call("SetPlayerOnline", id); }
    // Ignored on purpose of the interface only: it neither stores the state nor appears in calls.
    void UpdateSilentState(BrimholtGameplay::StatePtr) override {}
    void AddLogic(std::type_index type, std::shared_ptr<BrimholtGameplay::Core::ILogic> instance) override
    {
        // A second registration under the same type replaces the first.
        logics[type] = std::move(instance);
    }
    // The argument is dropped; only the fact and the order of the call can be checked.
    void InitializeGameAsync(const BrimholtGameplay::InitializedGame&) override { Call("InitializeGameAsync"); }
    void JoinPlayerAsync(const contract::GamePlayerJoinDto& join) override { Call("JoinPlayerAsync", join.PlayerId); }
    void LeavePlayerAsync(const Guid& id) override { Call("LeavePlayerAsync", id); }
    void PlaceBuilding(const Guid& id, const Guid&, const contract::NodeCoordinateDto&) override
    {
        Call("PlaceBuilding", id);
    }
    void ThrowDice(const Guid& id) override { Call("ThrowDice", id); }
    void StartGame() override { Call("StartGame"); }
    void UpgradeCulture(const Guid& id, contract::BrimholtCultureType) override { Call("UpgradeCulture", id); }
    void PlaceRoad(const Guid& id, const contract::RoadCoordinateDto&) override { Call("PlaceRoad", id); }
    void PlaceBridge(const Guid& id, const contract::RoadCoordinateDto&) override { Call("PlaceBridge", id); }
    void PlayerRoundComplete() override { Call("PlayerRoundComplete"); }
    void GetAvailableBuildingPlace(const Guid& id, const Guid&) override { Call("GetAvailableBuildingPlace", id); }
    void GetAllAvailableBuildingsPlace(const Guid& id) override { Call("GetAllAvailableBuildingsPlace", id); }
    void ResourceTrade(const Guid& id, const contract::ResourceTradingDto&) override { Call("ResourceTrade", id); }
    void ResourceMultiTrade(const Guid& id, const contract::ResourceMultiTradingDto&) override
    {
        Call("ResourceMultiTrade", id);
    }
    void UpgradeMilitary(const Guid& id) override { Call("UpgradeMilitary", id); }
    // The player is taken from the raid's sender, as the call has no separate player argument.
    void PlaceRaid(const contract::RaidDto& raid) override { Call("PlaceRaid", raid.SenderId); }
    void GetAvailableRaidPlaces(const Guid& id) override { Call("GetAvailableRaidPlaces", id); }
    void PublishCheat(contract::CheatType, const std::string&) override { Call("PublishCheat"); }
    void ResourceDiscard(const Guid& id, const std::vector<contract::ResourceWithAmountConfigDto>&) override
    {
        Call("ResourceDiscard", id);
    }
    void GetPlayerRaidedPlaces(const Guid& id) override { Call("GetPlayerRaidedPlaces", id); }
    void RemoveRaidManually(const Guid& id, const Guid&) override { Call("RemoveRaidManually", id); }
    // A trigger of the operation table is recorded under its operation's name with the player it names.
    void ProcessCommand(std::shared_ptr<const BrimholtGameplay::Triggers::BaseTrigger> trigger) override
    {
// Takes one row of the operation table. The trigger columns come last and are optional, so a row
// without them expands to nothing and adds no branch.
#define BH_FAKE_ENGINE_ROW(Method, Record, Type, Value, Warning, Sent, FailurePrefix, ...)                             \
    __VA_OPT__(BH_FAKE_ENGINE_TRIGGER(__VA_ARGS__))
// Tests for one trigger type and returns on a match, so the first fitting row in table order wins.
// The call is logged before the trigger is stored: if failOn throws, triggers stays as it was, and
// the during hook runs before the trigger can be seen there.
#define BH_FAKE_ENGINE_TRIGGER(Name, TriggerType, Scope, Reply)                                                        \
    if (const auto* t = dynamic_cast<const BrimholtGameplay::Triggers::TriggerType*>(trigger.get())) {                 \
        Call(#Name, PlayerOf(*t));                                                                                     \
        triggers.push_back(trigger);                                                                                   \
        return;                                                                                                        \
    }
        // Expands to a chain of casts, one per row with a trigger. A null trigger matches none of
        // them and, like a trigger outside the table, is logged as plain ProcessCommand with an
        // empty player.
        BH_HUB_OPERATIONS(BH_FAKE_ENGINE_ROW)
#undef BH_FAKE_ENGINE_ROW
#undef BH_FAKE_ENGINE_TRIGGER
        Call("ProcessCommand");
    }
    void ForceFinish() override
    {
        Call("ForceFinish");
    }
    void GetAutoTradeData(const std::vector<BrimholtGameplay::ResourceWithAmountModel>&) override
    {
        Call("GetAutoTradeData");
    }
    void UseDevCard(const Guid& id, const Guid&, const std::string&) override
    {
        Call("UseDevCard", id);
    }
    void GetGameStats(const Guid& id) override
    {
        Call("GetGameStats", id);
    }
    void SetCheatsEnabled(bool enabled) override
    {
        cheatsEnabled = enabled;
    }

  private:
    template <class Trigger> static Guid PlayerOf(const Trigger& trigger)
    {
        // Chosen at compile time from the fields the trigger has. Its own PlayerId comes first,
        // then the sender inside its Model; a trigger with neither gives an empty id, which is how
        // tests recognise an operation not bound to a player.
        if constexpr (requires { trigger.PlayerId; }) {
            return trigger.PlayerId;
        } else if constexpr (requires { trigger.Model.SenderId; }) {
            return trigger.Model.SenderId;
        } else {
            return Guid{};
        }
    }
    void Call(std::string name, Guid id = {})
    {
        // Throws before anything is logged, so a failed call neither counts nor runs the hook.
        if (name == failOn) {
            throw std::runtime_error("engine failed: " + name);
        }
        // Logged before the hook runs, so the hook finds this call in the list and any call it
        // causes comes after it.
        calls.push_back(EngineCall{name, id});
        // An empty std::function throws when called, and most uses set no hook.
        if (during) {
            during(name);
        }
    }
};

} // namespace session::testing
