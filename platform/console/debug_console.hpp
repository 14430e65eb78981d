// The testers' debug console as far as the client fills it: the report handler its report form submits to. Main
// thread only.
#pragma once

#include <memory>

#include "platform/console/report_handler.hpp"

namespace platform::console {

class DebugConsole
{
  public:
    void SetReportHandler(std::shared_ptr<IReportHandler> handler) { handler_ = std::move(handler); }
    // Null until one is set.
    IReportHandler* ReportHandler() const { return handler_.get(); }

  private:
    std::shared_ptr<IReportHandler> handler_;
};

} // namespace platform::console
