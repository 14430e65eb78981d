/*
 * Checks how HubUrl::Parse splits a WebSocket address into security flag, host, port and request
 * target, and how WebSocketScheme rewrites HTTP addresses.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/hub/hub_url.hpp"

namespace platform::hub {
namespace {

TEST(HubUrl, SplitsWebSocketAddressesAndRefusesTheRest)
{
    struct Case
    {
        std::string Url;
        std::optional<HubUrl> Expected;
    };
    const Case cases[] = {
        {"ws://localhost:5000/hubs/multiplayer", HubUrl{false, "localhost", "5000", "/hubs/multiplayer"}},
        {"WSS://hub.example.com/hubs/multiplayer?x=1", HubUrl{true, "hub.example.com", "443", "/hubs/multiplayer?x=1"}},
        {"ws://127.0.0.1", HubUrl{false, "127.0.0.1", "80", "/"}},
        {"ws://[::1]:8080//hubs", HubUrl{false, "::1", "8080", "//hubs"}},
        {"ws://host?q", HubUrl{false, "host", "80", "/?q"}},
        {"http://localhost:5000/hubs", std::nullopt},
        {"ws://user:pass@host/hubs", std::nullopt},
        {"ws://host:0/", std::nullopt},
        {"ws://host:65536/", std::nullopt},
        {"ws://host:80a/", std::nullopt},
        {"ws:///hubs", std::nullopt},
        {"ws://host/hubs\r\nX-Injected: 1", std::nullopt},
        {"ws://host/a b", std::nullopt},
        {"ws://[::1/", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HubUrl::Parse(c.Url), c.Expected) << c.Url;
    }
}

// Only the scheme changes, matched without regard to case; the rest is kept as it stands. An
// unrelated scheme such as ftp passes through, so this step does not validate.
TEST(HubUrl, HttpAddressesAreWrittenAsWebSocketOnes)
{
    EXPECT_EQ(HubUrl::WebSocketScheme("http://localhost:5000"), "ws://localhost:5000");
    EXPECT_EQ(HubUrl::WebSocketScheme("HTTPS://hub.example.com/"), "wss://hub.example.com/");
    EXPECT_EQ(HubUrl::WebSocketScheme("wss://hub.example.com"), "wss://hub.example.com");
    EXPECT_EQ(HubUrl::WebSocketScheme("ftp://x"), "ftp://x");
}

} // namespace
} // namespace platform::hub
