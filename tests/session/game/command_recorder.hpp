/*
 * Lets a test see what was published on a bus: each listed command type gets a slot that appends
 * to one shared log, so the order across types is kept. The recorder joins the bus in its
 * constructor and therefore misses anything published earlier.
 */
#pragma once
// A bus receiver that records, in order, the type and a copy of every command of the listed types.
#include <any>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "app/bus/commands_provider.hpp"

namespace session::testing {

struct Received
{
    std::type_index type;
    std::any command;
};

struct RecordLog
{
    std::vector<Received> received;

    std::vector<std::type_index> Types() const
    {
        std::vector<std::type_index> types;
        for (const auto& r : received) {
            types.push_back(r.type);
        }
        return types;
    }
    template <class T> const T& Last() const
    {
        // Searches from the back to find the newest match. The returned reference points into the
        // log, so use it before another command arrives or the log is cleared.
        for (auto it = received.rbegin(); it != received.rend(); ++it) {
            if (it->type == typeid(T)) {
                return std::any_cast<const T&>(it->command);
            }
        }
        throw std::logic_error(std::string("not received: ") + typeid(T).name());
    }
    template <class T> std::size_t Count() const
    {
        std::size_t n = 0;
        for (const auto& r : received) {
            n += r.type == typeid(T) ? 1 : 0;
        }
        return n;
    }
};

// One slot per command type, as each type needs its own OnCommandReceived override; all slots
// write to the same log.
template <class T> class RecordSlot : public app::ICommandReceiver<T>
{
  public:
    explicit RecordSlot(RecordLog& log) : log_(log) {}
    void OnCommandReceived(const T& command) override
    {
        log_.received.push_back(Received{typeid(T), std::any(command)});
    }
    bool IsActiveToReceive() override { return true; }

  private:
    RecordLog& log_;
};

template <class... Commands> class CommandRecorder : public RecordLog, public RecordSlot<Commands>...
{
  public:
    // RecordLog is the first base, so it is already built when the slots bind to it.
    explicit CommandRecorder(app::ICommandsProvider& bus)
        : RecordSlot<Commands>(static_cast<RecordLog&>(*this))..., bus_(bus)
    {
        receiving_ = bus_.AddReceiver(*this);
    }

  private:
    app::ICommandsProvider& bus_;
    platform::events::Subscription receiving_;
};

} // namespace session::testing
