#pragma once
// Cancellation tokens for awaited waits: a source cancels, its tokens observe. Sources and tokens share one state,
// so copies of a source cancel the same tokens. Main thread only.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform::async {

// Thrown out of a co_await whose wait was cancelled; a routine that does not catch it simply ends.
class OperationCanceledError : public std::runtime_error
{
  public:
    OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {

struct CancellationState
{
    bool cancelled = false;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    // A linked source keeps its registrations on its parents here, so they end with it.
    std::vector<std::shared_ptr<void>> parentLinks;

    void Cancel();
};

} // namespace detail

// Removes its callback from the token when destroyed.
class CancellationRegistration
{
  public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id)
    {
    }
    CancellationRegistration(CancellationRegistration&& other) noexcept
        : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0))
    {
    }
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }

    void Dispose();

  private:
    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

class CancellationToken
{
  public:
    // The empty token: never cancelled.
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ && state_->cancelled; }
    bool CanBeCanceled() const { return state_ != nullptr; }

    // Runs the callback when the source cancels; at once when it already has.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

    // Throws OperationCanceledError when cancelled.
    void ThrowIfCancellationRequested() const;

  private:
    std::shared_ptr<detail::CancellationState> state_;
};

class CancellationTokenSource
{
  public:
    CancellationTokenSource();

    // A source that is cancelled as soon as any of the given tokens is (and also by its own Cancel).
    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->cancelled; }
    // Idempotent: callbacks run once, in registration order, on the caller's stack.
    void Cancel() { state_->Cancel(); }

    const std::shared_ptr<detail::CancellationState>& State() const { return state_; }

  private:
    std::shared_ptr<detail::CancellationState> state_;
};

} // namespace platform::async
