/*
 * Supplies the effects a single die can play and the factories that choose among them. Load puts
 * the die into its starting look and RunEffect then plays the effect, timed by the scheduler.
 * Hiding and dissolving leave the die changed, so another Load has to come before the next run.
 * The builder picks a factory by the kind of effect, and that factory picks the provider by the
 * die's own setting.
 */
#include "gui/board/dice/dice_effect_providers.hpp"

#include <string>

namespace gui::dice {

using platform::async::CancellationToken;
using platform::async::Routine;
using platform::async::TimeKind;

Routine DiceNoneDisappearEffectProvider::Load(CancellationToken /*token*/)
{
    co_return;
}

Routine DiceNoneDisappearEffectProvider::RunEffect(CancellationToken /*token*/)
{
    co_return;
}

Routine DiceFinishRollEffectNoneProvider::Load(CancellationToken /*token*/)
{
    co_return;
}

Routine DiceFinishRollEffectNoneProvider::RunEffect(CancellationToken /*token*/)
{
    co_return;
}

Routine DiceDelayEffectProvider::Load(CancellationToken /*token*/)
{
    co_return;
}

Routine DiceDelayEffectProvider::RunEffect(CancellationToken token)
{
    // The cast comes before the division: 500 ms gives 0.5 s, where whole-number division would
    // give 0 and no pause.
    co_await scheduler_.Delay(static_cast<float>(_delayMs) / 1000.0f, TimeKind::Scaled, token);
}

void DiceDisappearEffectDelayHideProvider::SetDiceActive(bool active) const
{
    // A die destroyed meanwhile gives null, and the call does nothing.
    if (platform::ui::Node* dice = _dice.Get()) {
        dice->SetActive(active);
    }
}

Routine DiceDisappearEffectDelayHideProvider::Load(CancellationToken /*token*/)
{
    // A finished run leaves the die hidden, so it is shown again before the next.
    SetDiceActive(true);
    co_return;
}

Routine DiceDisappearEffectDelayHideProvider::RunEffect(CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    co_await scheduler_.Delay(static_cast<float>(_delayMs) / 1000.0f, TimeKind::Scaled, token);
    // Checked again after the wait, so that a run cancelled meanwhile does not hide the die.
    token.ThrowIfCancellationRequested();
    SetDiceActive(false);
}

void DiceDisappearEffectDelayHideProvider::Dispose()
{
    // Leaves the die visible even when a run has already hidden it.
    SetDiceActive(true);
}

DiceDisappearEffectDissolveProvider::DiceDisappearEffectDissolveProvider(const DiceEffectServices& services,
                                                                         const IDiceData& /*data*/,
                                                                         platform::ui::Node* dice,
                                                                         std::string materialPath)
    : services_(services), _materialPath(std::move(materialPath))
{
    // Must come first, since the reference and the renderer are both taken from this node. A die
    // without a renderer is accepted; its run then merely takes its time.
    if (!dice) {
        throw ArgumentNullError("dice", "Can't be null");
    }
    _dice = dice->Ref();
    _renderer = platform::graphics::MaterialRenderer::FindIn(*dice);
}

Routine DiceDisappearEffectDissolveProvider::Load(CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    // Read once, before the swap below: on later loads the renderer may already carry a dissolving
    // copy instead of the die's own material.
    if (!_originalMaterial && _renderer) {
        _originalMaterial = _renderer->GetMaterial();
    }
    // A load that yields null is tried again next time, because _loadedMaterial stays empty. Until
    // there is a material, the die keeps its own.
    if (!_loadedMaterial) {
        if (services_.resources) {
            // Awaited as a statement of its own: g++ 12 mishandles the temporaries of a co_await inside ?:.
            MaterialLoad load = services_.resources->LoadMaterial(_materialPath, token);
            _loadedMaterial = co_await load;
        }
        _diceMaterialBlock = {};
    }
    if (_loadedMaterial && _renderer && _dice) {
        // The die wears a fresh copy, since writing its texture into the loaded material would
        // change that object for its other holders.
        auto copy = _loadedMaterial->Copy();
        if (_originalMaterial) {
            // Without this the die would dissolve with the texture of the dissolve material
            // instead of its own.
            if (auto texture = _originalMaterial->Properties().GetTexture(MAIN_TEXTURE_NAME)) {
                copy->Properties().SetTexture(MAIN_TEXTURE_NAME, *texture);
            }
        }
        _renderer->SetMaterial(std::move(copy));
        // A finished run leaves the amount at 1 or more, so it returns to 0 along with the new
        // copy.
        _diceMaterialBlock.SetFloat(DISSOLVE_AMOUNT_NAME, 0);
        _renderer->SetPropertyBlock(_diceMaterialBlock);
    }
}

Routine DiceDisappearEffectDissolveProvider::RunEffect(CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    auto& scheduler = *services_.scheduler;
    co_await scheduler.Delay(_delayTime, TimeKind::Scaled, token);
    float amount = 0;
    // The amount grows by the frame's share of _dissolveTime: with 2 s and frames of 0.5 s it goes
    // 0.25, 0.5, 0.75, 1 and the loop ends. A long last frame can carry it past 1.
    while (amount < 1) {
        token.ThrowIfCancellationRequested();
        amount += scheduler.DeltaTime() / _dissolveTime;
        _diceMaterialBlock.SetFloat(DISSOLVE_AMOUNT_NAME, amount);
        // Tested in each frame because the die can be destroyed during the dissolve; the loop
        // still runs out its time.
        if (_renderer && _dice) {
            _renderer->SetPropertyBlock(_diceMaterialBlock);
        }
        co_await scheduler.NextFrame();
    }
}

std::unique_ptr<IDiceEffectProvider> DiceDisappearEffectFactory::Create(const IDiceData& data, platform::ui::Node* dice)
{
    // Delay holds the run for 0.5 s and leaves the die in place, while DelayHide waits 2 s and
    // then hides it.
    switch (data.DisappearEffect()) {
    case DiceDisappearEffectType::None:
        return std::make_unique<DiceNoneDisappearEffectProvider>();
    case DiceDisappearEffectType::Dissolve:
        return std::make_unique<DiceDisappearEffectDissolveProvider>(services_, data, dice, DissolveMaterialPath);
    case DiceDisappearEffectType::Delay:
        return std::make_unique<DiceDelayEffectProvider>(*services_.scheduler, 500);
    case DiceDisappearEffectType::DelayHide:
        return std::make_unique<DiceDisappearEffectDelayHideProvider>(*services_.scheduler, 2000, dice);
    }
    // The dice set loader keeps numbers outside the enumeration, so a number that matches no case
    // loads without complaint and fails here.
    throw std::invalid_argument("Invalid effect type");
}

std::unique_ptr<IDiceEffectProvider> DiceFinishRollEffectFactory::Create(const IDiceData& data,
                                                                         platform::ui::Node* /*dice*/)
{
    // None is the one finish-roll effect handled; another value, an unknown number included, is
    // refused.
    if (data.FinishRollEffect() != DiceFinishRollEffectType::None) {
        throw std::invalid_argument("Invalid effect type");
    }
    return std::make_unique<DiceFinishRollEffectNoneProvider>();
}

std::unique_ptr<IDiceEffectProviderFactory> DiceEffectProviderFactoryBuilder::Build(DiceEffectType effectType)
{
    // A new effect type needs a case here and another in DiceEffectContainerFactory::Create, since
    // DiceEffectsBuilder::Build passes the same type to both.
    switch (effectType) {
    case DiceEffectType::Disappear:
        return std::make_unique<DiceDisappearEffectFactory>(services_);
    case DiceEffectType::FinishRoll:
        return std::make_unique<DiceFinishRollEffectFactory>();
    }
    throw NotImplementedError("The dice effect type " + std::to_string(static_cast<int>(effectType)) +
                              " is not implemented");
}

} // namespace gui::dice
