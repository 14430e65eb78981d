/*
 * Drives one WebSocket connection at a time on the caller's own thread: the io_context runs only
 * inside RunFor, so nothing moves between two calls of the test. Accept takes a TCP connection,
 * does the TLS handshake if there are certificates, then passes the stream to Upgrade, which
 * records the HTTP request and wraps the stream in a Peer. Server and peers share the io_context
 * through a shared_ptr, so it lives as long as the last of them. Failures come back as null or an
 * empty optional, and a failed send is not reported.
 */
#include "tests/support/loopback_websocket_server.hpp"

#include <cctype>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "tests/support/loopback_listener.hpp"

namespace bh_test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// Runs one asynchronous step to its end, or cancels it once the time-out has passed. False on time-out.
template <class Start, class Cancel>
bool RunFor(asio::io_context& io, std::chrono::milliseconds timeout, Start&& start, Cancel&& cancel)
{
    bool done = false;
    // An io_context that has run out of work counts as stopped, and run_for would return at once
    // without this restart.
    io.restart();
    start(done);
    io.run_for(timeout);
    if (!done) {
        // The pending handler holds references to locals of the caller. Cancelling and then
        // running again lets it finish while those still exist. That late handler sets done as
        // well, so callers check their error code next to this result.
        cancel();
        io.restart();
        io.run_for(1s);
    }
    return done;
}

