#pragma once
// The barbarian track of the HUD and the military popup: one step view per step (the barbarians' ship stands on
// the current one, every earlier step is ticked) and the realm's and the barbarians' strengths, the barbarians' in
// the trouble colour and the realm's shaken while the realm is the weaker.
#include <cstdint>
#include <vector>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class IBarbarianAttackView
{
  public:
    virtual ~IBarbarianAttackView() = default;
    virtual void SetBarbariansStep(std::int32_t turnNumber) = 0;
    virtual void SetRealmStrength(std::int32_t strength) = 0;
    virtual void SetBarbariansStrength(std::int32_t strength) = 0;
};

// One step of the track: its toggle is on once the barbarians have passed it.
class BarbarianAttackTurnView final : public platform::ui::Cloneable<BarbarianAttackTurnView>
{
  public:
    platform::ui::NodeRef toggle; // an object with a Toggle

    bool Active() const;
    void SetActive(bool isOn);
    void RemapReferences(const platform::ui::CloneMap& map) override { toggle = Remap(toggle, map); }
};

class BarbarianAttackView final : public platform::ui::Cloneable<BarbarianAttackView>, public IBarbarianAttackView
{
  public:
    explicit BarbarianAttackView(UIAnimationProvider& animations) : animations_(&animations) {}

    platform::ui::NodeRef turnsRoot;                 // lays the steps out
    std::vector<platform::ui::NodeRef> turns;        // objects with a BarbarianAttackTurnView, in track order
    platform::ui::NodeRef barbarians;                // the marker
    platform::ui::NodeRef playersStrengthCounter;    // an object with a Text
    platform::ui::NodeRef playersStrengthRoot;       // shakes while the realm is too weak
    platform::ui::NodeRef barbariansStrengthCounter; // an object with a Text
    platform::ui::Color normalColor{1, 1, 1, 1};
    platform::ui::Color troubleColor{1, 0, 0, 1};

    // Steps outside the track are clamped onto it, with a warning.
    void SetBarbariansStep(std::int32_t turnNumber) override;
    void SetRealmStrength(std::int32_t strength) override;
    void SetBarbariansStrength(std::int32_t strength) override;

    // Lays a track of the given number of steps out on the object, with the marker and both strengths.
    static BarbarianAttackView& Build(platform::ui::Node& node, UIAnimationProvider& animations, int steps = 8);

    std::int32_t TurnNumber() const { return turnNumber_; }
    std::int32_t RealmStrength() const { return realmStrength_; }
    std::int32_t BarbariansStrength() const { return barbariansStrength_; }
    bool IsTrouble() const { return realmStrength_ < barbariansStrength_; }

    void OnEnable() override;
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    void MoveMarker();
    void UpdateTrouble();
    void ShowNumber(const platform::ui::NodeRef& counter, std::int32_t value);

    UIAnimationProvider* animations_;
    std::int32_t turnNumber_ = -1;
    std::int32_t realmStrength_ = 0;
    std::int32_t barbariansStrength_ = 0;
    bool started_ = false;
};

} // namespace gui
