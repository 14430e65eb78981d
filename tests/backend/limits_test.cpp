// The local back end against outside input it must bound: sign-in strings, shown texts, nested bodies, maps that
// cannot be played and too many maps; and the sessions and codes it must end: logout, spent and throttled e-mail
// codes, account deletion, and device ids that never reach the disk in plain text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "contract/codec/json.hpp"
#include "contract/rest/error_description.hpp"
#include "contract/rest/game_requests.hpp"
#include "contract/rest/player_responses.hpp"
#include "contract/rest/signin_requests.hpp"
#include "contract/rest/signin_responses.hpp"
#include "tests/backend/test_client.hpp"

namespace {

namespace C = contract;
using bh_test::HttpResult;
using nlohmann::json;

// The three prefixes end in a slash, so a test appends the bare method name, as in kAuth +
// "GuestLogin".
const std::string kAuth = "/metagame/api/Auth/";
const std::string kPlayer = "/metagame/api/Player/";
const std::string kGame = "/metagame/api/Game/";

// Every member is filled with an acceptable value. A test that spoils one member can therefore put
// the refusal down to that member alone.
json LoginJson(const std::string& device)
{
    return {{"DeviceId", device}, {"LanguageCode", "en"}, {"ClientPlatformType", 1}, {"ClientVersion", "0.1.0"}};
}

json EmailLoginJson(const std::string& device, const std::string& email, const std::string& code)
{
    auto body = LoginJson(device);
    body["Email"] = email;
    body["VerificationCode"] = code;
    return body;
}

// Reads the body as an error, so it is meant for refused results. Tests compare the status first
// and ask for the name where they expect a refusal.
std::string ErrorName(const HttpResult& result)
{
    return C::read_json<C::ErrorDescription>(result.Body).MetaErrorName();
}

// Successful bodies carry their content inside a wrapper, and this returns the inner response. T
// appears only in the return type, so a caller has to name it.
template <class T> T Payload(const HttpResult& result)
{
    return C::read_json<C::ResponseWrapper<T>>(result.Body).Response;
}

// The result differs from the code for any input: "000000" gives "111111", and everything else
// gives "000000". A fixed wrong code could by chance be the one that was mailed.
std::string WrongCode(const std::string& code)
{
    return code == "000000" ? "111111" : "000000";
}

// GoogleTest builds a new fixture for each test, so accounts, codes and clock changes in one
// test's backend do not reach the next test.
class LimitsTest : public ::testing::Test
{
  protected:
    // Each test sets what it needs first.
    void Start() { backend.Start(); }

    // Talks to the fixture's own backend, so Start() has to come first. Tests that build a
    // TestBackend of their own use bh_test::Send with that server's port, because Call would reach
    // the wrong server.
    HttpResult Call(const std::string& method, const std::string& target, const std::string& body = "",
                    const std::string& bearer = "")
    {
        return bh_test::Send(backend.Port(), method, target, body, bearer);
    }

    // Access is passed to Call as the bearer, while Refresh travels in the body of a RefreshToken
    // request.
    struct Session
    {
        std::string Access;
        std::string Refresh;
        std::int64_t PlayerId = 0;
    };

    // Signs in and expects success, so tests of a refused guest login use Call instead. The check
    // is EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
    // the early return keeps Headers.at from throwing and yields a session whose PlayerId is 0.
    Session Guest(const std::string& device)
    {
        const auto result = Call("POST", kAuth + "GuestLogin", LoginJson(device).dump());
        EXPECT_EQ(result.Status, 200) << result.Body;
        if (result.Status != 200) {
            return {};
        }
        return {result.Headers.at("Authorization"), result.Headers.at("Refresh-Token"),
                Payload<C::BaseLoginResponse>(result).PlayerLoginProfile.PlayerId};
    }

    // Every call mails a further code and counts towards the hourly bound of the address. The code
    // is read from the test outbox, which stands in for the player's mailbox.
    std::string NewCode(const std::string& email)
    {
        const auto result = Call("POST", kAuth + "ConfirmEmail", json{{"Email", email}}.dump());
        EXPECT_EQ(result.Status, 200) << result.Body;
        return backend.outbox.CodeFor(email);
    }

    // Returns the raw result without checking it, since callers expect refusals as often as
    // successes.
    HttpResult EmailLogin(const std::string& device, const std::string& email, const std::string& code)
    {
        return Call("POST", kAuth + "LoginWithEmail", EmailLoginJson(device, email, code).dump());
    }

    // Takes two requests: the list of presets gives an id, and that id gives the details with the
    // hexes. If the details are missing, the check fails and an empty map is returned, so the test
    // goes on without reading an empty optional.
    C::GameMapDetailsDto PresetMap(const Session& session)
    {
        const auto presets =
            Payload<C::GetPresetMapsResponse>(Call("GET", kGame + "GetPresetMaps", "", session.Access));
        EXPECT_FALSE(presets.Maps.empty());
        const auto details = Payload<C::GetGameMapDetailsResponse>(Call(
            "POST", kGame + "GetGameMapDetails", json{{"MapId", presets.Maps.at(0).MapId}}.dump(), session.Access));
        EXPECT_TRUE(details.GameMapDetails);
        return details.GameMapDetails.value_or(C::GameMapDetailsDto{});
    }

    // Only the hexes and the two sizes come from the given map; name, points and seats are set
    // here. Tests that alter hexes change a copy of the map first and then pass it in.
    static C::SaveMapRequest SaveOf(const C::GameMapDetailsDto& map, int maxPlayers = 4)
    {
        C::SaveMapRequest save;
        save.PlayerCreatedGameMap.Name = "Mine";
        save.PlayerCreatedGameMap.VictoryPoints = 10;
        save.PlayerCreatedGameMap.MaxPlayers = maxPlayers;
        save.PlayerCreatedGameMap.Hexes = map.Hexes;
        save.PlayerCreatedGameMap.SizeX = map.SizeX;
        save.PlayerCreatedGameMap.SizeY = map.SizeY;
        return save;
    }

