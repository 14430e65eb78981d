#pragma once

// Operations only a host that serves connected players makes.

#include "engine/core/triggers/base_trigger.hpp"
#include "engine/core/triggers/trigger_types.hpp"

#include <string>

namespace BrimholtGameplay::Triggers {

class DisablePlayerTrigger final : public BaseTrigger
{
  public:
    explicit DisablePlayerTrigger(Guid playerId) : PlayerId(playerId) {}
    Guid PlayerId;
};

class ReconnectPlayerTrigger final : public BaseTrigger
{
  public:
    ReconnectPlayerTrigger(Guid playerId, std::string connectionId)
        : PlayerId(playerId), ConnectionId(std::move(connectionId))
    {
    }
    Guid PlayerId;
    std::string ConnectionId;
};

class SetPlayerOnlineTrigger final : public BaseTrigger
{
  public:
    SetPlayerOnlineTrigger(Guid playerId, bool online) : PlayerId(playerId), Online(online) {}
    Guid PlayerId;
    bool Online;
};

// Ends the player's turn on his behalf, throwing the dice first when he has not thrown.
class ForceMovePlayerTrigger final : public BaseTrigger
{
  public:
    ForceMovePlayerTrigger(Guid playerId, bool isAfk) : PlayerId(playerId), IsAfk(isAfk) {}
    Guid PlayerId;
    bool IsAfk;
};

class ForceFinishTrigger final : public BaseTrigger
{
};

} // namespace BrimholtGameplay::Triggers
