/*
 * Keeps shared ownership of disposables until one sweep releases them. Add and Remove throw while
 * the sweep runs, since either could invalidate the iterators of its loop.
 */
#include "app/essentials/disposable_tracker.hpp"

#include <algorithm>
#include <stdexcept>

namespace app {

namespace {
constexpr const char* kChangedWhileDisposing = "Collection was modified; enumeration operation may not execute.";
}

void DisposableTracker::Add(std::shared_ptr<IDisposable> disposable)
{
    if (sweeping_) {
        throw std::logic_error(kChangedWhileDisposing);
    }
    disposables_.push_back(std::move(disposable));
}

void DisposableTracker::Remove(const IDisposable* disposable)
{
    if (sweeping_) {
        throw std::logic_error(kChangedWhileDisposing);
    }
    // Takes out the first match only: an object added twice stays tracked once. An unknown pointer
    // changes nothing.
    auto it = std::find_if(disposables_.begin(), disposables_.end(),
                           [&](const auto& tracked) { return tracked.get() == disposable; });
    if (it != disposables_.end()) {
        disposables_.erase(it);
    }
}

void DisposableTracker::Dispose()
{
    sweeping_ = true;
    try {
        for (auto& disposable : disposables_) {
            // Add accepts null pointers, so they are skipped here.
            if (disposable) {
                disposable->Dispose();
            }
        }
    } catch (...) {
        // Lowered before rethrowing; otherwise every later Add or Remove would throw.
        sweeping_ = false;
        throw;
    }
    sweeping_ = false;
    disposables_.clear();
    isDisposed_ = true;
}

} // namespace app
