#pragma once
// Loads the application after every sign-in: starts the hub's front, shows the loading progress 0 to 1 in steps of
// a quarter every half second of scaled time, then asks for the game meta configuration, logs the player in and
// announces the end of loading. It completes once the configuration request has answered, whatever the answer.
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

    static constexpr float kStepSeconds = 0.5f;
    static constexpr int kProgressSteps = 4;
    int stage_ = 0; // progress values published after 0; one more for the last wait
    // Scaled time of the frame clock: a task may be ticked twice in the frame it starts.
    std::shared_ptr<platform::async::Scheduler> clock_;
    float startTime_ = 0.0f;
    bool counting_ = false;
};

} // namespace client
