/*
 * Reads the camera's JSON settings into tables, checks them and serves them through read-only
 * interfaces. ParseGameplayFocusSettings passes each table through ReadTable, which is given one
 * reader for the keys and one for the data. Bad content ends in Fail, and errors of the JSON
 * library are turned into the same FocusSettingsError, so callers handle a single type for a bad
 * table. The finished config owns the tables, and its adapters refer back into them.
 */
#include "gui/board/camera/gameplay_focus_settings.hpp"

#include "contract/codec/enum_names.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace gui::camera {

namespace {

using nlohmann::json;

// The transition table is keyed by state masks, so the type is turned into its bit before the
// lookup. The table is held by reference and must outlive the adapter.
class TransitionsAdapter final : public IGameplayFocusStateAllowedTransitionsData
{
  public:
    explicit TransitionsAdapter(const MapStateTransitionConfig& config) : _config(config) {}
    const GameplayStateTransitionSettings* GetAllowedTransitions(GameFocusStateType type) const override
    {
        return _config.Find(Bits(type));
    }

  private:
    const MapStateTransitionConfig& _config;
};

// Looks the type up as it is, without the bit conversion the transitions need. It too only refers
// to its table.
class FocusAdapter final : public IGameFocusStateSettingsData
{
  public:
    explicit FocusAdapter(const GameFocusStateConfig& config) : _config(config) {}
    const GameFocusStateSettings* GetSettings(GameAutoFocusType type) const override { return _config.Find(type); }

  private:
    const GameFocusStateConfig& _config;
};

class ShakeAdapter final : public IShakeProfileSettingsData
{
  public:
    explicit ShakeAdapter(const ShakeProfileSettingsConfig& config) : _config(config) {}
    const ShakeProfileSettings* GetShakeProfile(GameShakeType type) const override { return _config.Find(type); }

