// The card widgets and pointer listeners: the slot's pictures, disabled look and overlap test, the selectable
// card, the dragged card, the selection input's background, and the listener's states and group.
#include <gtest/gtest.h>

#include "gui/framework/widgets/base_button_listener.hpp"
#include "gui/framework/widgets/ui_card_holder.hpp"
#include "gui/framework/widgets/ui_draggable_card_view.hpp"
#include "gui/framework/widgets/ui_selected_card_view.hpp"
#include "gui/framework/widgets/ui_selection_input.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

namespace bh_test {
namespace {

using platform::ui::Node;
using platform::ui::Vec2;

// The returned node has an Image because Slot's Face and Cover dereference the result of
// GetComponent without a null check.
Node& Picture(Node& parent, const char* name)
{
    Node& node = parent.CreateChild(name);
    node.AddComponent<platform::ui::Image>();
    return node;
}

// A slot of 100 x 100 at (100, 100) on a 1920 x 1080 canvas, its card with a face and an overlay.
struct Slot
{
    Slot()
    {
        canvas.SetScreenSize({1920, 1080});
        Node& root = canvas.Root().CreateChild("Slot");
        // With both anchors on the parent's top left corner, sizeDelta is the slot's real size and
        // does not stretch with the canvas.
        root.EditTransform().anchorMin = root.EditTransform().anchorMax = {0, 1};
        root.EditTransform().pivot = {0, 1};
        // Transform y grows upwards while the screen points used in these tests grow downwards, so
        // -100 places the slot's top edge 100 below the top of the canvas.
        root.EditTransform().anchoredPosition = {100, -100};
        root.EditTransform().sizeDelta = {100, 100};
        holder = &root.AddComponent<gui::UISimpleCardHolder>();
        Node& cardNode = root.CreateChild("Card");
        cardNode.Stretch();
        view = &cardNode.AddComponent<gui::UICardView>();
        view->icon = Picture(cardNode, "Face").Ref();
        view->cover = Picture(cardNode, "Cover").Ref();
        view->disabledMaterial = std::make_shared<platform::graphics::Material>("grey");
        holder->card = cardNode.Ref();
        holder->cardRoot = root.Ref();
        holder->button = root.Ref();
        // The tests read size and position without another layout, so the slot has to be laid out
        // here, after all transforms and references are set.
        canvas.Layout();
    }
    platform::ui::Image& Face() { return *view->icon.Get()->GetComponent<platform::ui::Image>(); }
    platform::ui::Image& Cover() { return *view->cover.Get()->GetComponent<platform::ui::Image>(); }

