/*
 * Carries one hub client from the WebSocket upgrade to the end of its connection. After the
 * upgrade, a loop with one read at a time hands each text frame to the protocol reader, and the
 * messages that come out change the session's state or go on to the hub service. Answers and the
 * hub's own messages meet in one outgoing queue, of which only the front frame is being written.
 * Calls from outside are posted to the stream's executor, so queue, flags and timers need no lock.
 * The ways to end meet in one last step, which tells the hub once.
 */
#include "backend/server/hub_session.hpp"

#include <deque>

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include "backend/rest/service_state.hpp"
#include "platform/hub/hub_message_reader.hpp"
#include "platform/hub/hub_message_writer.hpp"

namespace backend::server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ph = platform::hub;

// Kept alive by its own pending handlers, each of which captures a shared pointer. It must
// therefore be made with make_shared, and since shared_from_this does not work in a constructor,
// Run is a separate step.
class HubSession final : public std::enable_shared_from_this<HubSession>, public hub::IHubConnection
{
  public:
    HubSession(beast::tcp_stream stream, const BackendSettings& settings, hub::HubService& hub, hub::PlayerCard player)
        : ws_(std::move(stream)), settings_(settings), hub_(hub),
          reader_(ph::HubMessageReader::Side::Server, settings.MaxHubMessageBytes), pingTimer_(ws_.get_executor()),
          idleTimer_(ws_.get_executor())
    {
        caller_.Player = std::move(player);
        caller_.ConnectionId = rest::NewGuidText();
    }

    void Run(http::request<http::string_body> request)
    {
        // The WebSocket stream keeps time-outs of its own; a deadline left on the TCP stream would
        // cut the connection during later traffic.
        beast::get_lowest_layer(ws_).expires_never();
        websocket::stream_base::timeout timeouts{};
        // Bounds the accept and also the closing handshake. Beast's idle time-out and pings stay
        // off because pingTimer_ and idleTimer_ do that work with the hub protocol's own messages.
        timeouts.handshake_timeout = settings_.HeaderTimeout;
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        ws_.set_option(timeouts);
        // Frames far past the message limit are cut off by the WebSocket layer itself; those near it reach the
        // reader, which answers with the hub's own close.
        ws_.read_message_max(settings_.MaxHubMessageBytes * 4);
        ws_.async_accept(request, [self = shared_from_this()](beast::error_code error) {
            // The hub has not heard of this session yet, so there is nothing to undo; it is freed
            // with this handler.
            if (error) {
                return;
            }
            self->opened_ = true;
            self->hub_.Opened(self->caller_, self->shared_from_this());
            // The handshake's time runs from here once: frames before it do not extend it.
            self->ArmIdle(self->settings_.HubHandshakeTimeout);
            self->Read();
        });
    }

    // Any thread.
    void Send(hub::ServerMessagePtr message) override
    {
        // Posted even when the hub calls from inside Handle, so Queue is never entered in the
        // middle of another step.
        asio::post(ws_.get_executor(),
                   [self = shared_from_this(), message = std::move(message)] { self->Queue(message); });
    }

    void Close(const std::string& error) override
    {
        asio::post(ws_.get_executor(), [self = shared_from_this(), error] { self->CloseWith(error); });
    }

