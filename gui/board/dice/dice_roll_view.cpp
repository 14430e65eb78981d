/*
 * Shows the dice and passes each throw to the thrower's own roller. EnsureStarted makes the
 * builders on first use, so whatever needs them or sets visibility from outside calls it first.
 * All rollers are built over the same physics roller and dice. UpdateDiceView combines the two
 * visibility flags and must run after either changes.
 */
#include "gui/board/dice/dice_roll_view.hpp"

namespace gui::dice {

DiceRollView::~DiceRollView()
{
    // Covers a view that goes without OnDestroy; after OnDestroy the map is empty and this does
    // nothing.
    DisposeRollers();
}

void DiceRollView::RemapReferences(const platform::ui::CloneMap& map)
{
    parts_.roller = Remap(parts_.roller, map);
    parts_.turnView = Remap(parts_.turnView, map);
    parts_.shadowPlane = Remap(parts_.shadowPlane, map);
}

platform::dice::PhysicsDiceRoller* DiceRollView::PhysicsRoller() const
{
    platform::ui::Node* node = parts_.roller.Get();
    return node ? node->GetComponent<platform::dice::PhysicsDiceRoller>() : nullptr;
}

void DiceRollView::EnsureStarted()
{
    if (started_) {
        return;
    }
    started_ = true;
    platform::ui::Node* plane = parts_.shadowPlane.Get();
    auto* shadowRenderer = plane ? platform::graphics::MaterialRenderer::FindIn(*plane) : nullptr;
    _effectsBuilder =
        std::make_shared<DiceEffectsBuilder>(*services_.scheduler,
                                             std::make_shared<DiceEffectProviderFactoryBuilder>(
                                                 DiceEffectServices{services_.scheduler, services_.resources}),
                                             shadowRenderer);
    _dicesRollerBuilder =
        std::make_unique<DicesRollerBuilder>(*services_.scheduler, _effectsBuilder, services_.haptics);
    // Pushed to the turn view straight away, so the dice start hidden.
    _isDiceViewActive = false;
    UpdateDiceView();
}

void DiceRollView::Update(double /*deltaSeconds*/)
{
    EnsureStarted();
}

IDicesRoller& DiceRollView::GetOrCreateDiceRoller(const session::DicesThrownCmd& model)
{
    EnsureStarted();
    const contract::Guid key = model.DiceThrowModel.PlayerId;
    auto it = _diceRollers.find(key);
    if (it == _diceRollers.end()) {
        platform::dice::PhysicsDiceRoller* roller = PhysicsRoller();
        std::vector<platform::dice::PhysicsDie*> dices;
        if (roller) {
            for (std::size_t i = 0; i < roller->Dice().size(); ++i) {
                dices.push_back(roller->DieAt(i));
            }
        }
        _dicesRollerBuilder->WithDices(std::move(dices)).WithPhysicsRoller(roller).WithSoundObject(&Owner());
        // Build runs before the entry is inserted, so if it throws, the map keeps no empty roller
        // and the next throw tries again.
        it = _diceRollers.emplace(key, _dicesRollerBuilder->Build(parts_.diceSet, _audioController)).first;
    }
    return *it->second;
}

// The model is taken by value because the routine must own it across its waits.
platform::async::Routine DiceRollView::RollDice(session::DicesThrownCmd model,
                                                const session::IClientGameService* /*service*/,
                                                platform::async::CancellationToken token)
{
    // Comes before the flags change, so a failed build does not switch the dice on.
    IDicesRoller& roller = GetOrCreateDiceRoller(model);
    _currentDicesRoller = &roller;
    _isDiceViewActive = true;
    UpdateDiceView();
    co_await roller.Roll(std::move(model), token);
}

void DiceRollView::Hide()
{
    EnsureStarted();
    _isDiceViewActive = false;
    UpdateDiceView();
}

void DiceRollView::SetDiceActiveExternal(bool value)
{
    EnsureStarted();
    // Leaves the view's own flag alone: after Hide, passing true here does not bring the dice
    // back.
    _externalDiceViewActive = value;
    UpdateDiceView();
}

void DiceRollView::SetAudioController(std::shared_ptr<app::audio::IAudioController> audioController)
{
    // Existing rollers are not told; the controller is handed over when a roller is built, so set
    // it before a player's first throw.
    _audioController = std::move(audioController);
}

void DiceRollView::UpdateDiceView()
{
    platform::ui::Node* node = parts_.turnView.Get();
    if (auto* turnView = node ? node->GetComponent<DiceTurnView>() : nullptr) {
        turnView->SetDiceActive(_externalDiceViewActive && _isDiceViewActive);
    }
}

void DiceRollView::DisposeRollers()
{
    for (auto& [_, roller] : _diceRollers) {
        roller->Dispose();
    }
    _diceRollers.clear();
    // This pointed into the map just cleared.
    _currentDicesRoller = nullptr;
}

void DiceRollView::OnDestroy()
{
    DisposeRollers();
}

} // namespace gui::dice
