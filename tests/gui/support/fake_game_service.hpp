#pragma once
// The parts of the game service fakes that rigs share. The game: the players a test lists, looked up by id, and a
// quiet game otherwise (no dice events, no barbarians, no metropolis, no city); a rig overrides what its screens
// read. The map: the map and corners a test sets, and no hex found.
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "session/client/client_game_service.hpp"
#include "session/client/game_map_service.hpp"

namespace bh_test {

class FakeGameServiceBase : public session::IClientGameService
{
  public:
    session::PlayerList players;

    platform::events::Subscription AddDicesThrowStarted(DicesThrowStartedCallback) override { return {}; }
    platform::events::Subscription AddDicesThrowComplete(DicesThrowCompleteCallback) override { return {}; }
    platform::events::Subscription AddDicesThrownReset(DicesThrownResetCallback) override { return {}; }
    const session::PlayerList& Players() const override { return players; }
    const session::MetropolisTable& Metropolises() const override { return metropolises_; }
    std::int32_t BarbarianStep() const override { return 0; }
    std::int32_t BarbarianStrength() const override { return 0; }
    std::int32_t RealmStrength() const override { return 0; }
    void Initialize() override {}
    session::PlayerPtr GetPlayerById(const contract::Guid& id) const override
    {
        for (const auto& p : players) {
            if (p->PlayerId == id) {
                return p;
            }
        }
        return nullptr;
    }
    std::optional<BrimholtGameplay::Models::MetropolisModel>
    GetMetropolisByCultureType(contract::BrimholtCultureType) const override
    {
        return std::nullopt;
    }
    std::optional<BrimholtGameplay::Models::MetropolisModel>
    GetMetropolisByBuildingId(const contract::Guid&) const override
    {
        return std::nullopt;
    }
    bool HasCity() const override { return false; }
    bool HasMetropolis() const override { return false; }
    bool HasBarracksPrediction() const override { return false; }

  private:
    session::MetropolisTable metropolises_;
};

class FakeMap : public session::IGameMapService
{
  public:
    std::shared_ptr<BrimholtGameplay::Models::MapModel> map;
    std::optional<std::vector<BrimholtGameplay::Models::NodeModel>> nodes;

    const std::shared_ptr<BrimholtGameplay::Models::MapModel>& MapModel() const override { return map; }
    const std::optional<std::vector<BrimholtGameplay::Models::NodeModel>>& Nodes() const override { return nodes; }
    void Initialize() override {}
    std::vector<BrimholtGameplay::Models::HexModel> GetHexes(const std::set<contract::Guid>&) const override
    {
        return {};
    }
    std::optional<BrimholtGameplay::Models::NodeModel>
    FindNodeWithHexNeighbors(const std::vector<contract::Guid>&) const override
    {
        return std::nullopt;
    }
    const BrimholtGameplay::Models::HexModel* GetHexById(const contract::Guid&) const override { return nullptr; }
};

} // namespace bh_test
