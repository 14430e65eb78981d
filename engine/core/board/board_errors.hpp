// Errors of the board code and the one error sink the board's builders report to.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace BrimholtGameplay::Board {

// A map from outside that the engine refuses: "Invalid map: {reason}".
class InvalidMapError : public std::runtime_error
{
  public:
    explicit InvalidMapError(const std::string& reason) : std::runtime_error("Invalid map: " + reason) {}
};

// Receives the error lines of the corner build and the terrain draw (exception, message with
// its named placeholder, the placeholder's value). Hosts bind it to the engine logger's
// LogError; an empty sink drops the line and the failure still reaches the caller.
using BoardErrorLog = std::function<void(const std::exception& error, std::string_view message,
                                         const std::vector<std::optional<std::string>>& args)>;

} // namespace BrimholtGameplay::Board
