// Assembles one player's dice roller from the three dice, the physics roller and the dice set.
#pragma once

#include "gui/board/dice/predetermined_dices_roller.hpp"
#include "platform/haptics/haptics.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace gui::dice {

class DicesRollerBuilder
{
  public:
    DicesRollerBuilder(platform::async::Scheduler& scheduler, std::shared_ptr<IDiceEffectsBuilder> diceEffectsBuilder,
                       std::shared_ptr<platform::haptics::IHaptics> haptics)
        : scheduler_(scheduler), _diceEffectsBuilder(std::move(diceEffectsBuilder)), haptics_(std::move(haptics))
    {
    }

    DicesRollerBuilder& WithDices(std::vector<platform::dice::PhysicsDie*> dices)
    {
        _dices = std::move(dices);
        return *this;
    }
    DicesRollerBuilder& WithPhysicsRoller(platform::dice::PhysicsDiceRoller* diceRoller)
    {
        _diceRoller = diceRoller;
        return *this;
    }
    DicesRollerBuilder& WithSoundObject(platform::ui::Node* soundObject)
    {
        _soundObject = soundObject;
        return *this;
    }

    // std::runtime_error "Dices null or not 3" unless three dice are given; MissingReferenceError without the
    // physics roller.
    std::unique_ptr<IDicesRoller> Build(std::shared_ptr<const IDiceSetData> data,
                                        std::shared_ptr<app::audio::IAudioController> audioController);

  private:
    platform::async::Scheduler& scheduler_;
    std::shared_ptr<IDiceEffectsBuilder> _diceEffectsBuilder;
    std::shared_ptr<platform::haptics::IHaptics> haptics_;
    std::optional<std::vector<platform::dice::PhysicsDie*>> _dices;
    platform::dice::PhysicsDiceRoller* _diceRoller = nullptr;
    platform::ui::Node* _soundObject = nullptr;
    std::unique_ptr<platform::ui::Node> ownSoundObject_;
};

} // namespace gui::dice