std::string Lower(std::string text)
{
    for (auto& c : text) {
        // The cast to unsigned char matters because tolower is undefined for negative values,
        // which a plain char above 127 may have.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The server's end of an upgraded connection, the same for plain and TLS streams. Once dropped_ is
// set, reads return nothing and writes do nothing.
template <class Stream> class Peer final : public WebSocketPeer
{
  public:
    Peer(std::shared_ptr<asio::io_context> io, websocket::stream<Stream> stream, RecordedRequest upgrade)
        : io_(std::move(io)), ws_(std::move(stream)), upgrade_(std::move(upgrade))
    {
    }
    ~Peer() override { Drop(); }

    const RecordedRequest& Upgrade() const override { return upgrade_; }

    std::optional<std::string> Read(std::chrono::milliseconds timeout) override
    {
        if (dropped_) {
            return std::nullopt;
        }
        // A fresh buffer for each call makes the result exactly one message. Text and binary
        // messages are returned alike.
        beast::flat_buffer buffer;
        beast::error_code error;
        const bool done = RunFor(
            *io_, timeout,
            [&](bool& finished) {
                ws_.async_read(buffer, [&](beast::error_code ec, std::size_t) {
                    error = ec;
                    finished = true;
                });
            },
            [&] { Drop(); });
        if (!done || error) {
            return std::nullopt;
        }
        return beast::buffers_to_string(buffer.data());
    }

    void Send(std::string_view text) override { Write(text, true); }
    void SendBinary(std::string_view bytes) override { Write(bytes, false); }

    void Close() override
    {
        if (dropped_) {
            return;
        }
        beast::error_code ignored;
        // This blocking close sends the close frame and then reads until the client's own arrives,
        // so the client has to be answering.
        ws_.close(websocket::close_code::normal, ignored);
        Drop();
    }

    void Drop() override
    {
        if (dropped_) {
            return;
        }
        // Set first, which makes a second call harmless: Close, a timed-out Read and the
        // destructor all end up here.
        dropped_ = true;
        beast::error_code ignored;
        // The lowest layer is the TCP stream beneath WebSocket and TLS, so neither of them gets to
        // say goodbye.
        auto& socket = beast::get_lowest_layer(ws_).socket();
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }

  private:
    void Write(std::string_view bytes, bool text)
    {
        if (dropped_) {
            return;
        }
        // The flag stays on the stream, so it is set before each write; false means binary.
        ws_.text(text);
        beast::error_code ignored;
        ws_.write(asio::buffer(bytes.data(), bytes.size()), ignored);
    }

    std::shared_ptr<asio::io_context> io_;
    websocket::stream<Stream> ws_;
    RecordedRequest upgrade_;
    bool dropped_ = false;
};

// Reads the upgrade request, records it, and accepts it.
template <class Stream>
std::unique_ptr<WebSocketPeer> Upgrade(std::shared_ptr<asio::io_context> io, Stream stream,
                                       std::chrono::milliseconds timeout)
{
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    beast::error_code error;
    const bool read = RunFor(
        *io, timeout,
        [&](bool& finished) {
            http::async_read(stream, buffer, request, [&](beast::error_code ec, std::size_t) {
                error = ec;
                finished = true;
            });
        },
        [&] { beast::get_lowest_layer(stream).socket().close(); });
    if (!read || error || !websocket::is_upgrade(request)) {
        return nullptr;
    }
    RecordedRequest recorded;
    recorded.Method = std::string(request.method_string());
    recorded.Target = std::string(request.target());
    for (const auto& field : request) {
        // "Sec-WebSocket-Key" is stored as "sec-websocket-key"; of a header sent twice the last
        // value stays.
        recorded.Headers[Lower(std::string(field.name_string()))] = std::string(field.value());
    }
    websocket::stream<Stream> ws(std::move(stream));
    // The request has already been taken off the stream, so accept is given the parsed one instead
    // of reading another.
    ws.accept(request, error);
    if (error) {
        return nullptr;
    }
    return std::make_unique<Peer<Stream>>(std::move(io), std::move(ws), std::move(recorded));
}

} // namespace

struct LoopbackWebSocketServer::Impl
{
    std::shared_ptr<asio::io_context> io = std::make_shared<asio::io_context>();
    tcp::acceptor acceptor{*io};
    std::unique_ptr<asio::ssl::context> tls;
};

LoopbackWebSocketServer::LoopbackWebSocketServer(const TestCertificates* certificates) : impl_(std::make_unique<Impl>())
{
    impl_->tls = ServerTlsContext(certificates);
    // Listening starts here, so a client may connect before the test calls Accept.
    ListenOnLoopback(impl_->acceptor);
}

LoopbackWebSocketServer::~LoopbackWebSocketServer() = default;

std::uint16_t LoopbackWebSocketServer::Port() const
{
    return impl_->acceptor.local_endpoint().port();
}

std::string LoopbackWebSocketServer::BaseUrl() const
{
    return (impl_->tls ? "wss://localhost:" : "ws://127.0.0.1:") + std::to_string(Port());
}

// The time-out applies to each stage anew: with 5s, a TLS client may take close to 15s over
// connecting, handshake and upgrade request.
std::unique_ptr<WebSocketPeer> LoopbackWebSocketServer::Accept(std::chrono::milliseconds timeout)
{
    auto& io = *impl_->io;
    tcp::socket socket(io);
    beast::error_code error;
    const bool accepted = RunFor(
        io, timeout,
        [&](bool& finished) {
            impl_->acceptor.async_accept(socket, [&](beast::error_code ec) {
                error = ec;
                finished = true;
            });
        },
        [&] { impl_->acceptor.cancel(); });
    if (!accepted || error) {
        return nullptr;
    }
    if (!impl_->tls) {
        return Upgrade(impl_->io, beast::tcp_stream(std::move(socket)), timeout);
    }
    beast::ssl_stream<beast::tcp_stream> stream(beast::tcp_stream(std::move(socket)), *impl_->tls);
    const bool shaken = RunFor(
        io, timeout,
        [&](bool& finished) {
            stream.async_handshake(asio::ssl::stream_base::server, [&](beast::error_code ec) {
                error = ec;
                finished = true;
            });
        },
        [&] { beast::get_lowest_layer(stream).socket().close(); });
    if (!shaken || error) {
        return nullptr;
    }
    return Upgrade(impl_->io, std::move(stream), timeout);
}

} // namespace bh_test
