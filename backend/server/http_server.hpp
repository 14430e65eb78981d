#pragma once
// The HTTP/1.1 front of the back end: listens on 127.0.0.1 only, reads each request's header within the header
// time-out and its body within the time its declared length needs at the floor rate and up to the body limit (larger
// bodies get 413), closes kept-alive connections left idle, and holds at most the set number of HTTP connections:
// past it a newcomer takes the place of the oldest that has had no answer yet, else of the one answered longest ago.
// Hub connections are bounded by the hub. Logs one line per request (method, path, status, time, player id). A
// request whose handling throws gets 500 and ends its connection only.
#include <cstdint>
#include <memory>

#include "backend/backend_settings.hpp"

namespace backend::rest {
class RestService;
}
namespace backend::hub {
class HubService;
}

namespace backend::server {

class HttpServer
{
  public:
    // Binds at once; std::runtime_error when the port cannot be had. A WebSocket upgrade of the hub's path whose
    // bearer is valid goes to the hub; any other upgrade is refused.
    HttpServer(const BackendSettings& settings, rest::RestService& service, hub::HubService& hub);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    std::uint16_t Port() const;
    // Serves on the settings' thread count until Stop; returns at once.
    void Start();
    // Closes the listener and every connection, then joins the threads. Safe from any thread but the server's.
    void Stop();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace backend::server
