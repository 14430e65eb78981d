// One player's throw of the three dice: dress the dice, hand the physics roller the wanted faces and set its
// switch, vibrate and sound, wait until the dice rest, then run the finish-roll and disappear effects.
#pragma once

#include "app/audio/audio_controller_interface.hpp"
#include "gui/board/dice/dice_appearance.hpp"
#include "gui/board/dice/dice_effect_containers.hpp"
#include "gui/board/dice/dice_tasks.hpp"
#include "platform/dice/physics_dice_roller.hpp"
#include "session/game/game_model_commands.hpp"

#include <memory>
#include <vector>

namespace gui::dice {

class IDicesRoller
{
  public:
    virtual ~IDicesRoller() = default;
    virtual platform::async::Routine UpdateAppearence(platform::async::CancellationToken token) = 0;
    virtual platform::async::Routine Roll(session::DicesThrownCmd throwInfo,
                                          platform::async::CancellationToken token) = 0;
    virtual platform::async::Routine Disappear(session::DicesThrownCmd throwInfo,
                                               platform::async::CancellationToken token) = 0;
    virtual platform::async::Routine FinishRoll(session::DicesThrownCmd throwInfo,
                                                platform::async::CancellationToken token) = 0;
    virtual void Dispose() = 0;
};

using DiceAppearences = std::vector<std::unique_ptr<IDiceAppearence>>;

class PredeterminedDicesRoller final : public IDicesRoller
{
  public:
    // ArgumentNullError "Can't be null" for the first of data, disappears, finishRollers, appearences (none) and
    // hapticPlayer that is missing. The physics roller and the audio service are not checked.
    PredeterminedDicesRoller(platform::async::Scheduler& scheduler, platform::dice::PhysicsDiceRoller* diceRoller,
                             std::shared_ptr<const IDiceSetData> data, std::unique_ptr<IDiceEffectContainer> disappears,
                             std::unique_ptr<IDiceEffectContainer> finishRollers, DiceAppearences appearences,
                             std::shared_ptr<IHapticPlayer<DiceHapticType>> hapticPlayer,
                             std::shared_ptr<app::audio::IAudioController> audioController);
    ~PredeterminedDicesRoller() override;
    PredeterminedDicesRoller(const PredeterminedDicesRoller&) = delete;
    PredeterminedDicesRoller& operator=(const PredeterminedDicesRoller&) = delete;

    platform::async::Routine UpdateAppearence(platform::async::CancellationToken token) override;
    // A cancellation while the dice are dressed ends the task cancelled; a later one ends it quietly.
    platform::async::Routine Roll(session::DicesThrownCmd throwInfo, platform::async::CancellationToken token) override;
    platform::async::Routine Disappear(session::DicesThrownCmd throwInfo,
                                       platform::async::CancellationToken token) override;
    platform::async::Routine FinishRoll(session::DicesThrownCmd throwInfo,
                                        platform::async::CancellationToken token) override;
    // Disposes the containers and the appearances (not the haptic player) and stops what it started.
    void Dispose() override;

  private:
    void PrepareDices(const session::M::DiceThrowModel& model);
    bool DicesAtRest() const;

    platform::async::Scheduler& scheduler_;
    platform::dice::PhysicsDiceRoller* _diceRoller;
    std::shared_ptr<const IDiceSetData> _data;
    std::unique_ptr<IDiceEffectContainer> _disappears;
    std::unique_ptr<IDiceEffectContainer> _finishRollers;
    DiceAppearences _appearences;
    std::shared_ptr<IHapticPlayer<DiceHapticType>> _hapticPlayer;
    std::shared_ptr<app::audio::IAudioController> _audioController;
    StartedRoutines started_;
    bool disposed_ = false;
};

} // namespace gui::dice
