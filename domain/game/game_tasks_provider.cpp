/*
 * Turns each request for game history or maps into one REST task and the task's outcome into a bus
 * command. The plain requests share GameCallTask, whose Call parameter supplies the input type,
 * the way to send it and the commands for success and failure. ListCall covers the calls that
 * answer with one list, and GameMapDetails the one that does not. Saving has its own SaveMapTask,
 * because it converts an engine model and reports refusals in a popup. The provider's methods
 * create a task, hand it its input through Setup and then invoke it.
 */
#include "domain/game/game_tasks_provider.hpp"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "app/commands/ui_commands.hpp"
#include "app/localization/localization_keys.hpp"
#include "app/localization/localization_provider.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "app/views/view_service.hpp"
#include "contract/rest/game_requests.hpp"
#include "domain/tasks/rest_task.hpp"
#include "net/rest/game_server_commands_provider.hpp"
#include "net/rest/token_renewal.hpp"
#include "session/game/engine_map_profile.hpp"

namespace domain {

namespace {

namespace C = contract;
using net::rest::GameServerCommandsProvider;
using net::rest::OnServiceError;
using net::rest::OnServiceResponse;
using platform::di::Container;

// One call of the game controller: its input, how it is sent, the command its answer becomes and the command its
// failure becomes. Most answers are one list handed on in a command.
template <class TResponse, auto Call, auto List, class Success, class Failure, class TInput = std::monostate>
struct ListCall
{
    using Input = TInput;
    using Response = TResponse;
    using Failed = Failure;
    // Call is a pointer to a member function of the server provider, so one template serves
    // requests of different names. PlayerMaps ends in server.GetPlayerMaps(onResponse, onError),
    // while AnotherPlayerMaps ends in server.GetAnotherPlayerMaps(request, onResponse, onError).
    static void Send(GameServerCommandsProvider& server, const Input& input, OnServiceResponse<Response> onResponse,
                     OnServiceError onError)
    {
        // std::monostate marks a call without a request. The test has to be constexpr: the branch
        // not taken would pass the wrong number of arguments and must not be instantiated.
        if constexpr (std::is_same_v<Input, std::monostate>) {
            (server.*Call)(std::move(onResponse), std::move(onError));
        } else {
            (server.*Call)(input, std::move(onResponse), std::move(onError));
        }
    }
    // List points at the response's data member, so for PresetMaps this is Success(response.Maps).
    // The input is not needed here but stays in the signature, because GameCallTask passes it to
    // every Call.
    static Success Succeeded(const Input&, const Response& response) { return Success(response.*List); }
};

using Server = GameServerCommandsProvider;
using PlayerGamesHistory = ListCall<C::GetPlayerGamesHistoryResponse, &Server::GetPlayerGamesHistory,
                                    &C::GetPlayerGamesHistoryResponse::GamesHistory,
                                    app::OnGetPlayerGamesHistorySuccessCmd, app::OnGetPlayerGamesHistoryFailedCmd>;
using AnotherPlayerGamesHistory =
    ListCall<C::GetAnotherPlayerGamesHistoryResponse, &Server::GetAnotherPlayerGamesHistory,
             &C::GetAnotherPlayerGamesHistoryResponse::GamesHistory, app::OnGetAnotherPlayerGamesHistorySuccessCmd,
             app::OnGetAnotherPlayerGamesHistoryFailedCmd, C::GetAnotherPlayerGamesHistoryRequest>;
using PlayerMaps = ListCall<C::GetPlayerMapsResponse, &Server::GetPlayerMaps, &C::GetPlayerMapsResponse::Maps,
                            app::OnGetPlayerMapsSuccessCmd, app::OnGetPlayerMapsFailedCmd>;
using AnotherPlayerMaps = ListCall<C::GetAnotherPlayerMapsResponse, &Server::GetAnotherPlayerMaps,
                                   &C::GetAnotherPlayerMapsResponse::Maps, app::OnGetAnotherPlayerMapsSuccessCmd,
                                   app::OnGetAnotherPlayerMapsFailedCmd, C::GetAnotherPlayerMapsRequest>;
using PresetMaps = ListCall<C::GetPresetMapsResponse, &Server::GetPresetMaps, &C::GetPresetMapsResponse::Maps,
                            app::OnGetPresetMapsSuccessCmd, app::OnGetPresetMapsFailedCmd>;

// Offers the same members as ListCall (Input, Response, Failed, Send and Succeeded), which is all
// GameCallTask asks of a Call. It is written out because its success command also needs part of
// the input.
struct GameMapDetails
{
    struct Input
    {
        C::GetGameMapDetailsRequest Request;
        // Is not sent to the server; it waits here until Succeeded puts it in the command.
        C::MapGettingType GettingType{};
    };
    using Response = C::GetGameMapDetailsResponse;
    using Failed = app::OnGetGameMapDetailsFailedCmd;
    static void Send(GameServerCommandsProvider& server, const Input& input, OnServiceResponse<Response> onResponse,
                     OnServiceError onError)
    {
        server.GetGameMapDetails(input.Request, std::move(onResponse), std::move(onError));
    }
    // The kind of request the screen made, whatever the answer holds.
    static auto Succeeded(const Input& input, const Response& response)
    {
        // GameMapDetails is optional in the answer. When it is absent, the success command still
        // goes out, carrying a default-constructed record.
        return app::OnGetGameMapDetailsSuccessCmd(response.GameMapDetails.value_or(C::GameMapDetailsDto{}),
                                                  input.GettingType);
    }
};

// Runs one Call from its input to the command on the bus. To add a request, write a new Call and a
// provider method that uses it; the task itself need not change.
template <class Call> class GameCallTask final : public RestTask<typename Call::Response>
{
  public:
    using Response = typename Call::Response;

    explicit GameCallTask(Container& c)
        : RestTask<Response>(c.Resolve<app::BuildEnvironment>(), c.Resolve<app::ITaskService>(),
                             c.Resolve<app::ICommandsProvider>()),
          server_(c.Resolve<GameServerCommandsProvider>())
    {
    }

    // Must be called before Invoke, since Send reads input_. It returns the task so that the calls
    // can be chained.
    std::shared_ptr<GameCallTask> Setup(typename Call::Input input)
    {
        input_ = std::move(input);
        // shared_from_this needs the task to be owned by a shared_ptr already, so Setup cannot be
        // used from a constructor. The this-> is required because the base class depends on a
        // template parameter.
        return std::static_pointer_cast<GameCallTask>(this->shared_from_this());
    }

  protected:
    std::string ResponseLogText() const override { return "OnServerResponse: "; }
    void Send(OnServiceResponse<Response> onResponse, OnServiceError onError) override
    {
        Call::Send(*server_, input_, std::move(onResponse), std::move(onError));
    }
    void OnServerResponse(const Response& response) override
    {
        // input_ is still whole at this point because Send passes it by const reference; moving it
        // out there would rob Succeeded of its data.
        this->PublishCommand(Call::Succeeded(input_, response));
    }
    // The failure command carries nothing of the error, so screens learn that the request failed
    // but not why.
    void OnServerError(const net::rest::ServiceOperationError&, const net::rest::ICommand&) override
    {
        this->PublishCommand(typename Call::Failed{});
    }

  private:
    std::shared_ptr<GameServerCommandsProvider> server_;
    typename Call::Input input_{};
};

// The map editor's save: the map's tiles through the engine's pairs, its name, seats, victory points and size.
class SaveMapTask final : public RestTask<C::SaveMapResponse>
{
  public:
    // Besides the server provider it takes the view service for the popup and the engine mapper
    // for the tiles, so the container must have all of these before a map can be saved.
    explicit SaveMapTask(Container& c)
        : RestTask<C::SaveMapResponse>(c.Resolve<app::BuildEnvironment>(), c.Resolve<app::ITaskService>(),
                                       c.Resolve<app::ICommandsProvider>()),
          server_(c.Resolve<GameServerCommandsProvider>()), views_(c.Resolve<app::views::IViewService>()),
          mapper_(session::EngineMapperOf(c))
    {
    }