    // The two pointers below lead to components in this canvas's node tree, so they are valid only
    // while the Slot lives.
    platform::ui::Canvas canvas;
    gui::UISimpleCardHolder* holder = nullptr;
    gui::UICardView* view = nullptr;
};

// A cover of 0 stands for a card without a cover: Card(3, 0) leaves the cover node inactive, while
// Card(4, 5) shows it with sprite 5.
gui::UICardModel Card(int face, int cover)
{
    gui::UICardModel model;
    model.CardSprite = static_cast<platform::ui::SpriteId>(face);
    model.CoverSprite = static_cast<platform::ui::SpriteId>(cover);
    return model;
}

TEST(UIBaseCardHolder, ShowsTheCardsPicturesAndKeepsTheLastModelWhenEmptied)
{
    Slot slot;
    EXPECT_TRUE(slot.holder->IsEmpty());
    slot.holder->AddCard(Card(3, 0));
    EXPECT_FALSE(slot.holder->IsEmpty());
    EXPECT_EQ(slot.Face().Sprite(), 3u);
    EXPECT_FALSE(slot.view->cover.Get()->ActiveSelf()) << "no cover: the face alone";
    slot.holder->RemoveCard();
    EXPECT_TRUE(slot.holder->IsEmpty());
    EXPECT_FALSE(slot.view->Owner().ActiveSelf());
    // Emptiness is a state of its own. The model still holds sprite 3 after the removal, so a
    // caller has to ask IsEmpty and must not judge by CardModel.
    EXPECT_EQ(slot.holder->CardModel().CardSprite, 3u);
    // Refilling checks two switches at once: the card node hidden by RemoveCard comes back, and
    // the cover that the first card left off is turned on.
    slot.holder->AddCard(Card(4, 5));
    EXPECT_TRUE(slot.view->Owner().ActiveSelf());
    EXPECT_EQ(slot.Face().Sprite(), 4u);
    EXPECT_TRUE(slot.view->cover.Get()->ActiveSelf());
    EXPECT_EQ(slot.Cover().Sprite(), 5u);
    EXPECT_FALSE(slot.holder->IsTable());
    EXPECT_EQ(slot.holder->Size(), (Vec2{100, 100}));
}

TEST(UIBaseCardHolder, TheDisabledLookGreysTheFaceAndTheCover)
{
    Slot slot;
    slot.holder->AddCard(Card(3, 4));
    slot.holder->SetCardActive(false);
    EXPECT_EQ(slot.Face().material, slot.view->disabledMaterial);
    EXPECT_EQ(slot.Cover().material, slot.view->disabledMaterial);
    slot.holder->SetCardActive(true);
    // A null material is the image's normal look, so enabling has to clear the material and not
    // merely swap in another one.
    EXPECT_EQ(slot.Face().material, nullptr);
    EXPECT_EQ(slot.Cover().material, nullptr);
}

TEST(UIBaseCardHolder, HasIntersectionCountsTouchingEdges)
{
    Slot slot; // from (100, 100) to (200, 200)
    // Corners are in screen pixels with y downwards, and the ranges must meet on both axes. A left
    // edge at 200 meets the slot's right edge at 200 and counts, while 201 does not. In the last
    // case both given corners lie outside the slot, so checking whether a corner is inside it
    // would not be enough.
    const struct
    {
        Vec2 min, max;
        bool overlaps;
    } cases[] = {
        {{150, 150}, {160, 160}, true},  // inside
        {{200, 120}, {260, 180}, true},  // touching the right edge
        {{40, 120}, {100, 180}, true},   // touching the left edge
        {{120, 200}, {180, 260}, true},  // touching the bottom edge
        {{120, 40}, {180, 100}, true},   // touching the top edge
        {{201, 120}, {260, 180}, false}, // just right of it
        {{120, 40}, {180, 99}, false},   // just above it
        {{0, 0}, {1920, 1080}, true},    // around it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slot.holder->HasIntersection(c.min, c.max), c.overlaps) << c.min.x << "," << c.min.y;
    }
}

TEST(UIBaseCardHolder, ATapHandsTheSlotToTheHandlerWhenThereIsOne)
{
    Slot slot;
    slot.holder->OnClick(); // no handler: nothing
    gui::IUICardHolder* tapped = nullptr;
    slot.holder->SetupClickHandler([&](gui::IUICardHolder& holder) { tapped = &holder; });
    slot.holder->OnClick();
    // The handler receives the slot through its interface, and the comparison converts the slot's
    // own pointer to that type, so it holds only for the very same object.
    EXPECT_EQ(tapped, slot.holder);
}

TEST(CardsWithAmountEnumerable, ReadsTheCardsInTheirOrderWhereTheyStand)
{
    auto cards = std::make_shared<std::vector<gui::UICardModelWithAmount>>(2);
    (*cards)[0].Id = contract::Guid::Parse("11111111-1111-1111-1111-111111111111");
    (*cards)[0].Amount = 2;
    (*cards)[1].Id = contract::Guid::Parse("22222222-2222-2222-2222-222222222222");
    // The list shares the vector with the test. An amount of 5 written after this line still shows
    // up in the enumeration, which a copy taken here would miss.
    const gui::CardsWithAmountEnumerable list(cards);
    (*cards)[1].Amount = 5; // after the list was made
    using Item = BrimholtGameplay::Models::Resources::ResourceWithAmountModel;
    EXPECT_EQ(list.GetEnumerator(), (std::vector<Item>{{(*cards)[0].Id, 2}, {(*cards)[1].Id, 5}}));
}

TEST(UISelectedCardView, HiddenWhileSelectedItComesBackUnselectedAtScaleOne)
{
    Node root("Card");
    auto& view = root.AddComponent<gui::UISelectedCardView>();
    view.icon = Picture(root, "Icon").Ref();
    view.cover = Picture(root, "Cover").Ref();
    Node& animated = root.CreateChild("Animated");
    Node& frame = root.CreateChild("Selection");
    view.animationRoot = animated.Ref();
    view.selection = frame.Ref();
    gui::UISelectedCardView* selected = nullptr;
    view.Initialize([&](gui::UISelectedCardView& card) { selected = &card; });
    // Initialize leaves the card hidden, and it is Setup that makes it visible.
    EXPECT_FALSE(root.ActiveSelf());
    view.Setup(7, 8);
    EXPECT_TRUE(root.ActiveSelf());
    view.SetSelected(true);
    // This imitates a press animation cut off halfway. Without a reset, the card would reappear at
    // 95 percent of its size the next time it is used.
    animated.SetScale({0.95f, 0.95f});
    view.OnSelect();
    EXPECT_EQ(selected, &view);
    view.Hide();
    // The checks come after both Hide and Setup, so they fix the result of the pair and not which
    // of the two does the resetting.
    view.Setup(7, 8);
    EXPECT_FALSE(frame.ActiveSelf());
    EXPECT_EQ(animated.Transform().scale, (Vec2{1, 1}));
    // Of the two sprites given to Setup, the second one lands on the icon.
    EXPECT_EQ(view.icon.Get()->GetComponent<platform::ui::Image>()->Sprite(), 8u);
}

TEST(UIDraggableCardView, FollowsTheFingerAndForgetsItsCardWhenHidden)
{
    platform::ui::Canvas canvas;
    canvas.SetScreenSize({1280, 720}); // two thirds of the reference canvas
    Node& node = canvas.Root().CreateChild("Dragged");
    auto& view = node.AddComponent<gui::UIDraggableCardView>();
    view.image = Picture(node, "Image").Ref();
    canvas.Layout();
    // The position is in screen pixels but the size is in canvas units. At a scale of 2/3 the 90 x
    // 120 card covers 60 x 80 pixels around (300, 200), that is from 270 to 330 across and from
    // 160 to 240 down.
    view.Show(Card(6, 0), {300, 200}, {90, 120});
    canvas.Layout();
    EXPECT_EQ(view.Model()->CardSprite, 6u);
    auto corners = view.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 300 - 30, 0.01f); // 90 canvas units are 60 pixels
    EXPECT_NEAR(corners[2].y, 200 + 40, 0.01f);
    view.SetPosition({640, 360});
    view.SetPosition({700, 400}); // twice before a layout: the last wins
    canvas.Layout();
    corners = view.GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their average is the card's centre, whatever its
    // size.
    EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 700, 0.01f);
    EXPECT_NEAR((corners[0].y + corners[2].y) / 2, 400, 0.01f);
    view.Hide();
    // The model is optional and empty while nothing is dragged, so it has to be checked before it
    // is dereferenced.
    EXPECT_FALSE(view.Model().has_value());
    EXPECT_FALSE(node.ActiveSelf());
}

