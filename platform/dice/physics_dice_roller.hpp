// The dice roller of the dice table: an ordered list of die objects (each carrying a PhysicsDie), one wanted face
// number per die in the same order, and a roll switch. At the first update after the switch is set, the roller
// clears it and takes the throw: the throw is simulated to its end at once, each die's numbers are turned inside
// its body so that its wanted number lies on the side that ended on top, and the throw is then played back over
// the following updates. Each die reports rest once its own part of the throw has played. Main thread only.
#pragma once

#include "platform/dice/physics_die.hpp"
#include "platform/dice/throw_simulation.hpp"
#include "platform/ui/component.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::dice {

class PhysicsDiceRoller final : public ui::Component
{
  public:
    PhysicsDiceRoller() = default;
    explicit PhysicsDiceRoller(DiceTableSettings settings, std::uint64_t seed = 1) : settings_(settings), seed_(seed) {}

    std::vector<ui::NodeRef>& Dice() { return dice_; }
    const std::vector<ui::NodeRef>& Dice() const { return dice_; }
    // The die component of die i; null when the object is gone or carries none.
    PhysicsDie* DieAt(std::size_t index) const;

    std::vector<int>& WantedFaces() { return wantedFaces_; }
    const std::vector<int>& WantedFaces() const { return wantedFaces_; }

    // Setting the switch makes every die report motion until its part of the new throw has played.
    void SetRoll(bool roll);
    bool Roll() const { return roll_; }

    const DiceTableSettings& Settings() const { return settings_; }
    // The seed of the next throw; each throw moves it on.
    void SetSeed(std::uint64_t seed) { seed_ = seed; }
    std::uint64_t Seed() const { return seed_; }
    // A disturbance of the next throw only.
    void Push(const DiePush& push) { pushes_.push_back(push); }

    const std::optional<ThrowRecord>& LastThrow() const { return throw_; }
    // Seconds of the current throw played so far.
    double PlayedSeconds() const { return played_; }

    // A copy of a template throws from a seed of its own.
    std::unique_ptr<ui::Component> Clone() const override;
    void Update(double deltaSeconds) override;
    void RemapReferences(const ui::CloneMap& map) override;

  private:
    void TakeThrow();
    void Play();

    DiceTableSettings settings_;
    std::uint64_t seed_ = 1;
    std::vector<ui::NodeRef> dice_;
    std::vector<int> wantedFaces_;
    std::vector<DiePush> pushes_;
    std::optional<ThrowRecord> throw_;
    double played_ = 0;
    bool roll_ = false;
};

} // namespace platform::dice
