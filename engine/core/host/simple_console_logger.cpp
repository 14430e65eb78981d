/*
 * Writes engine log calls as single text lines to two streams it is given, or to the process's
 * standard ones by default. The level methods share FormatLine for the text and differ in their
 * tag and stream.
 */
#include "engine/core/host/simple_console_logger.hpp"

#include <fmt/format.h>

#include <iostream>

namespace BrimholtGameplay::Core {

SimpleConsoleLogger::SimpleConsoleLogger() : SimpleConsoleLogger(std::cout, std::cerr) {}

// Both streams are held by reference, so they must outlive the logger.
SimpleConsoleLogger::SimpleConsoleLogger(std::ostream& out, std::ostream& err) : _out(out), _err(err) {}

// Placeholders stay as written and values follow, numbered from 1: "Card {Id}" at INFO with the
// values 7 and absent gives "[INFO] Card {Id} | Arguments: arg1=7, arg2=".
std::string SimpleConsoleLogger::FormatLine(std::string_view level, std::string_view message, const LogArgs& args)
{
    std::string line = fmt::format("[{}] {}", level, message);
    if (!args.empty()) {
        line += " | Arguments: ";
        for (std::size_t k = 0; k < args.size(); ++k) {
            if (k > 0) {
                line += ", ";
            }
            line += fmt::format("arg{0}={1}", k + 1, args[k].value_or(std::string()));
        }
    }
    return line;
}

void SimpleConsoleLogger::LogError(const std::exception& ex, std::string_view message, const LogArgs& args)
{
    // The message is an argument here, not the format string, so braces in it stay plain text.
    const std::string withException = fmt::format("{} | Exception: {}", message, ex.what());
    _err << FormatLine("ERROR", withException, args) << '\n';
}

void SimpleConsoleLogger::LogError(std::string_view message, const LogArgs& args)
{
    _err << FormatLine("ERROR", message, args) << '\n';
}

void SimpleConsoleLogger::LogInfo(std::string_view message, const LogArgs& args)
{
    _out << FormatLine("INFO", message, args) << '\n';
}

void SimpleConsoleLogger::LogWarning(std::string_view message, const LogArgs& args)
{
    _out << FormatLine("WARNING", message, args) << '\n';
}

void SimpleConsoleLogger::LogDebug(std::string_view message, const LogArgs& args)
{
    _out << FormatLine("DEBUG", message, args) << '\n';
}

void SimpleConsoleLogger::Initialize(IBrimholtLogicProvider&) {}

} // namespace BrimholtGameplay::Core
