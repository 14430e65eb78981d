/*
 * Turns the parsed dice set JSON into the objects the dice code reads. LoadDiceSet builds the dice
 * and the set's own sound and vibration tables from small readers, passing labels down for the
 * error text. A wrong entry throws, so the caller gets a complete set or none. Sections read with
 * a default, such as sounds and vibrations, may be absent, while the dice, their effects and their
 * faces must be there. The sound and vibration wrappers are made later, when first asked for.
 */
#include "gui/board/dice/dice_data.hpp"

#include "platform/graphics/html_color.hpp"

#include <nlohmann/json.hpp>

#include <vector>

namespace gui::dice {

using nlohmann::json;
using platform::audio::AudioClipPtr;

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    throw std::invalid_argument("Dice set: " + what);
}

// The result points into object, so the JSON must outlive its use. A value that is not an object
// fails with the same message as a missing member.
const json& Member(const json& object, const char* name, const std::string& where)
{
    if (!object.is_object() || !object.contains(name)) {
        Fail(where + " has no \"" + name + "\"");
    }
    return object.at(name);
}

// A value by its name, or by its number (numbers outside the enumeration are kept: the effect factories refuse
// them with their own error).
template <typename E> E EnumValue(const json& value, const std::string& where)
{
    if (value.is_number_integer()) {
        return static_cast<E>(value.get<std::int32_t>());
    }
    // A name the enumeration lacks falls through to the same failure as a value of another kind:
    // 1.5 is neither integer nor string and ends as "has the unknown value 1.5".
    if (value.is_string()) {
        if (const auto parsed = contract::enum_from_name<E>(value.get<std::string>())) {
            return *parsed;
        }
    }
    Fail(where + " has the unknown value " + value.dump());
}

std::shared_ptr<const DiceSoundConfigData>
SoundTable(const json& table, const std::function<AudioClipPtr(const std::string&)>& clipOf, const std::string& where)
{
    // An empty key means no clip and skips the lookup. A key that clipOf answers with null is not
    // refused here; the row keeps the null clip.
    auto clip = [&](const json& key) -> AudioClipPtr {
        if (!key.is_string()) {
            Fail(where + " names a clip by " + key.dump());
        }
        return key.get<std::string>().empty() ? nullptr : clipOf(key.get<std::string>());
    };
    std::vector<DiceSoundConfigElement> rows;
    for (const json& row : table.value("Rows", json::array())) {
        rows.emplace_back(EnumValue<DiceSoundType>(Member(row, "Type", where), where),
                          clip(Member(row, "Clip", where)));
    }
    auto config = std::make_shared<DiceSoundConfigData>(clip(table.value("Default", json(""))), std::move(rows));
    config->Validate();
    return config;
}

// An empty list is valid and gives an empty sequence; otherwise the steps keep their order in the
// file.
HapticSequence Steps(const json& steps, const std::string& where)
{
    if (!steps.is_array()) {
        Fail(where + " steps are not a list");
    }
    HapticSequence sequence;
    for (const json& step : steps) {
        const json& delay = Member(step, "DelayAfterMs", where);
        // The range is checked in 64 bits, before the value is narrowed to int: 4294967396 is
        // refused here, while cut to 32 bits it would pass as 100. Both 0 and 10000 are allowed.
        if (!delay.is_number_integer() || delay.get<std::int64_t>() < 0 || delay.get<std::int64_t>() > 10000) {
            Fail(where + " has the pause " + delay.dump());
        }
        sequence.push_back(std::make_shared<HapticSequenceData>(
            EnumValue<HapticIntensity>(Member(step, "Intensity", where), where), delay.get<int>()));
    }
    return sequence;
}

// A missing Default becomes an empty step list and missing Rows become no rows, so an absent
// section still gives a table to validate.
std::shared_ptr<const DiceHapticFeedbackConfig> HapticTable(const json& table)
{
    std::vector<DiceHapticFeedbackConfigElement> rows;
    for (const json& row : table.value("Rows", json::array())) {
        rows.emplace_back(EnumValue<DiceHapticType>(Member(row, "Type", "a vibration row"), "a vibration row"),
                          Steps(Member(row, "Steps", "a vibration row"), "a vibration row"));
    }
    auto config = std::make_shared<DiceHapticFeedbackConfig>(
        Steps(table.value("Default", json::array()), "the vibration default"), std::move(rows));
    config->Validate();
    return config;
}

