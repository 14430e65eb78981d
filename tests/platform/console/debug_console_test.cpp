// The debug console's pages as the testers' panel reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console/debug_console.hpp"

namespace {

using platform::console::ConsoleOption;
using platform::console::DebugConsole;

ConsoleOption Entry(std::string category, int sort, std::string label)
{
    ConsoleOption option;
    option.Category = std::move(category);
    option.Sort = sort;
    option.Label = std::move(label);
    return option;
}

// B appears first in the input, so its entries lead the page even though A sorts lower by name.
// Within A, the two entries with sort 1 keep their input order and the one with 3 comes last.
TEST(DebugConsole, OptionsPageKeepsCategoriesInTheirFirstOrderAndSortsEntriesStably)
{
    DebugConsole console;
    console.SetOptions({Entry("B", 2, "b2"), Entry("A", 3, "a3"), Entry("B", 1, "b1"), Entry("A", 1, "a1-first"),
                        Entry("A", 1, "a1-second")});
    std::vector<std::string> labels;
    for (const auto& option : console.OptionsPage()) {
        labels.push_back(option.Label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"b1", "b2", "a1-first", "a1-second", "a3"}));
}

TEST(DebugConsole, VisibilityIsRaisedOnlyWhenItChanges)
{
    DebugConsole console;
    std::vector<bool> raised;
    auto subscription = console.OnVisibilityChanged([&](bool visible) { raised.push_back(visible); });
    // The console starts hidden, so this call changes nothing and raises nothing. Of the four
    // calls only the second and the fourth change the state.
    console.SetVisible(false);
    console.SetVisible(true);
    console.SetVisible(true);
    console.SetVisible(false);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST(DebugConsole, InformationGettersAreReadEachTime)
{
    DebugConsole console;
    int calls = 0;
    console.AddInfo("Fixed", std::string("1.0"), "Build Info");
    // The counter makes each read visible: the getter gives "1", then "2". Adding the entry or
    // listing the infos must not call it, or the first value read below would already be higher.
    console.AddInfo(
        "Live", [&] { return std::to_string(++calls); }, "Server Info");
    // An assertion that stops the test, as the lines below index both entries.
    ASSERT_EQ(console.Infos().size(), 2u);
    EXPECT_EQ(console.Infos()[0].Value(), "1.0");
    EXPECT_EQ(console.Infos()[1].Value(), "1");
    EXPECT_EQ(console.Infos()[1].Value(), "2");
    EXPECT_EQ(console.Infos()[1].Category, "Server Info");
    EXPECT_FALSE(console.Infos()[1].IsPrivate);
}

} // namespace
