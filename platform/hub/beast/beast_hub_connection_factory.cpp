/*
 * Runs hub connections over WebSockets, plain or TLS, with the socket work on one thread that the
 * factory shares with its connections. Each connection has a main-thread half with handlers and
 * waiting invocations, and a session on the I/O thread with socket, timers and write queue. Calls
 * reach the session through asio::post, and results come back through the dispatcher. A session
 * resolves, connects, upgrades to WebSocket and shakes hands with the hub, then reads until Finish
 * ends it, once. Pending operations hold shared pointers, so a session can outlive its connection
 * object.
 */
#include "platform/hub/beast/beast_hub_connection_factory.hpp"

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/format.h>

#include "platform/hub/hub_invocation_ids.hpp"
#include "platform/hub/hub_message_reader.hpp"
#include "platform/hub/hub_message_writer.hpp"
#include "platform/hub/hub_url.hpp"

namespace platform::hub {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Error = IHubConnection::Error;

// Owned jointly by the factory and its connections, so the thread lives until the last of them is
// gone. Members are built in declaration order: the context and its work guard must exist before
// the thread runs, and the guard keeps run() from returning while there is nothing to do.
struct BeastHubConnectionFactory::IoThread
{
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
    std::thread thread;

    IoThread() : thread([this] { context.run(); }) {}
    ~IoThread()
    {
        // Connections released before have closed their sockets; their last handlers finish and the run ends.
        work.reset();
        // Waits for outstanding operations, so a goodbye the server leaves unanswered can hold it
        // for about kGoodbyeBound. It must not run on the I/O thread, which would then join
        // itself; sessions therefore hold the context by reference and no share of this object.
        thread.join();
    }
};

namespace {

// The main-thread half of a connection: handlers, waiting invocations and the state as the main thread sees it.
// The I/O half posts into it through the dispatcher.
struct MainSide
{
    explicit MainSide(async::MainThreadDispatcher& d) : dispatcher(d) {}

    async::MainThreadDispatcher& dispatcher;
    std::atomic<HubConnectionState> state{HubConnectionState::Disconnected};
    std::map<std::string, IHubConnection::MethodHandler> methods;
    IHubConnection::ClosedHandler closed;
    IHubConnection::WarningHandler warning;
    IHubConnection::DoneHandler startDone;
    // Waiting invocations by id. An entry is taken out before its handler is called, so each
    // handler runs once.
    std::map<std::string, IHubConnection::DoneHandler> pending;
    // A list, because Stop may be called again before the first close has been reported.
    std::vector<std::function<void()>> stopDone;
    HubInvocationIds ids;
    // Set by Dispose and by the destructor; RunStopDone then lets go of the handlers.
    bool disposing = false;

    void Warn(const std::string& text) const
    {
        if (warning) {
            warning(text);
        }
    }

    // The outcome of Start. The state changes before the handler runs, so a handler told of
    // success can invoke at once. After a failure no Closed follows, so waiting Stop callbacks are
    // run here.
    void Started(const Error& error)
    {
        state = error ? HubConnectionState::Disconnected : HubConnectionState::Connected;
        if (auto done = std::exchange(startDone, nullptr)) {
            done(error);
        }
        if (error) {
            FailPending();
            RunStopDone();
        }
    }

    void Message(const std::string& method, const nlohmann::json& argument)
    {
        const auto it = methods.find(method);
        if (it == methods.end()) {
            Warn(fmt::format("No client method with the name '{}' found.", method));
            return;
        }
        auto handler = it->second; // the handler may replace its own entry
        handler(argument);
    }

    // An id can be unknown because FailPendingLater has already taken its entry, so a late
    // completion is no reason to end the connection.
    void Completed(const std::string& id, const Error& error)
    {
        const auto it = pending.find(id);
        if (it == pending.end()) {
            Warn(fmt::format("Completion of unknown invocation '{}' ignored.", id));
            return;
        }
        auto done = std::move(it->second);
        pending.erase(it);
        done(error);
    }

