/*
 * Checks which addresses a LinkOpener hands to its launch callback, how a LinkPolicy narrows that
 * choice, and what LoggingHaptics writes. The callbacks stand in for the platform: they record
 * what they receive or return a fixed answer, so no browser or device is involved.
 */
#include "platform/haptics/haptics.hpp"
#include "platform/links/link_opener.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::links {
namespace {

TEST(LinkOpener, HandsOnlyWellFormedWebAddressesToThePlatformAsOneArgument)
{
    struct Case
    {
        const char* url;
        // Serves twice: as the result expected from Open, and as whether the launch callback must
        // have run.
        bool opened;
    };
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://Example.org:8080/a?b=c#d", true},
        {"https://user@example.org/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"example.org", false},
        {"https://", false},
        {"https://:80/", false},
        {"https://example.org/a b", false},
        {"https://example.org/\"; rm -rf ~", false},
        {"https://example.org/$(reboot)`x`", false},
        {"https://-oProxyCommand=x/", false},
        {"https://example.org/\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // A fresh list for each case, so its size is the number of launches caused by this address
        // alone.
        std::vector<std::string> launched;
        LinkOpener opener([&](const std::string& url) {
            launched.push_back(url);
            return true;
        });
        EXPECT_EQ(opener.Open(c.url), c.opened) << c.url;
        EXPECT_EQ(launched.size(), c.opened ? 1u : 0u) << c.url;
        if (c.opened) {
            EXPECT_EQ(launched[0], c.url) << "passed on unchanged";
        }
    }
}

TEST(LinkOpener, PolicyCanDemandHttpsAndAKnownHost)
{
    LinkOpener opener([](const std::string&) { return true; }, LinkPolicy{true, {"example.org"}});
    // Host names are compared without regard to case.
    EXPECT_TRUE(opener.Allows("https://EXAMPLE.org/terms"));
    EXPECT_FALSE(opener.Allows("http://example.org/terms"));
    // The whole host must match: an address that merely begins with the known name is refused, and
    // so is one that carries it in the query, as on the next line.
    EXPECT_FALSE(opener.Allows("https://example.org.evil.test/"));
    EXPECT_FALSE(opener.Allows("https://evil.test/?u=https://example.org"));
    EXPECT_FALSE(LinkOpener([](const std::string&) { return false; }).Open("https://example.org"))
        << "a platform that refuses reports failure";
    // The brackets of an IPv6 host stay part of it, while the port 8443 does not.
    EXPECT_EQ(ParseWebAddress("https://[::1]:8443/x")->host, "[::1]");
}

TEST(Haptics, TheDesktopLogsEachStrengthWhileEnabled)
{
    std::vector<std::string> lines;
    // Each line arrives as a view and is copied into a string, so the list does not depend on how
    // long the viewed text lives.
    haptics::LoggingHaptics h([&](std::string_view line) { lines.emplace_back(line); });
    h.Play(haptics::HapticStrength::Light);
    h.Play(haptics::HapticStrength::Strong);
    h.SetEnabled(false);
    h.Play(haptics::HapticStrength::Medium);
    // Medium was played while disabled, so it leaves no line.
    EXPECT_EQ(lines, (std::vector<std::string>{"[HAPTICS] light", "[HAPTICS] strong"}));
}

} // namespace
} // namespace platform::links
