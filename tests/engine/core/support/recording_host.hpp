#pragma once

// A host for the rules engine that records everything the engine hands it: the events with their
// addressees, the scheduled computer-player steps (queued, delivered only when a test asks), the reports,
// and the log lines. It also holds the rules configuration the engine reads.

#include "contract/events/base_event.hpp"
#include "contract/game/stats_records.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/host/inner_actions_logic.hpp"
#include "engine/core/manager/brimholt_logic_manager.hpp"
#include "engine/core/models/model_types.hpp"
#include "engine/core/triggers/bot_delay_triggers.hpp"
#include "tests/engine/core/support/recording_logger.hpp"

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace BrimholtTest {

struct RecordedEvent
{
    bool toRoom = false;
    contract::Guid roomId;
    std::string connectionId; // the addressee of a user event
    contract::BaseEvent event;
    contract::BrimholtRoomEventType roomEventType{};
    std::vector<std::string> excluded;

    std::string Name() const { return std::string(contract::NameOf(event)); }
    template <class T> const T& As() const
    {
        const auto* typed = event.get_if<T>();
        if (typed == nullptr) {
            throw std::logic_error("event is " + Name());
        }
        return *typed;
    }
};

class RecordingEventService final : public BrimholtGameplay::Core::IEventBrimholtService
{
  public:
    void SendEventToRoomAsync(const contract::Guid& guidRoomId, const contract::BaseEvent& event,
                              contract::BrimholtRoomEventType type,
                              const std::vector<std::string>& excludedConnectionIds) override
    {
        events.push_back({true, guidRoomId, {}, event, type, excludedConnectionIds});
        Notify();
    }
    void SendEventToUserAsync(const std::string& connectionId, const contract::BaseEvent& event,
                              contract::BrimholtRoomEventType type) override
    {
        events.push_back({false, {}, connectionId, event, type, {}});
        Notify();
    }
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}

    // "Room:Name" or "conn:Name" per event since the given index, for comparing whole sequences.
    std::vector<std::string> Trace(std::size_t from = 0) const
    {
        std::vector<std::string> out;
        for (std::size_t i = from; i < events.size(); ++i) {
            out.push_back((events[i].toRoom ? std::string("room") : events[i].connectionId) + ":" + events[i].Name());
        }
        return out;
    }
    std::size_t Mark() const { return events.size(); }
    // The events of one kind since the index.
    template <class T> std::vector<const RecordedEvent*> OfType(std::size_t from = 0) const
    {
        std::vector<const RecordedEvent*> out;
        for (std::size_t i = from; i < events.size(); ++i) {
            if (events[i].event.template holds<T>()) {
                out.push_back(&events[i]);
            }
        }
        return out;
    }

    std::vector<RecordedEvent> events;
    // Called after each event, for tests that play a host reacting to what it receives.
    std::function<void(const RecordedEvent&)> onEvent;

  private:
    void Notify()
    {
        if (onEvent) {
            onEvent(events.back());
        }
    }
};

struct ScheduledStep
{
    std::shared_ptr<BrimholtGameplay::Triggers::Delay::Bot::BaseBotDelayTrigger> trigger;
    std::chrono::milliseconds delay{};
};

struct TurnStarted
{
    contract::Guid playerId;
    BrimholtGameplay::Models::BrimholtStateType stateType{};
    friend bool operator==(const TurnStarted&, const TurnStarted&) = default;
};

