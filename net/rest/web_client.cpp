/*
 * Sends queued REST requests over the transport and carries each one to its callback, driven by
 * the frame update. An update first advances the requests in flight, then drops the finished ones,
 * then starts at most one from the queue if a slot is free. A good reply has its tokens stored and
 * its body parsed on a worker, and a later update delivers the result. Failures leave this path
 * early, either as an operation error or as a connection failure. Nothing moves until Attach has
 * subscribed to the root.
 */
#include "net/rest/web_client.hpp"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>

#include "net/rest/reply_processing.hpp"

namespace net::rest {

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    // The size check has to come first, as std::equal reads as many characters of b as a has. The
    // unsigned parameters keep bytes above 127 from reaching std::tolower as negative values,
    // which is undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// An absolute http or https address with a host; anything else is refused before it reaches the transport.
std::optional<std::string> AddressProblem(const std::string& url, bool allowPlainHttp)
{
    const std::string invalid = "Invalid URI: " + url + " is no absolute http or https address";
    std::size_t hostStart = 0;
    if (StartsWithIgnoringCase(url, "https://")) {
        hostStart = 8;
    } else if (StartsWithIgnoringCase(url, "http://")) {
        if (!allowPlainHttp) {
            return "Plain http addresses are refused in this environment: " + url;
        }
        hostStart = 7;
    } else {
        return invalid;
    }
    const bool badCharacter =
        std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    const auto authorityEnd = url.find_first_of("/?#", hostStart);
    const std::string authority = url.substr(hostStart, authorityEnd - hostStart);
    std::string host = authority;
    if (!host.empty() && host.front() == '[') {
        // An IPv6 host keeps its brackets, since its own colons are no port separator: "[::1]:80"
        // gives "[::1]". With no closing bracket npos + 1 wraps to 0, which leaves the host empty
        // and the address refused.
        host = host.substr(0, host.find(']') + 1);
    } else if (const auto colon = host.find(':'); colon != std::string::npos) {
        host.erase(colon);
    }
    if (badCharacter || host.empty() || host == "[" || authority.find('@') != std::string::npos) {
        return invalid;
    }
    return std::nullopt;
}

std::int32_t Milliseconds(std::chrono::steady_clock::duration span)
{
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(span).count());
}

} // namespace

// Shared by the client and its parse jobs. A job logs only while the client lives; the client's destructor waits
// for a line being written and cuts the link, so no job reaches the log writer once it may be gone.
struct WebClient::DebugLink
{
    std::mutex mutex;
    const WebDebug* debug = nullptr;

    void Info(const std::string& line)
    {
        std::lock_guard lock(mutex);
        if (debug != nullptr) {
            debug->Info(line);
        }
    }
};

WebClient::WebClient(platform::http::IHttpClient& http, platform::async::WorkerPool& workers, SessionTokenStore& tokens,
                     const IWallClock& clock, const WebDebug& debug, WebClientOptions options)
    : http_(http), workers_(workers), tokens_(tokens), clock_(clock), debug_(debug),
      debugLink_(std::make_shared<DebugLink>()), options_(options)
{
    debugLink_->debug = &debug_;
}

WebClient::~WebClient()
{
    {
        std::lock_guard lock(debugLink_->mutex);
        debugLink_->debug = nullptr;
    }
    // Requests still queued or in flight end here without a callback. One that is being parsed had
    // its transport handle disposed before, so Dispose has to accept a second call.
    for (auto& request : inFlight_) {
        if (request->http) {
            request->http->Dispose();
        }
    }
}

void WebClient::CheckArguments(const std::string& url, bool hasResponse, bool hasError, bool hasCommand)
{
    if (url.empty()) {
        throw std::invalid_argument("url argument must not be empty");
    }
    if (!hasResponse) {
        throw std::invalid_argument("processResponse argument must not be null");
    }
    if (!hasError) {
        throw std::invalid_argument("processError argument must not be null");
    }
    if (!hasCommand) {
        throw std::invalid_argument("command argument must not be null");
    }
}

void WebClient::Attach(IPersistentRoot& root)
{
    updated_ = root.Updated.Subscribe([this](float) { OnUpdated(); });
    quit_ = root.ApplicationQuit.Subscribe([this] { OnApplicationQuit(); });
}

void WebClient::Queue(std::unique_ptr<Request> request)
{
    queue_.push_back(std::move(request));
}

