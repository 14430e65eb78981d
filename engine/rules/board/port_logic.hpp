#pragma once

#include "engine/core/services/port_logic_interface.hpp"

#include <memory>

namespace BrimholtGameplay::Core {
class IEventBrimholtService;
class IBrimholtConfigService;
} // namespace BrimholtGameplay::Core

namespace BrimholtGameplay {

class IRandomLogic;
class IPlayersLogic;

// Random ports at map preparation; the port of a new village or city; the Port Authority, held by the player
// with the most ports (at least three), a challenger needing strictly more than the holder.
class PortLogic final : public IPortLogic
{
  public:
    static const Guid RandomPortGuid;
    static constexpr int PortAuthorityMinCount = 3;
    static constexpr int PortAuthorityVictoryPoints = 2;

    void Initialize(Core::IBrimholtLogicProvider& provider) override;
    void PrepareMap(Models::Map::MapModel& mapModel) override;
    StatePtr BuildingPlaced(StatePtr state, const Models::Building::BuildingModel& building) override;

  private:
    Core::IBrimholtLogicProvider* provider_ = nullptr;
    std::shared_ptr<Core::IBrimholtConfigService> config_;
    std::shared_ptr<Core::IEventBrimholtService> events_;
    std::shared_ptr<IRandomLogic> random_;
    std::shared_ptr<IPlayersLogic> players_;
};

} // namespace BrimholtGameplay