    // Settings that a test changes are set before Start(), as the guest rate test does.
    bh_test::TestBackend backend;
};

TEST_F(LimitsTest, SignInStringsOverTheirBoundAreRefused)
{
    Start();
    // Signed in before the refused requests, so the profile read at the end shows that an existing
    // session survives them.
    const auto session = Guest("device-s");
    struct Row
    {
        const char* name;
        std::string target;
        std::string method;
        json body;
        int status;
        std::string error;
    };
    // The body is taken by value, so each row changes its own copy.
    const auto with = [](json body, const char* member, std::string value) {
        body[member] = std::move(value);
        return body;
    };
    // A genuine code goes into the e-mail rows, so a refusal there comes from the overlong member
    // and not from the code. The same code is used again at the end of the test.
    const std::string code = NewCode("long@example.org");
    // The first two rows fix the device id bound exactly: 128 characters pass and 129 do not. The
    // oversized values also show that the answer is a plain 400 naming the member, however far
    // past the bound the input goes. The e-mail row sends 300 + 12 = 312 characters.
    const std::vector<Row> rows = {
        {"device id at its bound", "GuestLogin", "POST", LoginJson(std::string(128, 'd')), 200, ""},
        {"device id past it", "GuestLogin", "POST", LoginJson(std::string(129, 'd')), 400, "EmptyDeviceId"},
        {"a header-sized device id", "GuestLogin", "POST", LoginJson(std::string(49'000, 'd')), 400, "EmptyDeviceId"},
        {"language code", "GuestLogin", "POST", with(LoginJson("d"), "LanguageCode", std::string(36, 'e')), 400,
         "EmptyLanguageCode"},
        {"client version", "GuestLogin", "POST", with(LoginJson("d"), "ClientVersion", std::string(65, '1')), 400,
         "EmptyClientVersion"},
        {"e-mail sign-in device id", "LoginWithEmail", "POST",
         EmailLoginJson(std::string(49'000, 'd'), "long@example.org", code), 400, "EmptyDeviceId"},
        {"e-mail", "LoginWithEmail", "POST", EmailLoginJson("d", std::string(300, 'a') + "@example.org", code), 400,
         "InvalidEmail"},
        {"verification code", "LoginWithEmail", "POST",
         EmailLoginJson("d", "long@example.org", std::string(10'000, '1')), 400, "EmptyVerificationCode"},
        {"refresh token", "RefreshToken", "PUT", json{{"RefreshToken", std::string(49'000, 'r')}}, 400,
         "EmptyRefreshToken"},
    };
    for (const auto& row : rows) {
        const auto result = Call(row.method, kAuth + row.target, row.body.dump());
        EXPECT_EQ(result.Status, row.status) << row.name << ": " << result.Body.substr(0, 300);
        if (row.status != 200) {
            EXPECT_EQ(ErrorName(result), row.error) << row.name;
        }
    }
    // Still serving, and nothing of the refused requests was stored.
    EXPECT_EQ(Call("GET", kPlayer + "GetPlayerProfile", "", session.Access).Status, 200);
    // Succeeds only if none of the refused e-mail sign-ins spent the code.
    EXPECT_EQ(EmailLogin("d", "long@example.org", code).Status, 200);
}

TEST_F(LimitsTest, ShownTextsAreBoundedAndFreeOfControlCharacters)
{
    Start();
    const auto session = Guest("device-t");
    const auto map = PresetMap(session);
    struct Row
    {
        const char* name;
        std::string method;
        std::string target;
        // A callable lets name, city and map rows share one table, although their bodies are built
        // in different ways.
        std::function<std::string()> body;
        int status;
        std::string error;
    };
    // Each call of the returned function starts from a fresh SaveOf(map), so one row's change
    // cannot leak into another. The change is captured by copy because the parameter is gone once
    // saveWith returns; the map is captured by reference and outlives the rows.
    const auto saveWith = [&](std::function<void(C::PlayerCreatedGameMapDto&)> change) {
        return [&map, change] {
            auto save = SaveOf(map);
            change(save.PlayerCreatedGameMap);
            return C::write_json(save);
        };
    };
    const auto name = [](std::string text) { return [text] { return json{{"Name", text}}.dump(); }; };
    const auto city = [](std::string text) { return [text] { return json{{"City", text}}.dump(); }; };
    // "é" is two bytes and one character: bounds count characters.
    std::string accents;
    // Gives 32 characters in 64 bytes. A bound of 32 counted in bytes would refuse this name.
    for (int i = 0; i < 32; ++i) {
        accents += "\xC3\xA9";
    }
    // All rows act on one account in this order, and the checks after the loop depend on it. The
    // second row overwrites the name set by the first, and every later name is refused, so the
    // accented name has to be the one that remains.
    const std::vector<Row> rows = {
        {"name at its bound", "PUT", "UpdatePlayerName", name(std::string(32, 'n')), 200, ""},
        {"name of 32 two-byte characters", "PUT", "UpdatePlayerName", name(accents), 200, ""},
        {"name past it", "PUT", "UpdatePlayerName", name(std::string(33, 'n')), 400, "EmptyName"},
        {"name of megabytes", "PUT", "UpdatePlayerName", name(std::string(3'000'000, 'n')), 400, "EmptyName"},
        {"name with a line break", "PUT", "UpdatePlayerName", name("Ada\nLovelace"), 400, "EmptyName"},
        {"name with an escape", "PUT", "UpdatePlayerName", name("Ada\x1b[2J"), 400, "EmptyName"},
        {"city at its bound", "PUT", "UpdatePlayerCity", city(std::string(64, 'c')), 200, ""},
        {"city past it", "PUT", "UpdatePlayerCity", city(std::string(65, 'c')), 400, "EmptyCity"},
        {"city with a tab inside", "PUT", "UpdatePlayerCity", city("Gh\tent"), 400, "EmptyCity"},
        {"map name past its bound", "POST", "SaveMap", saveWith([](auto& m) { m.Name = std::string(101, 'm'); }), 400,
         "EmptyName"},
        {"map name with a control character", "POST", "SaveMap", saveWith([](auto& m) { m.Name = "M\x07"; }), 400,
         "EmptyName"},
        {"map description past its bound", "POST", "SaveMap",
         saveWith([](auto& m) { m.Description = std::string(501, 'd'); }), 400, "Undefined"},
        {"map picture address past its bound", "POST", "SaveMap",
         saveWith([](auto& m) { m.AvatarUrl = "https://example.org/" + std::string(1'000'000, 'p'); }), 400,
         "Undefined"},
        {"map texts at their bounds", "POST", "SaveMap", saveWith([](auto& m) {
             // Name, description and picture address are all at their limits in one request, at
             // 100, 500 and 500 characters. This is the only save in the table that is accepted.
             m.Name = std::string(100, 'm');
             m.Description = std::string(500, 'd');
             m.AvatarUrl = std::string(500, 'p');
         }),
         200, ""},
    };
    for (const auto& row : rows) {
        // SaveMap belongs to the Game methods, while the other targets in the table are Player
        // methods.
        const auto target = (row.target == "SaveMap" ? kGame : kPlayer) + row.target;
        const auto result = Call(row.method, target, row.body(), session.Access);
        EXPECT_EQ(result.Status, row.status) << row.name << ": " << result.Body.substr(0, 300);
        if (row.status != 200) {
            EXPECT_EQ(ErrorName(result), row.error) << row.name;
        }
    }
    const auto profile =
        Payload<C::GetPlayerProfileResponse>(Call("GET", kPlayer + "GetPlayerProfile", "", session.Access))
            .PlayerProfile;
    // The refused names that came after this one must not have replaced it, not even in a
    // shortened form.
    EXPECT_EQ(profile.Name, accents);
    EXPECT_EQ(profile.City, std::string(64, 'c'));
    const auto maps = Payload<C::GetPlayerMapsResponse>(Call("GET", kGame + "GetPlayerMaps", "", session.Access));
    // A fatal check, because the next line reads element 0. One map means that the refused saves
    // stored nothing.
    ASSERT_EQ(maps.Maps.size(), 1u);
    EXPECT_EQ(maps.Maps[0].Name, std::string(100, 'm'));
}

TEST_F(LimitsTest, ABodyNestedPastTheBoundIsRefusedWhereAShallowOneIsRead)
{
    Start();
    // Built as text: a tree this deep would overflow the test's own stack.
    const auto nested = [](std::size_t depth) {
        // Drops the closing brace of a valid login body, adds the extra member and closes the
        // object again. Depth 2 ends the text with ,"Extra":[[]]} and leaves the login members
        // untouched.
        auto body = LoginJson("device-n").dump();
        body.pop_back();
        // A member the request does not know: only its nesting matters.
        return body + R"(,"Extra":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    // Four levels are accepted and sixteen are refused, so the bound lies between them. The
    // request is otherwise valid, which leaves the depth as the only reason for a refusal.
    EXPECT_EQ(Call("POST", kAuth + "GuestLogin", nested(4)).Status, 200);
    // The larger depths go far beyond the bound, up to 200,000 levels in about 400 kB of text. The
    // server has to answer them with a 400 as well, without running out of stack.
    for (const std::size_t depth : {16u, 5000u, 200'000u}) {
        const auto refused = Call("POST", kAuth + "GuestLogin", nested(depth));
        EXPECT_EQ(refused.Status, 400) << depth;
        // With exceptions turned off, parse returns a discarded value for malformed text, and
        // is_object is then false. A broken or empty refusal body fails the check without
        // throwing.
        EXPECT_TRUE(json::parse(refused.Body, nullptr, false).is_object()) << depth;
    }
    // The same device signs in once more, which shows that the server is still running after the
    // deep bodies.
    Guest("device-n");
}

TEST_F(LimitsTest, SaveMapRefusesMapsThatCannotBePlayed)
{
    Start();
    const auto session = Guest("device-u");
    const auto preset = PresetMap(session);
    ASSERT_FALSE(preset.Hexes.empty());
    // A land tile without a port lets the rows below introduce one defect at a time: a wrong
    // terrain on a real land tile, or a port where there was none.
    const auto firstLand = std::find_if(preset.Hexes.begin(), preset.Hexes.end(), [](const C::HexConfigDto& hex) {
        return !hex.IsWater && hex.PortConfigId.IsEmpty();
    });
    // Fatal, because landAt is used as an index into the hexes in the rows below.
    ASSERT_NE(firstLand, preset.Hexes.end());
    const auto landAt = static_cast<std::size_t>(firstLand - preset.Hexes.begin());
    // Well formed as a Guid, so the request can be read. The rows that use it expect the refusal
    // to come from looking the id up.
    const auto unknown = C::Guid::Parse("0badc0de-0000-4000-8000-000000000001");
    // Every tile water but one land tile: its six corners take three first villages.
    const auto oneIsland = [&] {
        // Works on a copy and is called at once, so oneIsland is a finished map and the preset
        // stays unchanged for the other rows.
        auto map = preset;
        for (std::size_t i = 0; i < map.Hexes.size(); ++i) {
            if (i != landAt) {
                // Turning a tile into water also clears its terrain, dice number and port members.
                // Otherwise the map could be refused for leftovers on a water tile, and the seat
                // rows would prove nothing.
                auto& hex = map.Hexes[i];
                hex.IsWater = true;
                hex.TileConfigId = {};
                hex.AssignedDiceNumber = 0;
                hex.PortConfigId = {};
                hex.AssignedNeighbor = {};
                hex.IsPort = false;
                hex.ShowPortPreview = false;
            }
        }
        return map;
    }();
    struct Row
    {
        const char* name;
        std::function<C::SaveMapRequest()> save;
        int status;
    };
    // The last three rows mark the limit on seats. The island has room for three first villages,
    // so four seats are refused and two are accepted, and the untouched preset passes with four.
    const std::vector<Row> rows = {
        {"an unknown terrain",
         [&] {
             auto map = preset;
             map.Hexes[landAt].TileConfigId = unknown;
             return SaveOf(map);
         },
         400},
        {"an unknown port",
         [&] {
             auto map = preset;
             map.Hexes[landAt].PortConfigId = unknown;
             map.Hexes[landAt].IsPort = true;
             return SaveOf(map);
         },
         400},
        {"no land tile",
         [&] {
             // Removes the last land tile from the island map. It asks for two seats, the number
             // that the same island is accepted with further down.
             auto map = oneIsland;
             map.Hexes[landAt].IsWater = true;
             map.Hexes[landAt].TileConfigId = {};
             map.Hexes[landAt].AssignedDiceNumber = 0;
             return SaveOf(map, 2);
         },
         400},
        {"one island for four seats", [&] { return SaveOf(oneIsland, 4); }, 400},
        {"one island for two seats", [&] { return SaveOf(oneIsland, 2); }, 200},
        {"the preset map", [&] { return SaveOf(preset, 4); }, 200},
    };
    for (const auto& row : rows) {
        const auto result = Call("POST", kGame + "SaveMap", C::write_json(row.save()), session.Access);
        EXPECT_EQ(result.Status, row.status) << row.name << ": " << result.Body.substr(0, 300);
        if (row.status != 200) {
            EXPECT_EQ(ErrorName(result), "HexesNotValid") << row.name;
        }
    }
    // Two rows are accepted, so two maps are listed; a refused map that had been stored would
    // raise the number.
    EXPECT_EQ(Payload<C::GetPlayerMapsResponse>(Call("GET", kGame + "GetPlayerMaps", "", session.Access)).Maps.size(),
              2u);
}

TEST_F(LimitsTest, AnAccountKeepsABoundedNumberAndSizeOfMaps)
{
    Start();
    // The fixture's backend serves only to fetch a preset map. Each row then runs against a server
    // of its own, because the bounds differ and no stored maps may carry over.
    const auto preset = PresetMap(Guest("device-c"));
    const auto body = C::write_json(SaveOf(preset));
    // A stored map is about as large as the preset's details.
    const auto stored = C::write_json(preset).size();
    struct Row
    {
        const char* name;
        std::size_t maps;
        std::size_t bytes;
        std::size_t saved;
    };
    // Each row leaves the other bound far out of reach. By count, two maps fit while there is room
    // for about a hundred. By size, the limit is 3.5 times one map, so three fit and a fourth
    // would need 4. The half map leaves slack for the stored size being only roughly known.
    const std::vector<Row> rows = {{"by count", 2, 100 * stored, 2}, {"by size", 100, 3 * stored + stored / 2, 3}};
    for (const auto& row : rows) {
        bh_test::TestBackend server;
        server.settings.MaxMapsPerAccount = row.maps;
        server.settings.MaxMapBytesPerAccount = row.bytes;
        server.Start();
        const auto login = bh_test::Send(server.Port(), "POST", kAuth + "GuestLogin", LoginJson("device-c").dump());
        ASSERT_EQ(login.Status, 200);
        const auto access = login.Headers.at("Authorization");
        std::size_t saved = 0;
        // Tries two more saves than should fit, so the refusal is seen to repeat: four tries for
        // two maps, five tries for three.
        for (std::size_t i = 0; i < row.saved + 2; ++i) {
            const auto result = bh_test::Send(server.Port(), "POST", kGame + "SaveMap", body, access);
            if (result.Status == 200) {
                ++saved;
            } else {
                EXPECT_EQ(result.Status, 400) << row.name;
            }
        }
        EXPECT_EQ(saved, row.saved) << row.name;
        const auto listed =
            Payload<C::GetPlayerMapsResponse>(bh_test::Send(server.Port(), "GET", kGame + "GetPlayerMaps", "", access));
        // The stored maps must agree with the accepted answers, so a save that was refused but
        // kept anyway would show up here.
        EXPECT_EQ(listed.Maps.size(), row.saved) << row.name;
        // Another account is not bound by this one's maps.
        const auto other = bh_test::Send(server.Port(), "POST", kAuth + "GuestLogin", LoginJson("device-o").dump());
        EXPECT_EQ(
            bh_test::Send(server.Port(), "POST", kGame + "SaveMap", body, other.Headers.at("Authorization")).Status,
            200)
            << row.name;
    }
}

TEST_F(LimitsTest, MapsSavedAreBoundedPerMinuteAndPerDevice)
{
    Start();
    const auto preset = PresetMap(Guest("device-p"));
    const auto body = C::write_json(SaveOf(preset));
    const auto stored = C::write_json(preset).size();
    // Two e-mail accounts signed in on one device each try three maps; then another device's guest saves one.
    struct Row
    {
        const char* name;
        // Changes one setting of a fresh server, so each row tests a single bound with the rest at
        // their defaults.
        std::function<void(backend::BackendSettings&)> bound;
        std::size_t savedByFirst;
        std::size_t savedBySecond;
        int refusal;
    };
    // The minute bound counts per account, so both accounts save 2 of 3. The device bounds are
    // shared: with four maps the first account saves 3 and the second gets the 1 that is left.
    // With room for 2.5 maps the first saves 2 and the second none.
    const std::vector<Row> rows = {
        {"two a minute", [](auto& s) { s.MaxMapsSavedPerMinute = 2; }, 2, 2, 429},
        {"four on the device", [](auto& s) { s.MaxMapsPerDevice = 4; }, 3, 1, 400},
        {"the device's bytes", [&](auto& s) { s.MaxMapBytesPerDevice = 2 * stored + stored / 2; }, 2, 0, 400},
    };
    for (const auto& row : rows) {
        bh_test::TestBackend server;
        row.bound(server.settings);
        server.Start();
        // Signs in by e-mail because two guests on one device would be the same account. Two
        // addresses give two accounts that share the device.
        const auto signIn = [&](const std::string& device, const std::string& email) {
            bh_test::Send(server.Port(), "POST", kAuth + "ConfirmEmail", json{{"Email", email}}.dump());
            auto login = bh_test::Send(server.Port(), "POST", kAuth + "LoginWithEmail",
                                       EmailLoginJson(device, email, server.outbox.CodeFor(email)).dump());
            EXPECT_EQ(login.Status, 200) << row.name;
            return login.Headers["Authorization"];
        };
        // Returns how many tries were accepted. Every other try must fail with the row's own
        // status, which tells the rate bound (429) from the storage bounds (400).
        const auto save = [&](const std::string& access, std::size_t tries) {
            std::size_t saved = 0;
            for (std::size_t i = 0; i < tries; ++i) {
                const auto result = bh_test::Send(server.Port(), "POST", kGame + "SaveMap", body, access);
                saved += result.Status == 200 ? 1 : 0;
                EXPECT_TRUE(result.Status == 200 || result.Status == row.refusal) << row.name << ": " << result.Body;
            }
            return saved;
        };
        const auto first = signIn("shared-device", "first@example.org");
        const auto second = signIn("shared-device", "second@example.org");
        EXPECT_EQ(save(first, 3), row.savedByFirst) << row.name;
        EXPECT_EQ(save(second, 3), row.savedBySecond) << row.name;
        // A guest on another device can still save, so neither kind of bound is shared by the
        // whole server.
        auto elsewhere = bh_test::Send(server.Port(), "POST", kAuth + "GuestLogin", LoginJson("own-device").dump());
        EXPECT_EQ(save(elsewhere.Headers["Authorization"], 1), 1u) << row.name;
        server.Advance(std::chrono::seconds(61));
        // The rate bound has room again once its minute has passed. The storage bounds do not ease
        // with time, so the first account stays refused in those rows.
        EXPECT_EQ(save(first, 1), row.refusal == 429 ? 1u : 0u) << row.name << ", a minute later";
    }
}

TEST_F(LimitsTest, TheLogWarnsOnceTheDataFolderPassesTheSizeWorthNoticing)
{
    // A folder under the build directory, used by this test alone, so its size depends only on
    // what the test stores.
    const auto folder = std::filesystem::path(BH_BINARY_DIR) / "limits_test_notice";
    const auto warnings = [](const bh_test::TestBackend& server) {
        const auto log = server.Log();
        return std::count_if(log.begin(), log.end(), [](const std::string& line) {
            return line.find("Warning: the data folder") != std::string::npos;
        });
    };
    // The first pass keeps the default size and expects no warning. The second sets the size to
    // one byte, which any stored data exceeds, and expects exactly one.
    for (const bool small : {false, true}) {
        // Clears what an earlier pass or an aborted run left behind. The server is declared inside
        // the loop, so the previous one is destroyed before its folder is removed.
        std::filesystem::remove_all(folder);
        bh_test::TestBackend server(folder);
        if (small) {
            server.settings.DataFolderNoticeBytes = 1;
        }
        server.Start();
        const auto login = bh_test::Send(server.Port(), "POST", kAuth + "GuestLogin", LoginJson("device-w").dump());
        const auto access = login.Headers.at("Authorization");
        const auto presets =
            Payload<C::GetPresetMapsResponse>(bh_test::Send(server.Port(), "GET", kGame + "GetPresetMaps", "", access));
        ASSERT_FALSE(presets.Maps.empty());
        const auto map = Payload<C::GetGameMapDetailsResponse>(
                             bh_test::Send(server.Port(), "POST", kGame + "GetGameMapDetails",
                                           json{{"MapId", presets.Maps.at(0).MapId}}.dump(), access))
                             .GameMapDetails.value();
        // Saving a map makes the folder grow after the start, which gives the server an occasion
        // to warn a second time if it repeated itself for every change.
        EXPECT_EQ(bh_test::Send(server.Port(), "POST", kGame + "SaveMap", C::write_json(SaveOf(map)), access).Status,
                  200);
        // Past the size at the start; one map more does not double the folder.
        EXPECT_EQ(warnings(server), small ? 1 : 0);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(LimitsTest, LogoutEndsThatSessionEvenWhenTheDeviceSignsInAgain)
{
    Start();
    // Two sessions of the same device exist before the logout, so the test can tell ending one
    // session from ending all sessions of the device.
    const auto first = Guest("device-l");
    const auto other = Guest("device-l");
    ASSERT_EQ(Call("POST", kAuth + "Logout", "{}", first.Access).Status, 200);
    const auto again = Guest("device-l");
    // The device signs in to the same account after the logout, and this new sign-in must not
    // bring the old tokens back to life.
    EXPECT_EQ(again.PlayerId, first.PlayerId);
    const auto refused = Call("GET", kPlayer + "GetPlayerProfile", "", first.Access);
    EXPECT_EQ(refused.Status, 401);
    EXPECT_EQ(ErrorName(refused), "TokenNotValid");
    // The refresh token has to end along with the access token; otherwise the session that was
    // logged out could fetch a new access token.
    EXPECT_EQ(Call("PUT", kAuth + "RefreshToken", json{{"RefreshToken", first.Refresh}}.dump()).Status, 401);
    // The device's other sessions go on.
    EXPECT_EQ(Call("GET", kPlayer + "GetPlayerProfile", "", again.Access).Status, 200);
    EXPECT_EQ(Call("GET", kPlayer + "GetPlayerProfile", "", other.Access).Status, 200);
}

TEST_F(LimitsTest, AUsedCodeIsSpentForEveryOtherDevice)
{
    Start();
    const std::string email = "spent@example.org";
    const auto code = NewCode(email);
    ASSERT_EQ(EmailLogin("owner", email, code).Status, 200);
    // The code is correct but was already used by another device. The answer is 404, as for a code
    // that does not exist, and not the 400 given for a wrong one.
    const auto copied = EmailLogin("thief", email, code);
    EXPECT_EQ(copied.Status, 404);
    EXPECT_EQ(ErrorName(copied), "VerificationCodeNotFound");
    // The device that used it signs in with it again at its next start.
    backend.Advance(std::chrono::hours(3));
    // Three hours later the code still works for the device that spent it, so a spent code stays
    // tied to that device.
    EXPECT_EQ(EmailLogin("owner", email, code).Status, 200);
}

TEST_F(LimitsTest, AStrangersWrongCodesLeaveTheOwnersPendingCode)
{
    Start();
    const std::string email = "owner@example.org";
    const auto code = NewCode(email);
    // Goes two tries past the bound for one device on one address. The owner has not signed in to
    // the address yet, so this number must also stay below the address-wide
    // MaxWrongCodesPerAddress, or the owner would be locked out too.
    for (int i = 0; i < backend.settings.MaxWrongCodeTries + 2; ++i) {
        EXPECT_EQ(EmailLogin("stranger", email, WrongCode(code)).Status, 400);
    }
    // The stranger is locked out, even with the right code; the owner is not.
    EXPECT_EQ(EmailLogin("stranger", email, code).Status, 400);
    // The code is still pending: the wrong tries and the stranger's refused right one have not
    // used it up.
    EXPECT_EQ(EmailLogin("owner", email, code).Status, 200);
}

// Wrong codes are counted in three ways: for one client on one address, for an address over all
// clients, and for a client over all addresses. Each row fills one of these counts and then signs
// in as a victim that only this count covers.
TEST_F(LimitsTest, WrongCodesLockOutPerAddressAndPerClientUntilTheLockOutEnds)
{
    struct Row
    {
        const char* name;
        int tries;
        std::function<std::string(int)> client;  // of the i-th wrong try
        std::function<std::string(int)> address; // of the i-th wrong try
        std::string victimClient;
        std::string victimAddress;
    };
    const auto fixed = [](std::string text) { return [text](int) { return text; }; };
    const auto numbered = [](std::string prefix, std::string suffix = "") {
        return [prefix, suffix](int i) { return prefix + std::to_string(i) + suffix; };
    };
    const std::vector<Row> rows = {
        {"one client on one address", 5, fixed("c"), fixed("a@example.org"), "c", "a@example.org"},
        {"many clients on one address", 20, numbered("c"), fixed("a@example.org"), "owner", "a@example.org"},
        {"one client on many addresses", 20, fixed("c"), numbered("a", "@example.org"), "c", "fresh@example.org"},
    };
    for (const auto& row : rows) {
        bh_test::TestBackend server;
        // Each wrong try asks a code of its own first.
        server.settings.MaxCodesPerAddressPerHour = 100;
        server.Start();
        const auto send = [&](const std::string& client, const std::string& email, const std::string& code) {
            return bh_test::Send(server.Port(), "POST", kAuth + "LoginWithEmail",
                                 EmailLoginJson(client, email, code).dump());
        };
        const auto newCode = [&](const std::string& email) {
            bh_test::Send(server.Port(), "POST", kAuth + "ConfirmEmail", json{{"Email", email}}.dump());
            return server.outbox.CodeFor(email);
        };
        for (int i = 0; i < row.tries; ++i) {
            const auto email = row.address(i);
            const auto code = newCode(email);
            EXPECT_EQ(send(row.client(i), email, WrongCode(code)).Status, 400) << row.name << " " << i;
        }
        // Locked out with the right code, and a new code does not lift it.
        const auto first = newCode(row.victimAddress);
        // A correct code is answered like a wrong one during the lockout, so whoever is locked out
        // does not learn that the code was right.
        EXPECT_EQ(send(row.victimClient, row.victimAddress, first).Status, 400) << row.name;
        const auto second = newCode(row.victimAddress);
        const auto locked = send(row.victimClient, row.victimAddress, second);
        EXPECT_EQ(locked.Status, 400) << row.name;
        EXPECT_EQ(ErrorName(locked), "VerificationCodeIsIncorrect") << row.name;
        server.Advance(server.settings.CodeLockout);
        // Asks for a fresh code after the wait, so the sign-in does not depend on how long the
        // earlier codes stay valid.
        const auto after = newCode(row.victimAddress);
        EXPECT_EQ(send(row.victimClient, row.victimAddress, after).Status, 200) << row.name;
    }
}

TEST_F(LimitsTest, CodesMailedToAnAddressStayValidUpToTheHourlyBound)
{
    Start();
    const std::string email = "asked@example.org";
    std::vector<std::string> codes;
    // Uses up the hourly bound exactly and keeps every code, so the next request is the first one
    // over it.
    for (int i = 0; i < backend.settings.MaxCodesPerAddressPerHour; ++i) {
        codes.push_back(NewCode(email));
    }
    const auto refused = Call("POST", kAuth + "ConfirmEmail", json{{"Email", email}}.dump());
    EXPECT_EQ(refused.Status, 429) << refused.Body;
    EXPECT_EQ(backend.outbox.Sent().size(), codes.size()) << "no mail past the bound";
    // The first code mailed still signs in; the rest are spent with it.
    EXPECT_EQ(EmailLogin("owner", email, codes.front()).Status, 200);
    // Signing in with the first code also spent the last one, which is why the answer is 404 and
    // not 200.
    EXPECT_EQ(EmailLogin("other", email, codes.back()).Status, 404);
    backend.Advance(std::chrono::hours(1));
    // After an hour the address may be mailed again, and the new code signs in a device that was
    // refused before.
    EXPECT_EQ(EmailLogin("other", email, NewCode(email)).Status, 200);
}

TEST_F(LimitsTest, StrangersWrongCodesLeaveTheAddressToTheDevicesSignedInToIt)
{
    Start();
    const std::string email = "guarded@example.org";
    // This code is spent by the owner's sign-in and stays usable for that device. The pending code
    // below is mailed afterwards and is still unused when the wrong tries begin.
    const auto standing = NewCode(email);
    const auto signedIn = EmailLogin("owner", email, standing);
    ASSERT_EQ(signedIn.Status, 200);
    const auto access = signedIn.Headers.at("Authorization");
    const auto pending = NewCode(email);
    // A new device name for each try keeps every per-device count at one, so only the count for
    // the address passes its bound.
    for (int i = 0; i < backend.settings.MaxWrongCodesPerAddress + 5; ++i) {
        EXPECT_EQ(EmailLogin("made-up-" + std::to_string(i), email, WrongCode(pending)).Status, 400);
    }
    // A device new to the address stays locked out, even with the right code.
    const auto locked = EmailLogin("new-device", email, pending);
    EXPECT_EQ(locked.Status, 400);
    EXPECT_EQ(ErrorName(locked), "VerificationCodeIsIncorrect");
    // The owner's device still gets in: by its standing code, by the pending one and to confirm the address again.
    EXPECT_EQ(EmailLogin("owner", email, standing).Status, 200);
    // The pending code is still valid after all the wrong tries, and the device that already
    // belongs to the address may use it despite the lockout.
    EXPECT_EQ(EmailLogin("owner", email, pending).Status, 200);
    // Changing the e-mail also checks a code, so the owner's exemption must hold there as well. It
    // uses the access token of the first sign-in.
    const auto confirmed = Call("PUT", kPlayer + "UpdatePlayerEmail",
                                json{{"Email", email}, {"VerificationCode", NewCode(email)}}.dump(), access);
    EXPECT_EQ(confirmed.Status, 200) << confirmed.Body;
}

TEST_F(LimitsTest, TakenAndFreeAddressesAnswerAlikeUntilTheCodeIsChecked)
{
    Start();
    const auto taken = NewCode("taken@example.org");
    ASSERT_EQ(EmailLogin("owner", "taken@example.org", taken).Status, 200);
    const auto session = Guest("device-e");
    const auto change = [&](const std::string& email, const std::string& code) {
        return Call("PUT", kPlayer + "UpdatePlayerEmail", json{{"Email", email}, {"VerificationCode", code}}.dump(),
                    session.Access);
    };
    const auto onTaken = change("taken@example.org", "123456");
    const auto onFree = change("free@example.org", "123456");
    // The two answers are compared with each other and not with a fixed value. What matters is
    // that someone without the mailed code cannot tell from the status or the error name whether
    // an address has an account.
    EXPECT_EQ(onTaken.Status, onFree.Status);
    EXPECT_EQ(ErrorName(onTaken), ErrorName(onFree));
    // With the address's own code the answer may say so.
    const auto code = NewCode("taken@example.org");
    const auto owned = change("taken@example.org", code);
    // The caller has now shown access to the mailbox, so the conflict may be named. The guest does
    // not take over the address.
    EXPECT_EQ(owned.Status, 409);
    EXPECT_EQ(ErrorName(owned), "EmailAlreadyInUse");
}

TEST_F(LimitsTest, ADeletedAccountIsRemovedWhenItsCountdownEnds)
{
    Start();
    const auto leaving = Guest("device-d");
    const auto other = Guest("device-o");
    // Gives the account a stored map, so the request for its maps at the end concerns an account
    // that really had some.
    ASSERT_EQ(Call("POST", kGame + "SaveMap", C::write_json(SaveOf(PresetMap(leaving))), leaving.Access).Status, 200);
    ASSERT_EQ(Call("DELETE", kPlayer + "DeletePlayer", "", leaving.Access).Status, 200);
    const auto profile = json{{"PlayerId", leaving.PlayerId}}.dump();
    // Until the countdown ends the account is whole and its session goes on (access tokens last minutes, so each
    // look signs in anew).
    backend.Advance(std::chrono::hours(24));
    const auto refreshed = Call("PUT", kAuth + "RefreshToken", json{{"RefreshToken", leaving.Refresh}}.dump());
    ASSERT_EQ(refreshed.Status, 200) << refreshed.Body;
    // The refresh returns a new pair of tokens. The later check uses this newer refresh token, so
    // its refusal is due to the deletion and not to an old token having been replaced.
    const auto tokens = Payload<C::RefreshTokenResponse>(refreshed);
    EXPECT_EQ(Call("GET", kPlayer + "GetPlayerProfile", "", tokens.AccessToken).Status, 200);
    EXPECT_EQ(Call("POST", kPlayer + "GetAnotherPlayerProfile", profile, Guest("device-o").Access).Status, 200);

    // Together with the first day this makes 15 days since the request. The account is whole after
    // 1 day and gone after 15, so the countdown ends somewhere between the two looks.
    backend.Advance(std::chrono::hours(14 * 24));
    const auto viewer = Guest("device-o");
    // The other account keeps its id, so the removal takes only the account that asked for it.
    EXPECT_EQ(viewer.PlayerId, other.PlayerId);
    const auto refused = Call("POST", kPlayer + "GetAnotherPlayerProfile", profile, viewer.Access);
    EXPECT_EQ(refused.Status, 404) << refused.Body;
    EXPECT_EQ(ErrorName(refused), "PlayerNotFound");
    // The session must end with the account; a refresh that still worked would hand out tokens for
    // a player who no longer exists.
    EXPECT_EQ(Call("PUT", kAuth + "RefreshToken", json{{"RefreshToken", tokens.RefreshToken}}.dump()).Status, 401);
    EXPECT_EQ(Call("POST", kGame + "GetAnotherPlayerMaps", profile, viewer.Access).Status, 404);
    // The device starts over as a new guest.
    EXPECT_NE(Guest("device-d").PlayerId, leaving.PlayerId);
}

TEST_F(LimitsTest, NewGuestAccountsAreMadeAtABoundedRateWhileKnownDevicesSignInAlways)
{
    // The known device and the first two new ones use up the burst of 3. At 0.5 accounts a second,
    // the four seconds below give back 4 x 0.5 = 2, enough for new-3 and new-4 but not for new-5.
    backend.settings.GuestAccountBurst = 3;
    backend.settings.GuestAccountsPerSecond = 0.5;
    Start();
    const auto known = Guest("known-device");
    Guest("new-1");
    Guest("new-2");
    const auto refused = Call("POST", kAuth + "GuestLogin", LoginJson("new-3").dump());
    EXPECT_EQ(refused.Status, 429) << refused.Body;
    EXPECT_EQ(Call("POST", kAuth + "GuestLogin", LoginJson("new-4").dump()).Status, 429);
    // Signing in to an existing account creates nothing, so it passes even while the allowance for
    // new accounts is empty.
    EXPECT_EQ(Guest("known-device").PlayerId, known.PlayerId);
    // Four seconds make room for two more.
    backend.Advance(std::chrono::seconds(4));
    // A failed Guest call returns PlayerId 0, so comparing with 0 confirms that an account was
    // made.
    EXPECT_NE(Guest("new-3").PlayerId, 0);
    EXPECT_NE(Guest("new-4").PlayerId, 0);
    EXPECT_EQ(Call("POST", kAuth + "GuestLogin", LoginJson("new-5").dump()).Status, 429);
    const auto log = backend.Log();
    const auto said = [&log](const std::string& text) {
        return std::count_if(log.begin(), log.end(),
                             [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    // Three logins were refused but only two lines are expected: one for new-3 and new-4 together,
    // and one for new-5. The log reports the start of each run of refusals and not each refusal,
    // so a flood of logins does not flood the log.
    EXPECT_EQ(said("New guest accounts are refused for now"), 2);
    // Written once, when new-3 gets in, with the 2 refusals before it. No account is made after
    // new-5 is refused, so that second run has no closing line.
    EXPECT_EQ(said("New guest accounts are made again after 2 were refused"), 1);
}

TEST_F(LimitsTest, TheDataFolderHoldsNoPlainDeviceId)
{
    const auto folder = std::filesystem::path(BH_BINARY_DIR) / "limits_test_data";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Long and unusual enough that it would not turn up in the stored files by chance.
    const std::string device = "plain-device-credential-7f3a9c";
    std::int64_t playerId = 0;
    {
        // The inner scope destroys this server before the files are read, so the search sees what
        // it left on disk, and the second server can then open the same folder.
        bh_test::TestBackend server(folder);
        server.Start();
        const auto login = bh_test::Send(server.Port(), "POST", kAuth + "GuestLogin", LoginJson(device).dump());
        ASSERT_EQ(login.Status, 200);
        playerId = Payload<C::BaseLoginResponse>(login).PlayerLoginProfile.PlayerId;
    }
    // Looks at the direct entries of the folder and does not go down into subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration. The file is opened in binary mode, so its bytes are searched
        // unchanged.
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(device), std::string::npos) << entry.path();
    }
    // The same device is the same guest after a restart.
    bh_test::TestBackend server(folder);
    server.Start();
    const auto again = bh_test::Send(server.Port(), "POST", kAuth + "GuestLogin", LoginJson(device).dump());
    ASSERT_EQ(again.Status, 200);
    // The account is found again although the id is not stored as plain text, so whatever is kept
    // in its place must lead back to the same player after a restart.
    EXPECT_EQ(Payload<C::BaseLoginResponse>(again).PlayerLoginProfile.PlayerId, playerId);
    // Destroys the running server first, because some platforms refuse to delete files that are
    // still open.
    server.server.reset();
    std::filesystem::remove_all(folder);
}

} // namespace