    // The order is what callers see: the state is already Disconnected when waiting invocations
    // fail, then the closed handler runs, and Stop callbacks come last, when there is nothing left
    // to report.
    void Closed(const Error& error)
    {
        state = HubConnectionState::Disconnected;
        FailPending();
        if (closed) {
            // A copy, as the handler may replace or clear the stored one while it runs.
            auto handler = closed;
            handler(error);
        }
        RunStopDone();
    }

    void FailPending()
    {
        // Emptied before the calls, so a handler that touches pending does not disturb this loop.
        auto failing = std::exchange(pending, {});
        for (auto& [id, done] : failing) {
            done(std::string(kClosedBeforeCompletion));
        }
    }

    void RunStopDone()
    {
        // On disposal the handlers go first, which frees what they captured and keeps later
        // messages from reaching the owner.
        if (disposing) {
            methods.clear();
            closed = nullptr;
            warning = nullptr;
        }
        for (auto& done : std::exchange(stopDone, {})) {
            // Stop accepts an empty callback.
            if (done) {
                done();
            }
        }
    }
};

// The I/O half, on the factory's thread only. Base of the plain and the TLS form.
class SessionBase : public std::enable_shared_from_this<SessionBase>
{
  public:
    SessionBase(asio::io_context& io, std::shared_ptr<MainSide> main, HubConnectionOptions options, HubUrl url)
        : io_(io), main_(std::move(main)), options_(std::move(options)), url_(std::move(url)), resolver_(io),
          startTimer_(io), pingTimer_(io), silenceTimer_(io)
    {
    }
    virtual ~SessionBase() = default;

    // Runs on the I/O thread. One timer bounds the whole way from name lookup to the hub's
    // handshake answer. The object must already be owned by a shared_ptr, as shared_from_this
    // needs it.
    void Start()
    {
        startTimer_.expires_after(options_.HandshakeTimeout);
        startTimer_.async_wait([self = shared_from_this()](beast::error_code ec) {
            // A cancelled wait has ec set; the second test covers a timer that had expired, with
            // its handler already queued, when the answer came.
            if (!ec && !self->handshakeDone_) {
                self->Finish(fmt::format("The hub did not answer the handshake within {} ms.",
                                         self->options_.HandshakeTimeout.count()));
            }
        });
        resolver_.async_resolve(url_.Host, url_.Port,
                                [self = shared_from_this()](beast::error_code ec, tcp::resolver::results_type found) {
                                    if (!self->Failed(ec, "Resolving the hub address")) {
                                        self->Connect(found);
                                    }
                                });
    }

    // The front of writes_ is the text being sent. A first text makes the size 1 and starts the
    // write; a second makes it 2 and just waits, as the write handler sends it next. Beast allows
    // one write at a time.
    void Send(std::string text)
    {
        if (finished_) {
            return;
        }
        // Adding at the end of a deque leaves the front element in place, so the write in flight
        // keeps a valid buffer.
        writes_.push_back(std::move(text));
        if (writes_.size() == 1) {
            WriteNext();
        }
    }

    // Ends the connection from this side; the main side hears a close without error. A connection past the
    // handshake says goodbye first: the hub's close message, then the WebSocket close frame, so that the server
    // sees a close rather than a lost connection. A server that does not answer the close frame within the bound
    // loses the socket all the same.
    void Stop()
    {
        if (finished_) {
            // The close was posted earlier and may have run before this Stop added its callback,
            // so the list is run once more; if it is empty, nothing happens.
            Post([](MainSide& main) { main.RunStopDone(); });
            return;
        }
        if (!handshakeDone_) {
            // No goodbye before the handshake: the caller is still waiting for Start, and Finish
            // reports to that handler, with an error text.
            Finish(std::nullopt);
            return;
        }
        Finish(std::nullopt, true);
    }

