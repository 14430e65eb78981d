/*
 * Saves and submits debug console reports and checks the HTML page and the request record that
 * come out. Each test builds a report, gives it to a reporter made over the project's page
 * templates, a temporary folder and a fixed clock, and then searches the text of the saved page.
 * Errors the reporter announces are collected in the fixture, so a test can compare them with the
 * result handed to the submit callback.
 */
#include "app/logging/debug_console_log_reporter.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;
using platform::console::ConsoleEntry;
using platform::console::ConsoleLogType;
using platform::console::ConsoleReport;
using platform::console::SubmitResult;

// Counts matches that do not overlap, as each search resumes behind the last match. The part must
// not be empty: an empty one is found again at the same place and the loop would not end.
std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

class LogReporterTest : public ::testing::Test
{
  protected:
    LogReporterTest()
    {
        folder_ = fs::temp_directory_path() /
                  ("bh_reports_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The folder is removed but not created, so saving a report has to create it.
        fs::remove_all(folder_);
    }
    ~LogReporterTest() override { fs::remove_all(folder_); }

    // The reporter's error callback holds a pointer to the fixture, so a reporter must not outlive
    // the test that made it.
    DebugConsoleLogReporter Reporter(fs::path templates = fs::path(BH_SOURCE_DIR) / "assets" / "templates")
    {
        // One fixed instant: every report is written "in the same second".
        const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
        return DebugConsoleLogReporter(
            std::move(templates), folder_, [this](const std::string& error) { console_.push_back(error); },
            [now] { return now; });
    }

    // One plain entry and one with angle brackets and a three-line stack trace, which exercises
    // the message, the line breaks and both header styles.
    static ConsoleReport Report()
    {
        ConsoleReport report;
        report.Entries.push_back(ConsoleEntry{ConsoleLogType::Log, {}, 1.5f, "Game started", ""});
        report.Entries.push_back(
            ConsoleEntry{ConsoleLogType::Warning, {}, 2.25f, "Lost <object> here", "at A\nat B <object>\nat C"});
        return report;
    }

    // Opened in binary mode so that the page is compared as written, without line-end conversion.
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
    std::vector<std::string> console_;
};

TEST_F(LogReporterTest, APageWithoutDescriptionOrScreenshotHasOnlyTheLogRows)
{
    const auto page = Read(Reporter().SaveLogFile(Report()));
    EXPECT_EQ(page.find("<caption>Report</caption>"), std::string::npos);
    EXPECT_NE(page.find("src=\"data:image/png;base64,\""), std::string::npos) << "an empty screenshot place";
    EXPECT_NE(page.find("<div class='header header-info'>"), std::string::npos);
    EXPECT_NE(page.find("<div class='header header-warning'>"), std::string::npos);
    // Angle brackets around a plain word are dropped and the word is kept, both in the message and
    // in the stack trace.
    EXPECT_NE(page.find("Lost object here"), std::string::npos);
    EXPECT_NE(page.find("<div class='stacktrace'>at A<br>at B object<br>at C</div>"), std::string::npos);
    EXPECT_NE(page.find(">2.25</div>"), std::string::npos) << "seconds since start, culture-independent";
    EXPECT_EQ(page.find('{'), page.find("{ margin")) << "every place of the template was filled";
}

TEST_F(LogReporterTest, TheFormComesFirstThenTheSystemInformationAndTheScreenshot)
{
    auto report = Report();
    report.Email = "tester@example.com";
    report.Description = "The dice froze";
    report.SystemInfo = {{"Device", {{"Model", "Desk"}}}, {"Display", {{"Size", "1280x720"}}}};
    report.Screenshot = std::vector<std::uint8_t>{'P', 'N', 'G'};
    const auto page = Read(Reporter().SaveLogFile(report));

    const auto form = page.find("<caption>Report</caption>");
    const auto device = page.find("<caption>Device</caption>");
    const auto display = page.find("<caption>Display</caption>");
    // Fatal because a missing caption gives the largest possible position, which would make the
    // order checks below meaningless.
    ASSERT_NE(form, std::string::npos);
    EXPECT_LT(form, device);
    EXPECT_LT(device, display);
    EXPECT_NE(page.find("<tr><td>Email</td><td>tester@example.com</td></tr>"), std::string::npos);
    EXPECT_NE(page.find("<tr><td>Description</td><td>The dice froze</td></tr>"), std::string::npos);
    // The three bytes P, N and G encode to the four characters UE5H without padding, and the
    // closing quote shows that nothing follows them.
    EXPECT_NE(page.find("base64,UE5H\""), std::string::npos);
}

// Reports carry what players and the game typed: none of it may become markup of the page.
TEST_F(LogReporterTest, EveryValueIsEscaped)
{
    // The same hostile text goes into every field a report can carry, so one page shows how each
    // of them is written.
    ConsoleReport report;
    const std::string hostile = "<script>alert(\"x\") & 'y'</script>";
    report.Entries.push_back(ConsoleEntry{ConsoleLogType::Error, {}, 0.0f, hostile, hostile + "\n" + hostile});
    report.Email = hostile;
    report.Description = hostile;
    report.SystemInfo = {{hostile, {{hostile, hostile}}}};
    const auto page = Read(Reporter().SaveLogFile(report));

    EXPECT_EQ(page.find("<script>"), std::string::npos);
    // Eight copies: one message, two in the stack trace, the email, the description, and the
    // section title, name and value of the system information. A new field on the page changes
    // this number.
    EXPECT_EQ(Occurrences(page, "&lt;script&gt;alert(&quot;x&quot;) &amp; &#39;y&#39;&lt;/script&gt;"), 8u);
    EXPECT_EQ(Occurrences(page, "<br>"), 1u) << "line breaks become <br> after escaping, and stay markup";
}

TEST_F(LogReporterTest, TwoReportsInOneSecondGoToTwoFiles)
{
    // One reporter with a fixed clock, so the time alone would give both files the same name and
    // the second would overwrite the first.
    auto reporter = Reporter();
    const auto first = reporter.SaveLogFile(Report());
    const auto second = reporter.SaveLogFile(Report());
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
    EXPECT_EQ(first.extension(), ".htm");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(first.filename().string().rfind("report-", 0), 0u);
}

TEST_F(LogReporterTest, SubmitPreparesTheRecordWithTheKeptUserId)
{
    auto reporter = Reporter();
    EXPECT_TRUE(reporter.IsUsable());
    auto report = Report();
    report.Email = "tester@example.com";
    std::vector<SubmitResult> results;
    std::vector<float> progress;
    const auto submit = [&] {
        reporter.Submit(
            report, [&](const SubmitResult& r) { results.push_back(r); }, [&](float p) { progress.push_back(p); });
    };

    submit();
    // The result is already there when the call returns, so the test needs no waiting.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].Success);
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    const auto& record = reporter.LastRequest().Report;
    EXPECT_EQ(record.UserId, "") << "no id was set";
    // With an email given, it becomes the title of the record.
    EXPECT_EQ(record.Title, "tester@example.com");
    EXPECT_EQ(record.Id.size(), 36u);
    EXPECT_NE(record.File.find("Game started"), std::string::npos);

    // The id is kept by the reporter and read at each submit, so setting it affects later requests
    // without building a new reporter.
    reporter.SetUserId("user-7");
    submit();
    EXPECT_EQ(reporter.LastRequest().Report.UserId, "user-7");
}

TEST_F(LogReporterTest, AMissingTemplateIsAnErrorResultAndGoesToTheConsole)
{
    auto reporter = Reporter(folder_ / "no-templates");
    std::vector<SubmitResult> results;
    // The progress callback is left empty, which must be accepted. The failure arrives as a
    // result, not as an exception.
    reporter.Submit(Report(), [&](const SubmitResult& r) { results.push_back(r); }, {});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].Success);
    EXPECT_FALSE(results[0].Message.empty());
    // The console gets the same message as the caller, and only once.
    EXPECT_EQ(console_, std::vector<std::string>{results[0].Message});
}

} // namespace
} // namespace app
