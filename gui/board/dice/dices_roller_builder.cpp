/*
 * Checks the collected parts, then creates the appearances, the two effect containers and the
 * vibration player, and joins them into one roller. The With methods must have supplied the dice
 * and the physics roller before Build runs. The checks come first, so a failed Build has created
 * nothing.
 */
#include "gui/board/dice/dices_roller_builder.hpp"

#include "gui/board/dice/haptic_feedback_provider.hpp"

#include <algorithm>

namespace gui::dice {

std::unique_ptr<IDicesRoller> DicesRollerBuilder::Build(std::shared_ptr<const IDiceSetData> data,
                                                        std::shared_ptr<app::audio::IAudioController> audioController)
{
    // The dice are indexed 0 to 2 and dereferenced below, so two dice, four dice or a single null
    // among three are all refused.
    if (!_dices || _dices->size() != 3 || std::find(_dices->begin(), _dices->end(), nullptr) != _dices->end()) {
        throw std::runtime_error("Dices null or not 3");
    }
    if (!_diceRoller) {
        throw MissingReferenceError("The physics dice roller is needed to create PredeterminedDicesRoller");
    }
    if (!data) {
        throw ArgumentNullError("data", "Can't be null");
    }
    if (!_soundObject) {
        ownSoundObject_ = std::make_unique<platform::ui::Node>("Dice sound");
        _soundObject = ownSoundObject_.get();
    }
    const auto& dices = *_dices;
    DiceAppearences appearences;
    // Position decides the look: die 0 is dressed as white, die 1 as red and die 2 as the event
    // die.
    appearences.push_back(std::make_unique<DiceAppearenceFromVisualData>(&dices[0]->Owner(), data->WhiteDice()));
    appearences.push_back(std::make_unique<DiceAppearenceFromVisualData>(&dices[1]->Owner(), data->RedDice()));
    appearences.push_back(std::make_unique<DiceAppearenceFromVisualData>(&dices[2]->Owner(), data->EventDice()));
    auto disappears = _diceEffectsBuilder->Build(DiceEffectType::Disappear, *data, dices);
    auto finishRollers = _diceEffectsBuilder->Build(DiceEffectType::FinishRoll, *data, dices);
    auto hapticPlayer = std::make_shared<DiceHapticSequencePlayer>(
        scheduler_, std::make_shared<HapticFeedbackProvider>(haptics_), data->Haptics());
    // The set is moved away only here, after its last use above.
    return std::make_unique<PredeterminedDicesRoller>(scheduler_, _diceRoller, std::move(data), std::move(disappears),
                                                      std::move(finishRollers), std::move(appearences),
                                                      std::move(hapticPlayer), std::move(audioController));
}

} // namespace gui::dice