  protected:
    virtual void Connect(const tcp::resolver::results_type& found) = 0;
    virtual void CloseTransport() = 0;
    // The text must stay in place until done is called; WriteNext passes the queue's front for
    // this reason.
    virtual void AsyncWrite(std::string_view text, std::function<void(beast::error_code)> done) = 0;
    virtual void AsyncRead(std::function<void(beast::error_code, bool binary)> done) = 0;
    // Writes the hub's close message and the WebSocket close frame; done once both are sent (or failed).
    virtual void AsyncGoodbye(std::string closeMessage, std::function<void()> done) = 0;

    template <class Ws> void ConfigureWebSocket(Ws& ws)
    {
        // Beast's own time-outs and pings are turned off, since the timers of this class do that
        // work.
        ws.set_option(
            websocket::stream_base::timeout{websocket::stream_base::none(), websocket::stream_base::none(), false});
        // The headers are copied into the decorator, which runs later, during the upgrade. set()
        // replaces, so of two headers with the same name the last one is sent.
        ws.set_option(websocket::stream_base::decorator([headers = options_.Headers](websocket::request_type& request) {
            for (const auto& [name, value] : headers) {
                request.set(name, value);
            }
        }));
        // A longer message fails the read, which ends the connection.
        ws.read_message_max(2 * kMaxMessageBytes);
        ws.text(true);
    }

    std::string HostHeader() const { return url_.Host + ":" + url_.Port; }

    // After the upgrade: the client's handshake message, then the read loop.
    void Upgraded()
    {
        Send(HubMessageWriter::Write(HandshakeRequest{}));
        lastReceived_ = Clock::now();
        // Reading starts while the handshake message may still be on its way out; Beast allows one
        // read alongside one write.
        ReadNext();
    }

    // True (and the connection ended) when ec is an error.
    bool Failed(beast::error_code ec, const char* stage)
    {
        // Tested before ec: operations cancelled by Finish come back with errors that must not be
        // reported again, and a late success must not carry the chain on.
        if (finished_) {
            return true;
        }
        if (!ec) {
            return false;
        }
        Finish(fmt::format("{} failed: {}", stage, ec.message()));
        return true;
    }

    // Gives the derived sessions a way to end the connection, as Finish is private.
    void Refuse(std::string error) { Finish(std::move(error)); }

    beast::flat_buffer buffer_;
    asio::io_context& io_;
    std::shared_ptr<MainSide> main_;
    HubConnectionOptions options_;
    HubUrl url_;
    tcp::resolver resolver_;

  private:
    template <class F> void Post(F&& f)
    {
        // Captures the main half and not the session, so the posted call works even after both the
        // session and the connection object are gone.
        main_->dispatcher.Post([main = main_, f = std::forward<F>(f)] { f(*main); });
    }

    // Needs a non-empty queue and no write in flight.
    void WriteNext()
    {
        AsyncWrite(writes_.front(), [self = shared_from_this()](beast::error_code ec) {
            // Must come before Failed: finished_ is already set at this point, so Failed would
            // return true and the goodbye would not be sent. If this write failed, the goodbye
            // fails in turn and closes the socket.
            if (std::exchange(self->goodbyeAfterWrite_, false)) {
                self->StartGoodbye();
                return;
            }
            if (self->Failed(ec, "Sending to the hub")) {
                return;
            }
            // Removed only now, because the write was reading from this string.
            self->writes_.pop_front();
            self->lastSent_ = Clock::now();
            if (!self->writes_.empty()) {
                self->WriteNext();
            }
        });
    }

