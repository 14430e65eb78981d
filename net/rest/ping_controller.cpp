/*
 * The looping timer and forced pings both go through ExecutePing, and both command outcomes meet
 * in OnOutcome. There the flags and the timer's interval are updated first, then state listeners
 * hear of a change, and last the queued completions run.
 */
#include "net/rest/ping_controller.hpp"

#include "contract/rest/rest_actions.hpp"
#include "net/rest/api_commands.hpp"

namespace net::rest {

PingController::PingController(IPersistentRoot& persistentRoot, CommandFactory& commandFactory)
    : commandFactory_(commandFactory), pingTimer_([this] { ExecutePing(nullptr); }),
      updated_(persistentRoot.Updated.Subscribe([this](float dt) { pingTimer_.Update(dt); }))
{
    pingTimer_.IsLoop = true;
}

void PingController::Start(float shortInterval, float longInterval, StateCallback onStateChanged)
{
    if (pingTimer_.IsEnabled) {
        return;
    }
    onStateChanged_ = std::move(onStateChanged);
    shortInterval_ = shortInterval;
    longInterval_ = longInterval;
    pingTimer_.Start(shortInterval_, true);
}

void PingController::ForcePing(CompleteCallback onComplete)
{
    ExecutePing(std::move(onComplete));
}

void PingController::ExecutePing(CompleteCallback onComplete)
{
    // Queued before the outstanding check, so a forced ping that sends nothing is still answered.
    if (onComplete) {
        completions_.push_back(std::move(onComplete));
    }
    if (pingOutstanding_) {
        return;
    }
    pingOutstanding_ = true;
    auto command = commandFactory_.Create<PingCommand>();
    command->OnResponse.AddOnce([this](const std::string& reply) { OnOutcome(reply == contract::kHealthyReply); });
    command->OnError.AddOnce([this](const ServiceOperationError&, const ICommand&) { OnOutcome(false); });
    command->Execute();
}

void PingController::OnOutcome(bool isOnline)
{
    // Cleared before callbacks run, so a completion that forces another ping sends a new command.
    pingOutstanding_ = false;
    ChangeServerState(isOnline, false);
    // Moved out first, because a completion may call ForcePing, whose push_back would invalidate
    // this loop's iterators.
    auto completions = std::move(completions_);
    completions_.clear();
    for (const auto& complete : completions) {
        complete(isServerOnline_, isServerMaintenance_);
    }
}

void PingController::ChangeServerState(bool isOnline, bool isMaintenance)
{
    const bool changed = isOnline != isServerOnline_ || isMaintenance != isServerMaintenance_;
    isServerOnline_ = isOnline;
    isServerMaintenance_ = isMaintenance;
    // Set even without a change: after Start(5, 30, ...) an online answer gives 30, an offline one
    // 5.
    pingTimer_.TickTime = isOnline ? longInterval_ : shortInterval_;
    if (!changed) {
        return;
    }
    if (onStateChanged_) {
        onStateChanged_(isServerOnline_);
    }
    ServerConnectionChanged.Raise(isServerOnline_, isServerMaintenance_);
}

} // namespace net::rest