  private:
    const ShakeProfileSettingsConfig& _config;
};

// The easing names a settings file may use, matched exactly, including case. The array's size is
// written out, so a new entry needs the count raised as well.
constexpr std::array<std::pair<platform::tween::Ease, std::string_view>, 15> EaseNames{{
    {platform::tween::Ease::Linear, "Linear"},
    {platform::tween::Ease::InSine, "InSine"},
    {platform::tween::Ease::OutSine, "OutSine"},
    {platform::tween::Ease::InOutSine, "InOutSine"},
    {platform::tween::Ease::InQuad, "InQuad"},
    {platform::tween::Ease::OutQuad, "OutQuad"},
    {platform::tween::Ease::InOutQuad, "InOutQuad"},
    {platform::tween::Ease::InCubic, "InCubic"},
    {platform::tween::Ease::OutCubic, "OutCubic"},
    {platform::tween::Ease::InOutCubic, "InOutCubic"},
    {platform::tween::Ease::InBack, "InBack"},
    {platform::tween::Ease::OutBack, "OutBack"},
    {platform::tween::Ease::InOutBack, "InOutBack"},
    {platform::tween::Ease::OutBounce, "OutBounce"},
    {platform::tween::Ease::OutElastic, "OutElastic"},
}};

// Being marked as never returning lets functions such as ReadEase end in a call to it without a
// return value.
[[noreturn]] void Fail(const std::string& message)
{
    throw FocusSettingsError(message);
}

// Gives error messages readable state names, joined by commas in the order of the enum table. A
// mask that matches no state, such as 0, is printed as its number.
std::string NameOfMask(std::uint32_t mask)
{
    std::string names;
    for (const auto& entry : contract::kEnumTable<GameFocusStateType>) {
        if ((mask & Bits(entry.value)) != 0) {
            names += names.empty() ? "" : ", ";
            names += entry.name;
        }
    }
    return names.empty() ? std::to_string(mask) : names;
}

// A mask is written as a list of state names.
std::uint32_t ReadMask(const json& j)
{
    if (!j.is_array()) {
        Fail("a state mask is not a list of state names");
    }
    std::uint32_t mask = 0;
    for (const auto& item : j) {
        const auto name = item.get<std::string>();
        const auto type = contract::enum_from_name<GameFocusStateType>(name);
        if (!type) {
            Fail("unknown camera state \"" + name + "\"");
        }
        // Bits are merged with or, so a state listed twice changes nothing, and an empty list
        // gives the mask 0.
        mask |= Bits(*type);
    }
    return mask;
}

template <typename E> E ReadName(const json& j)
{
    // A value that isn't a string throws the JSON library's own error here, which
    // ParseGameplayFocusSettings converts.
    const auto name = j.get<std::string>();
    const auto value = contract::enum_from_name<E>(name);
    if (!value) {
        Fail("unknown key \"" + name + "\"");
    }
    return *value;
}

platform::tween::Ease ReadEase(const json& j, const char* key)
{
    // Leaving the easing out is allowed and means Linear; a name that is present but unknown is an
    // error.
    if (!j.contains(key)) {
        return platform::tween::Ease::Linear;
    }
    const auto name = j.at(key).get<std::string>();
    for (const auto& [ease, text] : EaseNames) {
        if (text == name) {
            return ease;
        }
    }
    Fail("unknown easing \"" + name + "\"");
}

// The fallback covers a missing key only: a key that is present with null or an unfitting type
// makes get throw. The type read is that of the fallback, so 0.0f reads a float and false a bool.
template <typename T> T Value(const json& j, const char* key, T fallback)
{
    return j.contains(key) ? j.at(key).get<T>() : fallback;
}

GameplayStateTransitionSettings ReadTransition(const json& j)
{
    // The list of targets is required, since at throws when it is missing; the flag may be left
    // out.
    return {ReadMask(j.at("PossibleTransitionTo")), Value(j, "IsStateMustBeFinished", false)};
}

ShakeProfileSettings ReadShake(const json& j)
{
    ShakeProfileSettings s;
    // Each fallback is the field's own present value, so a missing key keeps the default set in
    // ShakeProfileSettings.
    s.Duration = Value(j, "Duration", s.Duration);
    s.Delay = Value(j, "Delay", s.Delay);
    s.Strength = Value(j, "Strength", s.Strength);
    s.Vibrato = Value(j, "Vibrato", s.Vibrato);
    s.Randomness = Value(j, "Randomness", s.Randomness);
    return s;
}

GameFocusStateSettings ReadFocus(const json& j)
{
    GameFocusStateSettings s;
    if (j.contains("Zoom")) {
        const auto& z = j.at("Zoom");
        // Filled by position, so the values must follow the order of the fields: additive, zoom,
        // duration, delay, easing.
        s.ZoomSettings = {Value(z, "IsAdditive", false), Value(z, "Zoom", 0.0f), Value(z, "Duration", 0.0f),
                          Value(z, "Delay", 0.0f), ReadEase(z, "Ease")};
    }
    if (j.contains("Move")) {
        const auto& m = j.at("Move");
        s.MoveSettings = {Value(m, "Duration", 0.0f), Value(m, "Delay", 0.0f), ReadEase(m, "Ease")};
    }
    s.SFX = Value<std::string>(j, "SFX", "");
    if (j.contains("Shake")) {
        s.ShakeSettings = ReadShake(j.at("Shake"));
    }
    if (j.contains("Haptics")) {
        for (const auto& step : j.at("Haptics")) {
            const auto intensity =
                contract::enum_from_name<dice::HapticIntensity>(step.at("Intensity").get<std::string>());
            if (!intensity) {
                Fail("unknown vibration strength " + step.at("Intensity").dump());
            }
            // Steps are kept in file order. Both the strength and the delay are required for each
            // one, unlike the optional values above.
            s.Haptics.push_back(
                std::make_shared<dice::HapticSequenceData>(*intensity, step.at("DelayAfterMs").get<int>()));
        }
    }
    return s;
}

// {"Default": {...}, "Rows": [{"Key": ..., "Data": {...}}]}; a row without data is kept as an empty row.
template <typename Table, typename ReadKey, typename ReadData>
Table ReadTable(const json& j, ReadKey readKey, ReadData readData)
{
    Table table;
    // A missing Default and a null one are treated alike: the table gets no default data.
    if (j.contains("Default") && !j.at("Default").is_null()) {
        table.defaultData = readData(j.at("Default"));
    }
    if (j.contains("Rows")) {
        // Creates the list even when Rows is empty, so an empty list stays distinct from a missing
        // one, for which rows holds no value.
        table.rows.emplace();
        for (const auto& row : j.at("Rows")) {
            typename Table::Row r;
            r.key = readKey(row.at("Key"));
            if (row.contains("Data") && !row.at("Data").is_null()) {
                r.data = readData(row.at("Data"));
            }
            table.rows->push_back(std::move(r));
        }
    }
    return table;
}

void CheckSteps(const ZoomSettings& zoom)
{
    if (zoom.Steps.empty()) {
        Fail("the zoom steps are empty: the pinch, the reset and the double tap need at least one");
    }
    // Starting from 0 makes the first step prove itself positive by the same test that checks the
    // order.
    float previous = 0;
    for (const auto& step : zoom.Steps) {
        // Equal steps fail too: 1, 1.5, 1.5 is rejected at the third. Writing the test as a
        // negated comparison also rejects a NaN, which a plain "less or equal" would let through.
        // ZoomInAtLeast relies on this order, and on the last step being the largest.
        if (!(step.Zoom > previous)) {
            Fail("the zoom steps must be positive and ascending");
        }
        previous = step.Zoom;
    }
}

} // namespace

