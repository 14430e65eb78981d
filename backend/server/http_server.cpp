/*
 * Listens on the loopback address and serves each accepted socket through a Session on its own
 * strand, with a pool of threads running one io_context. A Session takes a place in the connection
 * table, reads a header and then its body, and either hands the stream to the hub or passes the
 * request to the REST service. The service's answer is posted back to the strand and written, and
 * a kept-alive connection then reads its next request. Start must follow construction, which
 * already binds the port; Stop joins the threads and waits for the answers still being made.
 */
#include "backend/server/http_server.hpp"

#include <optional>
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "backend/hub/hub_service.hpp"
#include "backend/rest/rest_service.hpp"
#include "backend/server/connection_table.hpp"
#include "backend/server/hub_session.hpp"
#include "contract/hub/hub_contracts.hpp"

namespace backend::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// The message goes into the JSON as it stands, without escaping, so callers pass fixed texts that
// hold no quotes or backslashes. Type 14 is given the name OperationFailed, and other numbers get
// Undefined.
std::string ErrorBody(int type, std::string_view message)
{
    return fmt::format(R"({{"MetaErrorType":{},"MetaErrorName":"{}","ErrorMessage":"{}","Payload":""}})", type,
                       type == 14 ? "OperationFailed" : "Undefined", message);
}

// One HTTP connection. Nothing else owns it: each pending read, write or service answer holds a
// shared pointer, and when the last of them goes the session is destroyed, which closes the socket
// and frees its place in the table.
class Session : public std::enable_shared_from_this<Session>
{
  public:
    Session(tcp::socket socket, const BackendSettings& settings, rest::RestService& service, hub::HubService& hub)
        : stream_(std::move(socket)), settings_(settings), service_(service), hub_(hub)
    {
    }

    void Run(ConnectionTable& table)
    {
        // The closer holds the session weakly. A strong pointer would sit in the table entry that
        // only the session's own place_ erases, so neither would ever be freed.
        place_ = table.Enter([weak = weak_from_this(), executor = stream_.get_executor()] {
            asio::post(executor, [weak] {
                if (auto self = weak.lock()) {
                    self->LetGo();
                }
            });
        });
        if (!place_) {
            // While a flood is being let go the newcomer gets one answer and is closed.
            auto reply = std::make_shared<http::response<http::string_body>>(http::status::service_unavailable, 11);
            reply->set(http::field::content_type, "application/json; charset=utf-8");
            reply->body() = ErrorBody(0, "Too many connections");
            reply->keep_alive(false);
            reply->prepare_payload();
            stream_.expires_after(settings_.HeaderTimeout);
            // The write refers to the message without copying it, so the handler keeps `reply`
            // alive until the write ends.
            http::async_write(stream_, *reply,
                              [self = shared_from_this(), reply](beast::error_code, std::size_t) { self->Close(); });
            return;
        }
        Read(true);
    }

  private:
    void Read(bool first)
    {
        // A parser takes one message, so each request gets a new one. buffer_ is kept, since it
        // may already hold the start of the next request.
        parser_.emplace();
        parser_->body_limit(settings_.MaxBodyBytes);
        parser_->header_limit(64 * 1024);
        // Bytes left in the buffer belong to a request the client sent early. Waiting for the
        // socket instead could idle until the timeout although the request has already arrived.
        if (first || buffer_.size() > 0) {
            ReadHeader();
            return;
        }
        // A kept-alive connection waits for its next request's first byte for the idle time only.
        stream_.expires_after(settings_.KeepAliveIdle);
        stream_.async_read_some(buffer_.prepare(4096),
                                [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                                    if (error) {
                                        self->Close();
                                        return;
                                    }
                                    // Only the bytes received join the readable part of the
                                    // buffer, where the header read finds them before it turns to
                                    // the socket.
                                    self->buffer_.commit(bytes);
                                    self->ReadHeader();
                                });
    }