    // Reads one message and calls itself again from the handler; the loop ends when a handler
    // returns without doing so.
    void ReadNext()
    {
        AsyncRead([self = shared_from_this()](beast::error_code ec, bool binary) {
            if (self->finished_) {
                return;
            }
            if (ec) {
                self->Finish(self->handshakeDone_
                                 ? fmt::format("The connection to the hub was lost: {}", ec.message())
                                 : fmt::format("Reading the handshake answer failed: {}", ec.message()));
                return;
            }
            // Any message counts as a sign of life, pings included.
            self->lastReceived_ = Clock::now();
            if (binary) {
                self->Finish(std::string("The hub sent a binary message; this connection speaks JSON text only."));
                return;
            }
            const auto data = self->buffer_.cdata();
            const std::string_view frame(static_cast<const char*>(data.data()), data.size());
            auto result = self->reader_.Read(frame);
            // frame is a view into this buffer, so the bytes are released only after the reader is
            // done with them.
            self->buffer_.consume(self->buffer_.size());
            // One WebSocket message can carry several hub messages. They are handled before
            // result.Error is looked at, so those read ahead of a broken one still arrive. Once
            // one of them ends the connection, the rest are dropped.
            for (auto& message : result.Messages) {
                self->Handle(std::move(message));
                if (self->finished_) {
                    return;
                }
            }
            if (result.Error) {
                self->Finish(result.Error);
                return;
            }
            self->ReadNext();
        });
    }

    // Turns a hub message into a call on the main half or an end of the connection. A ping matches
    // no branch, as its arrival has already been noted in ReadNext.
    void Handle(HubMessage message)
    {
        if (auto* answer = std::get_if<HandshakeResponse>(&message)) {
            if (answer->Error) {
                Finish(fmt::format("The hub refused the handshake: {}", *answer->Error));
                return;
            }
            // From here on Finish reports through Closed instead of Started.
            handshakeDone_ = true;
            startTimer_.cancel();
            Post([](MainSide& main) { main.Started(std::nullopt); });
            ArmPing(options_.KeepAliveInterval);
            ArmSilence(options_.ServerTimeout);
            return;
        }
        if (auto* invocation = std::get_if<InvocationMessage>(&message)) {
            // An id means that the server waits for a return value, which this client does not
            // give; the connection goes on.
            if (invocation->InvocationId) {
                Warn(fmt::format("Invocation of '{}' that waits for a client result ignored.", invocation->Target));
                return;
            }
            // Handlers take one argument: from [7, 8] they get 7, and from an empty list a JSON
            // null.
            auto argument = invocation->Arguments.empty() ? nlohmann::json() : std::move(invocation->Arguments[0]);
            Post([target = std::move(invocation->Target), argument = std::move(argument)](MainSide& main) {
                main.Message(target, argument);
            });
        } else if (auto* completion = std::get_if<CompletionMessage>(&message)) {
            Post([id = completion->InvocationId, error = completion->Error](MainSide& main) {
                main.Completed(id, error);
            });
        } else if (auto* close = std::get_if<CloseMessage>(&message)) {
            // The server's close needs no goodbye; without an error text it is reported as a
            // normal close.
            Finish(close->Error);
        } else if (auto* unknown = std::get_if<UnknownMessage>(&message)) {
            Warn(fmt::format("Hub message of unknown type {} ignored.", unknown->Type));
        } else if (std::holds_alternative<StreamItemMessage>(message) ||
                   std::holds_alternative<StreamInvocationMessage>(message) ||
                   std::holds_alternative<CancelInvocationMessage>(message)) {
            Warn("Hub stream message ignored: this client uses no streams.");
        }
    }

    void Warn(std::string text)
    {
        Post([text = std::move(text)](MainSide& main) { main.Warn(text); });
    }

    // Keep-alive: a ping once nothing has been sent for the interval.
    void ArmPing(Clock::duration after)
    {
        // The timer is not moved at each send; it checks on expiry and waits for the rest. With an
        // interval of 15 s and the last send 5 s ago, it is set again for 10 s.
        pingTimer_.expires_after(after);
        pingTimer_.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (ec || self->finished_) {
                return;
            }
            const auto idle = Clock::now() - self->lastSent_;
            if (idle >= self->options_.KeepAliveInterval && self->writes_.empty()) {
                self->Send(HubMessageWriter::Write(PingMessage{}));
                self->ArmPing(self->options_.KeepAliveInterval);
            } else {
                // When the interval has passed but a write is still queued, the remainder is zero
                // or negative; the minimum of 1 ms then keeps the timer from firing in a tight
                // loop.
                self->ArmPing(
                    std::max<Clock::duration>(self->options_.KeepAliveInterval - idle, std::chrono::milliseconds(1)));
            }
        });
    }

