// The colour field with its list, and the e-mail parser of the profile.
#include <gtest/gtest.h>

#include "gui/meta/profile/color_selection_layout.hpp"
#include "gui/meta/profile/mail_address.hpp"
#include "gui/meta/profile/ui_color_selection_input.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/toggle.hpp"
#include "tests/gui/meta/lobby_rig.hpp"

namespace bh_test {
namespace {

using contract::Guid;
using platform::ui::Color;
using platform::ui::Node;

// The field, its list and the background under one root, as the own-profile popup lays them out.
struct ColorRig
{
    // The order of the children counts: the background is the second child, and the tapping test
    // reaches it as Child(1). All three parts must be built before they are bound to each other.
    ColorRig()
    {
        auto& field = root.CreateChild("Field");
        gui::ColorField()(field);
        auto& background = root.CreateChild("Background");
        gui::SelectionBackground()(background);
        auto& list = root.CreateChild("List");
        gui::ColorList()(list);
        gui::BindColorSelection(field, list, background);
        input = field.GetComponent<gui::UIColorSelectionInput>();
    }
    // Reads the node's own flag, so the answer does not change when a parent is hidden, for
    // instance while the list is closed.
    bool Shown(const platform::ui::NodeRef& ref) const { return ref.Get()->ActiveSelf(); }
    Color Tint(const platform::ui::NodeRef& ref) const
    {
        return ref.Get()->GetComponent<platform::ui::Image>()->GetColor();
    }
    // The random item comes first, so entry 0 is the random item and entry i + 1 belongs to
    // Items()[i].
    std::vector<bool> On() const
    {
        std::vector<bool> on{input->View().RandomItem()->IsSelected()};
        for (const auto* item : input->View().Items()) {
            on.push_back(item->IsSelected());
        }
        return on;
    }

