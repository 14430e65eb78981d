#pragma once

// What the rule tests and the computer-player tests fake alike: rows of a rules configuration, a random source
// answering from a queue, a statistics logic that journals what it tracks, and a provider over a table of
// logics that keeps what the logics store.

#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/services/logic_provider.hpp"
#include "engine/core/services/random_logic_interface.hpp"
#include "engine/core/services/stats_logic_interface.hpp"
#include "engine/core/triggers/state_updated_trigger.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace BrimholtTest {

inline contract::ResourceWithAmountConfigDto ConfigAmount(const contract::Guid& resource, int amount)
{
    contract::ResourceWithAmountConfigDto row;
    row.ResourceId = resource;
    row.Amount = amount;
    return row;
}

inline void AddPlacing(contract::BuildingPlacingsConfigDto& placings, const contract::Guid& buildingId,
                       contract::BuildingType type, std::vector<contract::ResourceWithAmountConfigDto> cost)
{
    contract::BuildingPlacingConfigDto entry;
    entry.BuildingId = buildingId;
    entry.BuildingType = contract::CodeOf(type);
    entry.Resources = std::move(cost);
    placings.Buildings.value().push_back(std::move(entry));
}

// Answers queued draws first, then the lowest value; every draw's upper bound is kept.
class ScriptedRandom final : public BrimholtGameplay::IRandomLogic
{
  public:
    int Next(int max) override { return Next(0, max); }
    int Next(int min, int max) override
    {
        maxima.push_back(max);
        int value = min;
        if (!queue.empty()) {
            value = queue.front();
            queue.pop_front();
        }
        return std::clamp(value, min, max - 1);
    }
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}
    int Draws() const { return static_cast<int>(maxima.size()); }

    std::deque<int> queue;
    std::vector<int> maxima;
};

// Journals the trades, the sevens, the throws and the discards it is told of; the rest passes unrecorded.
class JournalingStats final : public BrimholtGameplay::IStatsLogic
{
  public:
    using StatePtr = BrimholtGameplay::StatePtr;
    using Guid = BrimholtGameplay::Guid;

    StatePtr TrackPlayerTrades(StatePtr s, const Guid&) override { return Note(s, "TrackPlayerTrades"); }
    StatePtr TrackResources(StatePtr s, const Guid&, const BrimholtGameplay::ResourceConfigAmountList&) override
    {
        return s;
    }
    StatePtr TrackRaids(StatePtr s, const Guid&, const Guid&) override { return s; }
    StatePtr TrackDevCardsCount(StatePtr s, const Guid&) override { return s; }
    StatePtr TrackSelfSevenRolls(StatePtr s, const Guid&) override { return Note(s, "TrackSelfSevenRolls"); }
    StatePtr TrackPlayerDiceThrows(StatePtr s, const Guid&, int) override { return Note(s, "TrackPlayerDiceThrows"); }
    StatePtr TrackDiscards(StatePtr s, const Guid&) override { return Note(s, "TrackDiscards"); }
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}

    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    std::vector<std::string> calls;

  private:
    StatePtr Note(StatePtr s, const char* what)
    {
        calls.push_back(what);
        return s;
    }
};

// Logics by interface, as a test registers them; a logic asked for and not registered is a test's mistake.
class TableProvider : public BrimholtGameplay::Core::IBrimholtLogicProvider
{
  public:
    template <class Interface, class Logic> void Register(std::shared_ptr<Logic> logic)
    {
        logics_[typeid(Interface)] = std::move(logic);
    }

    std::shared_ptr<BrimholtGameplay::Core::ILogic> GetLogicByKey(std::type_index key) override
    {
        const auto row = logics_.find(key);
        if (row == logics_.end()) {
            throw std::out_of_range(std::string("No test logic for ") + key.name());
        }
        return row->second;
    }
    void TriggerAsync(const BrimholtGameplay::Triggers::BaseTrigger& trigger) override
    {
        if (const auto* updated = dynamic_cast<const BrimholtGameplay::Triggers::StateUpdatedTrigger*>(&trigger)) {
            stored = updated->State;
            ++stores;
        }
    }

    BrimholtGameplay::StatePtr stored;
    int stores = 0;

  protected:
    std::map<std::type_index, std::shared_ptr<BrimholtGameplay::Core::ILogic>> logics_;
};

} // namespace BrimholtTest
