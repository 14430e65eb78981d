// The card choices' popups: the pickers, the Alchemist and the Inventor, each with the cases a player meets, and
// every way out of them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/alchemist_popup/alchemist_popup_mediator.hpp"
#include "gui/game/inventor_popup/inventor_popup_mediator.hpp"
#include "gui/game/select_dev_card_popup/select_dev_card_popup_mediator.hpp"
#include "gui/game/select_player_popup/select_player_popup_mediator.hpp"
#include "gui/game/select_resource_and_commodity_popup/select_resource_and_commodity_popup_mediator.hpp"
#include "gui/game/select_resource_popup/select_resource_popup_mediator.hpp"
#include "gui/game/select_resources_popup/select_resources_popup_mediator.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/game/dev_cards_world.hpp"
#include "tests/gui/support/gui_harness.hpp"

namespace bh_test {
namespace {

using session::UISelectResourceViewType;
using T = contract::DevCardActionType;
namespace S = session;

// Fixture shared by the tests of this file. Each test builds its own world, so hands, answers and
// open popups do not carry over from one test to the next.
struct PickerWorld : DevCardsWorld<GuiHarness>
{
    PickerWorld()
    {
        // The tests below speak of players 2 and 3, so three are needed at the table before the
        // first popup shows.
        Join(3);
        CachePlayers();
    }
    bool ButtonEnabled(platform::ui::Node& node)
    {
        // The node must carry a UIButtonWithStates: the component pointer is used without a check,
        // so passing a plain node would break the test instead of reading as disabled.
        return node.GetComponent<gui::UIButtonWithStates>()->IsInteractable();
    }
};

// ---- every way out

struct WayOut
{
    // The label goes into the failure trace. Pickers that appear twice need different labels, or a
    // failure could not be traced to its row.
    const char* picker;
    // The expected outcome: true means that going back closes the popup and calls Cancel once,
    // false means that it does neither.
    bool cancellable;
    // Shows the popup with the given callback as its Cancel, so the test can count the calls
    // itself.
    std::function<void(PickerWorld&, std::function<void()> cancel)> show;
    // Returns the common base class, which is enough to press the back button on popups of
    // different view types.
    std::function<gui::UIFullScreenPopupView&(PickerWorld&)> view;
    std::function<bool(PickerWorld&)> shown;
};

// Hides the two template types behind std::function, so that popups with different models and
// views fit in one array. The model comes as a factory, called at each showing with that showing's
// cancel callback; a ready-made model could not know the callback yet.
template <class Key, class View>
WayOut Row(const char* picker, bool cancellable, std::function<typename Key::PayloadType(std::function<void()>)> model)
{
    // The factory is captured by copy because the parameter ends when Row returns, while the row
    // is used later. The view function spells out its return type: a lambda left to deduce it
    // would return the view by value instead of by reference.
    return WayOut{picker, cancellable,
                  [model](PickerWorld& w, std::function<void()> cancel) { w.Show<Key>(model(std::move(cancel))); },
                  [](PickerWorld& w) -> gui::UIFullScreenPopupView& { return w.ViewOf<View, Key>(); },
                  [](PickerWorld& w) { return w.Shown<Key>(); }};
}

// Runs eight rows with two ways out each, sixteen cases in all, and holds them to one rule: a
// cancellable popup hides first and then cancels once, any other stays open and cancels nothing.
TEST(DevCardPickersTest, EveryWayOutClosesAndCancelsOnlyWhenAllowed)
{
    // The two pickers with a CanCanceled flag have two rows each, one with the flag set and one
    // with it left at its default. The other models get only a Cancel callback and are expected to
    // be cancellable.
    const WayOut rows[] = {
        Row<gui::IUISelectPlayerPopupMediator, gui::UISelectPlayerPopupView>("player", true,
                                                                             [](auto cancel) {
                                                                                 S::UISelectPlayerModel m;
                                                                                 m.Cancel = cancel;
                                                                                 return m;
                                                                             }),
        Row<gui::IUISelectDevCardPopupMediator, gui::UISelectDevCardPopupView>("card, cancellable", true,
                                                                               [](auto cancel) {
                                                                                   S::UISelectDevCardModel m;
                                                                                   m.Cancel = cancel;
                                                                                   // This line is the only difference in the model from
                                                                                   // the plain card row that follows, so the flag alone
                                                                                   // explains the different outcome.
                                                                                   m.CanCanceled = true;
                                                                                   return m;
                                                                               }),
        Row<gui::IUISelectDevCardPopupMediator, gui::UISelectDevCardPopupView>("card", false,
                                                                               [](auto cancel) {
                                                                                   S::UISelectDevCardModel m;
                                                                                   // Cancel is set although it must not run. Without
                                                                                   // it, a count of zero would only show that there was
                                                                                   // nothing to call.
                                                                                   m.Cancel = cancel;
                                                                                   return m;
                                                                               }),
        Row<gui::IUISelectResourcePopupMediator, gui::UISelectResourcePopupView>("one card", true,
                                                                                 [](auto cancel) {
                                                                                     S::UISelectResourceModel m;
                                                                                     m.Cancel = cancel;
                                                                                     return m;
                                                                                 }),
        Row<gui::IUISelectResourceAndCommodityPopupMediator, gui::UISelectResourceAndCommodityPopupView>(
            "resource and commodity", true,
            [](auto cancel) {
                S::UISelectResourceAndCommodityModel m;
                m.Cancel = cancel;
                return m;
            }),
        Row<gui::IUISelectResourcesPopupMediator, gui::UISelectResourcesPopupView>("cards, cancellable", true,
                                                                                   [](auto cancel) {
                                                                                       S::UISelectResourcesModel m;
                                                                                       m.Cancel = cancel;
                                                                                       m.CanCanceled = true;
                                                                                       return m;
                                                                                   }),
        Row<gui::IUISelectResourcesPopupMediator, gui::UISelectResourcesPopupView>("cards", false,
                                                                                   [](auto cancel) {
                                                                                       S::UISelectResourcesModel m;
                                                                                       // As in the plain card row, the callback is present,
                                                                                       // so a count of zero proves that it was held back.
                                                                                       m.Cancel = cancel;
                                                                                       return m;
                                                                                   }),
        Row<gui::IUIDevCardInventorPopupMediator, gui::UIDevCardInventorPopupView>("inventor", true,
                                                                                   [](auto cancel) {
                                                                                       S::UIDevCardInventorModel m;
                                                                                       m.Cancel = cancel;
                                                                                       return m;
                                                                                   }),
    };
    for (const auto& row : rows) {
        for (const bool backKey : {false, true}) {
            SCOPED_TRACE(std::string(row.picker) + (backKey ? ", back key" : ", back button"));
            // A new world for each way out: the rows that may not be cancelled leave their popup
            // open, which would disturb the next case.
            PickerWorld w;
            int cancels = 0;
            // Starts as true so that the last check can pass only if the callback ran and found
            // the popup hidden.
            bool shownAtCancel = true;
            row.show(w, [&] {
                ++cancels;
                shownAtCancel = row.shown(w);
            });
            // Stops here if the popup never opened. Otherwise a cancellable row could pass its
            // closed check without anything having closed.
            ASSERT_TRUE(row.shown(w));
            // The back key goes in through the harness, as input does, while the back button's
            // handler is called on the view directly. Both must end the same way.
            if (backKey) {
                w.PressBack();
            } else {
                row.view(w).OnBackButtonPressed();
            }
            // Pending work runs before the checks, so a close or a cancel that was still queued is
            // counted too.
            w.RunUntilIdle();
            // For a cancellable row this expects hidden and one cancel, for the others still shown
            // and no cancel.
            EXPECT_EQ(row.shown(w), !row.cancellable);
            EXPECT_EQ(cancels, row.cancellable ? 1 : 0);
            // For the other rows the callback never ran and the flag still has its starting value,
            // so there is nothing to compare.
            if (row.cancellable) {
                EXPECT_FALSE(shownAtCancel) << "closing comes first";
            }
        }
    }
}

// ---- the player picker

TEST(DevCardPickersTest, ThePlayerPickerShowsTheAskedNumbersAndAnswersOnce)
{
    // One pass asks for no numbers and one for both, so each number's root is seen both hidden and
    // shown.
    for (const auto parameters : {S::UISelectPlayerParams::None,
                                  S::UISelectPlayerParams::VictoryPoints | S::UISelectPlayerParams::MilitaryPower}) {
        PickerWorld w;
        // Set before the model takes the player. The checks below look at whether the numbers are
        // visible, not at the 7 itself.
        w.Player(2).VictoryPoints = 7;
        std::vector<contract::Guid> answers;
        S::UISelectPlayerModel model;
        model.Players = {w.Player(2), w.Player(3)};
        model.InfoText = "Choose";
        model.Parameters = parameters;
        model.Confirm = [&answers](const contract::Guid& id) { answers.push_back(id); };
        w.Show<gui::IUISelectPlayerPopupMediator>(model);
        auto& view = w.ViewOf<gui::UISelectPlayerPopupView, gui::IUISelectPlayerPopupMediator>();
        auto& first = *view.Entries()[0];
        const bool both = parameters != S::UISelectPlayerParams::None;
        EXPECT_EQ(first.victoryPointsRoot.Get()->ActiveSelf(), both);
        EXPECT_EQ(first.militaryPowerRoot.Get()->ActiveSelf(), both);
        // The view keeps more entries than there are players. Index 2 is the first spare one, and
        // it must be inactive rather than absent.
        EXPECT_FALSE(view.Entries()[2]->Owner().ActiveSelf()) << "two players, two entries";
        auto& select = view.Parts().Get<gui::UIButtonWithStates>(gui::SelectPlayerPopupWidget::SelectButton);
        EXPECT_FALSE(select.IsInteractable());
        // Calling the handler directly goes past the disabled button, so the handler itself must
        // refuse while nobody is picked. An answer here would make the count below 2.
        view.OnSelectButton();
        first.OnSelect();
        // Selecting is not a toggle: if the second call cleared the choice, the button and the
        // mark checked next would both be off.
        first.OnSelect(); // the selected one again: no change
        EXPECT_TRUE(select.IsInteractable());
        EXPECT_TRUE(first.IsSelected());
        view.OnSelectButton();
        view.OnSelectButton(); // a second press before the next showing calls nothing
        // Three presses, one before the choice and two after it, must leave exactly one answer.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], PlayerId(2));
        // Confirming does not hide this popup, unlike the Alchemist and the Inventor further down,
        // which are gone after their confirm.
        EXPECT_TRUE(w.Shown<gui::IUISelectPlayerPopupMediator>()) << "the service closes it";
    }
}

// ---- the one-card picker

TEST(DevCardPickersTest, TheOneCardPickerShowsTheRowsOfItsViewType)
{
    // A view type and the rows it should make visible. The type is a set of flags, so both rows,
    // either one or none can be asked for.
    struct Case
    {
        UISelectResourceViewType type;
        bool resources, commodities;
    };
    // One world serves all four cases on purpose: the popup is shown again each time, so a mark
    // left from the previous showing would be noticed.
    PickerWorld w;
    std::vector<contract::Guid> answers;
    for (const Case c :
         {Case{UISelectResourceViewType::Resource | UISelectResourceViewType::Commodity, true, true},
          Case{UISelectResourceViewType::Commodity, false, true}, Case{UISelectResourceViewType::Resource, true, false},
          Case{UISelectResourceViewType::None, false, false}}) {
        S::UISelectResourceModel model;
        model.ViewType = c.type;
        model.Confirm = [&answers](const contract::Guid& id) { answers.push_back(id); };
        w.Show<gui::IUISelectResourcePopupMediator>(model);
        auto& view = w.ViewOf<gui::UISelectResourcePopupView, gui::IUISelectResourcePopupMediator>();
        EXPECT_EQ(view.Parts().Node(gui::SelectResourcePopupWidget::Resources).ActiveSelf(), c.resources);
        EXPECT_EQ(view.Parts().Node(gui::SelectResourcePopupWidget::Commodities).ActiveSelf(), c.commodities);
        // From the second pass on this has something to catch, since the pass before ended with
        // wool picked.
        EXPECT_EQ(view.Selected(), nullptr) << "each showing starts unmarked";
        EXPECT_FALSE(w.ButtonEnabled(view.Parts().Node(gui::SelectResourcePopupWidget::ConfirmButton)));
        // The slot is found by its id and clicked through its handler, not by a pointer on the
        // screen. It therefore answers even in the two cases where the resource row is hidden.
        view.Slot(w.Resource("Wool"))->OnClick();
        view.OnConfirm();
        // The popup is hidden by hand so that the next pass is a true new showing, with its own
        // model and its own single answer.
        w.Views()->HideView<gui::IUISelectResourcePopupMediator>({}, false);
        w.RunUntilIdle();
    }
    // One wool per pass, four in all: each new showing must accept a confirm again after the one
    // before has answered.
    EXPECT_EQ(answers, std::vector<contract::Guid>(4, w.Resource("Wool")));
}

// ---- the resource-and-commodity picker

TEST(DevCardPickersTest, AResourceIHoldNoneOfCannotBeGivenWhileEveryCommodityCanBeTaken)
{
    PickerWorld w;
    std::vector<std::pair<contract::Guid, contract::Guid>> answers;
    S::UISelectResourceAndCommodityModel model;
    // Wood is listed with an amount of 0, which is the case under test. Paper is not listed at all
    // and can still be taken below, because only the resource side depends on what is held.
    model.Resources = {{w.Resource("Wool"), 2}, {w.Resource("Ore"), 1}, {w.Resource("Wood"), 0}};
    model.Confirm = [&answers](const contract::Guid& r, const contract::Guid& c) { answers.emplace_back(r, c); };
    w.Show<gui::IUISelectResourceAndCommodityPopupMediator>(model);
    auto& view =
        w.ViewOf<gui::UISelectResourceAndCommodityPopupView, gui::IUISelectResourceAndCommodityPopupMediator>();
    view.Slot(w.Resource("Wood"))->OnClick();
    // The click on wood must leave no choice behind, so a later confirm cannot give away a card
    // that is not there.
    EXPECT_EQ(view.SelectedResource(), nullptr);
    view.Slot(w.Resource("Wool"))->OnClick();
    // Only one resource can be chosen at a time: the mark moves from wool to ore, and ore is what
    // the answer carries.
    view.Slot(w.Resource("Ore"))->OnClick(); // replaces the wool
    EXPECT_FALSE(view.Slot(w.Resource("Wool"))->selection.Get()->ActiveSelf());
    // A resource alone is half a choice. The button stays disabled until a commodity is picked as
    // well.
    EXPECT_FALSE(w.ButtonEnabled(view.Parts().Node(gui::SelectResourceAndCommodityPopupWidget::ConfirmButton)));
    view.Slot(w.Resource("Paper"))->OnClick();
    EXPECT_TRUE(w.ButtonEnabled(view.Parts().Node(gui::SelectResourceAndCommodityPopupWidget::ConfirmButton)));
    view.OnConfirm();
    // The second press must add nothing, so the count below stays at 1.
    view.OnConfirm();
    ASSERT_EQ(answers.size(), 1u);
    // The resource given comes first and the commodity taken second. Both are plain ids, so
    // swapping them would still compile.
    EXPECT_EQ(answers[0], std::pair(w.Resource("Ore"), w.Resource("Paper")));
}

// ---- the several-cards picker

TEST(DevCardPickersTest, LaidCardsAnswerInSlotOrder)
{
    // Follows the two table slots through laying, giving back and refilling. RequiredCount is left
    // at its default, under which two laid cards make the choice complete.
    PickerWorld w;
    std::vector<std::vector<contract::Guid>> answers;
    S::UISelectResourcesModel model;
    // One card of each kind, so that a single click uses up a kind and the "none left" case comes
    // at once.
    for (const char* name : {"Wool", "Wood", "Clay", "Ore", "Wheat"}) {
        model.Resources.push_back({w.Resource(name), 1});
    }
    model.ViewType = UISelectResourceViewType::Resource;
    model.Confirm = [&answers](const std::vector<contract::Guid>& ids) { answers.push_back(ids); };
    w.Show<gui::IUISelectResourcesPopupMediator>(model);
    auto& view = w.ViewOf<gui::UISelectResourcesPopupView, gui::IUISelectResourcesPopupMediator>();
    const auto wool = w.Resource("Wool"), wood = w.Resource("Wood"), clay = w.Resource("Clay");
    view.HandSlot(wool)->OnClick();
    // Laying a card takes it out of the hand count, here from 1 to 0.
    EXPECT_EQ(view.Count(wool), 0);
    view.HandSlot(wool)->OnClick(); // none left: nothing
    // Had the second click laid another wool, it would have landed in slot 1.
    EXPECT_TRUE(view.TableSlots()[1]->IsEmpty());
    view.TableSlots()[0]->OnClick(); // back to the hand
    EXPECT_EQ(view.Count(wool), 1);
    view.HandSlot(wool)->OnClick(); // A
    view.HandSlot(wood)->OnClick(); // B
    // The table now holds wool in slot 0 and wood in slot 1.
    EXPECT_TRUE(view.IsComplete());
    view.HandSlot(clay)->OnClick(); // the table is full
    // The refused clay must not be taken from the hand either, so its count is still 1.
    EXPECT_EQ(view.Count(clay), 1);
    // Empties slot 0 only. Wood stays in slot 1 and does not move up, which the order of the final
    // answer depends on.
    view.TableSlots()[0]->OnClick(); // A given back
    EXPECT_FALSE(view.IsComplete());
    view.OnConfirm();               // a slot is empty: no answer
    // Clay takes the first empty slot, 0, although it is laid after wood. The table reads clay,
    // wood, and so does the answer; in the order of laying it would have been wood, clay.
    view.HandSlot(clay)->OnClick(); // C
    view.OnConfirm();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (std::vector<contract::Guid>{clay, wood}));
    EXPECT_EQ(model.Resources[0].Amount, 1) << "the picker counts on a copy";
}

TEST(DevCardPickersTest, AOneCardChoiceNeedsOneSlot)
{
    PickerWorld w;
    std::vector<std::vector<contract::Guid>> answers;
    S::UISelectResourcesModel model;
    model.Resources = {{w.Resource("Ore"), 1}};
    // Lowers the number of cards to lay from two to one, the only setting that separates this case
    // from the one above.
    model.RequiredCount = 1;
    model.ViewType = UISelectResourceViewType::Resource;
    model.Confirm = [&answers](const std::vector<contract::Guid>& ids) { answers.push_back(ids); };
    w.Show<gui::IUISelectResourcesPopupMediator>(model);
    auto& view = w.ViewOf<gui::UISelectResourcesPopupView, gui::IUISelectResourcesPopupMediator>();
    // The second slot still exists and can be indexed, but it is inactive, so the player sees a
    // single place to fill.
    EXPECT_FALSE(view.TableSlots()[1]->Owner().ActiveSelf());
    view.HandSlot(w.Resource("Ore"))->OnClick();
    // One laid card is enough for the confirm to answer, and the answer is a list with just that
    // card.
    view.OnConfirm();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::vector<contract::Guid>{w.Resource("Ore")});
}