    Node root;
    // Points to a component that lives on the field node under root, so it is valid only as long
    // as the rig.
    gui::UIColorSelectionInput* input = nullptr;
};

// Three clearly different tints, so that a picture's colour tells which entry it was taken from.
const Color Red{1, 0, 0, 1};
const Color Blue{0, 0, 1, 1};
const Color Green{0, 1, 0, 1};

TEST(ColorSelection, ListStartsClosedWithTheRandomItemFirstAndDuplicatesLater)
{
    ColorRig rig;
    // Id 1 appears twice with different colours. Neither entry is dropped: the list gets an item
    // for each, three in all besides the random one.
    rig.input->Initialize({{Id(1), Red, {}}, {Id(2), Blue, {}}, {Id(1), Green, {}}});
    auto& view = rig.input->View();
    EXPECT_FALSE(rig.input->IsOpen());
    ASSERT_EQ(view.Items().size(), 3u);
    // The random choice is stored as the default Guid, so setting that id selects it.
    EXPECT_EQ(view.RandomItem()->Model().Id, Guid{});
    EXPECT_EQ(rig.Tint(view.Items()[1]->image), Blue);
    // A later colour of an id takes the id: the header and the selection by id use it, the field the first.
    rig.input->SetColor(Id(1));
    // The positions are random, Red, Blue, Green. Only the last is on, although the Red item has
    // the same id.
    EXPECT_EQ(rig.On(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(rig.Tint(view.header), Green);
    EXPECT_TRUE(rig.Shown(rig.input->color));
    EXPECT_EQ(rig.Tint(rig.input->color), Red);
}

// The three outcomes exclude each other: the default id shows the random picture, a known id its
// colour, and an id missing from the list shows neither.
TEST(ColorSelection, SettingAColourShowsItOrTheRandomPictureOrNeither)
{
    struct Case
    {
        const char* what;
        Guid id;
        bool randomShown, colorShown;
        std::vector<bool> on;
    };
    const Case cases[] = {
        {"random", Guid{}, true, false, {true, false, false}},
        {"known", Id(2), false, true, {false, false, true}},
        {"unknown", Id(9), false, false, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ColorRig rig;
        rig.input->Initialize({{Id(1), Red, {}}, {Id(2), Blue, {}}});
        // Starts from a chosen colour, so every case also has to undo something. Without this step
        // the unknown id could pass just because nothing had been shown yet.
        rig.input->SetColor(Id(1));
        rig.input->SetColor(c.id);
        // An unknown id is still kept and reported as the selection, even though no item lights up
        // for it.
        EXPECT_EQ(rig.input->SelectedColor(), c.id);
        EXPECT_EQ(rig.Shown(rig.input->randomColor), c.randomShown);
        EXPECT_EQ(rig.Shown(rig.input->color), c.colorShown);
        EXPECT_EQ(rig.Shown(rig.input->View().randomHeader), c.randomShown);
        EXPECT_EQ(rig.Shown(rig.input->View().header), c.colorShown);
        EXPECT_EQ(rig.On(), c.on);
    }
}

TEST(ColorSelection, ChoosingKeepsTheListOpenUntilTheBackgroundIsTapped)
{
    ColorRig rig;
    rig.input->Initialize({{Id(1), Red, {}}, {Id(2), Blue, {}}});
    rig.input->SetColor(Guid{});
    // Raises the click event of the button on the field itself, which is what opens the list.
    rig.input->Owner().GetComponent<platform::ui::Button>()->OnClick().Raise();
    ASSERT_TRUE(rig.input->IsOpen());
    platform::ui::PointerEventData tap;
    // Item 1 is the Blue entry with id 2. The tap goes through the toggle, so the field, the
    // header and the items must all follow from the toggle's change.
    rig.input->View().Items()[1]->toggle.Get()->GetComponent<platform::ui::Toggle>()->OnPointerClick(tap);
    EXPECT_TRUE(rig.input->IsOpen());
    EXPECT_EQ(rig.input->SelectedColor(), Id(2));
    EXPECT_EQ(rig.Tint(rig.input->color), Blue);
    EXPECT_EQ(rig.Tint(rig.input->View().header), Blue);
    EXPECT_EQ(rig.On(), (std::vector<bool>{false, false, true}));
    // Tapping the chosen colour again keeps it chosen.
    rig.input->View().Items()[1]->toggle.Get()->GetComponent<platform::ui::Toggle>()->OnPointerClick(tap);
    // A toggle normally switches off on its second tap. Here that would leave no item selected, so
    // the chosen one has to stay on.
    EXPECT_EQ(rig.On(), (std::vector<bool>{false, false, true}));
    // Closing leaves the selection alone: the background only ends the choosing, it does not
    // cancel it.
    rig.root.Child(1)->GetComponent<gui::UISelectionInputBackground>()->OnPointerClick(tap);
    EXPECT_FALSE(rig.input->IsOpen());
    EXPECT_EQ(rig.input->SelectedColor(), Id(2));
}

// Blanks around the text are dropped, and so is a display name before an address in angle
// brackets. The result is empty when brackets or quotes do not pair up, when the name itself
// contains brackets, when there is more than one address, or when the address fails the check.
TEST(MailAddress, KeepsTheAddressPartOfACheckedText)
{
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"ada@example.org", "ada@example.org"},
        {"  ada@example.org ", "ada@example.org"},
        {"Ada <ada@example.org>", "ada@example.org"},
        {"\"Ada L.\" <ada@example.org>", "ada@example.org"},
        {"<ada@example.org>", "ada@example.org"},
        {"a@b.co", "a@b.co"},
        {"Name <a@b.co>", "a@b.co"},
        {"a@b.c", std::nullopt}, // a one-letter top-level domain fails the sign-in's check too
        {"Ada <ada@example>", std::nullopt},
        {"Ada ada@example.org>", std::nullopt},
        {"A<d>a <ada@example.org>", std::nullopt},
        {"\"Ada\" L\" <ada@example.org>", std::nullopt},
        {"ada@example.org, bob@example.org", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    // The text is the trace, so a failing case names its input; for the last two cases the trace
    // is blank.
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(gui::ParseMailAddress(text), expected);
    }
}

} // namespace
} // namespace bh_test