    // The server is lost once nothing has arrived for the time-out.
    void ArmSilence(Clock::duration after)
    {
        // Works like the ping timer: with a time-out of 30 s and the last message 12 s ago, it
        // waits 18 s more.
        silenceTimer_.expires_after(after);
        silenceTimer_.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (ec || self->finished_) {
                return;
            }
            const auto silent = Clock::now() - self->lastReceived_;
            if (silent >= self->options_.ServerTimeout) {
                self->Finish(std::string("Server timeout elapsed without receiving a message from the server."));
            } else {
                self->ArmSilence(self->options_.ServerTimeout - silent);
            }
        });
    }

    // The one way a session ends; later calls do nothing. The main half is told at once, without
    // waiting for the goodbye, so a Stop callback can run while the socket is still open.
    void Finish(Error error, bool goodbye = false)
    {
        if (finished_) {
            return;
        }
        // Set before the cancels and the close, so that the handlers they wake see it and stop.
        finished_ = true;
        beast::error_code ignored;
        startTimer_.cancel(ignored);
        pingTimer_.cancel(ignored);
        silenceTimer_.cancel(ignored);
        resolver_.cancel();
        // A write under way keeps its buffer until it ends; the goodbye waits for it.
        const bool writing = !writes_.empty();
        if (writing) {
            // Unsent texts are dropped, all but the front one, which the write in flight still
            // reads.
            writes_.erase(std::next(writes_.begin()), writes_.end());
        }
        if (goodbye) {
            SayGoodbye(writing);
        } else {
            CloseTransport();
        }
        // Before the handshake the start handler hears the end, after it the closed handler. A
        // Stop without an error still needs a text here, because Started takes a missing error for
        // success.
        if (!handshakeDone_) {
            Post([error = error.value_or("The connection was stopped before the hub answered.")](MainSide& main) {
                main.Started(error);
            });
        } else {
            Post([error](MainSide& main) { main.Closed(error); });
        }
    }

    void SayGoodbye(bool afterWrite)
    {
        if (afterWrite) {
            // The write in flight ends first (Beast allows one at a time); its handler sees finished_ and stops.
            goodbyeAfterWrite_ = true;
        } else {
            StartGoodbye();
        }
        // startTimer_ has served its first purpose and is used again; the bound also covers the
        // wait for a write in flight.
        startTimer_.expires_after(kGoodbyeBound);
        startTimer_.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (!ec) {
                // Closing the socket makes the goodbye's pending operations fail, which leads to a
                // second close; closing a closed socket does no harm.
                self->CloseTransport();
            }
        });
    }

    void StartGoodbye()
    {
        AsyncGoodbye(HubMessageWriter::Write(CloseMessage{}), [self = shared_from_this()] {
            beast::error_code ignored;
            self->startTimer_.cancel(ignored);
            self->CloseTransport();
        });
    }

    static constexpr std::chrono::seconds kGoodbyeBound{2};

    asio::steady_timer startTimer_;
    asio::steady_timer pingTimer_;
    asio::steady_timer silenceTimer_;
    HubMessageReader reader_{HubMessageReader::Side::Client};
    std::deque<std::string> writes_;
    Clock::time_point lastSent_ = Clock::now();
    Clock::time_point lastReceived_ = Clock::now();
    bool handshakeDone_ = false;
    bool finished_ = false;
    bool goodbyeAfterWrite_ = false;
};