// ---- the development-card picker

TEST(DevCardPickersTest, TheCardPickerAnswersWithThePlayerAndTheCard)
{
    // An empty hand and a hand of two: the first must open without anything to pick, the second
    // goes through to an answer.
    for (const int cards : {0, 2}) {
        PickerWorld w;
        std::vector<std::pair<contract::Guid, contract::Guid>> answers;
        M::DevCardModel picked;
        for (int i = 0; i < cards; ++i) {
            // Keeps the card dealt last. Both cards are of the same kind, so only the id tells
            // them apart, and an answer with the wrong slot's card would show.
            picked = w.Deal(2, T::Printer);
        }
        S::UISelectDevCardModel model;
        // Taken after the dealing, so that the player given to the picker already has the cards.
        model.Player = w.Player(2);
        model.Confirm = [&answers](const contract::Guid& p, const contract::Guid& c) { answers.emplace_back(p, c); };
        w.Show<gui::IUISelectDevCardPopupMediator>(model);
        auto& view = w.ViewOf<gui::UISelectDevCardPopupView, gui::IUISelectDevCardPopupMediator>();
        EXPECT_EQ(view.Slots().size(), static_cast<std::size_t>(cards));
        // CanCanceled is left at its default, under which this picker offers no close button.
        EXPECT_FALSE(view.Parts().Node(gui::DevCardsPopupWidget::Close).ActiveSelf());
        EXPECT_FALSE(w.ButtonEnabled(view.Parts().Node(gui::DevCardsPopupWidget::PlayButton)));
        // With no cards there is no last slot: the call to back() below needs at least one.
        if (cards == 0) {
            continue;
        }
        // Slots follow the order of dealing, so the last slot holds the card kept in picked.
        view.Slots().back()->OnSelect();
        EXPECT_EQ(view.Parts().Get<platform::ui::Text>(gui::DevCardsPopupWidget::Name).GetText(), "Printer");
        view.OnConfirm();
        view.OnConfirm();
        ASSERT_EQ(answers.size(), 1u);
        // The player's id comes from the model and the card's id from the picked slot. The second
        // confirm above adds no further pair.
        EXPECT_EQ(answers[0], std::pair(PlayerId(2), picked.Id));
    }
}

