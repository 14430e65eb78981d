#pragma once
// Enumerations of a player's account: the kind of player, gender and the platform of a client device.
#include <cstdint>

#include "contract/codec/record.hpp"

namespace contract {

enum class PlayerType : std::int32_t { Undefined = 0, Player = 1, Bot = 2, StressBot = 3 };
BH_ENUM_NAMES(PlayerType, Undefined, Player, Bot, StressBot)

enum class GenderType : std::int32_t { Undefined = 0, Male = 1, Female = 2 };
BH_ENUM_NAMES(GenderType, Undefined, Male, Female)

enum class ClientPlatformType : std::int32_t { Undefined = 0, IOS = 1, Android = 2 };
BH_ENUM_NAMES(ClientPlatformType, Undefined, IOS, Android)

} // namespace contract
