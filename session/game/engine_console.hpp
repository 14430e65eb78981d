#pragma once
// The engine console: plain lines at three levels, without prefix, time or group. The standard one writes to the
// process's output and error streams; tests record the lines.
#include <iosfwd>
#include <string>

namespace session {

class IEngineConsole
{
  public:
    virtual ~IEngineConsole() = default;
    virtual void Log(const std::string& line) = 0;
    virtual void LogWarning(const std::string& line) = 0;
    virtual void LogError(const std::string& line) = 0;
};

class StreamEngineConsole final : public IEngineConsole
{
  public:
    StreamEngineConsole();
    StreamEngineConsole(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    void Log(const std::string& line) override;
    void LogWarning(const std::string& line) override;
    void LogError(const std::string& line) override;

  private:
    std::ostream& out_;
    std::ostream& err_;
};

} // namespace session
