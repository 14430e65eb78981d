/*
 * Stores listeners under rising ids and passes an event to them in the order they were added.
 */
#include "session/game/game_service.hpp"

#include <algorithm>

namespace session {

ListenerId EventListeners::Add(EventListener listener)
{
    const ListenerId id = next_++;
    listeners_.emplace_back(id, std::make_shared<EventListener>(std::move(listener)));
    return id;
}

void EventListeners::Remove(ListenerId id)
{
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void EventListeners::Raise(const contract::BaseEvent& event)
{
    // The copy shares ownership of the listeners, so one that adds or removes entries during the
    // raise neither breaks this loop nor destroys a callable still running.
    const auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot) {
        const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere) {
            (*listener)(event);
        }
    }
}

} // namespace session
