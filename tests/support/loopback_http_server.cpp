/*
 * Runs a small blocking HTTP or HTTPS server on the local machine, so client code can be tested
 * over real sockets. One thread accepts connections and gives each its own thread, which reads a
 * single request, records it, asks the handler for a reply and closes. The mutex guards the
 * recorded requests and the connection lists, and an atomic flag announces the shutdown. The
 * destructor wakes blocked threads and joins them all before the shared state goes away.
 */
#include "tests/support/loopback_http_server.hpp"

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <cctype>
#include <chrono>
#include <mutex>
#include <thread>

#include "tests/support/loopback_listener.hpp"

namespace bh_test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

struct LoopbackHttpServer::Impl
{
    Handler handler;
    // Declared before the acceptor, which is built from it. The accepted sockets use it too, so it
    // must outlive the connection threads.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::unique_ptr<asio::ssl::context> tls;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::vector<RecordedRequest> requests;
    std::vector<int> openSockets;
    std::vector<std::thread> connections;
    std::thread acceptThread;

    template <class Stream> void Serve(Stream& stream)
    {
        beast::flat_buffer buffer;
        http::request<http::string_body> request;
        http::read(stream, buffer, request);
        RecordedRequest recorded;
        recorded.Method = std::string(request.method_string());
        recorded.Target = std::string(request.target());
        recorded.Body = request.body();
        for (const auto& field : request) {
            std::string name(field.name_string());
            // Names are stored in lower case, so tests must look them up that way. A repeated
            // header keeps its last value.
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            recorded.Headers[name] = std::string(field.value());
        }
        {
            std::lock_guard lock(mutex);
            requests.push_back(recorded);
        }
        // Called without the lock, so a handler may itself call Requests(). Handlers can run on
        // several connection threads at once and must guard their own state.
        const CannedReply reply = handler(recorded);
        if (reply.Mode == CannedReply::Kind::Empty) {
            return;
        }
        if (reply.Mode == CannedReply::Kind::Hang) {
            // Holds the connection open without a reply until the server is destroyed, checking
            // the flag every 10 ms so that the join does not wait long.
            while (!stopping.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return;
        }
        http::response<http::string_body> response{static_cast<http::status>(reply.Status), 11};
        for (const auto& [name, value] : reply.Headers) {
            response.set(name, value);
        }
        response.keep_alive(false);
        response.body() = reply.Body;
        response.prepare_payload();
        if (reply.Mode == CannedReply::Kind::CutOff) {
            http::response_serializer<http::string_body> serializer{response};
            http::write_header(stream, serializer);
            // The header already announces the full length, so the client sees the body end early:
            // of 10 announced bytes only 5 arrive.
            asio::write(stream, asio::buffer(reply.Body.data(), reply.Body.size() / 2));
            return;
        }
        http::write(stream, response);
    }

    void Connection(tcp::socket socket)
    {
        try {
            if (tls) {
                beast::ssl_stream<tcp::socket&> stream{socket, *tls};
                stream.handshake(asio::ssl::stream_base::server);
                Serve(stream);
            } else {
                Serve(socket);
            }
        } catch (const std::exception&) {
            // A refused handshake or a client that went away ends the connection; the test sees the client side.
        }
        beast::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
    }

    void Accept()
    {
        while (!stopping.load()) {
            beast::error_code error;
            tcp::socket socket{io};
            acceptor.accept(socket, error);
            // The flag is checked again because shutdown may begin while accept is blocked.
            if (error || stopping.load()) {
                return;
            }
            std::lock_guard lock(mutex);
            // The socket moves into its thread below, so its handle is noted first for the
            // destructor to reach.
            openSockets.push_back(socket.native_handle());
            connections.emplace_back([this, s = std::move(socket)]() mutable { Connection(std::move(s)); });
        }
    }
};

LoopbackHttpServer::LoopbackHttpServer(Handler handler, const TestCertificates* certificates)
    : impl_(std::make_unique<Impl>())
{
    impl_->handler = std::move(handler);
    impl_->tls = ServerTlsContext(certificates);
    // Listening starts before the thread does, so Port() is valid and clients can connect once the
    // constructor returns.
    ListenOnLoopback(impl_->acceptor);
    impl_->acceptThread = std::thread([this] { impl_->Accept(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    impl_->stopping.store(true);
    ::shutdown(impl_->acceptor.native_handle(), SHUT_RDWR);
    // Joined first, so no connection can be added while the lists below are walked.
    impl_->acceptThread.join();
    {
        // The lock must be released before the connection threads are joined, since one of them
        // may need it to record its request.
        std::lock_guard lock(impl_->mutex);
        for (int socket : impl_->openSockets) {
            ::shutdown(socket, SHUT_RDWR); // unblocks reads of connections still open
        }
    }
    for (auto& thread : impl_->connections) {
        thread.join();
    }
}

std::uint16_t LoopbackHttpServer::Port() const
{
    return impl_->acceptor.local_endpoint().port();
}

std::string LoopbackHttpServer::BaseUrl() const
{
    return (impl_->tls ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(Port());
}

std::vector<RecordedRequest> LoopbackHttpServer::Requests() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

std::uint16_t RefusedPort()
{
    asio::io_context io;
    tcp::acceptor acceptor{io};
    const tcp::endpoint endpoint{asio::ip::make_address("127.0.0.1"), 0};
    acceptor.open(endpoint.protocol());
    // Port 0 lets the system choose a free port. Nothing ever listens on it, and the socket closes
    // on return, so the number leads to a refused connection while no other program takes it.
    acceptor.bind(endpoint);
    return acceptor.local_endpoint().port();
}

} // namespace bh_test
