#pragma once
// The fixed string-table keys that code builds texts from. Keys ending in "_" are prefixes for an enumeration
// name or a number.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "contract/hub/hub_types.hpp"

namespace app {

struct LocalizationKeys
{
    static constexpr const char* ConfirmButton = "confirm_button";
    static constexpr const char* CancelButton = "cancel_button";
    static constexpr const char* TimePerTurnPrefix = "turn_time_";
    static constexpr const char* ImmunityPrefix = "immunity_";
    static constexpr const char* ImmunityVP = "immunity_VP";
    static constexpr const char* On = "on";
    static constexpr const char* Off = "off";
    static constexpr const char* RankedGame = "ranked";
    static constexpr const char* CasualGame = "casual";
    static constexpr const char* MyGamesPageTitle = "my_games_title";
    static constexpr const char* BuildConfirmPrefix = "build_confirm_";
    static constexpr const char* HeatMapInfoPrefix = "heat_map_info_";
    static constexpr const char* BuildingNoSpacePrefix = "building_no_space_";
    static constexpr const char* UnknownError = "Failure";
    static constexpr const char* WrongEmail = "check_email";
    static constexpr const char* DayPostfixShort = "day_postfix_short";
    static constexpr const char* HourPostfixShort = "hour_postfix_short";
    static constexpr const char* MinutePostfixShort = "minute_postrfix_short";
    static constexpr const char* SecondPostfixShort = "second_postfix_short";
    static constexpr const char* EndTurn = "end_turn";
    static constexpr const char* OpponentsTurn = "opponents_turn";
    static constexpr const char* Home = "home";
    static constexpr const char* YourTurn = "your_turn";
    static constexpr const char* MasterMerchantSelectPlayer = "master_merchant_select_player";
    static constexpr const char* StealMilitaryInfo = "steal_military_info";
    static constexpr const char* StealDevCardInfo = "steal_dev_card_info";
    static constexpr const char* RazeCity = "raze_city";
    static constexpr const char* ErrorTitle = "error_title";
    static constexpr const char* Ok = "ok";

    // The errors-table key of a hub operation error kind, each its own name; nothing for a kind without an
    // entry (the caller then uses UnknownError).
    static const std::map<contract::OperationErrorType, std::string>& Errors();
    static std::optional<std::string> ErrorKey(contract::OperationErrorType operationErrorType);
};

} // namespace app
