// The two programs asked for their usage: it goes to the standard output and the run succeeds, whatever else the
// line holds; a wrong argument still fails.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Outcome
{
    int status = -1;
    std::string out;
};

// The program's standard output alone; its errors go to the test's log.
Outcome RunProgram(const std::string& line)
{
    Outcome run;
    FILE* pipe = ::popen(line.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        run.out.append(buffer.data(), n);
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CommandLine, EachProgramPrintsItsUsageWhenAskedAndSucceeds)
{
    const std::string bin = BH_BINARY_DIR;
    struct Case
    {
        std::string line;
        std::string usage;
    };
    const Case cases[] = {
        {bin + "/main/brimholt --help", "usage: brimholt "},
        {bin + "/main/brimholt --headless -h", "usage: brimholt "},
        {bin + "/backend/brimholt-backend --help", "usage: brimholt-backend "},
        {bin + "/backend/brimholt-backend --port 0 -h", "usage: brimholt-backend "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Outcome run = RunProgram(c.line);
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find(c.usage), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("Unknown option"), std::string::npos) << run.out;
    }
    const Outcome wrong = RunProgram(bin + "/backend/brimholt-backend --no-such-option 2>/dev/null");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out.find("usage:"), std::string::npos) << "a wrong argument's usage goes to the errors";
}

} // namespace
