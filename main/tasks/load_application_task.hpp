#pragma once
// Loads the application after every sign-in: starts the hub's front, shows the loading progress 0 to 1 in steps of
// a quarter, one step a frame, then asks for the game meta configuration, logs the player in and announces the end
// of loading. It completes once the configuration request has answered, whatever the answer.
#include <cstdint>
#include <memory>

#include "main/tasks/application_tasks.hpp"
#include "platform/async/scheduler.hpp"

namespace client {

class LoadApplicationTask final : public ApplicationTask
{
  public:
    using ApplicationTask::ApplicationTask;
    void Execute() override;
    void TickUpdate(float deltaTime) override;

  private:
    // Runs a step; an error ends the sequence and goes to the log.
    template <typename Step> void Guarded(Step&& step);
    void Advance();
    void Finish();

    static constexpr int kProgressSteps = 4;
    int stage_ = 0; // progress values published after 0; one more for the last frame
    // Each value stays up for a drawn frame and no longer: nothing else is waited for, so a fixed pause would only
    // keep the player from the main menu. A task may be ticked twice in the frame it starts, hence the frame count.
    std::shared_ptr<platform::async::Scheduler> clock_;
    std::uint64_t lastFrame_ = 0;
    bool counting_ = false;
};

} // namespace client
