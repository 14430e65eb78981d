/*
 * Connects and upgrades on the caller's thread, then hands the stream to a background thread that
 * reads without pause. Sends and closes are posted to that thread and waited for, while incoming
 * messages pass through a queue that Read empties under a mutex. If the upgrade is refused, the
 * same request is sent again over plain HTTP to fetch the status and body of the answer.
 */
#include "tests/support/raw_websocket_client.hpp"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace bh_test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

struct RawWebSocketClient::Impl
{
    asio::io_context context;
    // Keeps the thread serving after the server has closed, so that a later send fails instead of waiting forever.
    asio::executor_work_guard<asio::io_context::executor_type> serving = asio::make_work_guard(context);
    websocket::stream<beast::tcp_stream> ws{context};
    beast::flat_buffer buffer;
    std::thread thread;
    // Guards frames and ended, which both threads use. Once the thread runs, ws and buffer are
    // worked on there only.
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> frames;
    bool ended = false;

    // Keeps one read pending by starting the next from the handler of the last. The first error
    // ends the chain for good and leaves ended set.
    void ReadNext()
    {
        ws.async_read(buffer, [this](beast::error_code error, std::size_t) {
            std::lock_guard lock(mutex);
            if (error) {
                ended = true;
            } else {
                frames.push_back(beast::buffers_to_string(buffer.data()));
                // Without this the next message would be appended to the one just queued.
                buffer.consume(buffer.size());
            }
            changed.notify_all();
            if (!error) {
                // Called with the mutex still held, which cannot deadlock because Asio never runs
                // a handler from inside the call that starts the operation.
                ReadNext();
            }
        });
    }

    // Runs work on the context's thread and blocks until it is done, which is why capturing by
    // reference is fine. Calling it from that same thread would wait forever.
    template <class Work> void Run(Work&& work)
    {
        std::promise<void> done;
        asio::post(context, [&] {
            beast::error_code ignored;
            work(ignored);
            done.set_value();
        });
        done.get_future().wait();
    }
};

namespace {

// The same upgrade request over plain HTTP, for the answer that refused it.
UpgradeRefusal PlainUpgrade(std::uint16_t port, const std::string& target,
                            const std::map<std::string, std::string>& headers)
{
    // This is a second connection, so the server sees the refused upgrade twice.
    asio::io_context context;
    beast::tcp_stream stream(context);
    stream.connect(asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port));
    http::request<http::empty_body> request(http::verb::get, target, 11);
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::connection, "Upgrade");
    request.set(http::field::upgrade, "websocket");
    request.set(http::field::sec_websocket_version, "13");
    request.set(http::field::sec_websocket_key, "dGhlIHNhbXBsZSBub25jZQ==");
    for (const auto& [name, value] : headers) {
        // set replaces a field of the same name, so the caller's headers win over the ones above.
        request.set(name, value);
    }
    http::write(stream, request);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    beast::error_code error;
    http::read(stream, buffer, response, error);
    return UpgradeRefusal{static_cast<int>(response.result_int()), response.body()};
}

} // namespace

RawWebSocketClient::RawWebSocketClient(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

RawWebSocketClient::~RawWebSocketClient()
{
    if (!impl_) {
        return;
    }
    asio::post(impl_->context, [impl = impl_.get()] {
        beast::error_code ignored;
        beast::get_lowest_layer(impl->ws).socket().close(ignored);
    });
    // The work guard would keep run() going, so stop() is what lets the thread end. It is joined
    // before impl_ goes, since it still uses the context in there.
    impl_->context.stop();
    if (impl_->thread.joinable()) {
        impl_->thread.join();
    }
}

std::unique_ptr<RawWebSocketClient> RawWebSocketClient::Connect(std::uint16_t port, const std::string& target,
                                                                const std::map<std::string, std::string>& headers,
                                                                UpgradeRefusal* refusal)
{
    auto impl = std::make_unique<Impl>();
    auto& lowest = beast::get_lowest_layer(impl->ws);
    // Throws if nothing listens on the port; null is returned only for a failed upgrade.
    lowest.connect(asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port));
    impl->ws.set_option(websocket::stream_base::decorator([headers](websocket::request_type& request) {
        for (const auto& [name, value] : headers) {
            request.set(name, value);
        }
    }));
    // Messages of up to 67,108,864 bytes are taken; a longer one makes the read fail and so sets
    // ended.
    impl->ws.read_message_max(64u * 1024u * 1024u);
    websocket::response_type response;
    beast::error_code error;
    impl->ws.handshake(response, "127.0.0.1:" + std::to_string(port), target, error);
    if (error) {
        if (refusal != nullptr) {
            *refusal = PlainUpgrade(port, target, headers);
        }
        return nullptr;
    }
    // The first read is pending before the thread starts, so no message is missed and the stream
    // is not used from two threads.
    impl->ReadNext();
    impl->thread = std::thread([context = &impl->context] { context->run(); });
    // The thread keeps a plain pointer into Impl, which stays valid because moving the unique_ptr
    // does not move the object.
    return std::unique_ptr<RawWebSocketClient>(new RawWebSocketClient(std::move(impl)));
}

void RawWebSocketClient::SendText(std::string_view text)
{
    impl_->Run([&](beast::error_code& error) {
        impl_->ws.text(true);
        impl_->ws.write(asio::buffer(text.data(), text.size()), error);
    });
}

void RawWebSocketClient::SendBinary(std::string_view bytes)
{
    impl_->Run([&](beast::error_code& error) {
        impl_->ws.binary(true);
        impl_->ws.write(asio::buffer(bytes.data(), bytes.size()), error);
    });
}

void RawWebSocketClient::Close()
{
    impl_->Run([&](beast::error_code& error) {
        // Only starts the closing handshake and does not wait for the server. The pending read
        // then ends with an error, and that sets ended.
        impl_->ws.async_close(websocket::close_code::normal, [](beast::error_code) {});
        (void)error;
    });
}

std::optional<std::string> RawWebSocketClient::Read(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(impl_->mutex);
    // A time-out leaves the background read running, so a message that comes late is kept for the
    // next call.
    impl_->changed.wait_for(lock, timeout, [&] { return !impl_->frames.empty() || impl_->ended; });
    if (impl_->frames.empty()) {
        return std::nullopt;
    }
    auto frame = std::move(impl_->frames.front());
    impl_->frames.pop_front();
    return frame;
}

bool RawWebSocketClient::Ended() const
{
    std::lock_guard lock(impl_->mutex);
    // Messages still queued count as not ended: if the server sends two and closes, this turns
    // true only after both were read.
    return impl_->ended && impl_->frames.empty();
}

} // namespace bh_test
