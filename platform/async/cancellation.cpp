/*
 * Keeps callbacks in a state shared by sources and tokens, and runs them on the first Cancel.
 * Register files each one under a rising id, and Dispose uses that id to remove it through a weak
 * reference. Linked sources are ordinary sources whose parents hold a callback that cancels them.
 */
#include "platform/async/cancellation.hpp"

namespace platform::async {

void detail::CancellationState::Cancel()
{
    if (cancelled) {
        return;
    }
    cancelled = true;
    // With the flag set and the list moved out first, a callback can register another, which runs
    // at once, without disturbing this loop.
    auto pending = std::move(callbacks);
    callbacks.clear();
    for (auto& [id, callback] : pending) {
        callback();
    }
}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept
{
    if (this != &other) {
        // The callback held so far must leave its list before its id is overwritten, or nothing
        // could remove it any more.
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void CancellationRegistration::Dispose()
{
    // Ids start at 1, so 0 marks an empty, moved-from or disposed registration.
    if (id_ == 0) {
        return;
    }
    if (auto state = state_.lock()) {
        auto& list = state->callbacks;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->first == id_) {
                list.erase(it);
                break;
            }
        }
    }
    id_ = 0;
    state_.reset();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const
{
    if (!state_) {
        return {};
    }
    if (state_->cancelled) {
        callback();
        return {};
    }
    const auto id = state_->nextId++;
    state_->callbacks.emplace_back(id, std::move(callback));
    return CancellationRegistration(state_, id);
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested()) {
        throw OperationCanceledError();
    }
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(std::initializer_list<CancellationToken> tokens)
{
    CancellationTokenSource linked;
    // Weak, so that a long-lived parent's callback does not keep the linked state alive.
    std::weak_ptr<detail::CancellationState> weak = linked.state_;
    for (const auto& token : tokens) {
        auto registration = std::make_shared<CancellationRegistration>(token.Register([weak] {
            if (auto state = weak.lock()) {
                state->Cancel();
            }
        }));
        linked.state_->parentLinks.push_back(std::move(registration));
    }
    return linked;
}

} // namespace platform::async