// The transport calls, the same over a plain and a TLS stream.
template <class Stream> class StreamSession : public SessionBase
{
  protected:
    // The last arguments build the stream: the context for plain TCP, the context and the TLS
    // settings for TLS.
    template <class... StreamArguments>
    StreamSession(asio::io_context& io, std::shared_ptr<MainSide> main, HubConnectionOptions options, HubUrl url,
                  std::shared_ptr<asio::ssl::context> tls, StreamArguments&&... stream)
        : SessionBase(io, std::move(main), std::move(options), std::move(url)), tls_(std::move(tls)),
          ws_(std::forward<StreamArguments>(stream)...)
    {
    }

    // Closes the TCP socket directly, with no TLS shutdown; operations still pending end with an
    // error.
    void CloseTransport() override
    {
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }
    void AsyncWrite(std::string_view text, std::function<void(beast::error_code)> done) override
    {
        ws_.async_write(asio::buffer(text.data(), text.size()),
                        [done = std::move(done)](beast::error_code ec, std::size_t) { done(ec); });
    }
    void AsyncRead(std::function<void(beast::error_code, bool)> done) override
    {
        ws_.async_read(buffer_, [self = Self(), done = std::move(done)](beast::error_code ec, std::size_t) {
            // got_binary describes the message just read, so it is asked only after a successful
            // read.
            done(ec, !ec && self->ws_.got_binary());
        });
    }
    void AsyncGoodbye(std::string closeMessage, std::function<void()> done) override
    {
        // Kept in a member, because the buffer must live until the write has ended.
        goodbye_ = std::move(closeMessage);
        ws_.async_write(asio::buffer(goodbye_),
                        [self = Self(), done = std::move(done)](beast::error_code ec, std::size_t) mutable {
                            if (ec) {
                                done();
                                return;
                            }
                            // Sends the close frame and waits for the server's own. done is called
                            // once on either path, and the caller then closes the socket.
                            self->ws_.async_close(websocket::close_code::normal,
                                                  [self, done = std::move(done)](beast::error_code) { done(); });
                        });
    }
    // The WebSocket upgrade, then the hub's handshake. A refusal names its HTTP status; one for an expired access
    // token is told apart, as the caller renews and tries again.
    void Upgrade()
    {
        // Beast fills upgradeReply_ even when the server declines, which lets UpgradeRefusal read
        // the status and body.
        ws_.async_handshake(upgradeReply_, HostHeader(), url_.Target, [self = Self()](beast::error_code error) {
            if (error == websocket::error::upgrade_declined) {
                self->Refuse(self->UpgradeRefusal());
                return;
            }
            if (!self->Failed(error, "The WebSocket upgrade")) {
                self->Upgraded();
            }
        });
    }
    std::string UpgradeRefusal() const
    {
        const auto status = upgradeReply_.result_int();
        if (status == 401) {
            // The last argument turns exceptions off: a body that is not JSON gives a discarded
            // value, for which is_object is false.
            const auto body = nlohmann::json::parse(upgradeReply_.body(), nullptr, false);
            if (body.is_object() && body.value("MetaErrorName", nlohmann::json()) == "TokenExpired") {
                // A fixed text, so the caller can recognise this case by comparing.
                return kUpgradeRefusedTokenExpired;
            }
        }
        return fmt::format("The hub refused the WebSocket upgrade with HTTP status {}.", status);
    }
    // shared_from_this belongs to SessionBase, so its pointer has to be cast down.
    std::shared_ptr<StreamSession> Self() { return std::static_pointer_cast<StreamSession>(shared_from_this()); }

    std::shared_ptr<asio::ssl::context> tls_; // outlives the stream that refers to it
    websocket::stream<Stream> ws_;
    websocket::response_type upgradeReply_;
    std::string goodbye_;
};

class PlainSession final : public StreamSession<beast::tcp_stream>
{
  public:
    PlainSession(asio::io_context& io, std::shared_ptr<MainSide> main, HubConnectionOptions options, HubUrl url)
        : StreamSession(io, std::move(main), std::move(options), std::move(url), nullptr, io)
    {
    }

  private:
    void Connect(const tcp::resolver::results_type& found) override
    {
        // Must come before the upgrade, which is when the decorator adds the headers.
        ConfigureWebSocket(ws_);
        auto self = std::static_pointer_cast<PlainSession>(shared_from_this());
        // Tries the resolved addresses in turn until one connects; the error is set if none does.
        beast::get_lowest_layer(ws_).async_connect(found, [self](beast::error_code ec, const tcp::endpoint&) {
            if (!self->Failed(ec, "Connecting to the hub")) {
                self->Upgrade();
            }
        });
    }
};