// Queues scheduled steps like the client's fixed-update scheduler: nothing is delivered inside the call that
// scheduled it; a test delivers the queue when it wants the next tick.
class RecordingScheduler final : public BrimholtGameplay::Core::IInnerActionsLogic
{
  public:
    void InvokeScheduleCommand(std::shared_ptr<BrimholtGameplay::Triggers::Delay::Bot::BaseBotDelayTrigger> trigger,
                               std::chrono::milliseconds timeSpan) override
    {
        queue.push_back({std::move(trigger), timeSpan});
    }
    void InvokeGameFinished(const contract::GameCompleteStatsDto& model) override { finished.push_back(model); }
    void InvokePlayerTurnStarted(const contract::Guid& id,
                                 BrimholtGameplay::Models::BrimholtStateType stateType) override
    {
        turnsStarted.push_back({id, stateType});
    }
    void InvokePlayerVictoryPointsUpdated(const contract::Guid& playerId, std::int32_t victoryPoints) override
    {
        victoryPoints_.emplace_back(playerId, victoryPoints);
    }
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}

    // One tick: hands every step queued before it back to the engine, in order. Steps scheduled while the
    // tick runs wait for the next one.
    std::size_t Tick(BrimholtGameplay::IBrimholtLogicManager& engine)
    {
        auto due = std::move(queue);
        queue.clear();
        for (auto& step : due) {
            engine.ProcessCommand(step.trigger);
        }
        return due.size();
    }
    // Ticks until nothing is scheduled any more (or the limit is reached).
    int RunUntilIdle(BrimholtGameplay::IBrimholtLogicManager& engine, int limit = 100)
    {
        int ticks = 0;
        while (!queue.empty() && ticks < limit) {
            Tick(engine);
            ++ticks;
        }
        return ticks;
    }

    std::vector<ScheduledStep> queue;
    std::vector<contract::GameCompleteStatsDto> finished;
    std::vector<TurnStarted> turnsStarted;
    std::vector<std::pair<contract::Guid, std::int32_t>> victoryPoints_;
};

// The rules configuration, held whole.
class FixedConfigService final : public BrimholtGameplay::Core::IBrimholtConfigService
{
  public:
    explicit FixedConfigService(contract::BrimholtConfigDto config) : _config(std::move(config)) {}

    const contract::BuildingPlacingsConfigDto& BuildingPlacingConfig() const override
    {
        return _config.BuildingPlacingsConfig.value();
    }
    const contract::TileProductionsConfigDto& TileProductionConfig() const override
    {
        return _config.TileProductionsConfig.value();
    }
    const std::vector<contract::ResourceWithAmountConfigDto>& MilitaryUpgradeResources() const override
    {
        static const std::vector<contract::ResourceWithAmountConfigDto> none;
        if (_config.CultureConfig && _config.CultureConfig->MilitaryUpgradeResources) {
            return *_config.CultureConfig->MilitaryUpgradeResources;
        }
        return none;
    }
    const contract::BrimholtConfigDto& GetConfig() const override { return _config; }
    void SetPlacingBuildingConfig(const contract::BuildingPlacingsConfigDto& config) override
    {
        _config.BuildingPlacingsConfig = config;
    }
    void SetTileProductionConfig(const contract::TileProductionsConfigDto& config) override
    {
        _config.TileProductionsConfig = config;
    }
    void SetTilesConfig(const contract::TilesConfigDto& configs) override { _config.TilesConfig = configs; }
    void SetPlayerConfig(const contract::PlayerConfigDto& config) override { _config.PlayerConfig = config; }
    void SetResources(const contract::ResourcesConfigDto& config) override { _config.ResourcesConfig = config; }
    void SetCultureConfig(const contract::CultureConfigDto& config) override { _config.CultureConfig = config; }
    void SetPortsConfig(const contract::PortsConfigDto& config) override { _config.PortsConfig = config; }
    void SetDevCardsConfig(const contract::DevCardsConfigDto& config) override { _config.DevCardsConfig = config; }
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}

  private:
    contract::BrimholtConfigDto _config;
};

// The three host services and a recording logger, registered with an engine as the client host does.
struct RecordingHost
{
    explicit RecordingHost(contract::BrimholtConfigDto rules)
        : config(std::make_shared<FixedConfigService>(std::move(rules)))
    {
    }

    void Attach(BrimholtGameplay::IBrimholtLogicManager& engine) const
    {
        engine.AddLogic<BrimholtGameplay::Core::IBrimholtLogger>(logger);
        engine.AddLogic<BrimholtGameplay::Core::IBrimholtConfigService>(config);
        engine.AddLogic<BrimholtGameplay::Core::IInnerActionsLogic>(scheduler);
        engine.AddLogic<BrimholtGameplay::Core::IEventBrimholtService>(events);
    }

    std::shared_ptr<FixedConfigService> config;
    std::shared_ptr<RecordingScheduler> scheduler = std::make_shared<RecordingScheduler>();
    std::shared_ptr<RecordingEventService> events = std::make_shared<RecordingEventService>();
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
};

} // namespace BrimholtTest
