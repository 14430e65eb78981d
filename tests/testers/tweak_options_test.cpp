// The testers' panel entries: each button raises its event with the values of the moment, the value fields start
// where the panel needs them, and the panel's first opening loads the resource list.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/testers/tweak_support.hpp"

namespace {

using testers::TweakOptions;
using T = TweakOptions;
using platform::console::OptionKind;

// Every event of the options, written as "Name(arguments)".
class EventLog
{
  public:
    // Subscribes to the events one by one, so a new event stays invisible to these tests until it
    // is added here. The handlers hold `this`, so a log must stay where it was made.
    explicit EventLog(TweakOptions& o)
    {
        Listen(o.ModifyBarbarianStatus, "ModifyBarbarianStatus");
        Listen(o.ForceRemoveConnection, "ForceRemoveConnection");
        Listen(o.DeterminedRoll, "DeterminedRoll");
        Listen(o.ModifyDevCardClicked, "ModifyDevCardClicked");
        Listen(o.AddDevCardFromDeckClicked, "AddDevCardFromDeckClicked");
        Listen(o.AddTopDevCardFromDeckClicked, "AddTopDevCardFromDeckClicked");
        Listen(o.ToggleFpsCounter, "ToggleFpsCounter");
        Listen(o.FreeBuildModeAllowedChanged, "FreeBuildModeAllowedChanged");
        Listen(o.ChangeGameSettings, "ChangeGameSettings");
        Listen(o.ChangeGameOutcome, "ChangeGameOutcome");
        Listen(o.LocalGameStarted, "LocalGameStarted");
        Listen(o.LockActivePlayer, "LockActivePlayer");
        Listen(o.RefreshDailyQuests, "RefreshDailyQuests");
        Listen(o.RefreshWeeklyQuests, "RefreshWeeklyQuests");
        Listen(o.RefreshMonthlyQuests, "RefreshMonthlyQuests");
        Listen(o.SkipTime, "SkipTime");
        Listen(o.ModifyMilitaryPower, "ModifyMilitaryPower");
        Listen(o.SetPing, "SetPing");
        Listen(o.SetPlayerLevel, "SetPlayerLevel");
        Listen(o.ModifyRealmPower, "ModifyRealmPower");
        Listen(o.ModifyResourceClicked, "ModifyResourceClicked");
        Listen(o.SaveBoardState, "SaveBoardState");
        Listen(o.LoadBoardState, "LoadBoardState");
        Listen(o.ModifyTileNumber, "ModifyTileNumber");
        Listen(o.ModifyVpCount, "ModifyVpCount");
        Listen(o.OpenViewClicked, "OpenViewClicked");
    }
    std::vector<std::string> raised;

  private:
    // The overloads turn each argument type into text, and the event's own signature picks one. An
    // event with a new argument type needs another overload before it can be listened to.
    static std::string Text(const contract::Guid& id) { return id.ToString(); }
    static std::string Text(bool value) { return value ? "true" : "false"; }
    static std::string Text(std::int32_t value) { return std::to_string(value); }
    static std::string Text(TweakOptions::ViewType value) { return std::string(contract::enum_name(value)); }

    // The argument types are deduced from the event, so one template serves them all. `name` is
    // copied into the handler because the parameter is gone by the time the event is raised.
    template <class... Args> void Listen(platform::events::Event<Args...>& event, std::string name)
    {
        subscriptions_.push_back(event.Subscribe([this, name](Args... args) {
            // The fold below runs from left to right and puts a comma before each argument but the
            // first. For (1, 1, 0) the text grows from "1" to "1,1" to "1,1,0"; with no arguments
            // it stays empty and the entry reads "Name()".
            std::string text;
            // Appended: g++ 12 at -O3 reports "," + std::string&& as an overlapping copy, a false alarm.
            ((text += text.empty() ? "" : ",", text += Text(args)), ...);
            raised.push_back(name + "(" + text + ")");
        }));
    }
    // Kept for as long as the log lives, so that the handlers stay subscribed.
    std::vector<platform::events::Subscription> subscriptions_;
};

// One press: the fields of the category that are set beforehand, the button, and the full list of
// events it should raise. An empty `expected` means that the press must raise nothing.
struct ButtonCase
{
    std::string category;
    std::string label;
    std::vector<std::pair<std::string, std::int32_t>> set; // "Amount"-style labels of the same category first
    std::vector<std::string> expected;
};

class TweakOptionsTest : public ::testing::Test
{
  protected:
    // The card and resource buttons look up configuration ids, so the options need the metadata
    // before one of them is pressed.
    TweakOptionsTest() { options.SetGameMetaDataService(metaData); }