// The list needs no behaviour here. It gives the input template a component type to work with, and
// having no fields it can be cloned by making a new one.
struct ColourList final : public platform::ui::Component
{
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<ColourList>(); }
};

struct ColourInput final : public gui::UISelectionInput<ColourList, gui::UISelectionInputItem>
{
    int closes = 0;
    void OnClose() override
    {
        ++closes;
        // The base version still runs, so the test sees the real closing and not only the count.
        UISelectionInput::OnClose();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<ColourInput>(); }
};

TEST(UISelectionInput, TheBackgroundClosesTheListOnceAndThenDoesNothing)
{
    Node root("Input");
    auto& input = root.AddComponent<ColourInput>();
    Node& list = root.CreateChild("List");
    list.AddComponent<ColourList>();
    Node& backgroundNode = root.CreateChild("Background");
    auto& background = backgroundNode.AddComponent<gui::UISelectionInputBackground>();
    input.selectionView = list.Ref();
    input.selectionBackground = backgroundNode.Ref();
    list.SetActive(false);
    // The view and background references have to be set before this call, which hides the
    // background.
    input.Initialize();
    EXPECT_FALSE(backgroundNode.ActiveSelf());
    input.OnShowSelection();
    EXPECT_TRUE(list.ActiveSelf());
    EXPECT_TRUE(backgroundNode.ActiveSelf());
    platform::ui::PointerEventData tap;
    background.OnPointerClick(tap);
    EXPECT_FALSE(list.ActiveSelf());
    EXPECT_FALSE(backgroundNode.ActiveSelf());
    // The handler is called directly, so it runs although the node is inactive. The count staying
    // at 1 shows that a late tap does not close the list a second time.
    background.OnPointerClick(tap); // the hidden background again
    EXPECT_EQ(input.closes, 1);
}

