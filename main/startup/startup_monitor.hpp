#pragma once
// Where a step of the start-up reports that it failed, so that the logo can tell the player instead of waiting
// for ever. The error itself is logged by the step.
#include <functional>
#include <optional>
#include <string>

namespace client {

class StartupMonitor
{
  public:
    void Fail(const std::string& error)
    {
        if (failure_) {
            return;
        }
        failure_ = error;
        if (onFailed_) {
            onFailed_(error);
        }
    }
    const std::optional<std::string>& Failure() const { return failure_; }
    void OnFailed(std::function<void(const std::string&)> listener) { onFailed_ = std::move(listener); }

  private:
    std::optional<std::string> failure_;
    std::function<void(const std::string&)> onFailed_;
};

} // namespace client