    // The header has its own short time, so that a client that trickles it cannot hold the connection.
    void ReadHeader()
    {
        // This replaces the idle deadline, so the time spent waiting for the first byte does not
        // count against the header.
        stream_.expires_after(settings_.HeaderTimeout);
        http::async_read_header(
            stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, std::size_t) {
                // A request without a body is complete once its header is, and is answered without
                // a body deadline. A failed header read takes the same way, with its error.
                if (error || self->parser_->is_done()) {
                    self->OnRead(error);
                    return;
                }
                self->stream_.expires_after(self->BodyTime());
                http::async_read(self->stream_, self->buffer_, *self->parser_,
                                 [self](beast::error_code bodyError, std::size_t) { self->OnRead(bodyError); });
            });
    }

    // The time the declared body needs at the floor rate; a body of unknown length may be as long as the limit.
    std::chrono::milliseconds BodyTime() const
    {
        // With 50000 bytes declared and a floor rate of 10000 bytes a second, the result is
        // BodyTimeout plus 5000 ms. A declared length above MaxBodyBytes buys no extra time, and a
        // rate of 0 counts as 1 so that the division holds.
        const auto declared = parser_->content_length();
        const auto bytes = std::min<std::uint64_t>(declared.value_or(settings_.MaxBodyBytes), settings_.MaxBodyBytes);
        const auto rate = std::max<std::uint64_t>(settings_.BodyFloorRate, 1);
        return settings_.BodyTimeout + std::chrono::milliseconds(bytes * 1000 / rate);
    }

    // Closed to make room for a newcomer.
    void LetGo()
    {
        // This runs as a posted task, so the hub may have taken the stream since the table chose
        // this connection; stream_ is then moved from and must not be touched.
        if (handedOver_) {
            return;
        }
        if (settings_.Log) {
            settings_.Log("A connection was closed to make room for a new one");
        }
        beast::error_code ignored;
        // Closing makes a pending read end with operation_aborted, on which OnRead finishes
        // without a reply.
        stream_.socket().close(ignored);
    }

    void OnRead(beast::error_code error)
    {
        // These endings leave nobody to answer: the client closed between requests, a deadline
        // passed, or the read was cancelled. Other errors go on to Answer, which turns them into a
        // 413 or 400.
        if (error == http::error::end_of_stream || error == beast::error::timeout ||
            error == asio::error::operation_aborted) {
            Close();
            return;
        }
        // The clock starts when the request has been read, so the logged time leaves out how long
        // the client took to send it.
        const auto started = std::chrono::steady_clock::now();
        auto reply = std::make_shared<http::response<http::string_body>>();
        RequestLine line;
        try {
            // True means that this call must not write: the service's answer will come through
            // OnServiced, or the hub has the stream.
            if (Answer(error, *reply, line, started)) {
                return;
            }
        } catch (const std::exception& failure) {
            if (handedOver_) {
                LogFailure(line, failure);
                return; // the stream went to the hub session, which owns it whatever became of it
            }
            Fail(*reply, line, failure);
        }
        Write(std::move(reply), line, started);
    }

    // What the log and the write need to know of a request, copied out of the parser because it
    // outlives it. The defaults serve a request that could not be parsed: dashes in the log,
    // player 0, and a connection that closes after the reply.
    struct RequestLine
    {
        std::string Method = "-";
        std::string Path = "-";
        std::int64_t PlayerId = 0;
        bool KeepAlive = false;
    };

    // Fills the reply of one read; true when the service answers later (OnServiced) or the connection went to the
    // hub instead.
    bool Answer(beast::error_code error, http::response<http::string_body>& reply, RequestLine& line,
                std::chrono::steady_clock::time_point started)
    {
        if (error == http::error::body_limit) {
            reply.result(http::status::payload_too_large);
            reply.set(http::field::content_type, "application/json; charset=utf-8");
            reply.body() = ErrorBody(0, "The request body is too large");
            return false;
        }
        if (error) {
            reply.result(http::status::bad_request);
            reply.set(http::field::content_type, "application/json; charset=utf-8");
            reply.body() = ErrorBody(0, "Malformed HTTP request");
            return false;
        }
        auto& request = parser_->get();
        const auto verb = request.method_string();
        const auto target = request.target();
        const auto authorization = request[http::field::authorization];
        line.Method.assign(verb.data(), verb.size());
        const std::string fullTarget(target.data(), target.size());
        // "/a/b?x=1" gives "/a/b". Without a '?' find returns npos and the whole target is kept.
        line.Path = fullTarget.substr(0, fullTarget.find('?'));
        line.KeepAlive = request.keep_alive();
        if (line.Path == contract::HubContracts::HubPath) {
            if (auto player = HubCaller(request, reply)) {
                // Logged before the handover, since a stream given to the hub never reaches Write,
                // where the other requests are logged.
                LogLine(line.Method, line.Path, 101, started, player->AccountId);
                // The hub bounds its connections itself; this one leaves the HTTP bound.
                handedOver_ = true;
                // Freed here rather than with the session, so that a waiting newcomer need not
                // push out another HTTP connection. handedOver_ is set before the stream moves: if
                // StartHubSession throws, OnRead then knows not to write to it.
                place_.reset();
                StartHubSession(std::move(stream_), std::move(request), settings_, hub_, std::move(*player));
                return true;
            }
            // A refused hub request ends its connection, whatever the client asked for; the reply
            // itself is already filled in.
            line.KeepAlive = false;
            return false;
        }
        rest::HttpRequest in{line.Method, fullTarget, std::string(authorization.data(), authorization.size()),
                             std::move(request.body())};
        // The answer may come on another thread: it is handed back to this connection's strand.
        service_.Handle(std::move(in), [self = shared_from_this(), executor = stream_.get_executor(), line,
                                        started](rest::HttpReply out) mutable {
            // Posted even when the service answers on the calling thread, so OnServiced always
            // runs as a task of its own on the strand. The captured `self` keeps the connection
            // alive while the answer is being made.
            asio::post(executor, [self = std::move(self), out = std::move(out), line = std::move(line), started] {
                self->OnServiced(out, line, started);
            });
        });
        return true;
    }

    // Second half of Answer, run on the strand once the service has replied. Anything thrown while
    // the reply is copied becomes a 500 through Fail, so a reply is written either way.
    void OnServiced(const rest::HttpReply& out, RequestLine line, std::chrono::steady_clock::time_point started)
    {
        auto reply = std::make_shared<http::response<http::string_body>>();
        line.PlayerId = out.PlayerId;
        try {
            reply->result(static_cast<unsigned>(out.Status));
            reply->set(http::field::content_type, out.ContentType);
            for (const auto& [name, value] : out.Headers) {
                // Checked before the value is set, so the log names the header at fault and its
                // size; the client sees only the general failure.
                if (value.size() > kMaxReplyHeaderValue) {
                    throw std::length_error(fmt::format("the reply header {} would hold {} bytes", name, value.size()));
                }
                reply->set(name, value);
            }
            reply->body() = out.Body;
        } catch (const std::exception& failure) {
            Fail(*reply, line, failure);
        }
        Write(std::move(reply), line, started);
    }

    // One request's failure ends that request only; the detail goes to the log, never to the client.
    void Fail(http::response<http::string_body>& reply, RequestLine& line, const std::exception& failure) const
    {
        LogFailure(line, failure);
        // Starts from an empty message, so headers or a body set before the failure do not reach
        // the client.
        reply = {};
        reply.result(http::status::internal_server_error);
        reply.set(http::field::content_type, "application/json; charset=utf-8");
        reply.body() = ErrorBody(14, "The operation failed");
        // The connection closes after a failure instead of taking another request.
        line.KeepAlive = false;
    }

    void LogFailure(const RequestLine& line, const std::exception& failure) const
    {
        if (settings_.Log) {
            settings_.Log(fmt::format("{} {} failed: {}", line.Method, line.Path, failure.what()));
        }
    }

    // Every reply to a request that was read leaves through here, while the refusal of a
    // connection without a place is written by Run. After the write the session either closes or
    // goes back to Read, so a connection has one request in hand at a time.
    void Write(std::shared_ptr<http::response<http::string_body>> reply, const RequestLine& line,
               std::chrono::steady_clock::time_point started)
    {
        // The order matters: keep_alive writes the Connection header according to the version, and
        // prepare_payload derives the Content-Length from the finished body.
        reply->version(11);
        reply->keep_alive(line.KeepAlive);
        reply->prepare_payload();
        // Logged before the write begins: the line gives the status chosen and the time taken to
        // make the reply, not whether the client received it.
        LogLine(line.Method, line.Path, reply->result_int(), started, line.PlayerId);
        stream_.expires_after(settings_.ReadTimeout);
        http::async_write(stream_, *reply,
                          [self = shared_from_this(), reply](beast::error_code writeError, std::size_t) {
                              if (writeError || !reply->keep_alive()) {
                                  self->Close();
                                  return;
                              }
                              if (self->place_) {
                                  // From now on the table ranks this connection behind those still
                                  // without an answer when it has to let one go.
                                  self->place_->Answered();
                              }
                              self->Read(false);
                          });
    }

    void LogLine(const std::string& method, const std::string& path, unsigned status,
                 std::chrono::steady_clock::time_point started, std::int64_t playerId) const
    {
        if (settings_.Log) {
            const auto micros =
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
            // Microseconds are divided to keep three decimals: 1234 become "1.234ms".
            settings_.Log(fmt::format("{} {} {} {:.3f}ms player={}", method, path, status,
                                      static_cast<double>(micros.count()) / 1000.0, playerId));
        }
    }

    // The signed-in player of a hub upgrade, or nullopt with the refusal in `reply`: 401 without a valid bearer
    // (never one from the query string), 400 for a request that is no WebSocket upgrade.
    std::optional<hub::PlayerCard> HubCaller(const http::request<http::string_body>& request,
                                             http::response<http::string_body>& reply)
    {
        reply.set(http::field::content_type, "application/json; charset=utf-8");
        const auto authorization = request[http::field::authorization];
        auto caller = service_.Authenticate(std::string_view(authorization.data(), authorization.size()));
        // Authenticate gives either the claims or a finished refusal, whose status and body are
        // passed on. This comes before the upgrade check, so a plain request without a valid
        // bearer gets 401 rather than 400.
        if (auto* refusal = std::get_if<rest::HttpReply>(&caller)) {
            reply.result(static_cast<unsigned>(refusal->Status));
            reply.body() = refusal->Body;
            return std::nullopt;
        }
        if (!beast::websocket::is_upgrade(request)) {
            reply.result(http::status::bad_request);
            reply.body() = ErrorBody(0, "The hub takes WebSocket connections only");
            return std::nullopt;
        }
        const auto& claims = std::get<auth::AccessClaims>(caller);
        // The claims carry only ids, so the player is loaded anew; an account that is gone gives
        // 401 although the token was accepted.
        auto player = hub_.Store().LoadPlayer(claims.PlayerId);
        if (!player) {
            reply.result(http::status::unauthorized);
            reply.body() = ErrorBody(0, "The player no longer exists");
            return player;
        }
        // The sign-in session comes from the token, since LoadPlayer was given the player's id
        // alone.
        player->SessionId = claims.SessionId;
        return player;
    }

    void Close()
    {
        // Ends only the sending side, after the data already written; the socket itself closes
        // when the session is destroyed. An error is ignored because the client may have gone
        // first.
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    // Beast stores a field's size in 16 bits; a longer value would throw while the reply is made.
    static constexpr std::size_t kMaxReplyHeaderValue = 32 * 1024;

    beast::tcp_stream stream_;
    // Lives across requests, unlike the parser, and carries over bytes read beyond the end of one.
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    const BackendSettings& settings_;
    rest::RestService& service_;
    hub::HubService& hub_;
    std::unique_ptr<ConnectionTable::Place> place_;
    bool handedOver_ = false;
};

} // namespace

