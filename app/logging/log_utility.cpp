/*
 * Formats log lines and sends them to the console and to a file, according to one process-wide
 * state. Log, LogWarning and LogError differ only in the level they pass to Write, which does the
 * filtering and output. Configure replaces the configuration but keeps the prefix, report folder
 * and sink; Reset clears them all. Until a sink is set, console lines go to the standard streams.
 */
#include "app/logging/log_utility.hpp"

#include <cxxabi.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/logging/log_group_type.hpp"

namespace app {

namespace {

struct LogState
{
    std::optional<std::string> prefix;
    std::string reportFolder;
    LogConfiguration configuration;
    LogUtility::ConsoleSink sink;
    // Set after the first failed file write; it stops further attempts until Configure or Reset.
    bool fileFailed = false;
};

LogState& State()
{
    // Created on first use, so logging also works while other static objects are being
    // constructed.
    static LogState state;
    return state;
}

void DefaultConsole(LogLevel level, const std::string& line)
{
    std::FILE* stream = level == LogLevel::Information ? stdout : stderr;
    std::fputs(line.c_str(), stream);
    std::fputc('\n', stream);
}

} // namespace

std::string ToString(LogGroupType group)
{
    return contract::enum_name_or_number(group);
}

void LogUtility::Log(const std::string& log, const std::string& logGroup)
{
    Write(LogLevel::Information, log, logGroup);
}
void LogUtility::LogWarning(const std::string& log, const std::string& logGroup)
{
    Write(LogLevel::Warning, log, logGroup);
}
void LogUtility::LogError(const std::string& log, const std::string& logGroup)
{
    Write(LogLevel::Error, log, logGroup);
}

void LogUtility::Configure(LogConfiguration configuration)
{
    State().configuration = std::move(configuration);
    // A new configuration may name another file, so file logging gets a fresh try.
    State().fileFailed = false;
}

const LogConfiguration& LogUtility::Configuration()
{
    return State().configuration;
}
void LogUtility::SetLogPrefix(std::optional<std::string> prefix)
{
    State().prefix = std::move(prefix);
}
std::string LogUtility::LogFileDirectoryPath()
{
    return State().reportFolder;
}
void LogUtility::SetLogFileDirectoryPath(std::string path)
{
    State().reportFolder = std::move(path);
}
void LogUtility::SetConsoleSink(ConsoleSink sink)
{
    State().sink = std::move(sink);
}

void LogUtility::Reset()
{
    auto& state = State();
    state = LogState{};
}

std::string LogUtility::SenderName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns memory from malloc, so the pointer must release it with free. If
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments go first, because they may contain "::" themselves. "a::Foo<b::Bar>"
    // becomes "a::Foo" and then "Foo"; in the other order "Bar>" would be left.
    if (const auto angle = name.find('<'); angle != std::string::npos) {
        name.erase(angle);
    }
    if (const auto colon = name.rfind("::"); colon != std::string::npos) {
        name.erase(0, colon + 2);
    }
    return name;
}

std::string LogUtility::FormatLine(const std::string& prefix, std::int64_t unixSeconds, const std::string& text)
{
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    // Month before day, in local time: "[prefix, 03/07/2024 09:05:02]: text" for 7 March.
    return fmt::format("[{}, {:02}/{:02}/{:04} {:02}:{:02}:{:02}]: {}", prefix, local.tm_mon + 1, local.tm_mday,
                       local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec, text);
}

void LogUtility::Write(LogLevel level, const std::string& text, const std::string& logGroup)
{
    auto& state = State();
    const auto& configuration = state.configuration;
    // The main switch covers console and file alike and returns before any formatting is done.
    if (!configuration.LogEnabled) {
        return;
    }
    // One time for console and file.
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const auto line = FormatLine(state.prefix.value_or(""), now, text);

    bool toConsole = true;
    if (configuration.GroupSettings) {
        auto it = configuration.GroupSettings->find(logGroup);
        // A group that is not listed is shown. Switching a group off silences the console only;
        // the file still receives its lines.
        toConsole = it == configuration.GroupSettings->end() || it->second.IsEnabled;
    }
    if (toConsole) {
        // The level reaches the sink as a separate argument; the line itself does not contain it,
        // so the file does not show it either.
        if (state.sink) {
            state.sink(level, line);
        } else {
            DefaultConsole(level, line);
        }
    }

    if (configuration.LogToFileEnabled && !state.fileFailed) {
        const auto path = std::filesystem::path(configuration.LogFilePath) / configuration.LogFileName;
        // Opened and closed per line, so the file is complete after every call.
        std::ofstream out(path, std::ios::binary | std::ios::app);
        if (out) {
            out << line << '\n';
            out.close();
        }
        // A failed open, write or close leaves the stream in a failed state, so this one check
        // covers all three.
        if (!out) {
            // A broken log file must not break the caller: say so once, then log to the console only.
            state.fileFailed = true;
            std::fprintf(stderr, "Log file %s cannot be written; file logging is off from now on\n",
                         path.string().c_str());
        }
    }
}

} // namespace app