// ---- the Alchemist

TEST(DevCardPickersTest, TheAlchemistConfirmsBothDiceThenCloses)
{
    PickerWorld w;
    std::vector<std::pair<int, int>> answers;
    S::UIDevCardAlchemistModel model;
    model.Confirm = [&answers](std::int32_t a, std::int32_t b) { answers.emplace_back(a, b); };
    w.Show<gui::IUIDevCardAlchemistPopupMediator>(model);
    auto& view = w.ViewOf<gui::UIDevCardAlchemistPopupView, gui::IUIDevCardAlchemistPopupMediator>();
    auto& confirm = view.Parts().Node(gui::AlchemistPopupWidget::ConfirmButton);
    // The toggles count from 0 and the dice from 1, so index 2 stands for a 3.
    view.FirstDiceToggles()[2]->SetIsOn(true);
    EXPECT_FALSE(w.ButtonEnabled(confirm));
    // With only the first die set, the handler must refuse even when it is called past the
    // disabled button.
    view.OnConfirmed();
    // Index 4 stands for a 5. Now both dice are set and the button comes alive.
    view.SecondDiceToggles()[4]->SetIsOn(true);
    EXPECT_TRUE(w.ButtonEnabled(confirm));
    view.OnConfirmed();
    // The popup closes itself after the confirm. The wait lets that finish before its state is
    // read.
    w.RunUntilIdle();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::pair(3, 5));
    EXPECT_FALSE(w.Shown<gui::IUIDevCardAlchemistPopupMediator>());
    // The handler ran twice, once refused and once accepted, yet this sound is counted once.
    EXPECT_EQ(w.audio->Count("sfx_cancel_button_click"), 1u);
}

