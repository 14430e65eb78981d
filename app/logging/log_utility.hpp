#pragma once
// The one logging entry of the client. Each call makes one line "[{prefix}, {local time}]: {text}"; the line goes
// to the console at its level unless its group's console switch is off, and is appended to the log file while file
// logging is on (the group switch does not apply to the file). Until configured (LogInstaller) nothing is written.
// Process-wide state by design: code that the container does not build logs too. Main thread only; worker threads
// hand their text to the main thread first.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>

namespace app {

enum class LogLevel : std::uint8_t {
    Information,
    Warning,
    Error,
};

struct LogGroupSettings
{
    std::string ColorHex; // RRGGBBAA, upper case
    bool IsEnabled = true;
};

struct LogConfiguration
{
    bool LogEnabled = false;
    bool LogToFileEnabled = false;
    std::string LogFilePath;
    std::string LogFileName = "app_log.txt";
    std::optional<std::map<std::string, LogGroupSettings>> GroupSettings;
};

class LogUtility
{
  public:
    using ConsoleSink = std::function<void(LogLevel level, const std::string& line)>;

    static void Log(const std::string& log, const std::string& logGroup);
    static void LogWarning(const std::string& log, const std::string& logGroup);
    static void LogError(const std::string& log, const std::string& logGroup);

    // Forms with a sender: the text becomes the sender's class name (no namespace), ", " and the text.
    template <typename Sender>
    static void Log(const Sender& sender, const std::string& log, const std::string& logGroup)
    {
        Log(SenderName(typeid(sender)) + ", " + log, logGroup);
    }
    template <typename Sender>
    static void LogError(const Sender& sender, const std::string& log, const std::string& logGroup)
    {
        LogError(SenderName(typeid(sender)) + ", " + log, logGroup);
    }

    // Set once by the installer; keeps the prefix and the report folder.
    static void Configure(LogConfiguration configuration);
    static const LogConfiguration& Configuration();
    static void SetLogPrefix(std::optional<std::string> prefix);
    static std::string LogFileDirectoryPath();
    static void SetLogFileDirectoryPath(std::string path);

    // Where console lines go (standard output for information, standard error otherwise); tests redirect it.
    static void SetConsoleSink(ConsoleSink sink);
    // Back to the state before any configuration (tests).
    static void Reset();

    // The class name of a type without namespaces or template arguments.
    static std::string SenderName(const std::type_info& type);
    // "[{0}, {1}]: {2}" with the local time in the general date-and-time form (MM/dd/yyyy HH:mm:ss).
    static std::string FormatLine(const std::string& prefix, std::int64_t unixSeconds, const std::string& text);

  private:
    static void Write(LogLevel level, const std::string& text, const std::string& logGroup);
};

} // namespace app