// The server's parts, in an order that matters: context is declared before the acceptor and the
// timer that use it, so it is destroyed after them. Handlers still queued are destroyed with it,
// and the sessions they hold then give up their places, by which time `open` has already dropped
// its own pointer to the table.
struct HttpServer::Impl
{
    // Opens, binds and listens at once, so that a port in use is reported by an exception here and
    // not after Start. The first error skips the remaining steps and is the one reported.
    Impl(const BackendSettings& s, rest::RestService& r, hub::HubService& h)
        : settings(s), service(r), hub(h), context(std::max(1, s.Threads)), acceptor(context)
    {
        // The loopback address accepts connections from this machine only.
        const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), settings.Port);
        beast::error_code error;
        acceptor.open(endpoint.protocol(), error);
        if (!error) {
            // Has to be set before bind to have an effect on it.
            acceptor.set_option(asio::socket_base::reuse_address(true), error);
        }
        if (!error) {
            acceptor.bind(endpoint, error);
        }
        if (!error) {
            acceptor.listen(asio::socket_base::max_listen_connections, error);
        }
        if (error) {
            throw std::runtime_error("Cannot listen on 127.0.0.1:" + std::to_string(settings.Port) + ": " +
                                     error.message());
        }
    }

    // Keeps one accept pending and starts the next from its handler. The chain ends when the
    // acceptor is found closed.
    void Accept()
    {
        // Each socket gets a strand of its own, so its completion handlers run one at a time
        // although several threads run the context.
        acceptor.async_accept(asio::make_strand(context), [this](beast::error_code error, tcp::socket socket) {
            if (error) {
                if (acceptor.is_open()) {
                    // Out of descriptors, most likely: try again shortly rather than spin.
                    acceptPause.expires_after(std::chrono::milliseconds(50));
                    acceptPause.async_wait([this](beast::error_code) {
                        // Asked again, because the acceptor may have been closed during the pause.
                        if (acceptor.is_open()) {
                            Accept();
                        }
                    });
                }
                return;
            }
            beast::error_code ignored;
            // Hub events are small frames that must not wait for the client's delayed acknowledgement.
            socket.set_option(tcp::no_delay(true), ignored);
            // The temporary pointer goes at the end of this statement; from then on the operations
            // that Run started keep the session alive.
            std::make_shared<Session>(std::move(socket), settings, service, hub)->Run(*open);
            Accept();
        });
    }

    // A handler's exception must not end the process: it is logged and the thread serves on.
    void Serve()
    {
        for (;;) {
            try {
                // Returns normally when the context is stopped or has no work left. After an
                // exception it may be called again without a restart, which the loop relies on.
                context.run();
                return;
            } catch (const std::exception& error) {
                if (settings.Log) {
                    settings.Log(fmt::format("A server handler failed: {}", error.what()));
                }
            }
        }
    }

    const BackendSettings& settings;
    rest::RestService& service;
    hub::HubService& hub;
    asio::io_context context;
    tcp::acceptor acceptor;
    asio::steady_timer acceptPause{context};
    // Shared with the sessions' places, which may outlive the server by a handler.
    std::shared_ptr<ConnectionTable> open = ConnectionTable::Make(settings.MaxConnections);
    std::vector<std::thread> threads;
};

