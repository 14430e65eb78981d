#pragma once
// Loads the application after every sign-in: starts the hub's front, shows the loading progress 0 to 1 in steps of
// a quarter every half second of scaled time, then asks for the game meta configuration, logs the player in and
// announces the end of loading. It completes once the configuration request has answered, whatever the answer.
#include "main/tasks/application_tasks.hpp"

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
    float waited_ = 0.0f;
    bool counting_ = false;
    bool executedThisTick_ = false;
};

} // namespace client
