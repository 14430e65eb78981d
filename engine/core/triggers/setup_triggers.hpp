#pragma once

// Setting a game up: its start data, the players who join or leave, and the start.

#include "engine/core/triggers/base_trigger.hpp"
#include "engine/core/triggers/trigger_types.hpp"

#include <cstdint>

namespace BrimholtGameplay::Triggers {

// Created empty and filled member by member.
class InitializeGameTrigger final : public BaseTrigger
{
  public:
    Guid RoomId{};
    std::int64_t MatchId = 0;
    GameMapDetailsDto Map{};
    GameOptionsDto GameOptions{};
};

class PlayerJoinedTrigger final : public BaseTrigger
{
  public:
    explicit PlayerJoinedTrigger(GamePlayerJoinDto playerJoinDto) : PlayerJoinDto(std::move(playerJoinDto)) {}
    GamePlayerJoinDto PlayerJoinDto;
};

class PlayerLeftTrigger final : public BaseTrigger
{
  public:
    explicit PlayerLeftTrigger(Guid playerId) : PlayerId(playerId) {}
    Guid PlayerId;
};

class StartGameTrigger final : public BaseTrigger
{
};

} // namespace BrimholtGameplay::Triggers
