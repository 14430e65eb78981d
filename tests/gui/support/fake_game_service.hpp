#pragma once
// The part of a game service fake that rigs share: the players a test lists, looked up by id, and a quiet game
// otherwise (no dice events, no barbarians, no metropolis, no city). A rig overrides what its screens read.
#include <optional>

#include "session/client/client_game_service.hpp"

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

} // namespace bh_test
