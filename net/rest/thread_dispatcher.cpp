/*
 * Ties the dispatcher queue to the root's events: each update and the application's quit drain
 * what has been posted.
 */
#include "net/rest/thread_dispatcher.hpp"

namespace net::rest {

ThreadDispatcher::ThreadDispatcher(platform::async::MainThreadDispatcher& queue, IPersistentRoot& root)
    : queue_(queue), mainThread_(std::this_thread::get_id()),
      updated_(root.Updated.Subscribe([this](float) { queue_.Drain(); })),
      quit_(root.ApplicationQuit.Subscribe([this] { queue_.Drain(); }))
{
}

} // namespace net::rest
