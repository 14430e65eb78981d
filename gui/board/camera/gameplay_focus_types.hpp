#pragma once
// The board camera's state flags and the keys of its designer-set auto-focus and shake settings.
#include "contract/codec/enum_names.hpp"

#include <cstdint>

namespace gui::camera {

// Single bits: a state's allowed transitions are an OR of them.
enum class GameFocusStateType : std::uint32_t {
    Idle = 1,
    Move = 2,
    Zoom = 4,
    StepZoom = 8,
    Focus = 16,
    GameFocus = 32,
    GameShake = 64,
    Reset = 128,
};
BH_ENUM_NAMES(GameFocusStateType, Idle, Move, Zoom, StepZoom, Focus, GameFocus, GameShake, Reset)

enum class GameAutoFocusType : std::int32_t {
    OpponentTurn = 0,
    PlayerTurn = 1,
    OpponentBuilt = 2,
    MetroPlaced = 3,
    Raid = 4,
    Merchant = 5,
    DevCardRaze = 6,
    CityDestroyed = 7,
    InventorDevCards = 8,
    OtherDevCards = 9,
};
BH_ENUM_NAMES(GameAutoFocusType, OpponentTurn, PlayerTurn, OpponentBuilt, MetroPlaced, Raid, Merchant, DevCardRaze,
              CityDestroyed, InventorDevCards, OtherDevCards)

enum class GameShakeType : std::int32_t {
    DiceRollShake = 0,
    PlayerTileRaided = 1,
    CityRazedWithDevCard = 2,
    BarbariansAttak = 3,
};
BH_ENUM_NAMES(GameShakeType, DiceRollShake, PlayerTileRaided, CityRazedWithDevCard, BarbariansAttak)

} // namespace gui::camera
