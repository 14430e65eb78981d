// The camera settings: lookup by key, the designers' check of the transition table, the loader's refusals, and
// the shipped asset's values against what the camera and the screens expect of them.
#include "gui/board/board_layout.hpp"
#include "gui/board/board_templates.hpp"
#include "gui/board/camera/gameplay_focus_settings.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace gui::camera {
namespace {

using T = GameFocusStateType;

// The store is built on the first call and shared by all tests here. It reads the asset folder of
// the source tree, so an edit to a shipped config can fail these tests without any code change.
const platform::assets::TextAssetStore& Assets()
{
    static const platform::assets::TextAssetStore store(std::string(BH_SOURCE_DIR) + "/assets");
    return store;
}

TEST(GameplayFocusSettingsTest, TheFirstSetRowOfAKeyWinsAndTheDefaultAnswersTheRest)
{
    // Three rows share one key: empty, 1, 2. The lookup passes over the empty one and stops at 1,
    // so the 2 is never reached. DiceRollShake has no row at all and falls through to the default,
    // 9.
    ShakeProfileSettingsConfig shakes;
    shakes.rows.emplace();
    shakes.rows->push_back({GameShakeType::BarbariansAttak, std::nullopt}); // an empty row is skipped
    shakes.rows->push_back({GameShakeType::BarbariansAttak, ShakeProfileSettings{.Duration = 1}});
    shakes.rows->push_back({GameShakeType::BarbariansAttak, ShakeProfileSettings{.Duration = 2}});
    shakes.defaultData = ShakeProfileSettings{.Duration = 9};
    GameplayFocusSettingsConfig config({}, {}, shakes, {});

    EXPECT_EQ(config.ShakeSettings().GetShakeProfile(GameShakeType::BarbariansAttak)->Duration, 1);
    EXPECT_EQ(config.ShakeSettings().GetShakeProfile(GameShakeType::DiceRollShake)->Duration, 9);
    // Addresses are compared, not contents, so an accessor that built an equal adapter on each
    // call would fail.
    EXPECT_EQ(&config.ShakeSettings(), &config.ShakeSettings()) << "the adapter is made once";
    EXPECT_EQ(&config.MapStateAllowedTransitions(), &config.MapStateAllowedTransitions());
    EXPECT_EQ(config.MapStateAllowedTransitions().GetAllowedTransitions(T::Idle), nullptr)
        << "no rows and no default give no record";
}

TEST(GameplayFocusSettingsTest, TheTransitionTableCheckRefusesRepeatedAndCombinedKeys)
{
    struct Case
    {
        // Raw bits rather than enumerators, so that one row can carry a combined key such as move
        // | zoom.
        std::vector<std::uint32_t> keys;
        std::string error; // empty: passes
    };
    // A combined key is refused only beside another row: move | zoom alone passes, while the same
    // key after Idle fails. The repeated key is reported by its name.
    const std::uint32_t move = Bits(T::Move), zoom = Bits(T::Zoom);
    const std::vector<Case> cases{
        {{move, move}, "An item with the same key (Move) has already been added."},
        {{Bits(T::Idle), move | zoom}, "Type can have only picked one option!"},
        {{move | zoom}, ""},
        {{Bits(T::Idle), move, zoom}, ""},
    };
    for (const auto& c : cases) {
        MapStateTransitionConfig table;
        // The rows are optional, so they must be created before anything is pushed through the
        // arrow.
        table.rows.emplace();
        for (auto key : c.keys) {
            table.rows->push_back({key, GameplayStateTransitionSettings{}});
        }
        if (c.error.empty()) {
            EXPECT_NO_THROW(ValidateTransitionTable(table));
            continue;
        }
        try {
            ValidateTransitionTable(table);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "passed: " << c.error;
        } catch (const FocusSettingsError& e) {
            // The whole message must match here, unlike in the load test below, which looks for a
            // fragment.
            EXPECT_EQ(e.what(), c.error);
        }
    }
}

// Each call parses the file again, so a test can alter its result without touching what another
// test or case sees.
nlohmann::json ShippedJson()
{
    return nlohmann::json::parse(Assets().Read("config/gameplay_focus.json"));
}

// A shake row gives only what it changes: the values it leaves out are the profile's own.
TEST(GameplayFocusSettingsTest, AShakeRowTakesTheProfilesValuesForWhatItLeavesOut)
{
    auto j = ShippedJson();
    bool found = false;
    for (auto& row : j["ShakeProfileSettingsConfig"]["Rows"]) {
        if (row["Key"] == "BarbariansAttak") {
            // The double braces make an object with one member. It replaces the row's whole data,
            // so every other value has to be filled in by the loader.
            row["Data"] = {{"Duration", 0.75}};
            found = true;
        }
    }
    // Without this a renamed key would leave the file unaltered, and the checks below would no
    // longer be about a partial row.
    ASSERT_TRUE(found);
    const auto settings = ParseGameplayFocusSettings(j.dump());
    const auto* shake = settings->ShakeSettings().GetShakeProfile(GameShakeType::BarbariansAttak);
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->Duration, 0.75f);
    EXPECT_EQ(shake->Strength, 100.0f);
    EXPECT_EQ(shake->Vibrato, 10);
    EXPECT_EQ(shake->Randomness, 90.0f);
    EXPECT_EQ(shake->Delay, 0.0f);
}