HttpServer::HttpServer(const BackendSettings& settings, rest::RestService& service, hub::HubService& hub)
    : impl_(std::make_unique<Impl>(settings, service, hub))
{
}

HttpServer::~HttpServer()
{
    Stop();
}

std::uint16_t HttpServer::Port() const
{
    // Asks the socket rather than the settings, so a configured port of 0 gives the port the
    // system chose.
    return impl_->acceptor.local_endpoint().port();
}

void HttpServer::Start()
{
    // The first accept comes before the threads: with no work pending, run would return at once
    // and the threads would end.
    impl_->Accept();
    for (int i = 0; i < std::max(1, impl_->settings.Threads); ++i) {
        impl_->threads.emplace_back([this] { impl_->Serve(); });
    }
}

// May be called again, as the destructor does: the joined threads are gone from the list by then.
// It must not be called from one of the server's own threads, which would have to join itself.
void HttpServer::Stop()
{
    if (!impl_) {
        return;
    }
    asio::post(impl_->context, [this] {
        beast::error_code ignored;
        impl_->acceptor.close(ignored);
    });
    // Makes each run return after the handler it is in; handlers still queued are not run.
    impl_->context.stop();
    for (auto& thread : impl_->threads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
    impl_->threads.clear();
    // Answers still being made hold their connections: they are handed to the context before it goes.
    impl_->service.WaitForDeferredReplies();
}

} // namespace backend::server
