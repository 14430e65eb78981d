#pragma once
// The board camera's designer-set values: the allowed transitions of every state, the look of every auto focus,
// the shake profiles, the zoom steps, the focus duration and the auto-focus switch. Read-only once loaded.
#include "gui/board/camera/gameplay_focus_types.hpp"
#include "gui/board/dice/haptic_player.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/tween/easing.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gui::camera {

constexpr std::uint32_t Bits(GameFocusStateType type)
{
    return static_cast<std::uint32_t>(type);
}

struct GameplayStateTransitionSettings
{
    std::uint32_t PossibleTransitionTo = 0; // a mask of GameFocusStateType bits
    bool IsStateMustBeFinished = false;
};

struct StepZoomSettings
{
    float Zoom = 0;
};

struct ZoomSettings
{
    std::vector<StepZoomSettings> Steps;
};

struct FocusZoomSettings
{
    bool IsAdditive = false;
    float Zoom = 0;
    float Duration = 0;
    float Delay = 0;
    platform::tween::Ease Ease = platform::tween::Ease::Linear;
};

struct FocusMovementSettings
{
    float Duration = 0;
    float Delay = 0;
    platform::tween::Ease Ease = platform::tween::Ease::Linear;
};

struct ShakeProfileSettings
{
    float Duration = 0;
    float Delay = 0;
    float Strength = 100.0f;
    int Vibrato = 10;
    float Randomness = 90.0f;
};

struct GameFocusStateSettings
{
    FocusZoomSettings ZoomSettings;
    FocusMovementSettings MoveSettings;
    std::string SFX; // the sound's address; empty: silent
    ShakeProfileSettings ShakeSettings;
    dice::HapticSequence Haptics;
};

struct GeneralMapStateSettings
{
    camera::ZoomSettings ZoomSettings;
    float FocusDuration = 0;
    bool IsAutoFocusEnable = false;
};

// A keyed table: rows searched in order, the first set record of the key wins, else the default.
template <typename Key, typename Data> struct ConfigTable
{
    struct Row
    {
        Key key{};
        std::optional<Data> data;
    };
    std::optional<std::vector<Row>> rows;
    std::optional<Data> defaultData;

    const Data* Find(Key key) const
    {
        if (rows) {
            for (const auto& row : *rows) {
                if (row.key == key && row.data) {
                    return &*row.data;
                }
            }
        }
        return defaultData ? &*defaultData : nullptr;
    }
};

// Keys are masks so that a row keyed with two flags can be told apart (and refused).
using MapStateTransitionConfig = ConfigTable<std::uint32_t, GameplayStateTransitionSettings>;
using GameFocusStateConfig = ConfigTable<GameAutoFocusType, GameFocusStateSettings>;
using ShakeProfileSettingsConfig = ConfigTable<GameShakeType, ShakeProfileSettings>;

// A table or a value that the camera cannot work with; the message says which.
class FocusSettingsError : public std::invalid_argument
{
  public:
    using std::invalid_argument::invalid_argument;
};

// The designers' check of the transition table: "Type can have only picked one option!" for a key of several
// flags, "An item with the same key ({0}) has already been added." for a repeated key. Tables of fewer than two
// entries pass.
void ValidateTransitionTable(const MapStateTransitionConfig& table);

class IGameplayFocusStateAllowedTransitionsData
{
  public:
    virtual ~IGameplayFocusStateAllowedTransitionsData() = default;
    // None when neither a row nor the default is set.
    virtual const GameplayStateTransitionSettings* GetAllowedTransitions(GameFocusStateType type) const = 0;
};

class IGameFocusStateSettingsData
{
  public:
    virtual ~IGameFocusStateSettingsData() = default;
    virtual const GameFocusStateSettings* GetSettings(GameAutoFocusType type) const = 0;
};

class IShakeProfileSettingsData
{
  public:
    virtual ~IShakeProfileSettingsData() = default;
    virtual const ShakeProfileSettings* GetShakeProfile(GameShakeType type) const = 0;
};

class IGameplayFocusSettings
{
  public:
    virtual ~IGameplayFocusSettings() = default;
    virtual const IGameplayFocusStateAllowedTransitionsData& MapStateAllowedTransitions() const = 0;
    virtual const IGameFocusStateSettingsData& GameFocusSettings() const = 0;
    virtual const IShakeProfileSettingsData& ShakeSettings() const = 0;
    virtual const GeneralMapStateSettings& GeneralSettings() const = 0;
};

class GameplayFocusSettingsConfig final : public IGameplayFocusSettings
{
  public:
    GameplayFocusSettingsConfig(MapStateTransitionConfig transitions, GameFocusStateConfig focus,
                                ShakeProfileSettingsConfig shakes, GeneralMapStateSettings general);

    const IGameplayFocusStateAllowedTransitionsData& MapStateAllowedTransitions() const override;
    const IGameFocusStateSettingsData& GameFocusSettings() const override;
    const IShakeProfileSettingsData& ShakeSettings() const override;
    const GeneralMapStateSettings& GeneralSettings() const override { return _generalSettings; }

  private:
    MapStateTransitionConfig _mapStateTransitionConfig;
    GameFocusStateConfig _gameFocusStateConfig;
    ShakeProfileSettingsConfig _shakeSettingsConfig;
    GeneralMapStateSettings _generalSettings;
    mutable std::unique_ptr<IGameplayFocusStateAllowedTransitionsData> _mapStateAllowedTransitions;
    mutable std::unique_ptr<IGameFocusStateSettingsData> _gameFocusSettings;
    mutable std::unique_ptr<IShakeProfileSettingsData> _shakeSettings;
};

// Reads the camera settings asset. FocusSettingsError (or the asset store's error) naming the address and the
// fault when the file is missing or malformed, when the transition table fails the designers' check, or when the
// zoom steps are empty, not positive or not ascending.
std::shared_ptr<GameplayFocusSettingsConfig>
LoadGameplayFocusSettings(const platform::assets::TextAssetStore& store,
                          std::string_view address = "config/gameplay_focus.json");

// The same from the text of an asset, for tests of bad tables.
std::shared_ptr<GameplayFocusSettingsConfig> ParseGameplayFocusSettings(std::string_view json);

} // namespace gui::camera
