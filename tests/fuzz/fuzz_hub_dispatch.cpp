// The back end's dispatch of the hub methods, fed any bytes: the first byte picks one of the 34 methods, the rest is
// its argument as the wire would carry it (JSON, or whatever the bytes are). The same bytes also go through the
// server side's message reader, and every invocation it yields is dispatched. The player has a seat in a live game
// whenever it can, so game operations reach the rules engine. Nothing may crash, and every invocation must complete.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <string_view>

#include "backend/hub/hub_service.hpp"
#include "backend/rest/rest_service.hpp"
#include "contract/codec/json.hpp"
#include "contract/hub/hub_contracts.hpp"
#include "platform/hub/hub_message_reader.hpp"

namespace {

namespace C = contract;
namespace hub = backend::hub;

class Quiet final : public hub::IHubConnection
{
  public:
    void Send(hub::ServerMessagePtr) override {}
    void Close(const std::string&) override {}
};

nlohmann::json One(nlohmann::json argument)
{
    return nlohmann::json::array({std::move(argument)});
}

struct World
{
    World()
    {
        settings.AssetsRoot = std::filesystem::path(BH_SOURCE_DIR) / "assets";
        settings.CodeHashIterations = 1;
        settings.GameStartDelay = std::chrono::milliseconds(0);
        settings.BotStepScale = 0.0;
        settings.ReadyCountdown = std::chrono::seconds(3600);
        rest = std::make_unique<backend::rest::RestService>(settings);
        service = std::make_unique<hub::HubService>(settings, rest->State());
        caller.Player = hub::PlayerCard{1, C::Guid::Parse("0000000f-0000-4000-8000-000000000001"), "fuzz", {}, {}};
        caller.ConnectionId = "fuzz";
        service->Connected(caller, std::make_shared<Quiet>());
    }

    void Invoke(std::string_view method, const nlohmann::json& arguments)
    {
        auto done = std::make_shared<std::promise<void>>();
        auto future = done->get_future();
        service->Invoke(caller, method, arguments, [done](const std::optional<std::string>&) { done->set_value(); });
        if (future.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            std::abort();
        }
    }

    // A seat in a live game with a computer player, unless the player has one.
    void Seat()
    {
        if (service->Games().LiveGameOf(caller.Player.GlobalId)) {
            return;
        }
        C::GameOptionsDto options;
        options.MapId = service->Store().DefaultMap().MapGuidId;
        options.MaximumPlayers = 2;
        options.Visibility = C::GameVisibility::Public;
        options.TimePerTurn = C::TimePerTurn::OneMinute;
        options.VictoryPoints = 10;
        Invoke(C::HubMethodOf(C::LobbyLeaveOperation{}), One(nlohmann::json::object()));
        Invoke(C::HubMethodOf(C::LobbyCreateOperation{}),
               One(C::write_json_value(C::LobbyCreateOperation{options}, C::JsonStyle::CamelCase)));
        Invoke(C::HubMethodOf(C::LobbyAddBotOperation{}), One(nlohmann::json{{"difficulty", 1}}));
        Invoke(C::HubMethodOf(C::LobbyStartGameOperation{}), One(nlohmann::json::object()));
    }

    backend::BackendSettings settings;
    std::unique_ptr<backend::rest::RestService> rest;
    std::unique_ptr<hub::HubService> service;
    hub::HubCaller caller;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static World world;
    if (size < 1) {
        return 0;
    }
    world.Seat();
    const auto& operation = C::kHubOperations[data[0] % C::kHubOperations.size()];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto argument = nlohmann::json::parse(bytes, nullptr, false);
    if (argument.is_discarded()) {
        argument = std::string(bytes);
    }
    world.Invoke(operation.method, One(argument));

    platform::hub::HubMessageReader reader(platform::hub::HubMessageReader::Side::Server, 4096);
    reader.Read("{\"protocol\":\"json\",\"version\":1}\x1e");
    for (const auto& message : reader.Read(bytes).Messages) {
        if (const auto* invocation = std::get_if<platform::hub::InvocationMessage>(&message)) {
            world.Invoke(invocation->Target, invocation->Arguments);
        }
    }
    return 0;
}
