#pragma once
#include <cstdint>
#include <string>

#include "contract/codec/enum_names.hpp"

namespace app {

enum class LogGroupType : std::int32_t {
    None = 0,
    Common = 1,
    LocalStorage = 2,
    Logic = 3,
    Mediator = 4,
    Repository = 5,
    Save = 6,
    Tweaks = 7,
    StateMachine = 8,
    Server = 9,
    GameController = 10,
    Addressable = 11,
    Authorization = 12,
    MultiplayerHub = 13,
};
BH_ENUM_NAMES(LogGroupType, None, Common, LocalStorage, Logic, Mediator, Repository, Save, Tweaks, StateMachine, Server,
              GameController, Addressable, Authorization, MultiplayerHub)

// The value's name, as the group table is keyed ("LocalStorage"); the number as text for unnamed values.
std::string ToString(LogGroupType group);

} // namespace app