    std::shared_ptr<SaveMapTask> Setup(BrimholtGameplay::Models::MapModel map)
    {
        // Takes the map by value and moves it in: the task owns its copy, and later edits in the
        // editor do not reach a save under way.
        map_ = std::move(map);
        return std::static_pointer_cast<SaveMapTask>(shared_from_this());
    }

  protected:
    std::string ResponseLogText() const override { return "OnServerResponse: "; }
    void Send(OnServiceResponse<C::SaveMapResponse> onResponse, OnServiceError onError) override
    {
        C::SaveMapRequest request;
        auto& map = request.PlayerCreatedGameMap;
        // Only the tiles go through the mapper; the other five fields are copied by hand, so a
        // field added to MapModel is not sent until it gets a line here.
        map.Hexes = mapper_->Map<std::vector<C::HexConfigDto>>(map_.Hexes);
        map.MaxPlayers = map_.MaxPlayers;
        map.Name = map_.Name;
        map.VictoryPoints = map_.VictoryPoints;
        map.SizeX = map_.SizeX;
        map.SizeY = map_.SizeY;
        server_->SaveMap(std::move(request), std::move(onResponse), std::move(onError));
    }
    void OnServerResponse(const C::SaveMapResponse& response) override
    {
        // As with the details request, a success without a record publishes a default one.
        PublishCommand(app::SaveMapSuccessCmd(response.GameMapDetails.value_or(C::GameMapDetailsDto{})));
    }
    void OnServerError(const net::rest::ServiceOperationError& error, const net::rest::ICommand&) override
    {
        // Must stay ahead of the popup, or an expired token would bring up a save error as well.
        if (net::rest::IsTokenExpired(error)) {
            return; // the session has ended, which the player is told once
        }
        app::views::UIPopupModel model;
        model.Title = app::LocalizationProvider::GetErrorsString(app::LocalizationKeys::ErrorTitle);
        // The name the server gives its error is itself the key into the error strings, so the
        // wording is found on the client.
        model.Message = app::LocalizationProvider::GetErrorsString(error.MetaErrorName.value_or(""));
        model.CancelButtonLabel = app::LocalizationProvider::GetErrorsString(app::LocalizationKeys::Ok);
        // The two flags are combined, so the popup is told of both ways to complete. Only the
        // cancel button's label is set here.
        model.CompletionType = app::views::UIPopupCompletionType::Close | app::views::UIPopupCompletionType::Confirm;
        views_->ShowView<app::views::IUIPopupMediator>(nullptr, std::move(model));
    }