// Checks that each key names at most one state and that no key occurs twice. A table with fewer
// than two rows is accepted without looking at its keys.
void ValidateTransitionTable(const MapStateTransitionConfig& table)
{
    if (!table.rows || table.rows->size() < 2) {
        return;
    }
    const auto& rows = *table.rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A key with bits 0110 names two states and fails, while 0100 names one and passes. A key
        // of 0 passes here as well.
        if (std::popcount(rows[i].key) > 1) {
            Fail("Type can have only picked one option!");
        }
        // The count includes the row itself, so 1 is normal and 2 means a duplicate. Two rows with
        // the key 0 are therefore reported as duplicates.
        const auto same = std::count_if(rows.begin(), rows.end(), [&](const auto& r) { return r.key == rows[i].key; });
        if (same >= 2) {
            Fail("An item with the same key (" + NameOfMask(rows[i].key) + ") has already been added.");
        }
    }
}

GameplayFocusSettingsConfig::GameplayFocusSettingsConfig(MapStateTransitionConfig transitions,
                                                         GameFocusStateConfig focus, ShakeProfileSettingsConfig shakes,
                                                         GeneralMapStateSettings general)
    : _mapStateTransitionConfig(std::move(transitions)), _gameFocusStateConfig(std::move(focus)),
      _shakeSettingsConfig(std::move(shakes)), _generalSettings(std::move(general))
{
}

// Makes the adapter on the first call and returns the same one afterwards. It refers to this
// object's own table, so the returned reference is good only as long as the config lives. The two
// getters below work the same way.
const IGameplayFocusStateAllowedTransitionsData& GameplayFocusSettingsConfig::MapStateAllowedTransitions() const
{
    if (!_mapStateAllowedTransitions) {
        _mapStateAllowedTransitions = std::make_unique<TransitionsAdapter>(_mapStateTransitionConfig);
    }
    return *_mapStateAllowedTransitions;
}

const IGameFocusStateSettingsData& GameplayFocusSettingsConfig::GameFocusSettings() const
{
    if (!_gameFocusSettings) {
        _gameFocusSettings = std::make_unique<FocusAdapter>(_gameFocusStateConfig);
    }
    return *_gameFocusSettings;
}

const IShakeProfileSettingsData& GameplayFocusSettingsConfig::ShakeSettings() const
{
    if (!_shakeSettings) {
        _shakeSettings = std::make_unique<ShakeAdapter>(_shakeSettingsConfig);
    }
    return *_shakeSettings;
}

std::shared_ptr<GameplayFocusSettingsConfig> ParseGameplayFocusSettings(std::string_view text)
{
    try {
        const auto j = json::parse(text);
        auto transitions =
            ReadTable<MapStateTransitionConfig>(j.at("MapStateTransitionConfig"), ReadMask, ReadTransition);
        // Checked before the other tables are read, so when several parts are bad, a fault in the
        // transitions is the one reported.
        ValidateTransitionTable(transitions);
        auto focus =
            ReadTable<GameFocusStateConfig>(j.at("GameFocusStateConfig"), ReadName<GameAutoFocusType>, ReadFocus);
        auto shakes = ReadTable<ShakeProfileSettingsConfig>(j.at("ShakeProfileSettingsConfig"), ReadName<GameShakeType>,
                                                            ReadShake);
        const auto& g = j.at("GeneralSettings");
        GeneralMapStateSettings general;
        // The steps have no fallback: a missing section or list throws, and CheckSteps rejects an
        // empty one.
        for (const auto& step : g.at("ZoomSettings").at("Steps")) {
            general.ZoomSettings.Steps.push_back({step.at("Zoom").get<float>()});
        }
        CheckSteps(general.ZoomSettings);
        general.FocusDuration = g.at("FocusDuration").get<float>();
        general.IsAutoFocusEnable = g.at("IsAutoFocusEnable").get<bool>();
        return std::make_shared<GameplayFocusSettingsConfig>(std::move(transitions), std::move(focus),
                                                             std::move(shakes), std::move(general));
    } catch (const FocusSettingsError&) {
        throw;
    } catch (const json::exception& e) {
        // Syntax errors, missing required keys and values of the wrong type all arrive here and
        // leave as FocusSettingsError, with the library's text kept in the message.
        Fail(std::string("not a camera settings table: ") + e.what());
    }
}

std::shared_ptr<GameplayFocusSettingsConfig> LoadGameplayFocusSettings(const platform::assets::TextAssetStore& store,
                                                                       std::string_view address)
{
    // Stands outside the try block, so an error from the store reaches the caller unchanged; only
    // faults in the text get the address put in front.
    const std::string text = store.Read(address);
    try {
        return ParseGameplayFocusSettings(text);
    } catch (const FocusSettingsError& e) {
        throw FocusSettingsError(std::string(address) + ": " + e.what());
    }
}

} // namespace gui::camera
