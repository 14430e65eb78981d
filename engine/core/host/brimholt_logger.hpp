#pragma once

#include "engine/core/services/logic.hpp"

#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BrimholtGameplay::Core {

// What the engine logs when it turns a player's request down and changes nothing: a host may answer the sender
// with the line. Every other line tells of work done.
inline constexpr std::string_view kWrongRequester = "PlayerId is not equal to trigger.PlayerId";
inline constexpr std::string_view kWrongRaidSender = "PlayerId is not equal to model.SenderId";
inline constexpr std::string_view kNoCurrentPlayer = "No current player";
inline constexpr std::string_view kSetupRefused = "Set-up request refused";
inline constexpr std::string_view kDiceAlreadyThrown = "Dice already thrown";
inline constexpr std::string_view kCheatsDisabled = "Cheats are disabled";
inline constexpr std::string_view kTradeRefused = "Trade refused";
inline constexpr std::string_view kDiscardRefused = "Discard refused";
inline constexpr std::string_view kDevCardNotHeld = "Dev card {DevCardId} not found by user {PlayerId}";
inline constexpr std::string_view kDevCardNotUsed = "Dev card {0} not used: {1}";
inline constexpr std::string_view kNotHandledInPhase = "Trigger dropped: not handled in this phase";
inline constexpr std::string_view kGameCompleteDropped = "Game is complete: trigger dropped";

inline bool IsRequestRefusal(std::string_view line) noexcept
{
    for (const auto refusal :
         {kWrongRequester, kWrongRaidSender, kNoCurrentPlayer, kSetupRefused, kDiceAlreadyThrown, kCheatsDisabled,
          kTradeRefused, kDiscardRefused, kDevCardNotHeld, kDevCardNotUsed, kNotHandledInPhase, kGameCompleteDropped}) {
        if (line == refusal) {
            return true;
        }
    }
    return false;
}

// One argument of a log call in its text form; an absent argument prints as empty text.
using LogArg = std::optional<std::string>;
using LogArgs = std::vector<LogArg>;

// The engine's logger. Named placeholders such as "{PlayerId}" are not filled in: their values travel as
// arguments, in the order of the placeholders.
class IBrimholtLogger : public ILogic
{
  public:
    virtual void LogError(const std::exception& ex, std::string_view message, const LogArgs& args = {}) = 0;
    virtual void LogError(std::string_view message, const LogArgs& args = {}) = 0;
    virtual void LogInfo(std::string_view message, const LogArgs& args = {}) = 0;
    virtual void LogWarning(std::string_view message, const LogArgs& args = {}) = 0;
    virtual void LogDebug(std::string_view message, const LogArgs& args = {}) = 0;
};

} // namespace BrimholtGameplay::Core