    std::string CardId(contract::DevCardActionType type) const
    {
        return metaData->GetDevCardByActionType(type)->Id.ToString();
    }
    std::string ResourceId(app::config::ResourceType type) const
    {
        return metaData->GetResourceByType(type)->Id.ToString();
    }

    // The order counts: options is built over console, and log listens to options. As log comes
    // last, it is also the first to be destroyed.
    std::shared_ptr<session::GameMetaDataService> metaData = bh_test::BundledMetaData();
    platform::console::DebugConsole console;
    TweakOptions options{console};
    EventLog log{options};
};

TEST_F(TweakOptionsTest, EachButtonRaisesItsEventWithTheValuesOfTheMoment)
{
    const auto wood = static_cast<std::int32_t>(app::config::ResourceType::Wood);
    const auto random = static_cast<std::int32_t>(app::config::ResourceType::Random);
    const auto harbor = static_cast<std::int32_t>(contract::DevCardActionType::CommercialHarbor);
    // Remove buttons send the field's value negated, so a delta of 4 gives -4, while an untouched
    // delta of 1 gives -1. Remove Ping Emulation sends -1 even with 40 in the field. The rows with
    // an empty list are presses with no card chosen, with the Random resource, and with no
    // resource chosen: there is no id to send, so no event is raised.
    const std::vector<ButtonCase> cases = {
        {T::BarbarianCategory, "Add Barbarian Status", {}, {"ModifyBarbarianStatus(1)"}},
        {T::BarbarianCategory, "Remove Barbarian Status", {}, {"ModifyBarbarianStatus(-1)"}},
        {T::BarbarianCategory,
         "Remove Barbarian Status",
         {{"Barbarian Status Delta", 4}},
         {"ModifyBarbarianStatus(-4)"}},
        {T::ConnectionCategory, "Remove Connection", {}, {"ForceRemoveConnection()"}},
        {T::DiceCategory, "Send Determined Roll", {}, {"DeterminedRoll(1,1,0)"}},
        {T::DiceCategory,
         "Send Determined Roll",
         {{"Dice 1", 3}, {"Dice 2", 4}, {"Event dice", 2}},
         {"DeterminedRoll(3,4,2)"}},
        {T::DevCardsCategory, " + ", {}, {}},
        {T::DevCardsCategory, "Add Top Card from Deck", {{"Amount", 2}}, {"AddTopDevCardFromDeckClicked(2)"}},
        {T::FpsCounterCategory, "FPS Counter On", {}, {"ToggleFpsCounter(true)"}},
        {T::FpsCounterCategory, "FPS Counter Off", {}, {"ToggleFpsCounter(false)"}},
        {T::SettingsCategory, "Change Game Settings", {}, {"ChangeGameSettings()"}},
        {T::GameOutcomeCategory, "Instant Win", {}, {"ChangeGameOutcome(1)"}},
        {T::GameOutcomeCategory, "Instant Lose", {}, {"ChangeGameOutcome(0)"}},
        {T::LocalGameCategory, "Start LocalGame", {}, {"LocalGameStarted()"}},
        {T::MilitaryCategory, "Add MP", {{"MP Delta", 3}}, {"ModifyMilitaryPower(3)"}},
        {T::MilitaryCategory, "Remove MP", {}, {"ModifyMilitaryPower(-1)"}},
        {T::PingOptionsCategory, "Set Ping", {{"Ping Value", 40}}, {"SetPing(40)"}},
        {T::PingOptionsCategory, "Remove Ping Emulation", {{"Ping Value", 40}}, {"SetPing(-1)"}},
        {T::PlayerOptionsCategory1, "Apply Player Level", {{"Set Player Level", 12}}, {"SetPlayerLevel(12)"}},
        {T::PlayerCategory, "Lock Active Player", {}, {"LockActivePlayer()"}},
        {T::QuestOptionsCategory, "Refresh Daily Quests", {}, {"RefreshDailyQuests()"}},
        {T::QuestOptionsCategory, "Refresh Weekly Quests", {}, {"RefreshWeeklyQuests()"}},
        {T::QuestOptionsCategory, "Refresh Monthly Quests", {}, {"RefreshMonthlyQuests()"}},
        {T::QuestOptionsCategory, " + ", {{"Skip Hours", 5}}, {"SkipTime(5)"}},
        {T::QuestOptionsCategory, " - ", {{"Skip Hours", 5}}, {"SkipTime(-5)"}},
        {T::RealmCategory, "Add Realm Power", {}, {"ModifyRealmPower(1)"}},
        {T::RealmCategory, "Remove Realm Power", {{"Realm Power Delta", 7}}, {"ModifyRealmPower(-7)"}},
        {T::ResourcesCategory, " + ", {{"Resource", random}, {"Amount", 3}}, {}},
        {T::ResourcesCategory, " + ", {{"Amount", 3}}, {}},
        {T::BoardStateCategory, "Save Board State", {}, {"SaveBoardState()"}},
        {T::BoardStateCategory, "Load Board State", {}, {"LoadBoardState()"}},
        {T::TileCategory, "Change Tile Number", {{"Tile Number", 9}}, {"ModifyTileNumber(9)"}},
        {T::VpCategory, "Add VP", {}, {"ModifyVpCount(1,0)"}},
        {T::VpCategory, "Remove VP", {{"VP Delta", 2}, {"Player", 1}}, {"ModifyVpCount(-2,1)"}},
        {T::ViewsCategory, "Show View", {}, {"OpenViewClicked(None)"}},
        {T::ViewsCategory, "Show View", {{"Select View", 1}}, {"OpenViewClicked(Redactor)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category + " / " + c.label);
        // A new console and panel for each row, so a value set by one row cannot leak into the
        // next, and rows that set nothing really do test the starting values.
        platform::console::DebugConsole fresh;
        TweakOptions panel(fresh);
        panel.SetGameMetaDataService(metaData);
        EventLog events(panel);
        for (const auto& [label, value] : c.set) {
            bh_test::SetValue(panel, c.category, label, value);
        }
        bh_test::Press(panel, c.category, c.label);
        // Comparing the whole list also catches a button that raises a second event.
        EXPECT_EQ(events.raised, c.expected);
    }

    // The lookups: the selected card's and resource's configuration ids.
    bh_test::SetValue(options, T::DevCardsCategory, "Dev Card", harbor);
    // From here the fixture's own panel is used and its log gathers four presses. Amount 2 becomes
    // -2 for the card's minus button, but "Add Specific Card from Deck" sends the Player value, 1,
    // and leaves the amount out.
    bh_test::SetValue(options, T::DevCardsCategory, "Amount", 2);
    bh_test::SetValue(options, T::DevCardsCategory, "Player", 1);
    bh_test::Press(options, T::DevCardsCategory, " - ");
    bh_test::Press(options, T::DevCardsCategory, "Add Specific Card from Deck");
    bh_test::SetValue(options, T::ResourcesCategory, "Resource", wood);
    bh_test::SetValue(options, T::ResourcesCategory, "Amount", 3);
    bh_test::Press(options, T::ResourcesCategory, " - ");
    bh_test::Press(options, T::ResourcesCategory, " + ");
    // The expected ids are looked up by type in the same metadata, so the test survives a change
    // of the ids in the bundled data.
    const auto card = CardId(contract::DevCardActionType::CommercialHarbor);
    const auto resource = ResourceId(app::config::ResourceType::Wood);
    EXPECT_EQ(log.raised, (std::vector<std::string>{"ModifyDevCardClicked(" + card + ",-2)",
                                                    "AddDevCardFromDeckClicked(" + card + ",1)",
                                                    "ModifyResourceClicked(" + resource + ",-3)",
                                                    "ModifyResourceClicked(" + resource + ",3)"}));
}

// Sets the switch to 1, 1 and 0 and expects two events, because the repeated 1 changes nothing.
// The first 1 does raise, which shows that the switch starts off.
TEST_F(TweakOptionsTest, TheFreeBuildSwitchRaisesOnlyOnAChange)
{
    // The entry is a copy, but its Get and Set still work on the options behind it.
    const auto entry = bh_test::EntryOf(options, T::FreeBuildCategory, "Free Build Mode Allowed");
    EXPECT_EQ(entry.Kind, OptionKind::Switch);
    entry.Set(1);
    entry.Set(1);
    entry.Set(0);
    EXPECT_EQ(entry.Get(), 0);
    EXPECT_EQ(log.raised,
              (std::vector<std::string>{"FreeBuildModeAllowedChanged(true)", "FreeBuildModeAllowedChanged(false)"}));
}

// Pins what the console shows before anything is touched. A start may lie outside its range:
// Amount begins at 0 although its range is 1 to 100, so the range must not be taken as a promise
// about the value.
TEST_F(TweakOptionsTest, FieldsStartAndRangeAsThePanelOffersThem)
{
    // `range` is empty for a field that offers no limits, as with both Player fields.
    struct Field
    {
        std::string category;
        std::string label;
        std::int32_t start;
        std::optional<std::pair<std::int32_t, std::int32_t>> range;
    };
    const std::vector<Field> fields = {
        {T::BarbarianCategory, "Barbarian Status Delta", 1, {{0, 100}}},
        {T::DiceCategory, "Dice 1", 1, {{1, 6}}},
        {T::DiceCategory, "Dice 2", 1, {{1, 6}}},
        {T::DiceCategory, "Event dice", 0, {{0, 3}}},
        {T::DevCardsCategory, "Player", 0, std::nullopt},
        {T::DevCardsCategory, "Amount", 0, {{1, 100}}},
        {T::MilitaryCategory, "MP Delta", 1, {{1, 100}}},
        {T::PingOptionsCategory, "Ping Value", 0, {{1, 100}}},
        {T::TileCategory, "Tile Number", 0, {{0, 100}}},
        {T::VpCategory, "VP Delta", 1, {{1, 100}}},
        {T::VpCategory, "Player", 0, std::nullopt},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.category + " / " + f.label);
        const auto entry = bh_test::EntryOf(options, f.category, f.label);
        EXPECT_EQ(entry.Kind, OptionKind::Number);
        EXPECT_EQ(entry.Get(), f.start);
        // Both must have a range or both lack one. It is an ASSERT because the checks below look
        // into the entry's range whenever the table gives one.
        ASSERT_EQ(entry.Range.has_value(), f.range.has_value());
        if (f.range) {
            EXPECT_EQ(entry.Range->Min, f.range->first);
            EXPECT_EQ(entry.Range->Max, f.range->second);
            EXPECT_EQ(entry.Range->Step, 1);
        }
    }
    const auto resources = bh_test::EntryOf(options, T::ResourcesCategory, "Resource");
    EXPECT_EQ(resources.Kind, OptionKind::DropDown);
    EXPECT_EQ(resources.Get(), 0) << "no resource is selected at first";
    // The size is asserted before front() is used. This 9 and the 30 below are the numbers of
    // choices on offer, so a new resource or card type has to be counted here too.
    ASSERT_EQ(resources.Choices.size(), 9u);
    EXPECT_EQ(resources.Choices.front().Name, "Random");
    EXPECT_EQ(bh_test::EntryOf(options, T::DevCardsCategory, "Dev Card").Choices.size(), 30u);

    // Every entry is one of a kind and names its category's constant.
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& entry : options.Entries()) {
        // Labels repeat between categories, "Amount" and "Player" among them, so the category and
        // the sort number are part of the key. insert reports false in `second` when the same
        // entry appears twice.
        EXPECT_TRUE(seen.emplace(entry.Category + "#" + std::to_string(entry.Sort), entry.Label).second)
            << entry.Category << " / " << entry.Label;
        // Holds in both directions: a button without a Press would do nothing, and a Press on
        // another kind of entry would not be expected.
        EXPECT_EQ(entry.Kind == OptionKind::Button, static_cast<bool>(entry.Press)) << entry.Label;
    }
}

// Follows the panel through its life: nothing is loaded until the first opening, and nothing is
// heard after disposal.
TEST_F(TweakOptionsTest, TheFirstOpeningLoadsTheResourcesWithoutRandomAndDisposalStopsListening)
{
    EXPECT_FALSE(options.IsDevCardListLoaded());
    console.SetVisible(true);
    EXPECT_TRUE(options.IsDevCardListLoaded());
    // One fewer than the metadata holds, as Random is left out; the loop then confirms that it is
    // Random which is missing.
    ASSERT_EQ(options.LoadedResources().size(), metaData->Resources().size() - 1);
    for (const auto& resource : options.LoadedResources()) {
        EXPECT_NE(resource.ResourceType, app::config::ResourceType::Random);
    }

    std::vector<bool> opened;
    // The subscription is kept in a variable so that it lasts until the end of the test.
    auto listening = options.OnDebugPanelOpenedAction.Subscribe([&](bool visible) { opened.push_back(visible); });
    console.SetVisible(false);
    // The second call shows that disposing again is harmless.
    options.Dispose();
    options.Dispose();
    console.SetVisible(true);
    // Just the closing is heard. The first opening came before the subscription, and the last one
    // after the options had stopped listening to the console.
    EXPECT_EQ(opened, (std::vector<bool>{false}));
}

} // namespace
