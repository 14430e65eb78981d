// The dice roll view: three physical dice thrown onto a small table over the board, coming to rest on the values
// the rules decided. One roller per thrower, made at the first throw and kept until the view goes. The dice show
// while both the view's own switch (on from a roll until Hide) and the owner's switch are on.
#pragma once

#include "gui/board/dice/dice_resources.hpp"
#include "gui/board/dice/dice_turn_view.hpp"
#include "gui/board/dice/dices_roller_builder.hpp"
#include "session/client/client_game_service.hpp"

#include <map>
#include <memory>

namespace gui::dice {

// What the view's rollers run on.
struct DiceViewServices
{
    platform::async::Scheduler* scheduler = nullptr;
    std::shared_ptr<platform::haptics::IHaptics> haptics;
    std::shared_ptr<IBuiltInResources> resources;
};

class DiceRollView final : public platform::ui::Component
{
  public:
    // The parts the template sets: the object with the physics roller, the dice set, the object with the turn
    // view, and the shadow plane's object.
    struct Parts
    {
        platform::ui::NodeRef roller;
        std::shared_ptr<const IDiceSetData> diceSet;
        platform::ui::NodeRef turnView;
        platform::ui::NodeRef shadowPlane;
    };

    DiceRollView(DiceViewServices services, Parts parts) : services_(std::move(services)), parts_(std::move(parts)) {}
    // A copy of the template's settings, without rollers.
    DiceRollView(const DiceRollView& other) : Component(other), services_(other.services_), parts_(other.parts_) {}
    ~DiceRollView() override;
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<DiceRollView>(*this); }
    void RemapReferences(const platform::ui::CloneMap& map) override;

    // Shows the dice and runs the throw; its task ends cancelled when the token is cancelled before the dice are
    // thrown, and fails when the roller cannot be built (nothing is kept then).
    platform::async::Routine RollDice(session::DicesThrownCmd model, const session::IClientGameService* service,
                                      platform::async::CancellationToken token);
    void Hide();
    void SetDiceActiveExternal(bool value);
    void SetAudioController(std::shared_ptr<app::audio::IAudioController> audioController);
    void UpdateDiceView();
    IDicesRoller& GetOrCreateDiceRoller(const session::DicesThrownCmd& model);

    bool DiceShown() const { return _externalDiceViewActive && _isDiceViewActive; }
    std::size_t RollerCount() const { return _diceRollers.size(); }
    IDicesRoller* CurrentRoller() const { return _currentDicesRoller; }
    platform::dice::PhysicsDiceRoller* PhysicsRoller() const;

    void Update(double deltaSeconds) override;
    void OnDestroy() override;

  private:
    void EnsureStarted();
    void DisposeRollers();

    DiceViewServices services_;
    Parts parts_;
    std::map<contract::Guid, std::unique_ptr<IDicesRoller>> _diceRollers;
    IDicesRoller* _currentDicesRoller = nullptr;
    std::unique_ptr<DicesRollerBuilder> _dicesRollerBuilder;
    std::shared_ptr<IDiceEffectsBuilder> _effectsBuilder;
    std::shared_ptr<app::audio::IAudioController> _audioController;
    bool _isDiceViewActive = false;
    bool _externalDiceViewActive = true;
    bool started_ = false;
};

} // namespace gui::dice
