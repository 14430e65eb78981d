/*
 * Runs a throw from dressing the dice to their disappearance. Roll first resets the effects and
 * loads the looks, then sets the wanted faces, starts vibration and sound, and polls the physics
 * dice once a frame until they lie still. The vibration and the finish-roll effects run beside it
 * in the started routines, while the disappearance is awaited. Dispose stops those routines before
 * it disposes the containers they work on.
 */
#include "gui/board/dice/predetermined_dices_roller.hpp"

#include "app/audio/audio_clip_keys.hpp"
#include "gui/board/dice/dice_event_mapper.hpp"
#include "platform/async/when_all.hpp"

namespace gui::dice {

using platform::async::CancellationToken;
using platform::async::Routine;

PredeterminedDicesRoller::PredeterminedDicesRoller(platform::async::Scheduler& scheduler,
                                                   platform::dice::PhysicsDiceRoller* diceRoller,
                                                   std::shared_ptr<const IDiceSetData> data,
                                                   std::unique_ptr<IDiceEffectContainer> disappears,
                                                   std::unique_ptr<IDiceEffectContainer> finishRollers,
                                                   DiceAppearences appearences,
                                                   std::shared_ptr<IHapticPlayer<DiceHapticType>> hapticPlayer,
                                                   std::shared_ptr<app::audio::IAudioController> audioController)
    : scheduler_(scheduler), _diceRoller(diceRoller), _data(std::move(data)), _disappears(std::move(disappears)),
      _finishRollers(std::move(finishRollers)), _appearences(std::move(appearences)),
      _hapticPlayer(std::move(hapticPlayer)), _audioController(std::move(audioController)), started_(scheduler)
{
    // The members are tested because the parameters have already been moved from. The order of the
    // table decides which name is reported when several parts are missing. A throw here skips the
    // destructor, so Dispose never meets a null container.
    const std::pair<bool, const char*> checks[] = {{!_data, "data"},
                                                   {!_disappears, "disappears"},
                                                   {!_finishRollers, "finishRollers"},
                                                   {_appearences.empty(), "appearences"},
                                                   {!_hapticPlayer, "hapticPlayer"}};
    for (const auto& [missing, name] : checks) {
        if (missing) {
            throw ArgumentNullError(name, "Can't be null");
        }
    }
}

PredeterminedDicesRoller::~PredeterminedDicesRoller()
{
    Dispose();
}

Routine PredeterminedDicesRoller::UpdateAppearence(CancellationToken token)
{
    // The resets must be complete before the looks are loaded, so the two groups are awaited one
    // after the other; within a group the routines are awaited together. Only the loads take the
    // token.
    std::vector<Routine> resets;
    resets.push_back(_disappears->Reset());
    resets.push_back(_finishRollers->Reset());
    co_await platform::async::WhenAll(std::move(resets));
    std::vector<Routine> loads;
    for (const auto& appearence : _appearences) {
        loads.push_back(appearence->Load(token));
    }
    co_await platform::async::WhenAll(std::move(loads));
}

void PredeterminedDicesRoller::PrepareDices(const session::M::DiceThrowModel& model)
{
    if (!_diceRoller) {
        return;
    }
    auto& wanted = _diceRoller->WantedFaces();
    // Without the clear, a second throw would leave six entries with the old faces in front.
    // Values 3 and 5 give the list 3, 5 and the event's number.
    wanted.clear();
    wanted.push_back(model.Value1);
    wanted.push_back(model.Value2);
    wanted.push_back(DiceEventMapper::ToNumber(model.EventDice));
    // The switch is set last, when the list of faces is complete.
    _diceRoller->SetRoll(true);
}

bool PredeterminedDicesRoller::DicesAtRest() const
{
    // A missing roller counts as at rest and a missing die is skipped, so Roll does not wait for
    // something that cannot move.
    if (!_diceRoller) {
        return true;
    }
    for (std::size_t i = 0; i < _diceRoller->Dice().size(); ++i) {
        const platform::dice::PhysicsDie* die = _diceRoller->DieAt(i);
        if (die && !die->IsAtRest()) {
            return false;
        }
    }
    return true;
}

Routine PredeterminedDicesRoller::Roll(session::DicesThrownCmd throwInfo, CancellationToken token)
{
    co_await UpdateAppearence(token);
    try {
        PrepareDices(throwInfo.DiceThrowModel);
        // Not awaited, so the vibration plays while the dice tumble and its failure cannot break
        // the throw.
        started_.Start(_hapticPlayer->PlayHaptic(DiceHapticType::Roll, token), "The dice's roll vibration");
        if (_audioController) {
            _audioController->PlaySound(app::audio::AudioClipKeys::SfxDiceRoll);
        }
        // Gives the dice time to get moving; tested at once, they could still be lying from the
        // previous throw and the wait below would end immediately.
        co_await scheduler_.Delay(0.5f, platform::async::TimeKind::Scaled, token);
        // The physics roller snaps a die that has not come to rest after five seconds, so this ends.
        while (!DicesAtRest()) {
            co_await scheduler_.NextFrame(token);
        }
        // Runs alongside the disappearance, so Roll may finish while these effects are still
        // playing. Their failure is logged, whereas one in Disappear reaches the caller.
        started_.Start(FinishRoll(throwInfo, token), "The dice's finish-roll effects");
        co_await Disappear(throwInfo, token);
    } catch (const platform::async::OperationCanceledError&) {
        // A throw cut short leaves the dice as they are.
    }
}

Routine PredeterminedDicesRoller::Disappear(session::DicesThrownCmd /*throwInfo*/, CancellationToken token)
{
    co_await _disappears->RunEffect(token);
}

Routine PredeterminedDicesRoller::FinishRoll(session::DicesThrownCmd /*throwInfo*/, CancellationToken token)
{
    co_await _finishRollers->RunEffect(token);
}

void PredeterminedDicesRoller::Dispose()
{
    // The destructor calls this too, so an earlier explicit call must make the second one do
    // nothing.
    if (disposed_) {
        return;
    }
    disposed_ = true;
    // Has to come first: a finish-roll routine still under way uses the container disposed below.
    started_.StopAll();
    _disappears->Dispose();
    _finishRollers->Dispose();
    for (const auto& appearence : _appearences) {
        appearence->Dispose();
    }
}

} // namespace gui::dice
