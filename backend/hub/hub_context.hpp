#pragma once
// What the lobbies and games of one back end share: its settings, the connected clients, the storage and the work
// context whose threads run every game and every timer (never the network threads).
#include <boost/asio/io_context.hpp>

#include "backend/backend_settings.hpp"
#include "backend/hub/hub_clients.hpp"
#include "backend/hub/hub_store.hpp"

namespace backend::hub {

struct HubContext
{
    const BackendSettings& Settings;
    HubClients& Clients;
    HubStore& Store;
    boost::asio::io_context& Work;
};

} // namespace backend::hub
