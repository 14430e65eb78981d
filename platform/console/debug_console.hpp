// The testers' debug console as far as the client fills it: the report handler its report form submits to, the
// options page, the information tab and the panel's visibility. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/console/console_option.hpp"
#include "platform/console/report_handler.hpp"
#include "platform/events/event.hpp"

namespace platform::console {

class DebugConsole
{
  public:
    void SetReportHandler(std::shared_ptr<IReportHandler> handler) { handler_ = std::move(handler); }
    // Null until one is set.
    IReportHandler* ReportHandler() const { return handler_.get(); }

    bool IsInitialized() const { return initialized_; }
    void Initialize() { initialized_ = true; }

    // Replaces the options page's entries.
    void SetOptions(std::vector<ConsoleOption> options) { options_ = std::move(options); }
    // The options page: categories in the order of their first entry, entries by sort number, ties in the given order.
    std::vector<ConsoleOption> OptionsPage() const;

    void AddInfo(std::string name, std::string value, std::string category);
    void AddInfo(std::string name, std::function<std::string()> getter, std::string category);
    const std::vector<ConsoleInfo>& Infos() const { return infos_; }

    bool IsVisible() const { return visible_; }
    // Raises VisibilityChanged when the visibility changes.
    void SetVisible(bool visible);
    platform::events::Subscription OnVisibilityChanged(std::function<void(bool)> listener)
    {
        return visibilityChanged_.Subscribe(std::move(listener));
    }

  private:
    std::shared_ptr<IReportHandler> handler_;
    std::vector<ConsoleOption> options_;
    std::vector<ConsoleInfo> infos_;
    platform::events::Event<bool> visibilityChanged_;
    bool initialized_ = false;
    bool visible_ = false;
};

} // namespace platform::console
