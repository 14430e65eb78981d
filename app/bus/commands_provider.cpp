/*
 * Registers receivers per command type and walks them on publish. AddReceiver files an object's
 * slots under one registration number, and Unsubscribe removes by that number. Deliver copies the
 * current list onto a shared snapshot stack, so callbacks may publish, register or unregister
 * during the walk.
 */
#include "app/bus/commands_provider.hpp"

#include <algorithm>

namespace app {

CommandsProvider::CommandsProvider()
{
    // Room for 256 entries across nested deliveries; a starting capacity, not a limit.
    registry_->snapshots.reserve(256);
}

platform::events::Subscription CommandsProvider::AddReceiver(ReceiverBase& receiver)
{
    // Numbers start at 1 and are not reused. An object handling two types gets two entries with
    // the same number, so one Unsubscribe removes both.
    const auto registration = ++registry_->lastRegistration;
    for (const auto& slot : receiver.HandledCommandTypes()) {
        registry_->allReceivers[slot.type].push_back(Entry{registration, slot.receiver});
    }
    return platform::events::Subscription(registry_, registration);
}

void CommandsProvider::Registry::Unsubscribe(std::uint64_t registration)
{
    for (auto& [type, entries] : allReceivers) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.registration == registration; });
    }
    // The erase above does not reach snapshots already taken, so a running walk needs this list to
    // skip the receiver.
    if (delivering > 0) {
        droppedWhileDelivering.push_back(registration);
    }
}

bool CommandsProvider::Registry::Dropped(std::uint64_t registration) const
{
    return !droppedWhileDelivering.empty() && std::find(droppedWhileDelivering.begin(), droppedWhileDelivering.end(),
                                                        registration) != droppedWhileDelivering.end();
}

// Counts registrations, inactive receivers included; an object registered twice counts as 2.
std::size_t CommandsProvider::ReceiverCount(std::type_index type) const
{
    auto it = registry_->allReceivers.find(type);
    return it == registry_->allReceivers.end() ? 0 : it->second.size();
}

void CommandsProvider::Deliver(std::type_index type, const void* command, IsActiveFn isActive, InvokeFn invoke)
{
    Registry& r = *registry_;
    auto it = r.allReceivers.find(type);
    if (it == r.allReceivers.end() || it->second.empty()) {
        return;
    }
    // With 3 receivers the outer walk owns 0 to 3; a nested publish to 2 more owns 3 to 5 and
    // shrinks the stack back to 3.
    const std::size_t begin = r.snapshots.size();
    r.snapshots.insert(r.snapshots.end(), it->second.begin(), it->second.end());
    const std::size_t end = r.snapshots.size();
    ++r.delivering;
    struct Unwind
    {
        Registry& r;
        std::size_t begin;
        // Runs on an exception too. The dropped list is cleared when the outermost walk ends,
        // since outer snapshots may still hold those entries.
        ~Unwind()
        {
            r.snapshots.resize(begin);
            if (--r.delivering == 0) {
                r.droppedWhileDelivering.clear();
            }
        }
    } unwind{r, begin};
    // Indices, not iterators: a nested publish may grow the snapshot buffer.
    for (std::size_t i = begin; i < end; ++i) {
        // Copied, because a callback may reallocate the buffer.
        const Entry entry = r.snapshots[i];
        // Dropped must be tested first: isActive calls into a receiver that may no longer exist.
        if (!r.Dropped(entry.registration) && isActive(entry.receiver)) {
            invoke(entry.receiver, command);
        }
    }
}

} // namespace app
