// The countdown label's formats and its end against a hand-moved clock, the gradient's colours, and which links of
// a label open.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "gui/framework/widgets/text_link_click_handler.hpp"
#include "gui/framework/widgets/ui_gradient.hpp"
#include "gui/framework/widgets/ui_timer_reverse.hpp"
#include "platform/draw/draw_list.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/node.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/support/screenshot.hpp"

namespace bh_test {
namespace {

using namespace std::chrono_literals;
using platform::ui::Color;
using platform::ui::Node;

TEST(UITimerReverse, FormatsDaysHoursMinutesAndSeconds)
{
    // Days appear only from 24 hours on. Behind a day count, zero hours are written as a single 0,
    // as in "1d 0:05:00", while 3 hours become "03". Without days, zero hours are dropped, so 4
    // min 5 s gives "04:05". Negative time reads as zero.
    const struct
    {
        std::chrono::seconds remaining;
        const char* text;
    } cases[] = {
        {48h + 3h + 4min + 5s, "2d 03:04:05"},
        {24h + 5min, "1d 0:05:00"},
        {24h, "1d 0:00:00"},
        {3h, "03:00:00"},
        {23h + 59min + 59s, "23:59:59"},
        {4min + 5s, "04:05"},
        {7s, "00:07"},
        {0s, "00:00"},
        {-5s, "00:00"},
        {240h, "10d 0:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gui::UITimerReverse::Format(c.remaining, "d"), c.text) << c.remaining.count();
    }
}

// The order of the members matters: the label and timer are built on the node, and the
// subscription on the timer. The lambdas capture this, so a Countdown must stay where it was made.
struct Countdown
{
    app::DateTime now = app::DateTime{} + 1'000'000s;
    Node node{"Timer"};
    platform::ui::Text& label = node.AddComponent<platform::ui::Text>();
    gui::UITimerReverse& timer = node.AddComponent<gui::UITimerReverse>([this] { return now; });
    int ends = 0;
    platform::events::Subscription end = timer.End().Subscribe([this] { ++ends; });

    // Moves the clock before updating, as the timer takes the time from now. The tests call Update
    // by hand, so it also runs on a hidden node.
    void Pass(std::chrono::milliseconds span)
    {
        now += span;
        timer.Update(std::chrono::duration<double>(span).count());
    }
};

TEST(UITimerReverse, RewritesOncePerSecondAndEndsOnce)
{
    Countdown c;
    c.timer.Restart(65);
    EXPECT_EQ(c.label.GetText(), "01:05");
    c.Pass(900ms);
    EXPECT_EQ(c.label.GetText(), "01:05") << "less than a second since the shown value";
    c.Pass(200ms);
    // After 0.9 s there were 64.1 s left, but the text stayed. At 1.1 s in total 63.9 s are left,
    // which is cut to 63, so "01:04" is never shown.
    EXPECT_EQ(c.label.GetText(), "01:03") << "the remaining 63.9 s, seconds cut";
    // The total of 65.1 s passes the end at 65, which clears the label, hides the node and raises
    // the event once.
    c.Pass(64s);
    EXPECT_EQ(c.label.GetText(), "");
    EXPECT_FALSE(c.node.ActiveSelf());
    EXPECT_EQ(c.ends, 1);

    // A subscriber added after the end hears only the next one.
    int late = 0;
    auto lateEnd = c.timer.End().Subscribe([&] { ++late; });
    EXPECT_EQ(late, 0);
    // A negative duration does not end inside Restart. It shows "00:00" first and raises the event
    // on the next update.
    c.timer.Restart(-3);
    EXPECT_EQ(c.label.GetText(), "00:00");
    c.Pass(16ms);
    EXPECT_EQ(c.ends, 2);
    EXPECT_EQ(late, 1);
}

TEST(UITimerReverse, StopKeepsTheEndFromFiring)
{
    Countdown c;
    c.timer.Restart(1);
    c.timer.Stop();
    EXPECT_FALSE(c.node.ActiveSelf());
    // Passes the old end, due after 1 s, without an update. The new 30 s must count from here, and
    // the abandoned end must not fire on the next update.
    c.now += 10s; // a stopped label is not updated by the canvas
    c.timer.Restart(30);
    c.Pass(1s);
    EXPECT_EQ(c.ends, 0);
    EXPECT_EQ(c.label.GetText(), "00:29");
}

TEST(UIGradient, MultipliesTheVertexColoursAlongTheAngle)
{
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    const platform::ui::Rect rect{0, 0, 200, 100};
    // At angle 0 the first colour belongs to y = 100 and the second to y = 0. At 90 the first
    // belongs to x = 200 and the second to x = 0. Results multiply by the vertex's own colour: a
    // green of 0.5 under a grey of 0.5 gives 0.25.
    const struct
    {
        float angle;
        bool ignoreRatio;
        Color first, second, vertexColour;
        platform::ui::Vec2 at;
        Color expected;
    } cases[] = {
        {0, true, red, blue, {1, 1, 1, 1}, {0, 100}, red},               // the top takes color1
        {0, true, red, blue, {1, 1, 1, 1}, {200, 0}, blue},              // the bottom color2
        {0, true, red, blue, {1, 1, 1, 1}, {0, 50}, {0.5f, 0, 0.5f, 1}}, // halfway
        {90, true, red, blue, {1, 1, 1, 1}, {200, 0}, red},              // left to right
        {90, true, red, blue, {1, 1, 1, 1}, {0, 100}, blue},
        {0, true, grey, grey, {1, 0.5f, 1, 1}, {0, 0}, {0.5f, 0.25f, 0.5f, 1}}, // own colours kept, multiplied
        {45, false, red, blue, {1, 1, 1, 1}, {100, 50}, {0.5f, 0, 0.5f, 1}},    // the centre is halfway
    };
    for (const auto& c : cases) {
        gui::UIGradient gradient;
        gradient.angle = c.angle;
        gradient.ignoreRatio = c.ignoreRatio;
        gradient.SetColors(c.first, c.second);
        platform::render::Vertex vertex{c.at, c.vertexColour, {}};
        // A mesh of a single vertex is enough, since the colour depends only on its position
        // within rect. It is changed in place.
        gradient.ModifyMesh({&vertex, 1}, rect);
        EXPECT_TRUE(Near(vertex.color, c.expected, 0.01f)) << c.angle << " at " << c.at.x << "," << c.at.y;
    }
}

// A screen with a gradient stays idle until one of the gradient's own fields changes.
TEST(UIGradient, RedrawsOnlyWhenOneOfItsFieldsChanged)
{
    platform::ui::Canvas canvas{{400, 300}};
    auto& panel = canvas.Root().CreateChild("panel");
    panel.SetSize({200, 100});
    panel.AddComponent<platform::ui::Image>(Color{1, 1, 1, 1});
    auto& gradient = panel.AddComponent<gui::UIGradient>();
    platform::render::DrawList list;
    const auto frame = [&] {
        canvas.Layout();
        // Read before Draw, which settles the pending request; asked afterwards, the answer would
        // no longer tell whether this frame was needed.
        const bool drawn = canvas.NeedsDraw();
        canvas.Draw(list);
        return drawn;
    };
    EXPECT_TRUE(frame());
    // The frames until nothing is drawn any more; a few at most.
    const auto settles = [&] {
        for (int i = 0; i < 3; ++i) {
            if (!frame()) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(settles()) << "nothing changed";
    // The changes add up, as all act on the same gradient. Disabling comes last, so the other four
    // are tried while it still has an effect. Each value has to differ from the current one to
    // count as a change.
    const std::function<void()> changes[] = {
        [&] { gradient.color1 = {1, 0, 0, 1}; }, [&] { gradient.color2 = {0, 0, 1, 1}; }, [&] { gradient.angle = 90; },
        [&] { gradient.ignoreRatio = false; },   [&] { gradient.enabled = false; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        EXPECT_TRUE(frame()) << "change " << i;
        EXPECT_TRUE(settles()) << "idle again after change " << i;
    }
}

TEST(TextLinkClickHandler, OpensOnlyHttpsLinksOfTheLinkSettingsHosts)
{
    // The scheme must be https and the whole host must match, ignoring case. A longer host that
    // merely begins with the permitted name is refused, and so is text without a scheme.
    const struct
    {
        const char* link;
        bool opens;
    } cases[] = {
        {"https://rules.brimholt.example/how-to-play", true},
        {"https://RULES.brimholt.example/x", true},
        {"http://rules.brimholt.example/x", false},
        {"https://evil.example/x", false},
        {"https://rules.brimholt.example.evil.example/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"rules.brimholt.example", false},
        {"", false},
    };
    std::vector<std::string> opened;
    auto opener = std::make_shared<platform::links::LinkOpener>([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    gui::TextLinkClickHandler handler(opener, {"rules.brimholt.example"});
    for (const auto& c : cases) {
        EXPECT_EQ(handler.Allows(c.link), c.opens) << c.link;
    }
    // Allows only gives a verdict, so even the permitted links must not have reached the opener.
    EXPECT_TRUE(opened.empty());
}

TEST(TextLinkClickHandler, OpensTheLinkUnderTheTapAndNothingBesideIt)
{
    ScreenshotHarness screen({1280, 720});
    Node& node = screen.GuiRoot().CreateChild("Label");
    node.EditTransform().sizeDelta = {800, 80};
    auto& label = node.AddComponent<platform::ui::Text>("Read <link=\"https://rules.brimholt.example/\">the "
                                                        "rules</link> or <link=\"https://evil.example/\">this</link>");
    label.SetAlignment(platform::ui::Alignment::MiddleLeft);
    std::vector<std::string> opened;
    auto opener = std::make_shared<platform::links::LinkOpener>([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto& handler =
        node.AddComponent<gui::TextLinkClickHandler>(opener, std::set<std::string>{"rules.brimholt.example"});
    // The taps are aimed at the label's text runs, so the text has to be laid out and drawn before
    // their rectangles are read.
    screen.Draw();

    // Finds the first run that belongs to the link, numbered from 0 in text order, and converts
    // its centre from the label's coordinates to the screen. ADD_FAILURE does not stop the test,
    // hence the value returned after it.
    auto tapOnLink = [&](int link) {
        for (const auto& run : label.Runs()) {
            if (run.link == link) {
                return node.ToScreen().Apply(run.rect.Center());
            }
        }
        ADD_FAILURE() << "no run of link " << link;
        return platform::ui::Vec2{};
    };
    platform::ui::PointerEventData tap;
    tap.position = tapOnLink(0);
    handler.OnPointerClick(tap);
    tap.position = tapOnLink(1); // a host outside the settings
    handler.OnPointerClick(tap);
    tap.position = {2, 2}; // beside every link
    handler.OnPointerClick(tap);
    EXPECT_EQ(opened, std::vector<std::string>{"https://rules.brimholt.example/"});
}

} // namespace
} // namespace bh_test