void WebClient::OnUpdated()
{
    // Callbacks run inside this loop and may queue further calls, because Queue touches only
    // queue_. Adding to inFlight_ from here would invalidate the loop's iterators.
    for (auto& request : inFlight_) {
        Advance(*request);
    }
    std::erase_if(inFlight_, [](const std::unique_ptr<Request>& request) { return request->finished; });
    // One start per update: three waiting calls need three updates even when all slots are free. A
    // request refused before sending uses up its update as well.
    if (activeRequests_ < MaxParallelRequests && !queue_.empty()) {
        auto request = std::move(queue_.front());
        queue_.pop_front();
        Start(std::move(request));
    }
}

// Sends only the oldest waiting request, whatever the number of active ones; the rest stay in the
// queue.
void WebClient::OnApplicationQuit()
{
    if (!queue_.empty()) {
        auto request = std::move(queue_.front());
        queue_.pop_front();
        Start(std::move(request));
    }
}

void WebClient::Start(std::unique_ptr<Request> owned)
{
    // The reference outlives the move into inFlight_ below, since only the owning pointer moves.
    // On the early returns the request is destroyed after its error callback has run.
    Request& request = *owned;
    const ICommand& command = *request.command;
    // Failures before the send come ahead of the increment of activeRequests_, so they must not
    // lower it.
    if (const auto problem = AddressProblem(request.url, options_.AllowPlainHttp)) {
        DeliverError(request, MakeWebClientError(request.url, *problem));
        return;
    }
    platform::http::HttpRequestSpec spec;
    spec.Url = request.url;
    spec.Method = contract::HttpMethodText(command.GetEndpoint().Method);
    spec.Headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    // The token of the moment the call was made: a sign-out right after its logout still sends the logout signed.
    if (!request.bearer.empty()) {
        spec.Headers.emplace_back("Authorization", "Bearer " + request.bearer);
    }
    bool hasBody = false;
    if (request.writeBody) {
        std::string json;
        try {
            json = request.writeBody();
        } catch (const std::exception& failure) {
            DeliverError(request,
                         MakeWebClientError(request.url, "Cannot serialize the sent data of " + request.dataTypeName +
                                                             " type to JSON string (Reason: " + failure.what() + ")"));
            return;
        }
        debug_.Info("WebClient.Send: Type: " + request.dataTypeName +
                    ", Json: " + (command.HasSecretRequest() ? std::string() : json));
        hasBody = true;
        // With other methods the data is serialized and logged but not sent; it still selects the
        // time-out below.
        if (spec.Method == "POST" || spec.Method == "PUT") {
            spec.Body = std::move(json);
        }
    }
    // Time spent in the queue does not count towards the time-out.
    request.start = clock_.Now();
    request.timeout = hasBody ? command.ResponseTimeout() : command.RequestTimeout();
    request.http = http_.Send(std::move(spec));
    ++activeRequests_;
    inFlight_.push_back(std::move(owned));
    Advance(request);
}

void WebClient::Advance(Request& request)
{
    // A request that finishes inside Start stays in inFlight_ until the next update. This check
    // keeps it from being delivered, and its slot released, a second time.
    if (request.finished) {
        return;
    }
    if (request.parsing) {
        // Pairs with the release store at the end of the job, so the job's error or result is
        // visible once done reads true.
        if (!request.parse->done.load(std::memory_order_acquire)) {
            return;
        }
        if (request.parse->error) {
            DeliverError(request, *request.parse->error);
        } else {
            DeliverResult(request);
        }
        --activeRequests_;
        return;
    }
    const auto elapsed = clock_.Now() - request.start;
    // Checked before the time-out, so a reply that is there counts even if a slow frame notices it
    // late. With a limit of 10 s, a reply found at 10.2 s is still processed.
    if (request.http->IsDone()) {
        request.elapsedMs = Milliseconds(elapsed);
        OnReplyDone(request);
        // Only the error paths finish the request here. A good reply keeps its slot until its
        // parsed result is delivered, and no time-out applies while it is parsed.
        if (request.finished) {
            --activeRequests_;
        }
        return;
    }
    if (elapsed > request.timeout) {
        request.elapsedMs = Milliseconds(elapsed);
        if (request.command->IsLogged()) {
            debug_.Info("Timeout: '" + request.url + "'");
        }
        request.http->Dispose();
        --activeRequests_;
        DeliverConnectionFailure(request, ConnectionErrorType::TimeoutExceeded);
    }
}

