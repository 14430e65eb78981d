#pragma once
// A started back end whose hub the tests drive in-process: players connect with recording connections and send
// operation records through the hub's dispatch, as the network side would.
#include <gtest/gtest.h>

#include <future>
#include <map>
#include <memory>
#include <optional>

#include "backend/hub/hub_service.hpp"
#include "contract/hub/hub_contracts.hpp"
#include "tests/backend/hub/recording_connection.hpp"
#include "tests/backend/test_client.hpp"

namespace bh_test {

struct HubPlayer
{
    backend::hub::HubCaller Caller;
    std::shared_ptr<RecordingConnection> Connection;
    std::string Access; // the bearer token of its sign-in
    const contract::Guid& Id() const { return Caller.Player.GlobalId; }
};

class HubFixture : public ::testing::Test
{
  public:
    // Called before the back end starts.
    virtual void Configure(backend::BackendSettings&) {}

    void SetUp() override
    {
        backend.settings.ReadyCountdown = std::chrono::seconds(30);
        backend.settings.GameStartDelay = std::chrono::milliseconds(0);
        backend.settings.BotStepScale = 0.0;
        Configure(backend.settings);
        backend.Start();
    }

    backend::hub::HubService& Hub() { return backend.server->Hub(); }

    // A guest signed in over REST, connected to the hub; with an index, the guest first selects that one of the
    // avatars a new player owns.
    HubPlayer Connect(const std::string& device, std::optional<std::size_t> avatar = std::nullopt)
    {
        const auto login = Send(backend.Port(), "POST", "/metagame/api/Auth/GuestLogin",
                                R"({"DeviceId":")" + device +
                                    R"(","LanguageCode":"en","ClientPlatformType":1,"ClientVersion":"0.1.0"})");
        EXPECT_EQ(login.Status, 200) << login.Body;
        const auto json = nlohmann::json::parse(login.Body);
        const auto accountId = json.at("Response").at("PlayerLoginProfile").at("PlayerId").get<std::int64_t>();
        HubPlayer player;
        player.Access = login.Headers.at("Authorization");
        if (avatar) {
            SelectAvatar(player, *avatar);
        }
        player.Caller.Player = Hub().Store().LoadPlayer(accountId).value();
        player.Caller.ConnectionId = "connection-" + device + "-" + std::to_string(++connections_);
        player.Connection = std::make_shared<RecordingConnection>();
        Hub().Connected(player.Caller, player.Connection);
        return player;
    }

    // Selects, over REST, the avatar at that index of the player's own ones; its id.
    contract::Guid SelectAvatar(const HubPlayer& player, std::size_t index)
    {
        const auto listed =
            Send(backend.Port(), "POST", "/metagame/api/Player/GetPlayerItems", R"({"ItemTypes":[1]})", player.Access);
        EXPECT_EQ(listed.Status, 200) << listed.Body;
        const auto items = nlohmann::json::parse(listed.Body).at("Response").at("PlayerItems");
        EXPECT_LT(index, items.size());
        if (index >= items.size()) {
            return {};
        }
        const auto id = contract::Guid::TryParse(items.at(index).at("ItemConfigId").get<std::string>()).value();
        const auto selected = Send(backend.Port(), "PUT", "/metagame/api/Player/SelectPlayerItem",
                                   R"({"ItemConfigId":")" + id.ToString() + R"("})", player.Access);
        EXPECT_EQ(selected.Status, 200) << selected.Body;
        return id;
    }

    // The same player on a new connection; the old one is replaced.
    HubPlayer Reconnect(const HubPlayer& old)
    {
        HubPlayer player = old;
        player.Caller.ConnectionId = old.Caller.ConnectionId + "+";
        player.Connection = std::make_shared<RecordingConnection>();
        Hub().Connected(player.Caller, player.Connection);
        return player;
    }

    // The invocation's completion error, if any; waits for it.
    std::optional<std::string> InvokeRaw(const HubPlayer& player, std::string_view method, nlohmann::json arguments)
    {
        auto done = std::make_shared<std::promise<std::optional<std::string>>>();
        auto future = done->get_future();
        Hub().Invoke(player.Caller, method, arguments,
                     [done](const std::optional<std::string>& error) { done->set_value(error); });
        EXPECT_EQ(future.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        return future.get();
    }

    // Sends the record under its method; the operation's result.
    template <class Record> contract::OperationResultEvent Invoke(const HubPlayer& player, const Record& record)
    {
        player.Connection->Clear();
        const auto error =
            InvokeRaw(player, contract::HubOperationTraits<Record>::kMethod,
                      nlohmann::json::array({contract::write_json_value(record, contract::JsonStyle::CamelCase)}));
        EXPECT_FALSE(error) << *error;
        return player.Connection->WaitForResult(contract::HubOperationTraits<Record>::kType)
            .value_or(contract::OperationResultEvent{});
    }

    contract::GameOptionsDto Options(std::uint32_t maximumPlayers = 4)
    {
        const auto map = Hub().Store().DefaultMap();
        contract::GameOptionsDto options;
        options.MapId = map.MapGuidId;
        options.MaximumPlayers = maximumPlayers;
        options.Visibility = contract::GameVisibility::Public;
        options.Mode = contract::GameMode::Normal;
        options.TimePerTurn = contract::TimePerTurn::OneMinute;
        options.VictoryPoints = 10;
        options.EnableRaids = true;
        options.EnableCulture = true;
        return options;
    }

    // A lobby of the owner; its invite code.
    std::string CreateLobby(const HubPlayer& owner, std::uint32_t maximumPlayers = 4)
    {
        const auto result = Invoke(owner, contract::LobbyCreateOperation{Options(maximumPlayers)});
        EXPECT_TRUE(result.IsSuccess) << result.ErrorMessage.value_or("");
        const auto loaded = owner.Connection->WaitFor<contract::LobbyLoadedEvent>();
        return loaded ? std::string(loaded->State.InviteCode) : std::string();
    }

    // Two humans in a game the lobby has handed to the registry; its id.
    contract::Guid StartTwoPlayerGame(const HubPlayer& owner, const HubPlayer& guest)
    {
        const auto code = CreateLobby(owner, 2);
        EXPECT_TRUE(Invoke(guest, contract::LobbyJoinOperation{std::nullopt, code, std::nullopt}).IsSuccess);
        EXPECT_TRUE(Invoke(owner, contract::LobbyStartGameOperation{}).IsSuccess);
        EXPECT_TRUE(Invoke(guest, contract::LobbyUpdateReadyStateOperation{true}).IsSuccess);
        const auto started = guest.Connection->WaitFor<contract::LobbyGameInitializingEvent>();
        return started ? started->GameId : contract::Guid{};
    }

    TestBackend backend;

  private:
    int connections_ = 0;
};

} // namespace bh_test
