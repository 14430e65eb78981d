/*
 * Gives each cheat a plain value that ReadCheat and WriteCheat in cheat_payload.hpp turn from and
 * into JSON text. A member missing from the text keeps the default declared here, so the defaults
 * are part of the format. The records hold no range checks of their own; a handler sees the number
 * as it was sent.
 */
#pragma once
// The arguments of each testers' cheat, one record per cheat kind, in the field order of their JSON payload.
#include "contract/codec/record.hpp"
#include "contract/value/guid.hpp"

#include <cstdint>

namespace BrimholtGameplay::Cheat::Models {

using contract::Guid;

struct ModifyDevCardCheat
{
    Guid CardId{};
    std::int32_t Delta = 0;
    BH_RECORD(ModifyDevCardCheat, BH_F(CardId), BH_F(Delta));
};

struct AddDevCardFromDeckCheat
{
    Guid CardId{};
    Guid PlayerId{};
    BH_RECORD(AddDevCardFromDeckCheat, BH_F(CardId), BH_F(PlayerId));
};

struct AddTopDevCardFromDeckCheat
{
    std::int32_t Delta = 0;
    BH_RECORD(AddTopDevCardFromDeckCheat, BH_F(Delta));
};

struct ModifyResourceCheat
{
    Guid ResourceId{};
    std::int32_t Amount = 0;
    BH_RECORD(ModifyResourceCheat, BH_F(ResourceId), BH_F(Amount));
};

struct FreeBuildModeAllowedCheat
{
    // An empty object {} therefore reads as false, which is a definite setting and not "no
    // change".
    bool IsAllowed = false;
    BH_RECORD(FreeBuildModeAllowedCheat, BH_F(IsAllowed));
};

// Delta comes before PlayerId here, unlike the other two-field records.
struct ModifyVpCountCheat
{
    std::int32_t Delta = 0;
    Guid PlayerId{};
    // This list repeats the order of the declarations above; change the two together.
    BH_RECORD(ModifyVpCountCheat, BH_F(Delta), BH_F(PlayerId));
};

struct ModifyMilitaryPowerCheat
{
    std::int32_t Delta = 0;
    BH_RECORD(ModifyMilitaryPowerCheat, BH_F(Delta));
};

struct ModifyRealmPowerCheat
{
    std::int32_t Delta = 0;
    BH_RECORD(ModifyRealmPowerCheat, BH_F(Delta));
};

// Dice3 is the event die's face by its number (Science 0, Commerce 1, Politics 2, Barbarian 3).
struct DeterminedRollCheat
{
    // All three default to 0, and for Dice3 that is a real face, Science: a payload without Dice3
    // cannot be told from one that asks for Science.
    std::int32_t Dice1 = 0;
    std::int32_t Dice2 = 0;
    std::int32_t Dice3 = 0;
    BH_RECORD(DeterminedRollCheat, BH_F(Dice1), BH_F(Dice2), BH_F(Dice3));
};

struct ModifyBarbarianStatusCheat
{
    // Not bounded here; the limit LastBarbarianStep belongs to CheatLogic.
    std::int32_t Delta = 0;
    BH_RECORD(ModifyBarbarianStatusCheat, BH_F(Delta));
};

struct ModifyTileNumberCheat
{
    std::int32_t TileNumber = 0;
    BH_RECORD(ModifyTileNumberCheat, BH_F(TileNumber));
};

struct LockActivePlayerCheat
{
    // No arguments, yet ReadCheat still wants an object: {} is accepted, an empty text is refused.
    BH_RECORD(LockActivePlayerCheat);
};

struct ChangeGameSettingsCheat
{
    BH_RECORD(ChangeGameSettingsCheat);
};

// 1 for a win of the player whose move it is, 0 for a loss.
struct ChangeGameOutcomeCheat
{
    // The default equals a loss, so leaving the member out reads as a loss rather than as an
    // error.
    std::int32_t Outcome = 0;
    BH_RECORD(ChangeGameOutcomeCheat, BH_F(Outcome));
};

struct ToggleFpsCounterCheat
{
    bool IsOn = false;
    BH_RECORD(ToggleFpsCounterCheat, BH_F(IsOn));
};

// -1 ends the ping emulation.
struct SetPingCheat
{
    // The default is 0, not -1: a payload without Ping does not read as the end of the emulation.
    std::int32_t Ping = 0;
    BH_RECORD(SetPingCheat, BH_F(Ping));
};

struct SaveBoardStateCheat
{
    BH_RECORD(SaveBoardStateCheat);
};

struct LoadBoardStateCheat
{
    BH_RECORD(LoadBoardStateCheat);
};

struct SetPlayerLevelCheat
{
    std::int32_t Level = 0;
    BH_RECORD(SetPlayerLevelCheat, BH_F(Level));
};

struct ModifyXPCheat
{
    std::int32_t Amount = 0;
    BH_RECORD(ModifyXPCheat, BH_F(Amount));
};

struct ModifyCurrencyCheat
{
    std::int32_t Amount = 0;
    BH_RECORD(ModifyCurrencyCheat, BH_F(Amount));
};

struct ModifyRPCheat
{
    std::int32_t Amount = 0;
    BH_RECORD(ModifyRPCheat, BH_F(Amount));
};

struct ModifyItemsCheat
{
    std::int32_t ItemId = 0;
    bool Add = false;
    // Item 7 with Add true is written as {"ItemId":7,"Add":true}.
    BH_RECORD(ModifyItemsCheat, BH_F(ItemId), BH_F(Add));
};

struct RefreshDailyQuestsCheat
{
    BH_RECORD(RefreshDailyQuestsCheat);
};

struct RefreshWeeklyQuestsCheat
{
    BH_RECORD(RefreshWeeklyQuestsCheat);
};

struct RefreshMonthlyQuestsCheat
{
    BH_RECORD(RefreshMonthlyQuestsCheat);
};

struct SkipTimeCheat
{
    std::int32_t Hours = 0;
    BH_RECORD(SkipTimeCheat, BH_F(Hours));
};

} // namespace BrimholtGameplay::Cheat::Models
