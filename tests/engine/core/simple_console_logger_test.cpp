/*
 * Pins the exact text the console logger writes, by giving it two string streams and comparing
 * their whole contents after the calls. Errors land in the second stream and the lower levels in
 * the first, so a changed prefix, separator or line ending fails a test.
 */
#include "engine/core/host/simple_console_logger.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace {

using BrimholtGameplay::Core::LogArgs;
using BrimholtGameplay::Core::SimpleConsoleLogger;

struct LoggerLines : ::testing::Test
{
    // Both streams stand before the logger because members are built in declaration order and the
    // logger is constructed from them.
    std::ostringstream out;
    std::ostringstream err;
    SimpleConsoleLogger logger{out, err};
};

TEST_F(LoggerLines, LevelsGoToTheirStreamsWithoutArgumentSuffixWhenNoArguments)
{
    logger.LogDebug("d");
    logger.LogInfo("i", {});
    logger.LogWarning("w");
    logger.LogError("e");
    EXPECT_EQ(out.str(), "[DEBUG] d\n[INFO] i\n[WARNING] w\n");
    EXPECT_EQ(err.str(), "[ERROR] e\n");
}

TEST_F(LoggerLines, ArgumentsAreNumberedFromOneAndAbsentOnesPrintEmpty)
{
    // Placeholders stay in the text as written. Values are listed behind it by position, so the
    // nullopt keeps its slot as "arg3=".
    logger.LogWarning("Dev card {DevCardId} not found by user {PlayerId}", {"5", "abc", std::nullopt});
    EXPECT_EQ(out.str(),
              "[WARNING] Dev card {DevCardId} not found by user {PlayerId} | Arguments: arg1=5, arg2=abc, arg3=\n");
}

TEST_F(LoggerLines, ErrorWithExceptionAppendsItsMessageBeforeTheArguments)
{
    logger.LogError(std::runtime_error("Node not found"), "Error updating state model", LogArgs{"x"});
    EXPECT_EQ(err.str(), "[ERROR] Error updating state model | Exception: Node not found | Arguments: arg1=x\n");
    EXPECT_TRUE(out.str().empty());
}

} // namespace