  private:
    void Read()
    {
        ws_.async_read(buffer_,
                       [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(beast::error_code error)
    {
        if (error) {
            // `closed` means the closing handshake was completed. A reason noted earlier is kept;
            // other errors leave endedBy_ as it is, and an empty one is logged as a lost
            // connection.
            if (error == websocket::error::closed && endedBy_.empty()) {
                endedBy_ = "closed by the client";
            }
            Ended();
            return;
        }
        // No further read is started while closing; async_close itself reads up to the client's
        // close frame.
        if (closing_) {
            return;
        }
        if (handshaken_) {
            ArmIdle(settings_.HubIdleTimeout);
        }
        if (!ws_.got_text()) {
            CloseWith("Binary frames are not part of the JSON hub protocol.");
            return;
        }
        const auto frame = beast::buffers_to_string(buffer_.data());
        // async_read appends to the buffer, so without this the next message would begin with the
        // bytes of this one.
        buffer_.consume(buffer_.size());
        ph::HubReadResult result;
        try {
            result = reader_.Read(frame);
            // One frame can carry several messages. They are handled in order, and the rest are
            // skipped once one of them starts the close.
            for (auto& message : result.Messages) {
                Handle(message);
                if (closing_) {
                    return;
                }
            }
        } catch (const std::exception& failure) {
            // One message's failure ends this connection only; the detail stays in the log.
            if (settings_.Log) {
                settings_.Log(std::string("A hub message failed: ") + failure.what());
            }
            CloseWith("The server could not handle the message.");
            return;
        }
        // Looked at after the loop, so messages read ahead of the error have been handled by now.
        if (result.Error) {
            if (handshaken_) {
                CloseWith(*result.Error);
            } else {
                // Before the handshake the client reads an answer to it, and nothing else.
                Queue(Frame(ph::HandshakeResponse{*result.Error}), true);
                CloseWebSocket();
            }
            return;
        }
        Read();
    }

    void Handle(ph::HubMessage& message)
    {
        if (auto* handshake = std::get_if<ph::HandshakeRequest>(&message)) {
            if (handshake->Protocol != "json" || handshake->Version != 1) {
                Queue(Frame(ph::HandshakeResponse{"The server speaks the json protocol, version 1, only."}), true);
                CloseWebSocket();
                return;
            }
            // The session may have ended, or the account gone, since the upgrade was let in.
            if (!hub_.SignedIn(caller_)) {
                endedBy_ = "refused at the handshake: the sign-in session has ended";
                Queue(Frame(ph::HandshakeResponse{"The sign-in session has ended"}), true);
                CloseWebSocket();
                return;
            }
            // The order matters. The response is queued before the hub learns of the connection,
            // so it goes out ahead of the hub's first message. handshaken_ is set before
            // Connected, so a throw from there is answered with a close message and not with a
            // second handshake response.
            Queue(Frame(ph::HandshakeResponse{}));
            handshaken_ = true;
            hub_.Connected(caller_, shared_from_this());
            ArmIdle(settings_.HubIdleTimeout);
            ArmPing();
            return;
        }
        if (auto* invocation = std::get_if<ph::InvocationMessage>(&message)) {
            auto id = invocation->InvocationId;
            // The callback holds a weak pointer, so a slow call does not keep an ended session
            // alive, and it answers through Send, so it may run on another thread. An invocation
            // without an id gets no completion.
            hub_.Invoke(caller_, invocation->Target, invocation->Arguments,
                        [weak = weak_from_this(), id](const std::optional<std::string>& error) {
                            if (auto self = weak.lock(); self && id) {
                                ph::CompletionMessage completion;
                                completion.InvocationId = *id;
                                completion.Error = error;
                                self->Send(Frame(completion));
                            }
                        });
            return;
        }
        if (auto* stream = std::get_if<ph::StreamInvocationMessage>(&message)) {
            ph::CompletionMessage completion;
            completion.InvocationId = stream->InvocationId;
            completion.Error = "Streaming is not supported by this hub.";
            Queue(Frame(completion));
            return;
        }
        if (std::holds_alternative<ph::CloseMessage>(message)) {
            endedBy_ = "closed by the client";
            CloseWebSocket();
        }
        // Pings only keep the connection alive; cancels, stream items, completions and unknown kinds are ignored.
    }

    // The shared pointer keeps the serialised bytes in place until the asynchronous write has
    // finished with them.
    static hub::ServerMessagePtr Frame(const ph::HubMessage& message)
    {
        return std::make_shared<const hub::ServerMessage>(hub::ServerMessage{ph::HubMessageWriter::Write(message)});
    }

    // `last` is the close message, which still goes out once the connection is closing.
    void Queue(hub::ServerMessagePtr frame, bool last = false)
    {
        if (overflowed_ || (closing_ && !last)) {
            return;
        }
        // The sum includes the frame being written. With a bound of 100 bytes, waiting frames of
        // 60 and 40 are both taken, and one more byte drops the client. An empty queue takes a
        // frame of whatever size, so a single message above the bound can still be sent.
        if (!queue_.empty() && queuedBytes_ + frame->Frame.size() > settings_.MaxHubQueuedBytes) {
            // A client that does not read is dropped rather than held in memory. The front frame is being written
            // and stays until its write completes; the connection is closed then.
            overflowed_ = true;
            closing_ = true;
            // The running write still points into the front frame, so only the frames behind it
            // may go.
            queue_.erase(queue_.begin() + 1, queue_.end());
            queuedBytes_ = queue_.front()->Frame.size();
            ArmDrop();
            if (settings_.Log) {
                settings_.Log("A hub client that does not read its messages was dropped (player " +
                              std::to_string(caller_.Player.AccountId) + ")");
            }
            return;
        }
        queuedBytes_ += frame->Frame.size();
        queue_.push_back(std::move(frame));
        // A size of 1 means no write was running, so one is started here; otherwise the running
        // write's completion goes on to this frame. Beast allows only one write at a time.
        if (queue_.size() == 1) {
            Write();
        }
    }

    void Write()
    {
        ws_.text(true);
        ws_.async_write(asio::buffer(queue_.front()->Frame),
                        [self = shared_from_this()](beast::error_code error, std::size_t) {
                            if (error || self->overflowed_) {
                                self->queue_.clear();
                                self->queuedBytes_ = 0;
                                self->Abort();
                                return;
                            }
                            self->queuedBytes_ -= self->queue_.front()->Frame.size();
                            self->queue_.pop_front();
                            if (!self->queue_.empty()) {
                                self->Write();
                            } else if (self->closeAfterWrites_) {
                                // Carries out the close that was put off while frames were
                                // waiting.
                                self->CloseWebSocket();
                            }
                        });
    }

    // The hub's close message with the error, then the WebSocket close.
    void CloseWith(const std::string& error)
    {
        // The first reason given is the one that is logged.
        if (endedBy_.empty()) {
            endedBy_ = "closed by the hub: " + error;
        }
        if (closing_) {
            return;
        }
        if (handshaken_) {
            ph::CloseMessage close;
            close.Error = error;
            Queue(Frame(close), true);
        } else {
            // Before the handshake the client reads an answer to it, and nothing else.
            Queue(Frame(ph::HandshakeResponse{error}), true);
        }
        // Setting the flags after Queue is in time, because a write's completion runs in a later
        // handler and never inside the call that started it.
        closing_ = true;
        closeAfterWrites_ = true;
        ArmDrop();
    }

    // A closing connection whose client does not take the last frames is cut off rather than held.
    void ArmDrop()
    {
        // Takes over idleTimer_, which cancels the idle or handshake wait; a closing connection
        // needs neither.
        idleTimer_.expires_after(settings_.ReadTimeout);
        idleTimer_.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error && !self->ended_) {
                self->Abort();
            }
        });
    }

