/*
 * Blocks the calling thread for at least the duration asked for.
 */
#include "engine/bots/b0/bot_clock.hpp"

#include <thread>

namespace BrimholtGameplay {

void SteadyBotClock::Wait(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

} // namespace BrimholtGameplay
