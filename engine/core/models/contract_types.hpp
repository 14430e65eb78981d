// The shared contract types the engine's models use, named inside BrimholtGameplay as well.
#pragma once

#include "contract/config/brimholt_config_types.hpp"
#include "contract/enums/brimholt_culture_type.hpp"
#include "contract/game/game_types.hpp"
#include "contract/game/player_records.hpp"
#include "contract/value/guid.hpp"

namespace BrimholtGameplay {

using Guid = contract::Guid;
using BrimholtCultureType = contract::BrimholtCultureType;
using BuildingType = contract::BuildingType;
using DevCardActionType = contract::DevCardActionType;
using DiceEventType = contract::DiceEventType;
using GameMode = contract::GameMode;
using GameOptionsDto = contract::GameOptionsDto;
using GamePlayerState = contract::GamePlayerState;
using GameVisibility = contract::GameVisibility;
using HexDirection = contract::HexDirection;
using ImmunityType = contract::ImmunityType;
using ItemType = contract::ItemType;
using NodeDirectionType = contract::NodeDirectionType;
using ResourceWithAmountConfigDto = contract::ResourceWithAmountConfigDto;
using TimePerTurn = contract::TimePerTurn;

} // namespace BrimholtGameplay
