#pragma once
// The REST client's request queue. Requests are queued on the main thread; once a frame (OnUpdated) the oldest
// starts while fewer than three are in flight, every request in flight is polled, and a finished one is sorted
// into a connection failure, an error reply or a body that a worker parses. Each request ends in exactly one
// callback, on the main thread: onResponse, or onError (also for connection failures and time-outs, after the
// ConnectionFailed listeners have heard of it).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/logging/log_utility.hpp"
#include "contract/codec/json.hpp"
#include "net/rest/command.hpp"
#include "net/rest/persistent_root.hpp"
#include "net/rest/service_operation_error.hpp"
#include "net/rest/session_token_store.hpp"
#include "net/rest/wall_clock.hpp"
#include "net/rest/web_debug.hpp"
#include "platform/async/worker_pool.hpp"
#include "platform/events/event.hpp"
#include "platform/http/http_client.hpp"

namespace net::rest {

struct CommandStats
{
    std::int32_t MaxTime = 0;
    std::int32_t MinTime = 0;
    std::int32_t LastTime = 0;
};

struct WebClientOptions
{
    // Local and Development builds may talk plain http; elsewhere such an address fails locally, unsent.
    bool AllowPlainHttp = false;
};

// A body write or reply parse failure; its message is what the caller's error carries.
class WebClientException : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class WebClient
{
  public:
    using ErrorCallback = std::function<void(const ServiceOperationError&, std::int32_t elapsedMs)>;
    template <class T> using ResponseCallback = std::function<void(T, std::int32_t elapsedMs)>;

    static constexpr int MaxParallelRequests = 3;

    WebClient(platform::http::IHttpClient& http, platform::async::WorkerPool& workers, SessionTokenStore& tokens,
              const IWallClock& clock, const WebDebug& debug, WebClientOptions options = {});
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Throws std::invalid_argument for an empty URL or a missing callback; nothing is queued then.
    template <class T>
    void GetData(const std::string& url, ResponseCallback<T> onResponse, ErrorCallback onError,
                 std::shared_ptr<ICommand> command)
    {
        Queue(MakeRequest<T>(url, std::move(onResponse), std::move(onError), std::move(command)));
    }

    // A body method without a request record: nothing is sent as the body.
    template <class T>
    void PostData(const std::string& url, ResponseCallback<T> onResponse, ErrorCallback onError,
                  std::shared_ptr<ICommand> command)
    {
        Queue(MakeRequest<T>(url, std::move(onResponse), std::move(onError), std::move(command)));
    }

    template <class T, class TData>
    void PostData(const std::string& url, TData data, ResponseCallback<T> onResponse, ErrorCallback onError,
                  std::shared_ptr<ICommand> command)
    {
        auto request = MakeRequest<T>(url, std::move(onResponse), std::move(onError), std::move(command));
        request->dataTypeName = app::LogUtility::SenderName(typeid(TData));
        request->writeBody = [record = std::move(data)] {
            // Strict: text that is no valid UTF-8 cannot be sent as it stands.
            return contract::write_json_value(record).dump(-1, ' ', false, contract::Json::error_handler_t::strict);
        };
        Queue(std::move(request));
    }

    // Drives the client from the root's frames and quit notice until the client is destroyed.
    void Attach(IPersistentRoot& root);

    // Once a frame, on the main thread.
    void OnUpdated();
    // On application quit: the request at the head of the queue is started whatever the limits.
    void OnApplicationQuit();

    // Heard before the caller's own error callback; the network manager hands the failure to the command here.
    platform::events::Event<ConnectionErrorType, ICommand&> ConnectionFailed;
    platform::events::Event<const ServiceOperationError&> OperationFailed;

    // Per endpoint "{controller}/{action}", in the order first seen.
    const std::vector<std::pair<std::string, CommandStats>>& GetCommandsStats() const { return stats_; }
    int ExecutingRequestsCount() const { return activeRequests_; }
    int WaitingRequestsCount() const { return static_cast<int>(queue_.size()); }

