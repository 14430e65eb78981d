#pragma once
#include <cstdint>

#include "contract/codec/enum_names.hpp"
#include "engine/core/manager/initialized_game.hpp"

namespace session {

enum class GameConnectionType : std::int32_t {
    None = 0,
    Local = 1,
    Server = 2,
};

// What a new game starts from, handed to the service untouched.
using BrimholtGameplay::InitializedGame;

} // namespace session
