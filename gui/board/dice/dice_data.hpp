// The dice set: each die's look (its face material), its disappear and finish-roll effects and its sounds, and
// the set's sound and vibration tables. The designer's values live in assets/config/dice_set.json.
#pragma once

#include "app/config/config_scriptable.hpp"
#include "gui/board/dice/dice_types.hpp"
#include "gui/board/dice/haptic_player.hpp"
#include "gui/board/dice/sound_player.hpp"
#include "platform/draw/material.hpp"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>

namespace gui::dice {

class DiceSoundConfigElement final : public app::config::ConfigElement<DiceSoundType, platform::audio::AudioClipPtr>
{
  public:
    using ConfigElement::ConfigElement;
};
using DiceSoundConfigData =
    app::config::ConfigScriptable<DiceSoundType, platform::audio::AudioClipPtr, DiceSoundConfigElement>;

class DiceHapticFeedbackConfigElement final : public app::config::ConfigElement<DiceHapticType, HapticSequence>
{
  public:
    using ConfigElement::ConfigElement;
};
using DiceHapticFeedbackConfig =
    app::config::ConfigScriptable<DiceHapticType, HapticSequence, DiceHapticFeedbackConfigElement>;

class DiceSoundDataDefault final : public ISoundData<DiceSoundType>
{
  public:
    explicit DiceSoundDataDefault(std::shared_ptr<const DiceSoundConfigData> config) : config_(std::move(config)) {}
    platform::audio::AudioClipPtr GetSound(DiceSoundType soundType) const override
    {
        return config_->GetData(soundType);
    }

  private:
    std::shared_ptr<const DiceSoundConfigData> config_;
};

// Each request gets its own copy of the steps.
class DiceHapticDataDefault final : public IHapticData<DiceHapticType>
{
  public:
    explicit DiceHapticDataDefault(std::shared_ptr<const DiceHapticFeedbackConfig> config) : config_(std::move(config))
    {
    }
    HapticSequence GetHaptics(DiceHapticType hapticType) const override { return config_->GetData(hapticType); }

  private:
    std::shared_ptr<const DiceHapticFeedbackConfig> config_;
};

class IDiceFaceData
{
  public:
    virtual ~IDiceFaceData() = default;
    virtual std::shared_ptr<platform::graphics::Material> GetFaceMaterial() const = 0;
};

class DiceFaceDataDefault final : public IDiceFaceData
{
  public:
    explicit DiceFaceDataDefault(std::shared_ptr<platform::graphics::Material> faceMaterial)
        : _faceMaterial(std::move(faceMaterial))
    {
    }
    std::shared_ptr<platform::graphics::Material> GetFaceMaterial() const override { return _faceMaterial; }

  private:
    std::shared_ptr<platform::graphics::Material> _faceMaterial;
};

class IDiceData
{
  public:
    virtual ~IDiceData() = default;
    virtual DiceDisappearEffectType DisappearEffect() const = 0;
    virtual DiceFinishRollEffectType FinishRollEffect() const = 0;
    virtual std::shared_ptr<const ISoundData<DiceSoundType>> Sounds() const = 0;
    virtual const IDiceFaceData& Face() const = 0;
};

class DiceVisualDataDefault final : public IDiceData
{
  public:
    DiceVisualDataDefault(DiceDisappearEffectType disappearEffect, DiceFinishRollEffectType finishRollEffect,
                          std::shared_ptr<const DiceSoundConfigData> soundConfig, DiceFaceDataDefault faceData)
        : _disappearEffect(disappearEffect), _finishRollEffect(finishRollEffect), _soundConfig(std::move(soundConfig)),
          _faceData(std::move(faceData))
    {
    }
    DiceDisappearEffectType DisappearEffect() const override { return _disappearEffect; }
    DiceFinishRollEffectType FinishRollEffect() const override { return _finishRollEffect; }
    // Made at the first request, the same object from then on.
    std::shared_ptr<const ISoundData<DiceSoundType>> Sounds() const override;
    const IDiceFaceData& Face() const override { return _faceData; }

  private:
    DiceDisappearEffectType _disappearEffect;
    DiceFinishRollEffectType _finishRollEffect;
    std::shared_ptr<const DiceSoundConfigData> _soundConfig;
    DiceFaceDataDefault _faceData;
    mutable std::shared_ptr<const ISoundData<DiceSoundType>> _sounds;
};

class IDiceSetData
{
  public:
    virtual ~IDiceSetData() = default;
    virtual std::shared_ptr<const IDiceData> WhiteDice() const = 0;
    virtual std::shared_ptr<const IDiceData> RedDice() const = 0;
    virtual std::shared_ptr<const IDiceData> EventDice() const = 0;
    virtual std::shared_ptr<const ISoundData<DiceSoundType>> Sounds() const = 0;
    virtual std::shared_ptr<const IHapticData<DiceHapticType>> Haptics() const = 0;
};

class DiceSetDataConfigDefault final : public IDiceSetData
{
  public:
    DiceSetDataConfigDefault(std::shared_ptr<const DiceVisualDataDefault> whiteDice,
                             std::shared_ptr<const DiceVisualDataDefault> redDice,
                             std::shared_ptr<const DiceVisualDataDefault> eventDice,
                             std::shared_ptr<const DiceSoundConfigData> soundConfig,
                             std::shared_ptr<const DiceHapticFeedbackConfig> hapticConfig)
        : _whiteDice(std::move(whiteDice)), _redDice(std::move(redDice)), _eventDice(std::move(eventDice)),
          _soundConfig(std::move(soundConfig)), _hapticConfig(std::move(hapticConfig))
    {
    }
    std::shared_ptr<const IDiceData> WhiteDice() const override { return _whiteDice; }
    std::shared_ptr<const IDiceData> RedDice() const override { return _redDice; }
    std::shared_ptr<const IDiceData> EventDice() const override { return _eventDice; }
    // Both made at the first request, the same objects from then on.
    std::shared_ptr<const ISoundData<DiceSoundType>> Sounds() const override;
    std::shared_ptr<const IHapticData<DiceHapticType>> Haptics() const override;

  private:
    std::shared_ptr<const DiceVisualDataDefault> _whiteDice;
    std::shared_ptr<const DiceVisualDataDefault> _redDice;
    std::shared_ptr<const DiceVisualDataDefault> _eventDice;
    std::shared_ptr<const DiceSoundConfigData> _soundConfig;
    std::shared_ptr<const DiceHapticFeedbackConfig> _hapticConfig;
    mutable std::shared_ptr<const ISoundData<DiceSoundType>> _sounds;
    mutable std::shared_ptr<const IHapticData<DiceHapticType>> _haptics;
};

// A material written as {"Shader": name, "Floats": {...}, "Colors": {name: "#rrggbbaa"}, "Textures": {name:
// address}}; std::invalid_argument naming what is wrong.
std::shared_ptr<platform::graphics::Material> ParseMaterial(const nlohmann::json& json);

// The dice set of dice_set.json. Sound tables name the keys of the cue table; clipOf turns a key into its clip
// (null for a key it does not know). std::invalid_argument naming what is wrong, for a file that is not a dice set.
std::shared_ptr<DiceSetDataConfigDefault>
LoadDiceSet(const nlohmann::json& json, const std::function<platform::audio::AudioClipPtr(const std::string&)>& clipOf);

} // namespace gui::dice
