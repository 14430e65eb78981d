/*
 * Runs the effects of the three dice side by side as if they were one. DiceEffectsBuilder makes
 * one provider per die and hands them to a container chosen by the same effect type. Running a
 * container first loads its effects, then runs them together and ends when they have all ended.
 * The disappear container also fades the shadow plane, in a routine of its own that Dispose stops.
 */
#include "gui/board/dice/dice_effect_containers.hpp"

#include "platform/async/when_all.hpp"

#include <string>

namespace gui::dice {

using platform::async::CancellationToken;
using platform::async::Routine;
using platform::async::WhenAll;

namespace {

// Not a coroutine: the Load calls are made right here, in the order of the dice, and the list is
// not used after the return. The providers themselves must outlive the combined routine.
Routine LoadAll(const DiceEffects& effects, CancellationToken token)
{
    std::vector<Routine> loads;
    for (const auto& effect : effects) {
        loads.push_back(effect->Load(token));
    }
    return WhenAll(std::move(loads));
}

Routine RunAll(const DiceEffects& effects, CancellationToken token)
{
    std::vector<Routine> runs;
    for (const auto& effect : effects) {
        runs.push_back(effect->RunEffect(token));
    }
    return WhenAll(std::move(runs));
}

void DisposeAll(const DiceEffects& effects)
{
    for (const auto& effect : effects) {
        effect->Dispose();
    }
}

} // namespace

Routine DiceEffectContainer::Reset()
{
    co_return;
}

Routine DiceEffectContainer::Load(CancellationToken token)
{
    co_await LoadAll(_effects, token);
}

Routine DiceEffectContainer::RunEffect(CancellationToken token)
{
    // Loading on each run undoes the previous one, for instance by showing dice that a delayed
    // hide switched off, so the caller need not load first. No effect runs until all have loaded.
    co_await Load(token);
    co_await RunAll(_effects, token);
}

void DiceEffectContainer::Dispose()
{
    DisposeAll(_effects);
}

DiceShadowFadeEffectContainer::DiceShadowFadeEffectContainer(platform::async::Scheduler& scheduler,
                                                             platform::graphics::MaterialRenderer* shadowPlaneRenderer,
                                                             DiceEffects effects)
    : scheduler_(scheduler), _shadowPlaneRenderer(shadowPlaneRenderer), _effects(std::move(effects)), fades_(scheduler)
{
    // Without a renderer, a material or the colour property the transparent default stays; its
    // alpha is 0, so FadeShadow then ends after its pause.
    if (_shadowPlaneRenderer && _shadowPlaneRenderer->GetMaterial()) {
        _shadowColor =
            _shadowPlaneRenderer->GetMaterial()->Properties().GetColor(SHADOW_COLOR_NAME).value_or(_shadowColor);
    }
    _shadowBlock.SetColor(SHADOW_COLOR_NAME, _shadowColor);
}

void DiceShadowFadeEffectContainer::ApplyShadow(platform::ui::Color color)
{
    // The colour goes through a property block, so the material from which the constructor read
    // the original stays unchanged.
    _shadowBlock.SetColor(SHADOW_COLOR_NAME, color);
    if (_shadowPlaneRenderer) {
        _shadowPlaneRenderer->SetPropertyBlock(_shadowBlock);
    }
}

void DiceShadowFadeEffectContainer::ResetShadow()
{
    ApplyShadow(_shadowColor);
}

Routine DiceShadowFadeEffectContainer::Reset()
{
    // Restores the shadow alone; the dice's effects are not touched.
    ResetShadow();
    co_return;
}

Routine DiceShadowFadeEffectContainer::Load(CancellationToken token)
{
    ResetShadow();
    co_await LoadAll(_effects, token);
}

Routine DiceShadowFadeEffectContainer::RunEffect(CancellationToken token)
{
    co_await Load(token);
    // Started before the dice's effects are awaited, so that both run side by side instead of one
    // after the other.
    fades_.Start(FadeShadow(token), "The dice's shadow fade");
    co_await RunAll(_effects, token);
}

Routine DiceShadowFadeEffectContainer::FadeShadow(CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    co_await scheduler_.Delay(_delayTime);
    float fade = _shadowColor.a;
    // The fade takes the full _dissolveTime only from alpha 1. From 0.5, with 4 s and frames of
    // 0.1 s, each frame takes off 0.025, so the shadow is gone after about 2 s.
    while (fade > 0) {
        token.ThrowIfCancellationRequested();
        fade -= scheduler_.DeltaTime() / _dissolveTime;
        ApplyShadow(_shadowColor.WithAlpha(fade));
        co_await scheduler_.NextFrame();
    }
}

void DiceShadowFadeEffectContainer::Dispose()
{
    // The plane keeps the alpha the fade had reached until Reset or Load restores it.
    fades_.StopAll();
    DisposeAll(_effects);
}

std::unique_ptr<IDiceEffectContainer> DiceEffectContainerFactory::Create(DiceEffectType effectType, DiceEffects effects)
{
    switch (effectType) {
    case DiceEffectType::Disappear:
        return std::make_unique<DiceShadowFadeEffectContainer>(scheduler_, _planeShadowRenderer, std::move(effects));
    case DiceEffectType::FinishRoll:
        return std::make_unique<DiceEffectContainer>(std::move(effects));
    }
    throw NotImplementedError("The dice effect type " + std::to_string(static_cast<int>(effectType)) +
                              " is not implemented");
}

std::unique_ptr<IDiceEffectContainer> DiceEffectsBuilder::Build(DiceEffectType effectType, const IDiceSetData& data,
                                                                const std::vector<platform::dice::PhysicsDie*>& dices)
{
    auto factory = _effectFactoryBuilder->Build(effectType);
    // This order must match that of dices, since both are read by the same index.
    const std::shared_ptr<const IDiceData> records[] = {data.WhiteDice(), data.RedDice(), data.EventDice()};
    DiceEffects providers;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!records[i]) {
            throw ArgumentNullError("visualData", "Can't be null");
        }
        // A short list or a null entry gives a null die: with two dice listed, the event die's
        // effect gets null. The dissolve effect refuses that with an error, while the None effects
        // ignore it.
        platform::ui::Node* dice = i < dices.size() && dices[i] ? &dices[i]->Owner() : nullptr;
        providers.push_back(factory->Create(*records[i], dice));
    }
    return DiceEffectContainerFactory(scheduler_, _planeShadowRenderer).Create(effectType, std::move(providers));
}

} // namespace gui::dice