class TlsSession final : public StreamSession<beast::ssl_stream<beast::tcp_stream>>
{
  public:
    // tls is copied and not moved, because the same call also dereferences it to build the stream.
    TlsSession(asio::io_context& io, std::shared_ptr<MainSide> main, HubConnectionOptions options, HubUrl url,
               std::shared_ptr<asio::ssl::context> tls)
        : StreamSession(io, std::move(main), std::move(options), std::move(url), tls, io, *tls)
    {
    }

  private:
    void Connect(const tcp::resolver::results_type& found) override
    {
        ConfigureWebSocket(ws_);
        auto& ssl = ws_.next_layer();
        // SNI, and the certificate must name this host.
        if (!SSL_set_tlsext_host_name(ssl.native_handle(), url_.Host.c_str()) ||
            !SSL_set1_host(ssl.native_handle(), url_.Host.c_str())) {
            Failed(beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()),
                   "Setting the TLS host name");
            return;
        }
        // Set before the handshake: a certificate without a trusted chain, or for another host,
        // then fails it.
        ssl.set_verify_mode(asio::ssl::verify_peer);
        auto self = std::static_pointer_cast<TlsSession>(shared_from_this());
        beast::get_lowest_layer(ws_).async_connect(found, [self](beast::error_code ec, const tcp::endpoint&) {
            if (self->Failed(ec, "Connecting to the hub")) {
                return;
            }
            // The TLS handshake has to end before the upgrade, whose request already travels
            // encrypted.
            self->ws_.next_layer().async_handshake(asio::ssl::stream_base::client, [self](beast::error_code tlsError) {
                if (!self->Failed(tlsError, "The TLS handshake")) {
                    self->Upgrade();
                }
            });
        });
    }
};

// The main-thread face of a connection: it changes MainSide directly and without a lock, and
// reaches the session only through posts. session_ is set by Start and not cleared, so an object
// that got as far as a session cannot be started again.
class BeastHubConnection final : public IHubConnection
{
  public:
    BeastHubConnection(std::shared_ptr<BeastHubConnectionFactory::IoThread> io, async::MainThreadDispatcher& dispatcher,
                       HubConnectionOptions options)
        : io_(std::move(io)), main_(std::make_shared<MainSide>(dispatcher)), options_(std::move(options))
    {
    }
    // Stop callbacks run right here, inside the destructor. The start handler is dropped without
    // being called, and waiting invocations hear their error later, through the dispatcher. What
    // the session still reports finds no handlers left.
    ~BeastHubConnection() override
    {
        main_->disposing = true;
        main_->RunStopDone();
        main_->startDone = nullptr;
        FailPendingLater();
        StopSession();
    }

    void On(std::string method, MethodHandler handler) override
    {
        main_->methods[std::move(method)] = std::move(handler);
    }
    void OnClosed(ClosedHandler handler) override { main_->closed = std::move(handler); }
    void OnWarning(WarningHandler handler) override { main_->warning = std::move(handler); }

    void Start(DoneHandler done) override
    {
        // The state covers the time when certificates failed to load: there is no session, but the
        // failure is still on its way to the start handler.
        if (session_ || main_->state != HubConnectionState::Disconnected) {
            // Failures found here also go through the dispatcher, so done is not called from
            // inside Start.
            Later([done = std::move(done)] { done(std::string("The connection has been started already.")); });
            return;
        }
        auto url = HubUrl::Parse(options_.Url);
        if (!url) {
            Later([done = std::move(done)] { done(std::string("The hub address is not a ws:// or wss:// address.")); });
            return;
        }
        // Set before the session is posted, so its answer finds them in place.
        main_->state = HubConnectionState::Connecting;
        main_->startDone = std::move(done);
        if (url->Secure) {
            auto tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
            try {
                tls->set_default_verify_paths();
                // Adds to the default trusted certificates loaded above.
                if (options_.CaFile) {
                    tls->load_verify_file(options_.CaFile->string());
                }
            } catch (const std::exception& e) {
                // Captures the main half and not this, so the report does not depend on the
                // connection object. Started sets the state back, after which Start may be tried
                // again.
                main_->dispatcher.Post([main = main_, error = std::string("Loading the trusted certificates failed: ") +
                                                              e.what()] { main->Started(error); });
                return;
            }
            session_ = std::make_shared<TlsSession>(io_->context, main_, options_, *url, std::move(tls));
        } else {
            session_ = std::make_shared<PlainSession>(io_->context, main_, options_, *url);
        }
        asio::post(io_->context, [session = session_] { session->Start(); });
    }

