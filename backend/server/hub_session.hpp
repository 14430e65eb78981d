#pragma once
// One WebSocket connection of the hub: the upgrade of an already signed-in request, the hub protocol's handshake
// within its time-out (refused when the sign-in session has ended since the upgrade), then every message through
// the hub protocol reader. Malformed or oversized input ends the connection with a close message carrying the
// error; pings keep it alive both ways and a connection silent past the idle time-out is closed. Frames to the
// client are queued on the connection's strand; a client whose unsent frames pass the byte bound is dropped once
// the frame being written is out. A message whose handling throws closes that connection only.
#include <memory>

#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "backend/backend_settings.hpp"
#include "backend/hub/hub_service.hpp"

namespace backend::server {

// Takes over the stream and answers the upgrade; the session keeps itself, and its place among the hub's open
// connections, until the connection ends.
void StartHubSession(boost::beast::tcp_stream stream,
                     boost::beast::http::request<boost::beast::http::string_body> request,
                     const BackendSettings& settings, hub::HubService& hub, hub::PlayerCard player);

} // namespace backend::server
