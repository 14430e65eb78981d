#include "net/rest/thread_dispatcher.hpp"

namespace net::rest {

ThreadDispatcher::ThreadDispatcher(platform::async::MainThreadDispatcher& queue, IPersistentRoot& root)
    : queue_(queue), root_(root), mainThread_(std::this_thread::get_id())
{
    updated_ = root_.Updated.AddListener([this](float) { queue_.Drain(); });
    quit_ = root_.ApplicationQuit.AddListener([this] { queue_.Drain(); });
}

ThreadDispatcher::~ThreadDispatcher()
{
    root_.Updated.RemoveListener(updated_);
    root_.ApplicationQuit.RemoveListener(quit_);
}

} // namespace net::rest