// Records the looks it is asked for.
struct LookListener final : public gui::BaseButtonListener
{
    // One letter is added for each call, so the string keeps the order and any repeats: "ihi" is
    // inactive at Initialize, hovered on enter and inactive again on exit.
    std::string looks;
    void SetInactive() override { looks += "i"; }
    void SetActive() override { looks += "a"; }
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<LookListener>(); }

  protected:
    void SetHovered() override { looks += "h"; }
    void SetClicked() override { looks += "c"; }
};

// Calls the handlers directly, without hit testing, so a case can contain sequences a real pointer
// would hardly produce, such as two presses in a row. Letters without a case are skipped.
void Play(LookListener& listener, const std::string& events)
{
    platform::ui::PointerEventData data;
    for (char e : events) {
        switch (e) {
        case 'E':
            listener.OnPointerEnter(data);
            break;
        case 'X':
            listener.OnPointerExit(data);
            break;
        case 'D':
            listener.OnPointerDown(data);
            break;
        case 'U':
            listener.OnPointerUp(data);
            break;
        case 'C':
            listener.OnPointerClick(data);
            break;
        }
    }
}

TEST(BaseButtonListener, ShowsTheLookOfEachPointerEvent)
{
    // In "EDUC" the looks are i at the start, h on enter, c on press, i on release and a on click.
    // Release alone therefore returns to inactive, and only the click makes the listener active.
    const struct
    {
        bool active;
        const char* events; // Enter, eXit, Down, Up, Click
        const char* looks;  // hovered, inactive, active, clicked; the first is the look when made
        int clicks;
    } cases[] = {
        {false, "EX", "ihi", 0},   {false, "EDUC", "ihcia", 1},
        {false, "DEXU", "ici", 0}, // hover and exit while pressed change nothing
        {false, "DD", "ic", 0},    // a second press while pressed
        {true, "EDXUC", "a", 0},   // the designer's active listener ignores everything
    };
    for (const auto& c : cases) {
        Node node("Listener");
        auto& listener = node.AddComponent<LookListener>();
        // This has to be set before Initialize, which draws the first look from it: "a" for an
        // active listener, "i" otherwise.
        listener.active = c.active;
        int clicks = 0;
        int handlers = 0;
        listener.onClick.push_back([&] {
            // The check works because no case clicks more than once; a second click would find the
            // count already at 1.
            EXPECT_EQ(clicks, 0) << "the designer's handlers run before the event";
            ++handlers;
        });
        auto subscription = listener.OnClick().Subscribe([&] { ++clicks; });
        listener.Initialize();
        Play(listener, c.events);
        EXPECT_EQ(listener.looks, c.looks) << c.events;
        EXPECT_EQ(clicks, c.clicks) << c.events;
        EXPECT_EQ(handlers, c.clicks) << c.events;
    }
}

TEST(BaseButtonListenerGroup, AClickReturnsEveryOtherListenerToTheInactiveLook)
{
    Node root("Group");
    std::vector<LookListener*> listeners;
    auto& group = root.AddComponent<gui::BaseButtonListenerGroup>();
    for (const char* name : {"A", "B", "C"}) {
        Node& node = root.CreateChild(name);
        listeners.push_back(&node.AddComponent<LookListener>());
        // The group is given node references and finds the listeners through them, while the test
        // keeps the component pointers to read the looks.
        group.buttonListeners.push_back(node.Ref());
    }
    group.Initialize();
    Play(*listeners[1], "C");
    EXPECT_EQ(listeners[0]->looks, "i");
    // The string holds nothing before the "a", so the group's Initialize drew no look on this
    // listener.
    EXPECT_EQ(listeners[1]->looks, "a") << "the clicked one keeps its active look";
    EXPECT_EQ(listeners[2]->looks, "i");
}

} // namespace
} // namespace bh_test
