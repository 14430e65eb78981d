/*
 * Keeps one server connection going through sign-ins, losses and sign-outs, and passes its
 * messages on to subscribers. A sign-in runs LoginSuccess, which awaits Connect; that checks the
 * token and lets StartConnection build and start the connection. A failed sign-in connect or a
 * later close leads to Retry, which calls Connect again after growing waits. These routines
 * interleave at every co_await, so they share generation_ to tell a stale connection's close,
 * attempts_ to tell a superseded connect, and signedOut_ and forceConnect_ to hold back
 * reconnects. Initialize must run before a sign-in is published, since it joins the bus.
 */
#include "net/realtime/multiplayer_hub.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iostream>

#include <fmt/format.h>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "contract/codec/enum_names.hpp"
#include "contract/codec/json.hpp"
#include "contract/codec/text_form.hpp"
#include "contract/hub/hub_contracts.hpp"
#include "contract/rest/byte_array.hpp"
#include "net/realtime/short_time_span.hpp"
#include "platform/async/completion_source.hpp"
#include "platform/hub/hub_url.hpp"

namespace net::realtime {

namespace {

using platform::async::CompletionSource;
using platform::async::Routine;

const std::string kGroup = app::ToString(app::LogGroupType::MultiplayerHub);

// Carries the reason out of Connect. LoginSuccess and Retry catch it as std::exception and decide
// there whether to try again.
class HubConnectError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

std::string OperationResultLine(const contract::OperationResultEvent& result)
{
    return fmt::format("Operation: {} Event: {} IsSuccess: {} Error: {}", contract::enum_name(result.OperationType),
                       contract::enum_name(contract::EventType::OperationResult), result.IsSuccess ? "True" : "False",
                       result.Error ? contract::enum_name(*result.Error) : std::string_view("No error"));
}

} // namespace

// Only stores the services, which must outlive the hub because all but the settings are held by
// reference or raw pointer. Nothing connects or listens until Initialize.
MultiplayerHub::MultiplayerHub(HubServices services)
    : commands_(services.Commands), environment_(services.Environment), tokens_(services.Tokens),
      connections_(services.Connections), scheduler_(services.Scheduler), settings_(std::move(services.Settings)),
      renewal_(services.Renewal)
{
}

MultiplayerHub::~MultiplayerHub()
{
    // Released first: the connection callbacks hold only a weak pointer to it, so one that runs
    // from here on, even during the dispose below, does not touch the dying hub.
    alive_.reset();
    routines_.StopAllCoroutines();
    DropConnection();
}

void MultiplayerHub::Initialize()
{
    // A repeated call must not register a second time on the bus.
    if (initialized_) {
        return;
    }
    Log("Initializing BaseHub.");
    bus_ = commands_.AddReceiver(*this);
    // The realtime event reader names its record layouts itself; there is no process-wide resolver to register.
    initialized_ = true;
}

std::string MultiplayerHub::ConnectionAddress() const
{
    // Built anew for each connect, so it follows the server configuration as it stands at that
    // moment.
    return platform::hub::HubUrl::WebSocketScheme(environment_.ServerConfiguration.MultiplayerServerURL) +
           std::string(contract::HubContracts::HubPath);
}

bool MultiplayerHub::IsReady() const
{
    // A connection object also exists while it is starting or after it has closed, so its presence
    // alone is not enough.
    return connection_ && connection_->State() == platform::hub::HubConnectionState::Connected;
}

void MultiplayerHub::StopRetry()
{
    // The handle may be empty or belong to a retry that has already ended, so the scheduler is
    // asked first.
    if (scheduler_.IsRunning(retry_)) {
        routines_.StopCoroutine(retry_);
    }
    retry_ = {};
}

// The text is taken by value because the routine resumes after the caller has returned. A line
// asked for just before subscribers are called is therefore written after they have run.
Routine MultiplayerHub::WriteLine(app::LogLevel level, std::string text)
{
    co_await scheduler_.NextFixedUpdate();
    switch (level) {
    case app::LogLevel::Information:
        app::LogUtility::Log(*this, text, kGroup);
        break;
    case app::LogLevel::Warning:
        app::LogUtility::LogWarning(text, kGroup);
        break;
    case app::LogLevel::Error:
        app::LogUtility::LogError(*this, text, kGroup);
        break;
    }
}

void MultiplayerHub::OnCommandReceived(const app::OnLoginSuccessMsg&)
{
    Run(LoginSuccess());
}

void MultiplayerHub::OnCommandReceived(const app::OnLogoutSuccessMsg&)
{
    // Set before the rest so that routines already under way see it: StartConnection refuses to
    // start and Retry leaves its loop.
    signedOut_ = true;
    StopRetry();
    DropConnection();
}

Routine MultiplayerHub::LoginSuccess()
{
    signedOut_ = false;
    StopRetry();
    Log("LoginSuccess received.");
    const auto began = std::chrono::steady_clock::now();
    // The number Connect is about to take, as it raises attempts_ first. With attempts_ at 3 this
    // is 4; if another sign-in begins a connect meanwhile, attempts_ becomes 5 and the failure of
    // number 4 starts no retry.
    const auto attempt = attempts_ + 1;
    std::string failure;
    try {
        co_await Connect(true);
        Log(fmt::format("Connection time: {}", FormatShortTimeSpan(std::chrono::steady_clock::now() - began)));
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Connect throws HubConnectError only with a non-empty text, so an empty failure stands for a
    // connect that returned normally.
    if (!failure.empty()) {
        std::cout << failure << std::endl;
        if (attempt == attempts_) {
            // After a sign-out this is harmless, since Retry tests signedOut_ before its first
            // wait.
            StartRetry();
        }
    }
}

Routine MultiplayerHub::Connect(bool force)
{
    ++attempts_;
    const std::string address = ConnectionAddress();
    Log("Connecting to " + address);
    // Must be set before the dispose below: generation_ is not raised there, so the old
    // connection's close still counts as current and only this flag keeps it from starting a
    // reconnect. A failed connect leaves the flag set until the next Connect assigns it.
    forceConnect_ = force;
    if (force && connection_) {
        // Its close arrives while the forced connect is under way and starts no reconnect.
        CompletionSource<> disposed;
        connection_->Dispose([disposed]() mutable { disposed.TrySetResult(); });
        co_await disposed;
        connection_.reset();
    }
    if (IsReady()) {
        co_return;
    }
    Log("Connection is not in a connected state.");
    if (connection_) {
        Log("Stopping existing connection.");
        auto replaced = std::exchange(connection_, nullptr);
        ++generation_;
        CompletionSource<> stopped;
        replaced->Dispose([stopped]() mutable { stopped.TrySetResult(); });
        co_await stopped;
    }
    Log("Building new HubConnection.");
    // Stays empty as long as nothing has failed; every failure below fills it and leaves through
    // the single throw at the end.
    std::string error;
    const auto url = platform::hub::HubUrl::Parse(address);
    const auto type = environment_.Type;
    if (url && !url->Secure && type != app::BuildEnvironmentType::Local &&
        type != app::BuildEnvironmentType::Development) {
        error = "A plain ws:// hub address is refused outside the Local and Development environments.";
    } else {
        auto outcome = net::rest::RenewalOutcome::Fresh;
        co_await CheckToken(false, std::string(), outcome);
        std::string sentWith;
        // Any other outcome means no connection is tried; the failure then goes through the usual
        // retry.
        if (outcome == net::rest::RenewalOutcome::Fresh) {
            co_await StartConnection(address, error, sentWith);
        } else {
            error = "The session tokens could not be renewed.";
        }
        // An expired token gets one immediate second try. The rejected token is handed to the
        // renewal, and the result of the second start is not compared again, so a second refusal
        // ends as an ordinary failure and waits for the back-off.
        if (error == platform::hub::kUpgradeRefusedTokenExpired) {
            LogWarning(error);
            co_await CheckToken(true, sentWith, outcome);
            error = outcome == net::rest::RenewalOutcome::Fresh ? std::string()
                                                                : "The session tokens could not be renewed.";
            if (error.empty()) {
                co_await StartConnection(address, error, sentWith);
            }
        }
    }
    if (!error.empty()) {
        LogError("Error starting connection: " + error);
        // The connection that failed to start stays in connection_; the next sign-in's connect or
        // the next retry disposes it.
        throw HubConnectError(error);
    }
    Log("Connected successfully.");
    // From here on a close counts as a loss and starts the reconnect.
    forceConnect_ = false;
}

// Turns the renewal's callback into something Connect can await. The outcome refers to a local of
// Connect, which stays alive because Connect is suspended until this ends.
Routine MultiplayerHub::CheckToken(bool afterRefusal, std::string rejected, net::rest::RenewalOutcome& outcome)
{
    outcome = net::rest::RenewalOutcome::Fresh;
    // Without a renewal the answer is Fresh even after a refusal, so the second try sends the
    // stored token again.
    if (renewal_ == nullptr) {
        co_return;
    }
    CompletionSource<net::rest::RenewalOutcome> checked;
    auto done = [checked](net::rest::RenewalOutcome result, const net::rest::ServiceOperationError*,
                          const net::rest::ICommand*) mutable { checked.TrySetResult(result); };
    if (afterRefusal) {
        renewal_->RenewAfterRefusal(rejected, std::move(done));
    } else {
        renewal_->EnsureSessionFresh(std::move(done));
    }
    outcome = co_await checked;
}

Routine MultiplayerHub::StartConnection(const std::string& address, std::string& error, std::string& sentWith)
{
    // A sign-out can arrive while Connect waits for a dispose or a token check; going on would
    // open a connection for a session that has ended.
    if (signedOut_) {
        error = "Signed out before the connection started.";
        co_return;
    }
    if (connection_) {
        DropConnection(); // the one an expired token kept from starting
    }
    // Read at each connect: a token renewed later reaches the hub at the next one.
    sentWith = tokens_.Get(kAccessTokenKey).value_or(std::string());
    // A copy, so the configured options never pick up an address or token. Assigning Headers
    // replaces any headers set there.
    auto options = settings_.Connection;
    options.Url = address;
    options.Headers = {{"Authorization", "Bearer " + sentWith}};
    connection_ = connections_.Create(std::move(options));
    // The close handler keeps this number by value. If it is 3 and the connection is dropped,
    // generation_ moves to 4 and the late close carrying 3 is ignored.
    const auto generation = ++generation_;
    std::weak_ptr<int> alive = alive_;
    // The handlers are attached before Start, so nothing that arrives right after the connection
    // opens is missed. Each only starts a routine, which takes its own copy of the argument.
    connection_->On("OperationResult", [this, alive](const nlohmann::json& argument) {
        if (!alive.expired()) {
            Run(OnOperationResult(argument));
        }
    });
    connection_->On("Event", [this, alive](const nlohmann::json& argument) {
        if (!alive.expired()) {
            Run(OnEvent(argument));
        }
    });
    connection_->OnWarning([this, alive](const std::string& text) {
        if (!alive.expired()) {
            LogWarning(text);
        }
    });
    connection_->OnClosed([this, alive, generation](const Error& closeError) {
        if (!alive.expired()) {
            OnConnectionClosed(generation, closeError);
        }
    });
    Log("Starting HubConnection.");
    CompletionSource<Error> started;
    connection_->Start([started](const Error& startError) mutable { started.TrySetResult(startError); });
    const Error startError = co_await started;
    // No start error becomes the empty string, which Connect reads as success.
    error = startError.value_or(std::string());
}

void MultiplayerHub::OnConnectionClosed(std::uint64_t generation, const Error& error)
{
    if (generation != generation_) {
        return; // a connection already replaced or dropped
    }
    LogError("Connection closed: " + error.value_or(std::string()));
    // During a sign-in's connect that routine deals with the outcome itself, and after a sign-out
    // no connection is wanted.
    if (forceConnect_ || signedOut_) {
        return;
    }
    Run(CloseHandling());
}

Routine MultiplayerHub::CloseHandling()
{
    co_await scheduler_.NextFixedUpdate();
    // Published before the retry starts, so receivers hear of the loss ahead of any new attempt.
    commands_.PublishCommand(app::ConnectionClosedCmd{});
    StartRetry();
}

void MultiplayerHub::StartRetry()
{
    // Ends an earlier retry, so at most one runs and the waits begin again from the shortest.
    StopRetry();
    retry_ = routines_.StartCoroutine(Retry());
}

Routine MultiplayerHub::Retry()
{
    const auto& waits = settings_.BackOffSeconds;
    for (std::size_t failed = 0; !signedOut_; ++failed) {
        // With the default waits the first pass has failed = 0 and waits 1 s, the sixth has failed
        // = 5 and waits 30 s, and failed = 9 is capped to index 5, again 30 s. The test for an
        // empty list also keeps size() - 1 from wrapping round. Unscaled time keeps the waits
        // independent of the game's time scale.
        co_await scheduler_.Delay(waits.empty() ? 1.0f : waits[std::min(failed, waits.size() - 1)],
                                  platform::async::TimeKind::Unscaled);
        if (signedOut_) {
            break;
        }
        // Clears away the lost or failed connection, so the connect below starts with none.
        DropConnection();
        const auto mine = attempts_ + 1;
        bool connected = false;
        try {
            co_await Connect(false);
            connected = true;
        } catch (const std::exception&) {
            // Logged by the connect; the next attempt waits longer.
        }
        if (connected || mine != attempts_) {
            break; // connected, or a sign-in's connect took over
        }
    }
}

void MultiplayerHub::DropConnection()
{
    if (connection_) {
        // Raised before the dispose, so a close reported from within it is already stale. The
        // pointer is emptied first as well, so IsReady is false by then.
        ++generation_;
        std::exchange(connection_, nullptr)->Dispose({});
    }
}

void MultiplayerHub::ForceDisconnect()
{
    if (!connection_) {
        return;
    }
    // Unlike DropConnection this leaves generation_ and connection_ alone, so the close that
    // follows counts as a loss and brings on the reconnect.
    connection_->Stop({});
    connection_->Dispose({});
}

void MultiplayerHub::Dispose()
{
    DropConnection();
    // Giving up the subscription means that later sign-ins no longer reach this hub.
    bus_ = {};
}

Routine MultiplayerHub::OnOperationResult(nlohmann::json argument)
{
    co_await scheduler_.NextFixedUpdate();
    // Covers both the decoding and the subscribers, so an exception from either ends in a log line
    // instead of leaving the routine.
    try {
        const auto result = contract::read_json_value<contract::OperationResultEvent>(argument);
        Log(OperationResultLine(result));
        operations_.Raise(result);
    } catch (const std::exception& e) {
        Log(std::string("Error handling operation result: ") + e.what());
    }
}

Routine MultiplayerHub::OnEvent(nlohmann::json argument)
{
    co_await scheduler_.NextFixedUpdate();
    std::optional<contract::RealtimeEventResponse> response;
    try {
        // The event arrives as a base64 string holding an encoded record. An argument of another
        // type, text that does not decode or a record that throws leaves response empty, and all
        // end in the one warning below.
        if (argument.is_string()) {
            if (auto bytes = contract::ByteArray::FromBase64(argument.get_ref<const std::string&>())) {
                response = contract::RealtimeEventResponse::Decode(bytes->Data);
            }
        }
    } catch (const std::exception&) {
        response.reset();
    }
    if (!response) {
        LogWarning("Event dropped: malformed");
        co_return;
    }
    try {
        // One line with the members as declared; the contract's text form also writes the union members the
        // JSON writer has no form for, and leaves secrets out.
        const std::string json = contract::to_text(*response);
        if (const auto type = contract::TypeOf(response->Data)) {
            Log(fmt::format("Event received: {}  {}", contract::enum_name(*type), json));
        } else {
            Log("Event with null data received:  " + json);
        }
        // The front, then a game session: the order in which they subscribe.
        realtime_.Raise(*response);
        // Not reached when an exception leaves the Raise above, as both share one try block.
        gameSessions_.Raise(*response);
    } catch (const std::exception& e) {
        LogError(std::string("Error handling event: ") + e.what());
    }
}

session::GameTask MultiplayerHub::InvokeAsync(std::string_view method, const std::string& argumentJson)
{
    const auto* texts = contract::FindHubOperation(method);
    // A method without an entry gets general texts but is still sent: "Foo" gives "Cannot invoke
    // Foo. Connection is not in a connected state." The view of the temporary string is valid here
    // because the temporary lives until the whole expression has been evaluated.
    const std::string warning =
        fmt::format("{} Connection is not in a connected state.",
                    texts ? texts->warning : std::string_view("Cannot invoke " + std::string(method) + "."));
    // Nothing is queued for a later connection; the caller gets an already failed task and must
    // call again.
    if (!IsReady()) {
        LogWarning(warning);
        return session::FailedTask(std::make_exception_ptr(session::NotConnectedError(warning)));
    }
    // Parsing with exceptions off yields a discarded value for bad input, so the caller sees a
    // failed task, not a throw.
    auto argument = nlohmann::json::parse(argumentJson, nullptr, false);
    if (argument.is_discarded()) {
        return session::FailedTask(std::make_exception_ptr(HubInvocationError("The operation record is not JSON.")));
    }
    session::GameTask task;
    std::weak_ptr<int> alive = alive_;
    const std::string sent = texts ? std::string(texts->sent) : std::string(method) + " sent successfully.";
    const std::string prefix =
        texts ? std::string(texts->failurePrefix) : "Error invoking " + std::string(method) + ": ";
    // The callback holds its own copy of the task and settles it even when the hub is gone, so the
    // caller is not left waiting; only the log line needs the hub alive.
    connection_->Invoke(std::string(method), std::move(argument),
                        [this, alive, task, sent, prefix](const Error& error) mutable {
                            if (!alive.expired()) {
                                Log(error ? prefix + *error : sent);
                            }
                            if (error) {
                                task.TrySetException(std::make_exception_ptr(HubInvocationError(*error)));
                            } else {
                                task.TrySetResult();
                            }
                        });
    return task;
}

} // namespace net::realtime
