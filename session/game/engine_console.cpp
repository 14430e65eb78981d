/*
 * Writes each line with a newline: plain messages to the output stream, warnings and errors both
 * to the error stream.
 */
#include "session/game/engine_console.hpp"

#include <iostream>

namespace session {

StreamEngineConsole::StreamEngineConsole() : out_(std::cout), err_(std::cerr) {}
void StreamEngineConsole::Log(const std::string& line)
{
    out_ << line << '\n';
}
void StreamEngineConsole::LogWarning(const std::string& line)
{
    err_ << line << '\n';
}
void StreamEngineConsole::LogError(const std::string& line)
{
    err_ << line << '\n';
}

} // namespace session
