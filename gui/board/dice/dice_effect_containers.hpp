// The three dice's effects of one kind, run together: the finish-roll set in a plain container, the disappear set
// in a container that also fades the dice's shadow on the plane under them. The effects builder makes a container
// of either kind for the three dice of a set.
#pragma once

#include "gui/board/dice/dice_effect_providers.hpp"
#include "gui/board/dice/dice_tasks.hpp"
#include "platform/dice/physics_die.hpp"

#include <memory>
#include <vector>

namespace gui::dice {

using DiceEffects = std::vector<std::unique_ptr<IDiceEffectProvider>>;

class IDiceEffectContainer : public IDiceEffectProvider
{
  public:
    virtual platform::async::Routine Reset() = 0;
};

class IDiceEffectContainerFactory
{
  public:
    virtual ~IDiceEffectContainerFactory() = default;
    virtual std::unique_ptr<IDiceEffectContainer> Create(DiceEffectType effectType, DiceEffects effects) = 0;
};

class IDiceEffectsBuilder
{
  public:
    virtual ~IDiceEffectsBuilder() = default;
    // dices: the die components of white, red and event, in that order.
    virtual std::unique_ptr<IDiceEffectContainer> Build(DiceEffectType effectType, const IDiceSetData& data,
                                                        const std::vector<platform::dice::PhysicsDie*>& dices) = 0;
};

class DiceEffectContainer final : public IDiceEffectContainer
{
  public:
    explicit DiceEffectContainer(DiceEffects effects) : _effects(std::move(effects)) {}
    platform::async::Routine Reset() override;
    platform::async::Routine Load(platform::async::CancellationToken token) override;
    platform::async::Routine RunEffect(platform::async::CancellationToken token) override;
    void Dispose() override;

  private:
    DiceEffects _effects;
};

class DiceShadowFadeEffectContainer final : public IDiceEffectContainer
{
  public:
    static constexpr const char* SHADOW_COLOR_NAME = "_ShadowColor";

    DiceShadowFadeEffectContainer(platform::async::Scheduler& scheduler,
                                  platform::graphics::MaterialRenderer* shadowPlaneRenderer, DiceEffects effects);
    platform::async::Routine Reset() override;
    platform::async::Routine Load(platform::async::CancellationToken token) override;
    // Ends with the dice's effects; the shadow fade, started beside them, may run on.
    platform::async::Routine RunEffect(platform::async::CancellationToken token) override;
    void Dispose() override;

  private:
    void ResetShadow();
    void ApplyShadow(platform::ui::Color color);
    platform::async::Routine FadeShadow(platform::async::CancellationToken token);

    platform::async::Scheduler& scheduler_;
    platform::graphics::MaterialRenderer* _shadowPlaneRenderer;
    DiceEffects _effects;
    float _dissolveTime = 4.0f;
    float _delayTime = 1.0f;
    platform::ui::Color _shadowColor{0, 0, 0, 0};
    platform::graphics::MaterialPropertyBlock _shadowBlock;
    StartedRoutines fades_;
};

class DiceEffectContainerFactory final : public IDiceEffectContainerFactory
{
  public:
    DiceEffectContainerFactory(platform::async::Scheduler& scheduler,
                               platform::graphics::MaterialRenderer* planeShadowRenderer)
        : scheduler_(scheduler), _planeShadowRenderer(planeShadowRenderer)
    {
    }
    // NotImplementedError for a kind outside DiceEffectType.
    std::unique_ptr<IDiceEffectContainer> Create(DiceEffectType effectType, DiceEffects effects) override;

  private:
    platform::async::Scheduler& scheduler_;
    platform::graphics::MaterialRenderer* _planeShadowRenderer;
};

class DiceEffectsBuilder final : public IDiceEffectsBuilder
{
  public:
    DiceEffectsBuilder(platform::async::Scheduler& scheduler,
                       std::shared_ptr<IDiceEffectProviderFactoryBuilder> effectFactoryBuilder,
                       platform::graphics::MaterialRenderer* planeShadowRenderer)
        : scheduler_(scheduler), _effectFactoryBuilder(std::move(effectFactoryBuilder)),
          _planeShadowRenderer(planeShadowRenderer)
    {
    }
    std::unique_ptr<IDiceEffectContainer> Build(DiceEffectType effectType, const IDiceSetData& data,
                                                const std::vector<platform::dice::PhysicsDie*>& dices) override;

  private:
    platform::async::Scheduler& scheduler_;
    std::shared_ptr<IDiceEffectProviderFactoryBuilder> _effectFactoryBuilder;
    platform::graphics::MaterialRenderer* _planeShadowRenderer;
};

} // namespace gui::dice