void WebClient::OnReplyDone(Request& request)
{
    auto& http = *request.http;
    if (http.IsLocalFailure()) {
        http.Dispose();
        DeliverError(request, MakeWebClientError(request.url, http.Error()));
        return;
    }
    // Comes before the general error branch, because a connection failure is reported through a
    // different event and with a translated status.
    if (const auto kind = ConnectionFailureOf(http.Error(), http.Body())) {
        http.Dispose();
        DeliverConnectionFailure(request, *kind);
        return;
    }
    if (!http.Error().empty()) {
        const auto error = CreateServiceOperationError(request.url, http.StatusCode(), http.Error(), http.Body());
        http.Dispose();
        DeliverError(request, error);
        return;
    }
    // Stored before the parse starts, so the new tokens are in place when the caller's callback
    // runs. TokenRenewal depends on this order: its callback then overwrites them with the body's
    // tokens.
    if (request.command->IsAuthorized()) {
        StoreTokens(http.ResponseHeaders());
    }
    std::string body = http.Body();
    http.Dispose();
    StartParse(request, std::move(body));
}

void WebClient::StoreTokens(const platform::http::HeaderList& headers)
{
    // Names match in any letter case, and the last of several equal headers wins.
    for (const auto& [name, value] : headers) {
        if (EqualsIgnoringCase(name, SessionTokenStore::AccessTokenKey)) {
            tokens_.SetAccessToken(value);
        } else if (EqualsIgnoringCase(name, SessionTokenStore::RefreshTokenKey)) {
            tokens_.SetRefreshToken(value);
        }
    }
}

void WebClient::StartParse(Request& request, std::string body)
{
    std::shared_ptr<ParseJob> job = request.parse;
    request.parsing = true;
    const bool isPing = request.command->GetEndpoint().Controller == "health";
    const bool secret = request.command->IsAuthorized();
    const bool logged = request.command->IsLogged() && !secret;
    // The worker gets copies of what it reads: the request may be gone when it runs (client destroyed).
    auto work = [job, body = std::move(body), isPing, secret, logged, url = request.url,
                 typeName = request.responseTypeName, debug = debugLink_] {
        try {
            // An empty body counts as success with a default result. A "Healthy" that ReadHealthy
            // does not take falls through to the envelope reader.
            if (IsEmptyReplyBody(body)) {
                job->ReadDefault();
            } else if (isPing && body == "Healthy" && job->ReadHealthy(body)) {
                // the health check's bare answer
            } else {
                if (logged) {
                    debug->Info("WebClient: Deserialize response: " + body);
                }
                try {
                    job->Read(ReadEnvelopeResponse(body));
                } catch (const std::exception& failure) {
                    throw WebClientException(DeserializeFailureMessage(body, secret, typeName, failure.what()));
                }
            }
        } catch (const std::exception& failure) {
            debug->Info(std::string("ProcessResponse: ") + failure.what());
            job->error = MakeWebClientError(url, failure.what());
        }
        // Must stay the last step: after it the main thread may read the job, so nothing may be
        // written to it any more.
        job->done.store(true, std::memory_order_release);
    };
    // The job is passed as an lvalue and so can still run here when the pool does not take it.
    // Even then the result waits for the next update.
    if (!workers_.Submit(work)) {
        work();
    }
}

void WebClient::DeliverResult(Request& request)
{
    request.finished = true;
    KeepStats(request);
    request.deliver(request.elapsedMs);
}

void WebClient::DeliverError(Request& request, const ServiceOperationError& error)
{
    request.finished = true;
    KeepStats(request);
    // General listeners hear of the failure before the caller does.
    OperationFailed.Raise(error);
    request.onError(error, request.elapsedMs);
}

// Raises ConnectionFailed in place of OperationFailed and leaves the timings alone. Listeners get
// the kind itself, the caller its translation: ServerMaintenance arrives as 503.
void WebClient::DeliverConnectionFailure(Request& request, ConnectionErrorType kind)
{
    request.finished = true;
    ConnectionFailed.Raise(kind, *request.command);
    request.onError(MakeConnectionError(kind), request.elapsedMs);
}

void WebClient::KeepStats(const Request& request)
{
    const auto& endpoint = request.command->GetEndpoint();
    std::string key;
    key.append(endpoint.Controller).append("/").append(endpoint.Action);
    const auto found =
        std::find_if(stats_.begin(), stats_.end(), [&](const auto& entry) { return entry.first == key; });
    const auto elapsed = request.elapsedMs;
    if (found == stats_.end()) {
        // The first call sets all three values. Calls of 120 ms and then 80 ms leave last 80,
        // minimum 80 and maximum 120.
        stats_.emplace_back(key, CommandStats{elapsed, elapsed, elapsed});
        return;
    }
    auto& stats = found->second;
    stats.LastTime = elapsed;
    stats.MinTime = std::min(stats.MinTime, elapsed);
    stats.MaxTime = std::max(stats.MaxTime, elapsed);
}

} // namespace net::rest