  private:
    // A reply body read on a worker into the request's result type; the main thread takes the result only after it
    // has seen `done` set.
    struct ParseJob
    {
        virtual ~ParseJob() = default;
        // One of these, once, on the worker.
        virtual void ReadDefault() = 0;                        // an empty body
        virtual bool ReadHealthy(const std::string& text) = 0; // a health ping's bare text; false: not a text result
        virtual void Read(const contract::Json& response) = 0; // throws on a wrong shape

        std::atomic<bool> done{false};
        std::optional<ServiceOperationError> error;
    };
    template <class T> struct TypedParseJob final : ParseJob
    {
        std::optional<T> result;

        void ReadDefault() override { result.emplace(); }
        bool ReadHealthy([[maybe_unused]] const std::string& text) override
        {
            if constexpr (std::is_same_v<T, std::string>) {
                result = text;
                return true;
            } else {
                return false;
            }
        }
        void Read(const contract::Json& response) override { result = contract::read_json_value<T>(response); }
    };
    struct DebugLink;
    struct Request
    {
        std::string url;
        std::string responseTypeName;
        std::string dataTypeName;
        std::string bearer;                     // the access token stored when the request was made; empty: none
        std::function<std::string()> writeBody; // empty: no body
        // Made with the request for its result type; handed to a worker once the reply's body is in.
        std::shared_ptr<ParseJob> parse;
        bool parsing = false;
        // Hands the parsed result to the caller's callback.
        std::function<void(std::int32_t elapsedMs)> deliver;
        ErrorCallback onError;
        std::shared_ptr<ICommand> command;

        std::shared_ptr<platform::http::IHttpRequest> http;
        std::chrono::steady_clock::time_point start;
        std::chrono::milliseconds timeout{0};
        std::int32_t elapsedMs = 0;
        bool finished = false;
    };

    template <class T>
    std::unique_ptr<Request> MakeRequest(const std::string& url, ResponseCallback<T> onResponse, ErrorCallback onError,
                                         std::shared_ptr<ICommand> command)
    {
        CheckArguments(url, static_cast<bool>(onResponse), static_cast<bool>(onError), command != nullptr);
        auto request = std::make_unique<Request>();
        request->url = url;
        request->bearer = tokens_.AccessToken();
        request->responseTypeName = app::LogUtility::SenderName(typeid(T));
        auto parse = std::make_shared<TypedParseJob<T>>();
        request->parse = parse;
        request->deliver = [callback = std::move(onResponse), parse](std::int32_t elapsed) {
            callback(std::move(*parse->result), elapsed);
        };
        request->onError = std::move(onError);
        request->command = std::move(command);
        return request;
    }

    static void CheckArguments(const std::string& url, bool hasResponse, bool hasError, bool hasCommand);
    void Queue(std::unique_ptr<Request> request);
    void Start(std::unique_ptr<Request> request);
    void Advance(Request& request);
    void OnReplyDone(Request& request);
    void StartParse(Request& request, std::string body);
    void DeliverResult(Request& request);
    void DeliverError(Request& request, const ServiceOperationError& error);
    void DeliverConnectionFailure(Request& request, ConnectionErrorType kind);
    void KeepStats(const Request& request);
    void StoreTokens(const platform::http::HeaderList& headers);

    platform::http::IHttpClient& http_;
    platform::async::WorkerPool& workers_;
    SessionTokenStore& tokens_;
    const IWallClock& clock_;
    const WebDebug& debug_;
    // The parse jobs' way to the log; cut when the client goes, as a job may still run on the pool after that.
    std::shared_ptr<DebugLink> debugLink_;
    WebClientOptions options_;

    std::deque<std::unique_ptr<Request>> queue_;
    std::vector<std::unique_ptr<Request>> inFlight_;
    int activeRequests_ = 0;
    std::vector<std::pair<std::string, CommandStats>> stats_;
    platform::events::Subscription updated_;
    platform::events::Subscription quit_;
};

} // namespace net::rest
