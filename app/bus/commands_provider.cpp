#include "app/bus/commands_provider.hpp"

#include <algorithm>

namespace app {

CommandsProvider::CommandsProvider()
{
    snapshots_.reserve(256);
}

void CommandsProvider::AddReceiver(ReceiverBase& receiver)
{
    for (const auto& slot : receiver.HandledCommandTypes()) {
        allReceivers_[slot.type].push_back(Entry{&receiver, slot.receiver});
    }
}

void CommandsProvider::RemoveReceiver(ReceiverBase& receiver)
{
    for (const auto& slot : receiver.HandledCommandTypes()) {
        auto it = allReceivers_.find(slot.type);
        if (it == allReceivers_.end()) {
            continue;
        }
        std::erase_if(it->second, [&](const Entry& entry) { return entry.owner == &receiver; });
    }
}

std::size_t CommandsProvider::ReceiverCount(std::type_index type) const
{
    auto it = allReceivers_.find(type);
    return it == allReceivers_.end() ? 0 : it->second.size();
}

void CommandsProvider::Deliver(std::type_index type, const void* command, IsActiveFn isActive, InvokeFn invoke)
{
    auto it = allReceivers_.find(type);
    if (it == allReceivers_.end() || it->second.empty()) {
        return;
    }
    const std::size_t begin = snapshots_.size();
    snapshots_.insert(snapshots_.end(), it->second.begin(), it->second.end());
    const std::size_t end = snapshots_.size();
    // Indices, not iterators: a nested publish may grow the snapshot buffer.
    try {
        for (std::size_t i = begin; i < end; ++i) {
            void* receiver = snapshots_[i].receiver;
            if (isActive(receiver)) {
                invoke(receiver, command);
            }
        }
    } catch (...) {
        snapshots_.resize(begin);
        throw;
    }
    snapshots_.resize(begin);
}

} // namespace app
