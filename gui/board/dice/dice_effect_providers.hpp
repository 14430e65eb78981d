// The effects one die runs once the dice rest, chosen per die in the dice set: none, a pause, a pause and then
// hiding the die, or a dissolve. The factories pick a die's provider from its data.
#pragma once

#include "gui/board/dice/dice_data.hpp"
#include "gui/board/dice/dice_resources.hpp"
#include "platform/async/routine.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/graphics/material_renderer.hpp"
#include "platform/ui/node.hpp"

#include <memory>
#include <string>

namespace gui::dice {

// What the effects wait on and load from.
struct DiceEffectServices
{
    // Borrowed, not owned: whoever fills this in keeps the scheduler alive while a copy of the
    // struct is in use. The delay providers take a reference, so it must be set before one is
    // built from it.
    platform::async::Scheduler* scheduler = nullptr;
    std::shared_ptr<IBuiltInResources> resources;
};

// One effect for one die. Load and RunEffect are routines that take a token and may span frames,
// while Dispose is a plain call and cannot wait.
class IDiceEffectProvider
{
  public:
    virtual ~IDiceEffectProvider() = default;
    virtual platform::async::Routine Load(platform::async::CancellationToken token) = 0;
    virtual platform::async::Routine RunEffect(platform::async::CancellationToken token) = 0;
    virtual void Dispose() = 0;
};

class IDiceEffectProviderFactory
{
  public:
    virtual ~IDiceEffectProviderFactory() = default;
    // The caller owns the result. The node comes as a raw pointer; the hiding provider accepts
    // null and keeps an empty reference.
    virtual std::unique_ptr<IDiceEffectProvider> Create(const IDiceData& data, platform::ui::Node* dice) = 0;
};

// The choice has two steps: Build picks a factory by kind of effect, then the factory's Create
// picks a provider from one die's data.
class IDiceEffectProviderFactoryBuilder
{
  public:
    virtual ~IDiceEffectProviderFactoryBuilder() = default;
    virtual std::unique_ptr<IDiceEffectProviderFactory> Build(DiceEffectType effectType) = 0;
};

class DiceNoneDisappearEffectProvider final : public IDiceEffectProvider
{
  public:
    platform::async::Routine Load(platform::async::CancellationToken token) override;
    platform::async::Routine RunEffect(platform::async::CancellationToken token) override;
    void Dispose() override {}
};

class DiceFinishRollEffectNoneProvider final : public IDiceEffectProvider
{
  public:
    platform::async::Routine Load(platform::async::CancellationToken token) override;
    platform::async::Routine RunEffect(platform::async::CancellationToken token) override;
    void Dispose() override {}
};

// Holds no reference to a die, only what it needs to wait.
class DiceDelayEffectProvider final : public IDiceEffectProvider
{
  public:
    DiceDelayEffectProvider(platform::async::Scheduler& scheduler, int delayMs)
        : scheduler_(scheduler), _delayMs(delayMs)
    {
    }
    platform::async::Routine Load(platform::async::CancellationToken token) override;
    platform::async::Routine RunEffect(platform::async::CancellationToken token) override;
    void Dispose() override {}

  private:
    // A reference, so the scheduler must outlive the provider.
    platform::async::Scheduler& scheduler_;
    int _delayMs;
};

// Unlike the plain delay it changes the die, so Dispose has work to do. No destructor is declared
// here, so dropping the provider without Dispose leaves a hidden die hidden.
class DiceDisappearEffectDelayHideProvider final : public IDiceEffectProvider
{
  public:
    DiceDisappearEffectDelayHideProvider(platform::async::Scheduler& scheduler, int delayMs, platform::ui::Node* dice)
        : scheduler_(scheduler), _delayMs(delayMs), _dice(dice ? dice->Ref() : platform::ui::NodeRef())
    {
    }
    platform::async::Routine Load(platform::async::CancellationToken token) override;
    platform::async::Routine RunEffect(platform::async::CancellationToken token) override;
    // Switches the die back on.
    void Dispose() override;

  private:
    // Const because it changes the node, not this provider's own members.
    void SetDiceActive(bool active) const;

    platform::async::Scheduler& scheduler_;
    int _delayMs;
    // A NodeRef and not a raw pointer, since the die's node may go away during the pause.
    platform::ui::NodeRef _dice;
};

class DiceDisappearEffectDissolveProvider final : public IDiceEffectProvider
{
  public:
    // The overlay reads this property, clamps it to 0..1 and paints less of the die as it rises,
    // but only when the material's shader name contains "Dissolve".
    static constexpr const char* DISSOLVE_AMOUNT_NAME = "_DissolveAmount";
    // The overlay looks up the die's picture sheet under this same name.
    static constexpr const char* MAIN_TEXTURE_NAME = "_MainTex";

    DiceDisappearEffectDissolveProvider(const DiceEffectServices& services, const IDiceData& data,
                                        platform::ui::Node* dice, std::string materialPath);
    platform::async::Routine Load(platform::async::CancellationToken token) override;
    platform::async::Routine RunEffect(platform::async::CancellationToken token) override;
    void Dispose() override {}

  private:
    // A full copy, so the shared resources stay alive for as long as the provider does.
    DiceEffectServices services_;
    platform::ui::NodeRef _dice;
    std::string _materialPath;
    platform::graphics::MaterialRenderer* _renderer = nullptr;
    float _dissolveTime = 3.0f;
    float _delayTime = 1.0f;
    // Shared ownership keeps a material alive even after a renderer has let go of it.
    std::shared_ptr<platform::graphics::Material> _originalMaterial;
    std::shared_ptr<platform::graphics::Material> _loadedMaterial;
    platform::graphics::MaterialPropertyBlock _diceMaterialBlock;
};

class DiceDisappearEffectFactory final : public IDiceEffectProviderFactory
{
  public:
    // AssetFolderResources adds the folder and the ending, which makes this
    // resources/Shaders/Dissolve/DissolveSurf.json.
    static constexpr const char* DissolveMaterialPath = "Shaders/Dissolve/DissolveSurf";
    explicit DiceDisappearEffectFactory(DiceEffectServices services) : services_(std::move(services)) {}
    // std::invalid_argument "Invalid effect type" for a value outside the disappear effects.
    std::unique_ptr<IDiceEffectProvider> Create(const IDiceData& data, platform::ui::Node* dice) override;

  private:
    DiceEffectServices services_;
};

class DiceFinishRollEffectFactory final : public IDiceEffectProviderFactory
{
  public:
    // std::invalid_argument "Invalid effect type" for any value but None.
    std::unique_ptr<IDiceEffectProvider> Create(const IDiceData& data, platform::ui::Node* dice) override;
};

// Keeps the services to pass on to the disappear factory; the finish-roll factory takes none.
class DiceEffectProviderFactoryBuilder final : public IDiceEffectProviderFactoryBuilder
{
  public:
    explicit DiceEffectProviderFactoryBuilder(DiceEffectServices services) : services_(std::move(services)) {}
    // NotImplementedError for a kind outside DiceEffectType.
    std::unique_ptr<IDiceEffectProviderFactory> Build(DiceEffectType effectType) override;

  private:
    DiceEffectServices services_;
};

} // namespace gui::dice
