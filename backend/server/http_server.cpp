#include "backend/server/http_server.hpp"

#include <optional>
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "backend/hub/hub_service.hpp"
#include "backend/rest/rest_service.hpp"
#include "backend/server/hub_session.hpp"
#include "contract/hub/hub_contracts.hpp"

namespace backend::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

std::string ErrorBody(int type, std::string_view message)
{
    return fmt::format(R"({{"MetaErrorType":{},"MetaErrorName":"{}","ErrorMessage":"{}","Payload":""}})", type,
                       type == 14 ? "OperationFailed" : "Undefined", message);
}

class Session : public std::enable_shared_from_this<Session>
{
  public:
    Session(tcp::socket socket, const BackendSettings& settings, rest::RestService& service, hub::HubService& hub,
            std::atomic<std::size_t>& open)
        : stream_(std::move(socket)), settings_(settings), service_(service), hub_(hub), open_(open)
    {
    }
    ~Session() { open_.fetch_sub(1); }

    void Run(bool overLimit)
    {
        if (overLimit) {
            // Past the bound the connection gets one answer and is closed.
            auto reply = std::make_shared<http::response<http::string_body>>(http::status::service_unavailable, 11);
            reply->set(http::field::content_type, "application/json; charset=utf-8");
            reply->body() = ErrorBody(0, "Too many connections");
            reply->keep_alive(false);
            reply->prepare_payload();
            http::async_write(stream_, *reply, [self = shared_from_this(), reply](beast::error_code, std::size_t) {
                beast::error_code ignored;
                self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
            });
            return;
        }
        Read();
    }

  private:
    void Read()
    {
        parser_.emplace();
        parser_->body_limit(settings_.MaxBodyBytes);
        parser_->header_limit(64 * 1024);
        stream_.expires_after(settings_.ReadTimeout);
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(beast::error_code error)
    {
        if (error == http::error::end_of_stream || error == beast::error::timeout ||
            error == asio::error::operation_aborted) {
            Close();
            return;
        }
        const auto started = std::chrono::steady_clock::now();
        auto reply = std::make_shared<http::response<http::string_body>>();
        std::string method = "-";
        std::string path = "-";
        std::int64_t playerId = 0;
        bool keepAlive = false;
        if (error == http::error::body_limit) {
            reply->result(http::status::payload_too_large);
            reply->set(http::field::content_type, "application/json; charset=utf-8");
            reply->body() = ErrorBody(0, "The request body is too large");
        } else if (error) {
            reply->result(http::status::bad_request);
            reply->set(http::field::content_type, "application/json; charset=utf-8");
            reply->body() = ErrorBody(0, "Malformed HTTP request");
        } else {
            auto& request = parser_->get();
            const auto verb = request.method_string();
            const auto target = request.target();
            const auto authorization = request[http::field::authorization];
            method.assign(verb.data(), verb.size());
            const std::string fullTarget(target.data(), target.size());
            path = fullTarget.substr(0, fullTarget.find('?'));
            keepAlive = request.keep_alive();
            if (path == contract::HubContracts::HubPath) {
                if (auto player = HubCaller(request, *reply)) {
                    LogLine(method, path, 101, started, player->AccountId);
                    StartHubSession(std::move(stream_), std::move(request), settings_, hub_, std::move(*player));
                    return;
                }
                keepAlive = false;
            } else {
                rest::HttpRequest in{method, fullTarget, std::string(authorization.data(), authorization.size()),
                                     std::move(request.body())};
                const auto out = service_.Handle(in);
                reply->result(static_cast<unsigned>(out.Status));
                reply->set(http::field::content_type, out.ContentType);
                for (const auto& [name, value] : out.Headers) {
                    reply->set(name, value);
                }
                reply->body() = out.Body;
                playerId = out.PlayerId;
            }
        }
        reply->version(11);
        reply->keep_alive(keepAlive);
        reply->prepare_payload();
        LogLine(method, path, reply->result_int(), started, playerId);
        http::async_write(stream_, *reply,
                          [self = shared_from_this(), reply](beast::error_code writeError, std::size_t) {
                              if (writeError || !reply->keep_alive()) {
                                  self->Close();
                                  return;
                              }
                              self->Read();
                          });
    }

    void LogLine(const std::string& method, const std::string& path, unsigned status,
                 std::chrono::steady_clock::time_point started, std::int64_t playerId) const
    {
        if (settings_.Log) {
            const auto micros =
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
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
        auto player = hub_.Store().LoadPlayer(claims.PlayerId);
        if (!player) {
            reply.result(http::status::unauthorized);
            reply.body() = ErrorBody(0, "The player no longer exists");
            return player;
        }
        player->SessionId = claims.SessionId;
        return player;
    }

    void Close()
    {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    const BackendSettings& settings_;
    rest::RestService& service_;
    hub::HubService& hub_;
    std::atomic<std::size_t>& open_;
};

} // namespace

struct HttpServer::Impl
{
    Impl(const BackendSettings& s, rest::RestService& r, hub::HubService& h)
        : settings(s), service(r), hub(h), context(std::max(1, s.Threads)), acceptor(context)
    {
        const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), settings.Port);
        beast::error_code error;
        acceptor.open(endpoint.protocol(), error);
        if (!error) {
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

    void Accept()
    {
        acceptor.async_accept(asio::make_strand(context), [this](beast::error_code error, tcp::socket socket) {
            if (error) {
                if (acceptor.is_open()) {
                    Accept();
                }
                return;
            }
            const bool overLimit = open.fetch_add(1) >= settings.MaxConnections;
            std::make_shared<Session>(std::move(socket), settings, service, hub, open)->Run(overLimit);
            Accept();
        });
    }

    const BackendSettings& settings;
    rest::RestService& service;
    hub::HubService& hub;
    asio::io_context context;
    tcp::acceptor acceptor;
    std::atomic<std::size_t> open{0};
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
    return impl_->acceptor.local_endpoint().port();
}

void HttpServer::Start()
{
    impl_->Accept();
    for (int i = 0; i < std::max(1, impl_->settings.Threads); ++i) {
        impl_->threads.emplace_back([this] { impl_->context.run(); });
    }
}

void HttpServer::Stop()
{
    if (!impl_) {
        return;
    }
    asio::post(impl_->context, [this] {
        beast::error_code ignored;
        impl_->acceptor.close(ignored);
    });
    impl_->context.stop();
    for (auto& thread : impl_->threads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
    impl_->threads.clear();
}

} // namespace backend::server
