#pragma once
// The debug console's report handler: writes a tester's report as one self-contained HTML page into the log folder
// and prepares the report record for a report service. Every value from the report is HTML-escaped on the page.
// Sending the record is not built: no report service is settled. Main thread only.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "contract/value/date_time.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/console/report_handler.hpp"

namespace app {

struct ReportDto
{
    std::string Id;
    std::string UserId;
    std::string File; // the whole page
    contract::DateTime Time;
    std::string Title;
};

struct CreateReportRequest
{
    ReportDto Report;
};

class DebugConsoleLogReporter final : public platform::console::IReportHandler
{
  public:
    static constexpr const char* TemplateFile = "LogExportTemplate";
    static constexpr const char* InfoTableTemplateFile = "InfoTableTemplate";

    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using Console = std::function<void(const std::string& error)>;

    // templates: the application's text resources, read as "{name}.html" below it. folder: where the pages go.
    // console: the engine console's error level.
    DebugConsoleLogReporter(std::filesystem::path templates, std::filesystem::path folder, Console console,
                            Clock clock = std::chrono::system_clock::now);

    bool IsUsable() const override { return true; }
    void SetUserId(const std::string& id) override { userId_ = id; }
    void Submit(const platform::console::ConsoleReport& report,
                std::function<void(const platform::console::SubmitResult&)> onComplete,
                std::function<void(float)> progress) override;

    // Writes the page and returns its full path: "report-{HH_mm_ss_fff-dd_MM_yyyy}.htm" in local time, with "-2",
    // "-3"... before the extension when a report of the same millisecond exists.
    std::filesystem::path SaveLogFile(const platform::console::ConsoleReport& report) const;
    // The record of the last successful Submit.
    const CreateReportRequest& LastRequest() const { return lastRequest_; }

  private:
    std::string BuildPage(const platform::console::ConsoleReport& report) const;

    platform::assets::TextAssetStore templates_;
    std::filesystem::path folder_;
    Console console_;
    Clock clock_;
    std::string userId_;
    CreateReportRequest lastRequest_;
};

// The text with & < > " ' written as HTML entities.
std::string EscapeHtml(const std::string& text);

} // namespace app