    void Invoke(std::string method, nlohmann::json argument, DoneHandler done) override
    {
        if (main_->state != HubConnectionState::Connected || !session_) {
            Later([done = std::move(done)] {
                done(std::string("Cannot send an invocation while the connection is not connected."));
            });
            return;
        }
        const std::string id = main_->ids.Next();
        // Registered before the text is sent. If the session ends first, Send drops the text, and
        // the entry fails when Closed runs.
        main_->pending.emplace(id, std::move(done));
        // array() wraps the argument whatever it is: 5 becomes [5], and [1, 2] becomes [[1, 2]],
        // still one argument.
        auto text = HubMessageWriter::Write(
            InvocationMessage{id, std::move(method), nlohmann::json::array({std::move(argument)})});
        asio::post(io_->context,
                   [session = session_, text = std::move(text)]() mutable { session->Send(std::move(text)); });
    }

    void Stop(std::function<void()> done) override
    {
        // Added before the session is told, so the close that follows finds the callback.
        main_->stopDone.push_back(std::move(done));
        if (!session_) {
            Later([main = main_] { main->RunStopDone(); });
            return;
        }
        StopSession();
    }

    // The invocations still waiting fail now: the connection may be released before its close arrives.
    void Dispose(std::function<void()> done) override
    {
        // Makes the RunStopDone that follows the stop drop the handlers.
        main_->disposing = true;
        FailPendingLater();
        Stop(std::move(done));
    }

    HubConnectionState State() const override { return main_->state; }

  private:
    void Later(std::function<void()> f) { main_->dispatcher.Post(std::move(f)); }

    // Each waiting invocation hears the close error on the main thread, whatever becomes of this object.
    void FailPendingLater()
    {
        if (main_->pending.empty()) {
            return;
        }
        // The entries move into the posted call, so the later close finds none and no handler is
        // called twice.
        Later([failing = std::exchange(main_->pending, {})]() mutable {
            for (auto& [id, done] : failing) {
                done(std::string(kClosedBeforeCompletion));
            }
        });
    }

    // May be called again, as by Stop and then the destructor; the session answers a repeated stop
    // by just running the callbacks left.
    void StopSession()
    {
        if (session_) {
            asio::post(io_->context, [session = session_] { session->Stop(); });
        }
    }

    // Keeps the I/O thread running. Declared first and so destroyed last, after session_ has let
    // go of the session.
    std::shared_ptr<BeastHubConnectionFactory::IoThread> io_;
    std::shared_ptr<MainSide> main_;
    HubConnectionOptions options_;
    std::shared_ptr<SessionBase> session_;
};

} // namespace

BeastHubConnectionFactory::BeastHubConnectionFactory(async::MainThreadDispatcher& dispatcher)
    : dispatcher_(dispatcher), io_(std::make_shared<IoThread>())
{
}

// Leaves the thread running while connections exist, as each holds a share of it.
BeastHubConnectionFactory::~BeastHubConnectionFactory() = default;

// Opens nothing yet: the network is first used by the connection's Start.
std::shared_ptr<IHubConnection> BeastHubConnectionFactory::Create(HubConnectionOptions options)
{
    return std::make_shared<BeastHubConnection>(io_, dispatcher_, std::move(options));
}

} // namespace platform::hub