TEST(GameplayFocusSettingsTest, ABadTableFailsTheLoadWithItsMessage)
{
    struct Case
    {
        std::function<void(nlohmann::json&)> spoil;
        std::string message;
    };
    // The cases lean on the shipped table: the first needs an Idle key in some row other than row
    // 1, and the zoom case needs a later step below 2 so that raising the first one breaks the
    // order.
    const std::vector<Case> cases{
        {[](auto& j) { j["MapStateTransitionConfig"]["Rows"][1]["Key"] = {"Idle"}; },
         "An item with the same key (Idle) has already been added."},
        {[](auto& j) {
             // Two plain strings in braces become a json array, not a name and its value, so this
             // is one key made of two states.
             j["MapStateTransitionConfig"]["Rows"][1]["Key"] = {"Move", "Zoom"};
         },
         "Type can have only picked one option!"},
        {[](auto& j) { j["GeneralSettings"]["ZoomSettings"]["Steps"] = nlohmann::json::array(); },
         "the zoom steps are empty"},
        {[](auto& j) { j["GeneralSettings"]["ZoomSettings"]["Steps"][0]["Zoom"] = 2; }, "ascending"},
        {[](auto& j) { j["MapStateTransitionConfig"]["Rows"][0]["Data"]["PossibleTransitionTo"] = {"Fly"}; },
         "unknown camera state \"Fly\""},
        {[](auto& j) { j.erase("GeneralSettings"); }, "not a camera settings table"},
    };
    for (const auto& c : cases) {
        auto j = ShippedJson();
        c.spoil(j);
        try {
            ParseGameplayFocusSettings(j.dump());
            ADD_FAILURE() << "loaded despite: " << c.message;
        } catch (const FocusSettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Text that is not json must also surface as the settings error, not as the json library's own
    // exception.
    EXPECT_THROW(ParseGameplayFocusSettings("{ not json"), FocusSettingsError);
}

TEST(GameplayFocusSettingsTest, TheShippedTableLetsEveryCameraMoveStartFromRestAndReturnToIt)
{
    const auto settings = LoadGameplayFocusSettings(Assets());
    const auto& table = settings->MapStateAllowedTransitions();
    // Walking the enum table means a newly added state fails here until a row or the default
    // covers it.
    for (const auto& entry : contract::kEnumTable<T>) {
        const auto* row = table.GetAllowedTransitions(entry.value);
        ASSERT_NE(row, nullptr) << entry.name;
        EXPECT_NE(row->PossibleTransitionTo & Bits(T::Idle), 0u) << entry.name << " must allow Idle";
    }
    const auto idle = table.GetAllowedTransitions(T::Idle)->PossibleTransitionTo;
    for (auto t : {T::Move, T::Reset, T::Zoom, T::StepZoom, T::GameFocus, T::GameShake}) {
        EXPECT_NE(idle & Bits(t), 0u) << "Idle allows " << contract::enum_name(t);
    }
    EXPECT_NE(table.GetAllowedTransitions(T::Move)->PossibleTransitionTo & Bits(T::Idle), 0u);
    EXPECT_TRUE(settings->GeneralSettings().IsAutoFocusEnable);
}

TEST(GameplayFocusSettingsTest, TheShippedAutoFocusAndShakeRowsAreTheirOwnAndMoveAsTheLookSays)
{
    // The raw json is searched because a lookup falls back to the default, so a non-null answer
    // would not prove that the key has a row of its own. A row with null data does not count
    // either.
    const auto j = ShippedJson();
    auto hasRow = [&](const char* table, const char* key) {
        for (const auto& row : j[table]["Rows"]) {
            if (row["Key"] == key && !row["Data"].is_null()) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(hasRow("GameFocusStateConfig", "OpponentBuilt"));
    EXPECT_TRUE(hasRow("GameFocusStateConfig", "Raid"));
    EXPECT_TRUE(hasRow("ShakeProfileSettingsConfig", "BarbariansAttak"));

    const auto settings = LoadGameplayFocusSettings(Assets());
    // Merchant is not among the rows required above, so its values may come from the default; they
    // must keep to the same range.
    for (auto type : {GameAutoFocusType::OpponentBuilt, GameAutoFocusType::Raid, GameAutoFocusType::Merchant}) {
        const auto* s = settings->GameFocusSettings().GetSettings(type);
        ASSERT_NE(s, nullptr);
        for (const auto& [duration, ease] : {std::pair{s->MoveSettings.Duration, s->MoveSettings.Ease},
                                             std::pair{s->ZoomSettings.Duration, s->ZoomSettings.Ease}}) {
            EXPECT_GE(duration, 0.4f);
            EXPECT_LE(duration, 0.6f);
            EXPECT_TRUE(ease == platform::tween::Ease::InOutSine || ease == platform::tween::Ease::InOutQuad ||
                        ease == platform::tween::Ease::InOutCubic);
        }
    }
    const float focus = settings->GeneralSettings().FocusDuration;
    EXPECT_GE(focus, 0.4f);
    EXPECT_LE(focus, 0.6f);
}

TEST(GameplayFocusSettingsTest, TheZoomStepsRunFromTheWholeGrandMapToFullSizeSpots)
{
    const auto settings = LoadGameplayFocusSettings(Assets());
    const auto& steps = settings->GeneralSettings().ZoomSettings.Steps;
    // Stops the test before back() and front() are called on an empty list, which is undefined.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().Zoom, 1.0f) << "at 1 a spot is a full-size target";

    const auto look = board::LoadBoardLook(Assets());
    const auto grand = nlohmann::json::parse(Assets().Read("maps/Grand.json"));
    const BrimholtGameplay::Board::GridGenerationSettings size{grand["SizeX"].get<int>(), grand["SizeY"].get<int>()};
    const auto content = look.layout.ContentSize(size, {});
    // Both directions must fit, so the smaller ratio decides. Content of 3840 by 1800 gives 0.5
    // and 0.6, hence 0.5; the first step must then lie above 0.45 and at most at 0.5.
    const float fits = std::min(1920.0f / content.x, 1080.0f / content.y);
    EXPECT_LE(steps.front().Zoom, fits) << "the smallest step shows the whole Grand map";
    EXPECT_GT(steps.front().Zoom, fits * 0.9f) << "and not much more";
}

} // namespace
} // namespace gui::camera