  private:
    std::shared_ptr<GameServerCommandsProvider> server_;
    std::shared_ptr<app::views::IViewService> views_;
    std::shared_ptr<const app::IMapper> mapper_;
    BrimholtGameplay::Models::MapModel map_;
};

} // namespace

void GameTasksProvider::GetPlayerGamesHistory()
{
    // The empty braces become the std::monostate input, so the request goes out with no arguments.
    Create<GameCallTask<PlayerGamesHistory>>()->Setup({})->Invoke(0.0f);
}

void GameTasksProvider::GetAnotherPlayerGamesHistory(std::int64_t playerId)
{
    Create<GameCallTask<AnotherPlayerGamesHistory>>()
        ->Setup(C::GetAnotherPlayerGamesHistoryRequest{playerId})
        ->Invoke(0.0f);
}

void GameTasksProvider::GetPlayerMaps()
{
    Create<GameCallTask<PlayerMaps>>()->Setup({})->Invoke(0.0f);
}

void GameTasksProvider::GetAnotherPlayerMaps(std::int64_t playerId)
{
    Create<GameCallTask<AnotherPlayerMaps>>()->Setup(C::GetAnotherPlayerMapsRequest{playerId})->Invoke(0.0f);
}

void GameTasksProvider::GetPresetMaps()
{
    Create<GameCallTask<PresetMaps>>()->Setup({})->Invoke(0.0f);
}

void GameTasksProvider::GetGameMapDetails(std::int64_t mapId, contract::MapGettingType mapGettingType)
{
    // The braces fill GameMapDetails::Input by position, request first and kind second. For map 42
    // the server gets a request holding 42, and the kind comes back in the success command.
    Create<GameCallTask<GameMapDetails>>()->Setup({C::GetGameMapDetailsRequest{mapId}, mapGettingType})->Invoke(0.0f);
}

void GameTasksProvider::SaveMap(const BrimholtGameplay::Models::MapModel& mapModel)
{
    // Setup's by-value parameter copies the map at this line, so the caller may change or drop its
    // own afterwards.
    Create<SaveMapTask>()->Setup(mapModel)->Invoke(0.0f);
}

} // namespace domain
