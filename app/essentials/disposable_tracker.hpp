#pragma once
// Disposables released together, in the order they were added.
#include <memory>
#include <vector>

#include "app/essentials/disposable.hpp"

namespace app {

class DisposableTracker final : public IDisposable
{
  public:
    // The same object may be added twice (and is then disposed twice); adding after Dispose is allowed.
    void Add(std::shared_ptr<IDisposable> disposable);
    void Remove(const IDisposable* disposable);
    // A failing Dispose ends the sweep and propagates; the list then stays whole and the flag unset.
    // Changing the tracker from inside a tracked Dispose is an error.
    void Dispose() override;

    bool IsDisposed() const { return isDisposed_; }
    std::size_t DisposablesCount() const { return disposables_.size(); }

  private:
    std::vector<std::shared_ptr<IDisposable>> disposables_;
    bool isDisposed_ = false;
    bool sweeping_ = false;
};

// Adds the disposable to the tracker; does nothing without a tracker.
inline void AddTo(std::shared_ptr<IDisposable> disposable, DisposableTracker* tracker)
{
    if (tracker != nullptr) {
        tracker->Add(std::move(disposable));
    }
}

} // namespace app
