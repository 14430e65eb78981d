#pragma once
// Records that no component publishes or receives. Fields are set by the publisher when it creates the record; nobody
// changes a published record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/bus/base_command.hpp"
#include "app/commands/game_display_commands.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"

namespace app {

struct ApplicationLoadingFailedCmd : BaseCommand
{
};

struct OnLogoutSuccessMsg : BaseCommand
{
};

struct LoginFailedCmd : BaseCommand
{
    LoginFailedCmd(std::string url, std::int32_t statusCode, std::int32_t resultCode, std::string message,
                   std::string data)
        : Url(std::move(url)), StatusCode(statusCode), ResultCode(resultCode), Message(std::move(message)),
          Data(std::move(data))
    {
    }

    std::string Url;
    std::int32_t StatusCode = 0;
    std::int32_t ResultCode = 0;
    std::string Message;
    std::string Data;
};

// Derives from the game record: since the bus matches exact types, it reaches only its own receivers.
struct PlayerMilitaryPowerChangedUICmd : PlayerMilitaryPowerChangedCmd
{
    using PlayerMilitaryPowerChangedCmd::PlayerMilitaryPowerChangedCmd;
};

struct PlayerLanguageChangeFailedMsg : BaseCommand
{
};

// Plain records outside the bus (not commands): nothing creates them.
struct ApplicationBackOccurredMsg
{
};

struct ApplicationFocusOccurredMsg
{
    bool IsFocus = false;
};

} // namespace app
