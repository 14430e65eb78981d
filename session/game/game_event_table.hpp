#pragma once
// The table that turns each game event into bus commands: the client's whole vocabulary of game changes. Kinds
// without a row are logged by the controller and dropped; DroppedEventTypes is their reviewed list, and every kind
// is in exactly one of the two (a test holds the table to that).
#include <functional>
#include <map>
#include <span>

#include "app/bus/commands_provider.hpp"
#include "app/mapper/mapper.hpp"
#include "contract/events/base_event.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "session/game/engine_console.hpp"

namespace session {

using EventHandlerDelegate = std::function<void(const contract::BaseEvent&)>;
using EventHandlerTable = std::map<contract::EventType, EventHandlerDelegate>;

struct EventTableServices
{
    app::ICommandsProvider& Commands;
    const BrimholtGameplay::Core::IBrimholtConfigService& Config;
    IEngineConsole& Console;
    const app::IMapper& Mapper; // holds the rules engine's pairs
};

// Writes every row by key, so a refill replaces the rows and never duplicates them. The handlers keep references
// to the services, which must outlive the table.
void InitializeEventHandlers(EventHandlerTable& table, const EventTableServices& services);

// The kinds that only get logged (lobby kinds, notices the hub front handles itself, records never sent).
std::span<const contract::EventType> DroppedEventTypes();

} // namespace session
