/*
 * Turns a console report into an HTML page, saves it and builds a record around it. Submit drives
 * the work: SaveLogFile has BuildPage fill the two templates, writes the result under a file name
 * not yet taken, and Submit reads that file back into the record. Failures below Submit travel as
 * exceptions and end as a message in the result. Text from the report passes through EscapeHtml
 * before it is placed in markup.
 */
#include "app/logging/debug_console_log_reporter.hpp"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>
#include <exception>
#include <fstream>
#include <random>
#include <sstream>

#include "contract/rest/byte_array.hpp"
#include "contract/value/guid.hpp"

namespace app {

namespace {

using platform::console::ConsoleLogType;

// {0} completes a CSS class such as "header-error", {1} is the full time shown as a tooltip, {2}
// the seconds since the start, {3} the message and {4} the stack trace.
constexpr const char* LogTemplate =
    "<div class='log-row'><div class='header header-{0}'><span class='selected-marker'></span><div class='time' "
    "title='{1}'>{2}</div><div class='header-text'>{3}</div></div>\n<div class='stacktrace'>{4}</div></div>";
constexpr const char* InfoTableItemTemplate = "<tr><td>{0}</td><td>{1}</td></tr>";

const char* Word(ConsoleLogType type)
{
    switch (type) {
    case ConsoleLogType::Error:
        return "error";
    case ConsoleLogType::Assert:
        return "assert";
    case ConsoleLogType::Warning:
        return "warning";
    case ConsoleLogType::Log:
        return "info";
    case ConsoleLogType::Exception:
        return "exception";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, as an empty string is found
    // at every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::tm Local(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string Text(const std::string& message)
{
    // "<object>" loses its brackets before escaping; afterwards it would read "&lt;object&gt;" and
    // no longer match.
    return EscapeHtml(ReplaceAll(message, "<object>", "object"));
}

std::string Table(const std::string& tableTemplate, const std::string& title,
                  const std::vector<std::pair<std::string, std::string>>& rows)
{
    std::string items;
    for (const auto& [key, value] : rows) {
        items += fmt::format(InfoTableItemTemplate, EscapeHtml(key), EscapeHtml(value)) + "\n";
    }
    // The template is read at run time, hence fmt::runtime. A literal brace in a template must be
    // doubled, while braces in the inserted values are printed as they are.
    return fmt::format(fmt::runtime(tableTemplate), EscapeHtml(title), items) + "\n";
}

} // namespace

std::string EscapeHtml(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

DebugConsoleLogReporter::DebugConsoleLogReporter(std::filesystem::path templates, std::filesystem::path folder,
                                                 Console console, Clock clock)
    : templates_(std::move(templates)), folder_(std::move(folder)), console_(std::move(console)),
      clock_(std::move(clock))
{
}

std::string DebugConsoleLogReporter::BuildPage(const platform::console::ConsoleReport& report) const
{
    const std::string page = templates_.Read(std::string(TemplateFile) + ".html");
    const std::string table = templates_.Read(std::string(InfoTableTemplateFile) + ".html");

    std::string rows;
    for (const auto& entry : report.Entries) {
        // Line breaks become <br> only after escaping, or the tags themselves would be escaped.
        // "a<b>\r\nc" turns into "a&lt;b&gt;<br>c".
        const std::string stackTrace = ReplaceAll(Text(ReplaceAll(entry.StackTrace, "\r\n", "\n")), "\n", "<br>");
        rows += fmt::format(LogTemplate, Word(entry.Type), fmt::format("{:%H:%M:%S - %d/%m/%Y}", Local(entry.Time)),
                            entry.SecondsSinceStart, Text(entry.Message), stackTrace) +
                "\n";
    }
    std::string tables;
    // The e-mail address appears in the tables only together with a description.
    if (!report.Description.empty()) {
        tables += Table(table, "Report", {{"Email", report.Email}, {"Description", report.Description}});
    }
    for (const auto& category : report.SystemInfo) {
        tables += Table(table, category.Title, category.Values);
    }
    const std::string screenshot =
        report.Screenshot ? contract::ByteArray{*report.Screenshot}.ToBase64() : std::string();
    // The page template receives the log rows as {0}, the tables as {1} and the Base64 screenshot
    // as {2}, which is empty when there is none.
    return fmt::format(fmt::runtime(page), rows, tables, screenshot);
}

std::filesystem::path DebugConsoleLogReporter::SaveLogFile(const platform::console::ConsoleReport& report) const
{
    // Built before the folder is created, so a template that fails to load or format leaves
    // nothing on disk.
    const std::string page = BuildPage(report);
    std::filesystem::create_directories(folder_);
    // Read once, so the seconds and milliseconds in the name belong to the same instant.
    // 1700000000123 ms since the epoch gives the part "123".
    const auto now = clock_();
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::tm local = Local(now);
    const std::string stem = fmt::format("report-{:%H_%M_%S}_{:03}-{:%d_%m_%Y}", local, milliseconds, local);
    auto path = folder_ / (stem + ".htm");
    // The first report of a millisecond has no number, so counting starts at 2.
    for (int n = 2; std::filesystem::exists(path); ++n) {
        path = folder_ / (stem + "-" + std::to_string(n) + ".htm");
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << page;
    // Closing flushes the buffer, so the check below also catches a write that fails only at that
    // point.
    out.close();
    if (!out) {
        throw std::runtime_error("Could not write the report " + path.string());
    }
    return std::filesystem::absolute(path);
}

void DebugConsoleLogReporter::Submit(const platform::console::ConsoleReport& report,
                                     std::function<void(const platform::console::SubmitResult&)> onComplete,
                                     std::function<void(float)> progress)
{
    platform::console::SubmitResult result;
    try {
        const auto path = SaveLogFile(report);
        std::ifstream in(path, std::ios::binary);
        std::ostringstream page;
        page << in.rdbuf();
        // One generator for all reporters, seeded on the first Submit that gets this far.
        static std::mt19937 ids{std::random_device{}()};
        CreateReportRequest request;
        request.Report.Id = contract::Guid::Random(ids).ToString();
        request.Report.File = page.str();
        request.Report.Time = contract::DateTime::FromTimePoint(clock_());
        request.Report.Title = report.Email;
        request.Report.UserId = userId_;
        // Assigned only when each field is filled, so a failure before this keeps the previous
        // record.
        lastRequest_ = std::move(request);
        if (progress) {
            progress(1.0f);
        }
        result.Success = true;
    } catch (const std::exception& error) {
        if (console_) {
            console_(error.what());
        }
        result.Message = error.what();
    }
    // Outside the try block, so an exception from the callback reaches the caller and is not
    // reported as a failed save.
    if (onComplete) {
        onComplete(result);
    }
}

} // namespace app