// ---- the Inventor

struct InventorWorld : PickerWorld
{
    // Builds a map with one tile for each case and opens the popup on it. The tiles and the
    // callbacks are in place before the popup shows.
    InventorWorld()
    {
        // Adds tile n with the id 300 + n, the same sum that Tap uses, so a test can name a tile
        // by its small number.
        const auto add = [this](int n, int number, bool water, bool port) {
            M::HexModel hex;
            hex.Id = PlayerId(300 + n);
            hex.AssignedDiceNumber = number;
            hex.IsWater = water;
            // Each tile gets the same configuration, so only its number, water or port can explain
            // why it is taken or refused.
            hex.TileConfigId = meta->Resources().front().Id;
            if (port) {
                // Only port tiles get this id. For the others it keeps its initial value.
                hex.PortConfigId = PlayerId(399);
            }
            map->map->Hexes.push_back(hex);
        };
        // Tiles 1, 2 and 3 are plain land with the numbers 4, 10 and 5: the ones that may be
        // chosen.
        add(1, 4, false, false);
        add(2, 10, false, false);
        add(3, 5, false, false);
        // Tiles 4 and 5 carry the same 4 as tile 1, so only the water and the port can be the
        // reason to refuse them.
        add(4, 4, true, false);
        add(5, 4, false, true);
        // Tiles 12, 16, 18, 22 and 10: each is 10 plus its number, and 0 stands for a tile without
        // one.
        for (const int number : {2, 6, 8, 12, 0}) {
            add(10 + number, number, false, false);
        }
        // Both callbacks hold this world by pointer, so it must stay where it is while the popup
        // can still call them.
        model.Confirm = [this](const contract::Guid& a, const contract::Guid& b) { confirms.emplace_back(a, b); };
        model.Cancel = [this] { ++cancels; };
        Show<gui::IUIDevCardInventorPopupMediator>(model);
    }
    gui::UIDevCardInventorPopupMediator& Mediator()
    {
        // The manager is asked by the interface, but OnHexClicked is called on the concrete class.
        // A cast to a reference throws if the type is another one, so a wrong mediator cannot pass
        // unnoticed.
        return dynamic_cast<gui::UIDevCardInventorPopupMediator&>(
            Manager().GetMediatorByKey(typeid(gui::IUIDevCardInventorPopupMediator)));
    }
    gui::UIDevCardInventorPopupView& View()
    {
        return ViewOf<gui::UIDevCardInventorPopupView, gui::IUIDevCardInventorPopupMediator>();
    }
    // Reports a tile as clicked without going through the board. 0 sends an empty id, for a click
    // that names no tile; 1 sends the id 301.
    void Tap(int n) { Mediator().OnHexClicked(n == 0 ? contract::Guid{} : PlayerId(300 + n)); }
    bool Ready() { return ButtonEnabled(View().Parts().Node(gui::InventorPopupWidget::ConfirmButton)); }

