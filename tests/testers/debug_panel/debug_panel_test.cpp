// The testers' panel on the Overlay layer: opened by its corner button and F12, rows built from the options
// table (- and + bounded by the range, switches, drop-downs, buttons), the information tab, and how it looks.
#include <gtest/gtest.h>

#include <string>

#include "gui/framework/look.hpp"
#include "gui/framework/ui_view_types.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "testers/debug_panel/debug_panel.hpp"
#include "tests/gui/support/screenshot.hpp"
#include "tests/testers/tweak_support.hpp"

namespace {

using platform::ui::Node;
using testers::DebugPanel;
using testers::DebugPanelPage;
using testers::DebugPanelWidget;
using testers::TweakOptions;

// The options and facts a running client would have on its console.
struct ConsoleFill
{
    ConsoleFill()
    {
        console->SetOptions(options->Entries());
        // This value is given as a function and starts with a line break, so that the information
        // tab has a fact of several lines to show.
        console->AddInfo(
            "Server Api Stats", [] { return std::string("\n1. Auth/GuestLogin, min = 3ms, max = 9ms"); },
            "Server Info");
        console->AddInfo("Build Environment", std::string("Development"), "Build Info");
        console->AddInfo("Build Version", std::string("0.1.0"), "Build Info");
        console->AddInfo("Target Frame Rate", std::string("60"), "Build Info");
    }
    // Declared before options, which is built from *console; members are initialised in the order
    // of declaration.
    std::shared_ptr<platform::console::DebugConsole> console = std::make_shared<platform::console::DebugConsole>();
    std::shared_ptr<TweakOptions> options = std::make_shared<TweakOptions>(*console);
};

// Finds a row by category and label. The page is one flat list in which a "Category ..." heading
// is followed by its rows, so the walk notes whether the last heading was the wanted one. A
// missing row throws, and the test fails with the name of what it looked for.
Node& Row(const DebugPanel& panel, const std::string& category, const std::string& label)
{
    Node& content = panel.Parts().Node(DebugPanelWidget::PageContent);
    bool inCategory = false;
    for (const auto& child : content.Children()) {
        if (child->Name().rfind("Category ", 0) == 0) {
            inCategory = child->Name() == "Category " + category;
        } else if (inCategory && child->Name().size() >= label.size() &&
                   child->Name().compare(child->Name().size() - label.size(), label.size(), label) == 0) {
            return *child;
        }
    }
    throw std::logic_error("no row " + category + " / " + label);
}

Node& Overlay(bh_test::GuiHarness& gui)
{
    // The manager is initialised before its Overlay layout is asked for, so callers need not do it
    // themselves.
    gui.Manager().Initialize();
    return gui.Manager().GetLayout(gui::UIViewGroup::Overlay);
}

void Click(Node& node)
{
    // Raises the click event directly, with no pointer position involved, so a button need not be
    // in view. The node must carry a Button.
    node.GetComponent<platform::ui::Button>()->OnClick().Raise();
}

// The harness and the filled console are base classes, so both are complete when the panel member
// is built from them. The frame at the end gives each test a panel that has been through one
// update.
struct PanelGui : bh_test::GuiHarness, ConsoleFill
{
    PanelGui() : panel(Overlay(*this), console, input) { Frame(); }
    DebugPanel panel;
};

TEST(DebugPanel, TheCornerButtonAndF12OpenAndCloseIt)
{
    PanelGui gui;
    Node& window = gui.panel.Parts().Node(DebugPanelWidget::Window);
    EXPECT_FALSE(window.ActiveSelf());
    Click(gui.panel.Parts().Node(DebugPanelWidget::CornerButton));
    EXPECT_TRUE(window.ActiveSelf());
    // The window and the console's visible flag have to agree, so the test looks at both as it
    // opens and closes the panel in different ways.
    EXPECT_TRUE(gui.console->IsVisible());
    // The key is reported through the input object, and the window is checked only after the next
    // frame.
    gui.input->ConsoleKeyPressed();
    gui.Frame();
    EXPECT_FALSE(window.ActiveSelf());
    gui.input->ConsoleKeyPressed();
    gui.Frame();
    EXPECT_TRUE(window.ActiveSelf());
    Click(gui.panel.Parts().Node(DebugPanelWidget::CloseButton));
    EXPECT_FALSE(gui.console->IsVisible());
}

TEST(DebugPanel, RowsChangeTheOptionsWithinTheirRanges)
{
    PanelGui gui;
    gui.console->SetVisible(true);
    gui.Frame();
    Node& dice = Row(gui.panel, TweakOptions::DiceCategory, "Dice 1");
    struct Step
    {
        const char* button;
        int presses;
        std::int32_t expected;
    };
    // The steps build on each other: three presses on Plus lead to 4, five more stop at 6 instead
    // of 9, and nine on Minus stop at 1 instead of -3.
    for (const auto& step : {Step{"Plus", 3, 4}, Step{"Plus", 5, 6}, Step{"Minus", 9, 1}}) {
        for (int i = 0; i < step.presses; ++i) {
            Click(*dice.Find(step.button));
        }
        EXPECT_EQ(gui.options->Dice1, step.expected) << step.button;
        // The number shown in the row is compared too, so a change that reaches the option but not
        // the screen fails.
        EXPECT_EQ(dice.Find("Value")->GetComponent<platform::ui::Text>()->GetText(), std::to_string(step.expected));
    }
    // A number without a range steps freely, below zero too.
    Click(*Row(gui.panel, TweakOptions::VpCategory, "Player").Find("Minus"));
    EXPECT_EQ(gui.options->PlayerIndex, -1);

    std::vector<bool> freeBuild;
    auto listening = gui.options->FreeBuildModeAllowedChanged.Subscribe([&](bool on) { freeBuild.push_back(on); });
    auto* toggle = Row(gui.panel, TweakOptions::FreeBuildCategory, "Free Build Mode Allowed")
                       .Find("Switch")
                       ->GetComponent<platform::ui::Toggle>();
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    // Comparing the whole list checks number and order: one notification for each change, none
    // doubled or left out.
    EXPECT_EQ(freeBuild, (std::vector<bool>{true, false}));

    auto* resource = Row(gui.panel, TweakOptions::ResourcesCategory, "Resource")
                         .Find("Choice")
                         ->GetComponent<platform::ui::Dropdown>();
    // An ASSERT, because the lines below index into the list and must not run on a shorter one.
    ASSERT_EQ(resource->Options().size(), 10u) << "a dash for no resource, then the nine types";
    // The dash is written as its UTF-8 bytes, so the comparison does not depend on the encoding of
    // the source file.
    EXPECT_EQ(resource->Options()[0], "\xE2\x80\x94");
    // Entry 0 is the dash, so 3 picks the third resource type.
    resource->SetValue(3);
    EXPECT_EQ(gui.options->SelectedResource, app::config::ResourceType::Wood);

    int rolls = 0;
    auto rolled = gui.options->DeterminedRoll.Subscribe([&](int, int, int) { ++rolls; });
    Click(*Row(gui.panel, TweakOptions::DiceCategory, "Send Determined Roll").Find("Button"));
    // Only the number of events is checked here, not the dice values they carry.
    EXPECT_EQ(rolls, 1);
}

TEST(DebugPanel, TheInformationTabListsTheFactsByCategory)
{
    PanelGui gui;
    gui.console->SetVisible(true);
    gui.panel.ShowPage(DebugPanelPage::Information);
    gui.Frame();
    std::vector<std::string> lines;
    for (const auto& child : gui.panel.Parts().Node(DebugPanelWidget::PageContent).Children()) {
        // A row has a "Value" child and becomes "name=value"; a child without one is a heading and
        // is listed by its node name.
        if (Node* value = child->Find("Value")) {
            lines.push_back(child->Find("Name")->GetComponent<platform::ui::Text>()->GetText() + "=" +
                            value->GetComponent<platform::ui::Text>()->GetText());
        } else {
            lines.push_back(child->Name());
        }
    }
    // The fact of several lines becomes two rows: the first has the name and an empty value, the
    // second an empty name and the text after the line break. Categories and facts keep the order
    // in which ConsoleFill added them.
    EXPECT_EQ(lines, (std::vector<std::string>{"Category Server Info",
                                               "Server Api Stats=", "=1. Auth/GuestLogin, min = 3ms, max = 9ms",
                                               "Category Build Info", "Build Environment=Development",
                                               "Build Version=0.1.0", "Target Frame Rate=60"}));
}

// The first two cases each break one condition, Production with cheats on and Test with cheats
// off, and both must give no panel. The third meets both conditions.
TEST(DebugPanel, IsMadeOnlyWhereCheatsAreAllowed)
{
    bh_test::GuiHarness gui;
    ConsoleFill fill;
    Node& overlay = Overlay(gui);
    app::BuildEnvironment environment;
    environment.Type = app::BuildEnvironmentType::Production;
    environment.TestingConfiguration.IsCheatsEnabled = true;
    EXPECT_EQ(testers::MakeDebugPanel(environment, overlay, fill.console, gui.input), nullptr);
    environment.Type = app::BuildEnvironmentType::Test;
    environment.TestingConfiguration.IsCheatsEnabled = false;
    EXPECT_EQ(testers::MakeDebugPanel(environment, overlay, fill.console, gui.input), nullptr);
    environment.TestingConfiguration.IsCheatsEnabled = true;
    EXPECT_NE(testers::MakeDebugPanel(environment, overlay, fill.console, gui.input), nullptr);
}

// The order matters: ShotName uses these values as indexes into its list of names.
enum class Shot { OptionsTop, OptionsEnd, Information };

class DebugPanelScreenshot : public ::testing::TestWithParam<std::tuple<platform::ui::Vec2, Shot>>
{
};

// Draws the panel at one screen size and in one state, saves the picture, then checks the layout
// and a few pixels of it.
TEST_P(DebugPanelScreenshot, IsLaidOutForATester)
{
    const auto [size, shot] = GetParam();
    bh_test::ScreenshotHarness screen(size);
    ConsoleFill fill;
    DebugPanel panel(Overlay(screen), fill.console, screen.input);
    fill.console->SetVisible(true);
    if (shot == Shot::Information) {
        panel.ShowPage(DebugPanelPage::Information);
    }
    screen.Frame();
    if (shot == Shot::OptionsEnd) {
        // Scrolling to the end comes after the first frame, when the rows have been laid out, and
        // takes a second frame to show. A vertical position of 1 is the bottom of the list.
        panel.Parts().Get<platform::ui::ScrollRect>(DebugPanelWidget::Page).SetNormalizedPosition({0, 1});
        screen.Frame();
    }
    screen.Draw();
    // Saved ahead of the checks, so there is a picture to look at when one of them fails.
    screen.Save();

    // Rows scrolled out of the page are clipped by it, so only the frame and the rows in view are checked.
    const auto& parts = panel.Parts();
    const auto page = parts.Node(DebugPanelWidget::Page).ScreenRect();
    for (const auto id : {DebugPanelWidget::CornerButton, DebugPanelWidget::OptionsTab, DebugPanelWidget::InfoTab,
                          DebugPanelWidget::CloseButton}) {
        for (const auto& problem : bh_test::LayoutProblems(screen.canvas, parts.Node(id))) {
            ADD_FAILURE() << problem;
        }
    }
    int inView = 0;
    for (const auto& row : parts.Node(DebugPanelWidget::PageContent).Children()) {
        const auto rect = row->ScreenRect();
        // A row counts only if it lies wholly inside the page, give or take one pixel. With a page
        // from 100 to 500, a row from 480 to 510 is skipped, while one from 470 to 501 is checked.
        if (rect.y >= page.y - 1 && rect.y + rect.h <= page.y + page.h + 1) {
            ++inView;
            for (const auto& problem : bh_test::LayoutProblems(screen.canvas, *row)) {
                ADD_FAILURE() << row->Name() << ": " << problem;
            }
        }
    }
    // Keeps the loop from passing without having checked anything, as it would if no row were in
    // view.
    EXPECT_GE(inView, 5);
    const auto window = parts.Node(DebugPanelWidget::Window).ScreenRect();
    EXPECT_GE(window.x, 0);
    EXPECT_LE(window.x + window.w, size.x + 1);
    const float scale = screen.canvas.Scale();
    // Offsets are multiplied by the canvas scale to get screen pixels: at scale 2 the sample lies
    // 16 pixels inside the window's left edge, at half its height. The colour may differ slightly
    // from the one in the look.
    EXPECT_TRUE(bh_test::Near(screen.AtScreen({window.x + 8 * scale, window.Center().y}), gui::look::Panel, 0.05f));
    // The tab of the page being shown has to be drawn in the accent colour, so the sample moves
    // with the shot.
    const auto tab =
        parts.Node(shot == Shot::Information ? DebugPanelWidget::InfoTab : DebugPanelWidget::OptionsTab).ScreenRect();
    EXPECT_TRUE(bh_test::Near(screen.AtScreen({tab.x + 20 * scale, tab.Center().y}), gui::look::Accent, 0.05f));
}

std::string ShotName(const ::testing::TestParamInfo<std::tuple<platform::ui::Vec2, Shot>>& row)
{
    static const char* const shots[] = {"OptionsTop", "OptionsEnd", "Information"};
    // Size and shot together make each name unique, as GoogleTest requires of parameterised tests.
    return bh_test::SizeName(std::get<0>(row.param)) + "_" + shots[static_cast<int>(std::get<1>(row.param))];
}

// Combine pairs every screen size with each of the three shots, so one more size adds three tests.
INSTANTIATE_TEST_SUITE_P(Screens, DebugPanelScreenshot,
                         ::testing::Combine(::testing::ValuesIn(bh_test::ScreenSizes()),
                                            ::testing::Values(Shot::OptionsTop, Shot::OptionsEnd, Shot::Information)),
                         ShotName);

} // namespace