// The name labels the errors: a clip given as 7 in the red die reads "RedDice sounds names a clip
// by 7". The arguments are evaluated in no fixed order, so with several mistakes in one die the
// one reported may vary.
std::shared_ptr<const DiceVisualDataDefault>
Die(const json& die, const std::function<AudioClipPtr(const std::string&)>& clipOf, const std::string& name)
{
    return std::make_shared<DiceVisualDataDefault>(
        EnumValue<DiceDisappearEffectType>(Member(die, "DisappearEffect", name), name),
        EnumValue<DiceFinishRollEffectType>(Member(die, "FinishRollEffect", name), name),
        SoundTable(die.value("Sounds", json::object()), clipOf, name + " sounds"),
        DiceFaceDataDefault(ParseMaterial(Member(die, "Face", name))));
}

} // namespace

// The cache is filled without a lock, so first calls must not race. The wrapper shares ownership
// of the table and stays usable after this object is gone.
std::shared_ptr<const ISoundData<DiceSoundType>> DiceVisualDataDefault::Sounds() const
{
    if (!_sounds) {
        _sounds = std::make_shared<DiceSoundDataDefault>(_soundConfig);
    }
    return _sounds;
}

std::shared_ptr<const ISoundData<DiceSoundType>> DiceSetDataConfigDefault::Sounds() const
{
    if (!_sounds) {
        _sounds = std::make_shared<DiceSoundDataDefault>(_soundConfig);
    }
    return _sounds;
}

std::shared_ptr<const IHapticData<DiceHapticType>> DiceSetDataConfigDefault::Haptics() const
{
    if (!_haptics) {
        _haptics = std::make_shared<DiceHapticDataDefault>(_hapticConfig);
    }
    return _haptics;
}

// Makes a new material on each call, so the dice do not share one. DiceFaceDataDefault hands out
// this same object, so a change made through one holder shows for the others.
std::shared_ptr<platform::graphics::Material> ParseMaterial(const json& material)
{
    if (!material.is_object() || !material.contains("Shader") || !material.at("Shader").is_string()) {
        Fail("a material needs a \"Shader\" name");
    }
    auto result = std::make_shared<platform::graphics::Material>(material.at("Shader").get<std::string>());
    auto& properties = result->Properties();
    // The named copy is needed: items() merely refers to its object, so looping over items() of
    // the temporary from value() could leave a dangling reference. The same holds for the colours
    // and textures below.
    const json floats = material.value("Floats", json::object());
    for (const auto& [name, value] : floats.items()) {
        if (!value.is_number()) {
            Fail("the material float " + name + " is " + value.dump());
        }
        properties.SetFloat(name, value.get<float>());
    }
    const json colors = material.value("Colors", json::object());
    for (const auto& [name, value] : colors.items()) {
        // A number such as 5 and a string that does not parse both end as nullopt and share one
        // error.
        const auto color =
            value.is_string() ? platform::graphics::TryParseHtmlColor(value.get<std::string>()) : std::nullopt;
        if (!color) {
            Fail("the material colour " + name + " is " + value.dump());
        }
        properties.SetColor(name, *color);
    }
    const json textures = material.value("Textures", json::object());
    for (const auto& [name, value] : textures.items()) {
        if (!value.is_string()) {
            Fail("the material texture " + name + " is " + value.dump());
        }
        properties.SetTexture(name, {value.get<std::string>()});
    }
    return result;
}

// clipOf is called during loading and not stored, so it may refer to the caller's locals.
std::shared_ptr<DiceSetDataConfigDefault> LoadDiceSet(const json& set,
                                                      const std::function<AudioClipPtr(const std::string&)>& clipOf)
{
    return std::make_shared<DiceSetDataConfigDefault>(
        Die(Member(set, "WhiteDice", "the set"), clipOf, "WhiteDice"),
        Die(Member(set, "RedDice", "the set"), clipOf, "RedDice"),
        Die(Member(set, "EventDice", "the set"), clipOf, "EventDice"),
        SoundTable(set.value("Sounds", json::object()), clipOf, "the set's sounds"),
        HapticTable(set.value("Haptics", json::object())));
}

} // namespace gui::dice