    void CloseWebSocket()
    {
        closing_ = true;
        // A close frame sent now would keep the waiting frames from going out, so the completion
        // of the last write calls this method again.
        if (!queue_.empty()) {
            closeAfterWrites_ = true;
            return;
        }
        if (webSocketClosed_) {
            return;
        }
        webSocketClosed_ = true;
        ws_.async_close(websocket::close_code::normal,
                        [self = shared_from_this()](beast::error_code) { self->Ended(); });
    }

    void Abort()
    {
        closing_ = true;
        beast::error_code ignored;
        // Makes a pending read or write finish with an error. Its handler reaches Ended again,
        // which then reports nothing.
        beast::get_lowest_layer(ws_).socket().close(ignored);
        Ended();
    }

    void Ended()
    {
        closing_ = true;
        pingTimer_.cancel();
        idleTimer_.cancel();
        // True at most once. A close can end twice, through the read's error and through the close
        // handler; ended_ is set on the first pass, so the hub hears of one disconnect.
        const bool wasOpen = opened_ && !ended_;
        // A sign-out says goodbye; anything else is a connection the hub lost.
        if (wasOpen && settings_.Log && (handshaken_ || !endedBy_.empty())) {
            settings_.Log(fmt::format("HUB {} player={}", endedBy_.empty() ? "connection lost" : endedBy_,
                                      caller_.Player.AccountId));
        }
        ended_ = true;
        if (wasOpen) {
            try {
                // This runs inside an asynchronous handler, where an escaping exception would
                // leave through the thread that runs the io_context.
                hub_.Disconnected(caller_);
            } catch (const std::exception& failure) {
                if (settings_.Log) {
                    settings_.Log(std::string("A hub disconnect failed: ") + failure.what());
                }
            }
        }
    }

    void ArmPing()
    {
        pingTimer_.expires_after(settings_.HubPingInterval);
        pingTimer_.async_wait([self = shared_from_this()](beast::error_code error) {
            // The cancel in Ended arrives here as an error and breaks the chain, which would
            // otherwise hold the session through its captured pointer.
            if (error || self->closing_) {
                return;
            }
            self->Queue(Frame(ph::PingMessage{}));
            self->ArmPing();
        });
    }

    void ArmIdle(std::chrono::milliseconds span)
    {
        // A new expiry cancels the wait before it, whose handler then gets an error and does
        // nothing. Each call so moves the one deadline instead of adding another.
        idleTimer_.expires_after(span);
        idleTimer_.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error && !self->closing_) {
                self->CloseWith(self->handshaken_ ? "Nothing was received within the time-out."
                                                  : "The handshake did not come within the time-out.");
            }
        });
    }

    websocket::stream<beast::tcp_stream> ws_;
    // Settings and hub are held by reference and must outlive the session and its pending
    // handlers.
    const BackendSettings& settings_;
    hub::HubService& hub_;
    hub::HubCaller caller_;
    ph::HubMessageReader reader_;
    beast::flat_buffer buffer_;
    std::deque<hub::ServerMessagePtr> queue_;
    std::size_t queuedBytes_ = 0;
    asio::steady_timer pingTimer_;
    asio::steady_timer idleTimer_;
    bool opened_ = false; // known to the hub, which must hear of its end
    bool handshaken_ = false;
    bool closing_ = false;
    bool closeAfterWrites_ = false;
    bool overflowed_ = false;
    bool webSocketClosed_ = false;
    std::string endedBy_; // empty: lost
    bool ended_ = false;
};

} // namespace

void StartHubSession(beast::tcp_stream stream, http::request<http::string_body> request,
                     const BackendSettings& settings, hub::HubService& hub, hub::PlayerCard player)
{
    // The temporary pointer is gone after this line; the accept handler started in Run holds the
    // session from then on.
    std::make_shared<HubSession>(std::move(stream), settings, hub, std::move(player))->Run(std::move(request));
}

} // namespace backend::server