    S::UIDevCardInventorModel model;
    std::vector<std::pair<contract::Guid, contract::Guid>> confirms;
    int cancels = 0;
};

TEST(DevCardPickersTest, TheInventorTakesOnlyNumberedLandTiles)
{
    InventorWorld w;
    // Each of the nine has its own reason to be ignored. The last gives the id 399, which tile 5
    // has as its port's id but no tile has as its own.
    for (const int ignored : {4, 5, 12, 16, 18, 22, 10, 0, 99}) { // water, port, 2, 6, 8, 12, no number, none, no tile
        w.Tap(ignored);
    }
    // The first slot is the one a tile would have filled, so if it is empty, none of the taps was
    // taken.
    EXPECT_FALSE(w.View().HexViews()[0]->HexModel);
    w.Tap(1);
    w.Tap(1); // the same tile may fill both slots
    // Tile 3 is a valid choice, so only the full slots can keep it out. The next check shows that
    // the second slot still holds tile 1.
    w.Tap(3); // both full: ignored
    EXPECT_EQ(w.View().HexViews()[1]->HexModel->Id, PlayerId(301));
    EXPECT_TRUE(w.Ready());
    // Only slot 0 is emptied, and slot 1 keeps tile 1. One tile is not enough to confirm.
    w.View().HexViews()[0]->OnClick(); // a tap on a filled slot empties it
    EXPECT_FALSE(w.Ready());
    // The next tile goes into the freed slot 0, not after slot 1.
    w.Tap(2);
    EXPECT_EQ(w.View().HexViews()[0]->HexModel->Id, PlayerId(302));
    w.View().OnConfirm();
    w.RunUntilIdle();
    ASSERT_EQ(w.confirms.size(), 1u);
    // The answer follows the slots: tile 2 in slot 0, then tile 1 in slot 1, although tile 1 was
    // tapped first.
    EXPECT_EQ(w.confirms[0], std::pair(PlayerId(302), PlayerId(301)));
    // Closing by confirming must not count as a cancel, so one showing never reports both.
    EXPECT_EQ(w.cancels, 0);
    EXPECT_FALSE(w.Shown<gui::IUIDevCardInventorPopupMediator>());
}

} // namespace
} // namespace bh_test
