// The enumerations of the dice view, its vibration and sounds, and the errors its parts raise.
#pragma once

#include "contract/codec/enum_names.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace gui::dice {

// Which of a die's two effect sets a factory or container serves.
enum class DiceEffectType : std::int32_t { Disappear = 0, FinishRoll = 1 };
BH_ENUM_NAMES(DiceEffectType, Disappear, FinishRoll)

enum class DiceDisappearEffectType : std::int32_t { None = 0, Dissolve = 1, Delay = 2, DelayHide = 3 };
BH_ENUM_NAMES(DiceDisappearEffectType, None, Dissolve, Delay, DelayHide)

enum class DiceFinishRollEffectType : std::int32_t { None = 0 };
BH_ENUM_NAMES(DiceFinishRollEffectType, None)

enum class HapticIntensity : std::int32_t { Light = 0, Medium = 1, Strong = 2 };
BH_ENUM_NAMES(HapticIntensity, Light, Medium, Strong)

enum class DiceHapticType : std::int32_t { Hit = 0, Roll = 1, CollectedResources = 2 };
BH_ENUM_NAMES(DiceHapticType, Hit, Roll, CollectedResources)

enum class DiceSoundType : std::int32_t { Roll = 0, Shake = 1, Disappear = 2, Hit = 3, FinishRoll = 4 };
BH_ENUM_NAMES(DiceSoundType, Roll, Shake, Disappear, Hit, FinishRoll)

// A required argument that is missing; the message names the parameter as "{message} (Parameter '{name}')".
class ArgumentNullError : public std::invalid_argument
{
  public:
    ArgumentNullError(const std::string& paramName, const std::string& message)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"), paramName_(paramName)
    {
    }
    const std::string& ParamName() const { return paramName_; }

  private:
    std::string paramName_;
};

// A part that the template should have set is not there.
class MissingReferenceError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class NotImplementedError : public std::logic_error
{
  public:
    using std::logic_error::logic_error;
};

} // namespace gui::dice
