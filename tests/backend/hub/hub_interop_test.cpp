// The wire is the public hub protocol: the reference JavaScript client (installed by tools/setup) creates a lobby
// on our back end, and what it received is checked here with the contract's own readers.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>

#include "backend/hub/hub_service.hpp"
#include "contract/codec/json.hpp"
#include "contract/events/realtime_event_response.hpp"
#include "contract/rest/byte_array.hpp"
#include "tests/backend/test_client.hpp"

namespace {

namespace C = contract;
namespace fs = std::filesystem;

// The exit code stays -1 when the command could not be started or did not exit by itself, for
// example when a signal ended it.
struct Run
{
    int ExitCode = -1;
    std::vector<std::string> Lines;
};

Run RunNode(const std::string& command)
{
    Run run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 65536> chunk{};
    std::string text;
    // A read stops at a line's end or when the chunk is full, so a line longer than the chunk
    // arrives in pieces. They are joined first and split into lines afterwards.
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr) {
        text += chunk.data();
    }
    // The output has to be read to its end before this call, which waits for the process and gives
    // its wait status rather than the plain exit code.
    const int status = pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        run.Lines.push_back(line);
    }
    return run;
}

TEST(HubInteropTest, TheReferenceClientCreatesALobbyAndClosesCleanly)
{
    const fs::path root = BH_SOURCE_DIR;
    const auto modules = root / "build" / "node" / "node_modules";
    ASSERT_TRUE(fs::exists(modules / "@microsoft" / "signalr"))
        << "the reference hub client is missing; run tools/setup";
    bh_test::TestBackend backend;
    backend.Start();
    const auto mapId = backend.server->Hub().Store().DefaultMap().MapGuidId.ToString();
    const auto script = root / "tests" / "backend" / "hub" / "interop" / "hub_interop.js";
    // The quotes keep paths with spaces whole for the shell, and the final redirection puts node's
    // own errors among the lines, so a failed run explains itself in the transcript.
    const auto run = RunNode("NODE_PATH='" + modules.string() + "' node '" + script.string() + "' " +
                             std::to_string(backend.Port()) + " " + mapId + " 2>&1");
    std::string transcript;
    for (const auto& line : run.Lines) {
        // Event lines carry whole base64 payloads, so each line is cut to 200 characters to keep a
        // failure message readable.
        transcript += line.substr(0, 200) + "\n";
    }
    EXPECT_EQ(run.ExitCode, 0) << transcript;

    std::optional<C::Guid> player;
    std::optional<C::OperationResultEvent> result;
    std::vector<C::RealtimeEventResponse> events;
    for (const auto& line : run.Lines) {
        // Searching backwards from position 0 can match only at the line's start, which makes this
        // a prefix test. The prefix with its space is 7 characters, so the value starts at index
        // 7; for an event line it is 6.
        if (line.rfind("player ", 0) == 0) {
            player = C::Guid::TryParse(line.substr(7));
        } else if (line.rfind("result ", 0) == 0) {
            result = C::read_json<C::OperationResultEvent>(line.substr(7));
        } else if (line.rfind("event ", 0) == 0) {
            const auto bytes = C::ByteArray::FromBase64(line.substr(6));
            ASSERT_TRUE(bytes) << "not canonical base64: " << line;
            auto envelope = C::RealtimeEventResponse::Decode(bytes->Data);
            ASSERT_TRUE(envelope);
            events.push_back(*envelope);
        }
    }
    ASSERT_TRUE(player);
    ASSERT_TRUE(result) << transcript;
    EXPECT_EQ(result->OperationType, C::OperationType::LobbyCreate);
    EXPECT_TRUE(result->IsSuccess);
    // The lobby event may stand anywhere among those received, since other events can come before
    // it.
    const auto loaded = std::find_if(events.begin(), events.end(), [](const C::RealtimeEventResponse& e) {
        return e.Data.holds<C::LobbyLoadedEvent>();
    });
    ASSERT_NE(loaded, events.end()) << transcript;
    // The script reports the player apart from the events, so this ties the lobby's owner to the
    // account that connected.
    EXPECT_EQ(loaded->Data.get_if<C::LobbyLoadedEvent>()->State.OwnerId, player);
    EXPECT_NE(loaded->EventSendingTime, C::DateTimeOffset{});
    EXPECT_TRUE(
        std::any_of(run.Lines.begin(), run.Lines.end(), [](const std::string& l) { return l == "closed cleanly"; }));
}

} // namespace
