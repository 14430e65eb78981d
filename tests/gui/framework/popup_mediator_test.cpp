// The message popup: which buttons each completion type offers, what each button and the back key report, the one
// error sound per showing, an ignored second model, and a forced close that tells nobody.
#include <gtest/gtest.h>

#include "app/logging/log_utility.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "app/views/view_payload.hpp"
#include "gui/framework/popup/popup_mediator.hpp"
#include "tests/gui/support/gui_harness.hpp"

namespace bh_test {
namespace {

using app::views::IUIPopupMediator;
using app::views::UIPopupCompletionType;
using app::views::UIPopupModel;
using gui::PopupWidget;

// Opens the popup and collects its answers, so that a test reads the outcome from results instead
// of wiring a handler of its own.
class PopupWorld : public GuiHarness
{
  public:
    PopupWorld()
    {
        LoadStringTables();
        Manager().Initialize();
    }

    // Replaces any result handler in the model with the one that fills results; a test that needs
    // its own handler has to call ShowView directly. On return the show transition is over, and
    // with it the error sound that plays at its end.
    void Open(UIPopupModel model)
    {
        model.ResultHandler = [this](bool result) { results.push_back(result); };
        Manager().ShowView<IUIPopupMediator>({}, std::move(model));
        RunUntilIdle();
    }
    const gui::WidgetIds<PopupWidget>& Parts()
    {
        return ViewObject<IUIPopupMediator>()->GetComponent<gui::UIPopupView>()->Parts();
    }
    // Asks for activity through the whole hierarchy, so a button also counts as not offered when
    // one of its parents is switched off.
    bool Offered(PopupWidget id) { return Parts().Node(id).ActiveInHierarchy(); }
    // Delivers the click straight to the widget's Button components, without going through a
    // pointer position or hit test. A widget without such a component ignores it silently. No
    // frames run here, so a test can look at the state right after the click.
    void Click(PopupWidget id)
    {
        platform::ui::PointerEventData data;
        for (const auto& c : Parts().Node(id).Components()) {
            if (auto* button = dynamic_cast<platform::ui::Button*>(c.get())) {
                button->OnPointerClick(data);
            }
        }
    }
    bool IsShown() { return Manager().IsViewShownByKey(typeid(IUIPopupMediator)); }

    // Gets one entry per report, in order, so its size also tells how often the handler ran.
    std::vector<bool> results;
};

// The three flags are the complete expectation for the buttons: a false one must be absent, not
// merely unchecked.
struct OfferCase
{
    const char* name;
    UIPopupCompletionType type;
    bool close, cancel, confirm;
};

class PopupOffers : public ::testing::TestWithParam<OfferCase>
{
};

TEST_P(PopupOffers, ShowsExactlyTheButtonsOfItsCompletionType)
{
    const auto& c = GetParam();
    PopupWorld world;
    world.Open(UIPopupModel{.CompletionType = c.type, .Message = "Connection lost"});
    EXPECT_EQ(world.Offered(PopupWidget::CloseButton), c.close);
    EXPECT_EQ(world.Offered(PopupWidget::CancelButton), c.cancel);
    EXPECT_EQ(world.Offered(PopupWidget::ConfirmButton), c.confirm);
    // The model above sets no title, and its place must then disappear rather than stay as an
    // empty line.
    EXPECT_FALSE(world.Offered(PopupWidget::Title)) << "no title was given";
    EXPECT_TRUE(world.Offered(PopupWidget::Message));
}

// The None case shows that a popup may have no button at all while its message still appears.
// Close and Cancel are separate flags: Notice has the first without the second.
INSTANTIATE_TEST_SUITE_P(
    Types, PopupOffers,
    ::testing::Values(
        OfferCase{"None", UIPopupCompletionType::None, false, false, false},
        OfferCase{"ConfirmOnly", UIPopupCompletionType::Confirm, false, false, true},
        OfferCase{"Notice", UIPopupCompletionType::Close | UIPopupCompletionType::Confirm, true, false, true},
        OfferCase{"Error", UIPopupCompletionType::Close | UIPopupCompletionType::Cancel, true, true, false},
        OfferCase{"Question",
                  UIPopupCompletionType::Close | UIPopupCompletionType::Confirm | UIPopupCompletionType::Cancel, true,
                  true, true}),
    [](const auto& tc) { return std::string(tc.param.name); });

// The model gives a title but no button labels, so the expected words come from the string tables
// the world loads at construction.
TEST(MessagePopup, EmptyButtonLabelsReadTheMainMenuTexts)
{
    PopupWorld world;
    world.Open(UIPopupModel{.CompletionType = UIPopupCompletionType::Confirm | UIPopupCompletionType::Cancel,
                            .Title = "Leave the game?"});
    const auto& ids = world.Parts();
    EXPECT_EQ(ids.Get<platform::ui::Text>(PopupWidget::Title).GetText(), "Leave the game?");
    // Follows the first label of the button only, and dereferences every step, so it must be used
    // on a button that has a label with a Text component.
    auto label = [&](PopupWidget id) {
        return ids.Node(id)
            .GetComponent<gui::UIButtonWithStates>()
            ->labels.front()
            .Get()
            ->GetComponent<platform::ui::Text>()
            ->GetText();
    };
    EXPECT_EQ(label(PopupWidget::ConfirmButton), "Confirm");
    EXPECT_EQ(label(PopupWidget::CancelButton), "Cancel");
}

struct AnswerCase
{
    const char* name;
    std::function<void(PopupWorld&)> answer;
    bool result;
    // Null means that no sound at all may play, which is checked differently from a named one.
    const char* sound;
};

class PopupAnswers : public ::testing::TestWithParam<AnswerCase>
{
};

TEST_P(PopupAnswers, EachWayOutReportsOnceAndHides)
{
    const auto& c = GetParam();
    PopupWorld world;
    world.Open(UIPopupModel{.CompletionType = UIPopupCompletionType::Close | UIPopupCompletionType::Confirm |
                                              UIPopupCompletionType::Cancel,
                            .Message = "Reconnect?"});
    // Opening has already played the error sound, so the list is emptied to leave only what the
    // answer itself causes.
    world.audio->sounds.clear();
    c.answer(world);
    world.RunUntilIdle();
    // Comparing the whole list catches a double report too: a confirm told twice would give {true,
    // true} and not {true}.
    EXPECT_EQ(world.results, std::vector<bool>{c.result});
    EXPECT_FALSE(world.IsShown());
    EXPECT_TRUE(world.Manager().StackedViews().empty());
    if (c.sound != nullptr) {
        EXPECT_EQ(world.audio->sounds, std::vector<std::string>{c.sound});
    } else {
        EXPECT_TRUE(world.audio->sounds.empty()) << "the back step plays no sound of its own";
    }
}

// Cancel, Close and the back key all report false, so a handler cannot tell them apart by the
// result. The back key differs only in being silent.
INSTANTIATE_TEST_SUITE_P(Ways, PopupAnswers,
                         ::testing::Values(AnswerCase{"Confirm", [](auto& w) { w.Click(PopupWidget::ConfirmButton); },
                                                      true, "sfx_confirm_button_click"},
                                           AnswerCase{"Cancel", [](auto& w) { w.Click(PopupWidget::CancelButton); },
                                                      false, "sfx_cancel_button_click"},
                                           AnswerCase{"Close", [](auto& w) { w.Click(PopupWidget::CloseButton); },
                                                      false, "sfx_cancel_button_click"},
                                           AnswerCase{"BackKey", [](auto& w) { w.PressBack(); }, false, nullptr}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// With no button to press, the back key must still work, or the popup could not be left by the
// player. The handler hears false, as it does for a cancel.
TEST(MessagePopup, WithoutButtonsOnlyTheBackKeyClosesItReportingFalse)
{
    PopupWorld world;
    world.Open(UIPopupModel{.CompletionType = UIPopupCompletionType::None, .Message = "Please wait"});
    world.PressBack();
    world.RunUntilIdle();
    EXPECT_EQ(world.results, std::vector<bool>{false});
}

TEST(MessagePopup, ConfirmReportsAfterTheHideHasBegun)
{
    PopupWorld world;
    // Starts as true so that the test also fails when the handler is never called.
    bool shownWhenTold = true;
    UIPopupModel model{.Message = "Saved"};
    model.ResultHandler = [&](bool) { shownWhenTold = world.IsShown(); };
    world.Manager().ShowView<IUIPopupMediator>({}, model);
    world.RunUntilIdle();
    world.Click(PopupWidget::ConfirmButton);
    // No frames run between the click and this check, so the report arrives within the click, and
    // by then the popup already counts as not shown. A handler may rely on that, for example to
    // open the next view.
    EXPECT_FALSE(shownWhenTold);
}

// The second request comes while the first popup is up. Text, handler and result must all stay
// those of the first, because replacing the handler would leave the first caller without an
// answer.
TEST(MessagePopup, ASecondModelWhileShownIsIgnoredWithAWarningAndTheFirstHandlerStays)
{
    std::vector<std::string> warnings;
    app::LogConfiguration configuration;
    configuration.LogEnabled = true;
    app::LogUtility::Configure(configuration);
    // The sink belongs to the global log utility and refers to the local list, so the Reset at the
    // end has to come before that list goes out of scope.
    app::LogUtility::SetConsoleSink([&](app::LogLevel level, const std::string& line) {
        if (level == app::LogLevel::Warning) {
            warnings.push_back(line);
        }
    });
    PopupWorld world;
    world.Open(UIPopupModel{.Message = "First"});
    bool secondTold = false;
    // Goes past Open, which would install the shared handler and hide whether the second one was
    // called.
    world.Manager().ShowView<IUIPopupMediator>(
        {}, UIPopupModel{.Message = "Second", .ResultHandler = [&](bool) { secondTold = true; }});
    EXPECT_EQ(world.Parts().Get<platform::ui::Text>(PopupWidget::Message).GetText(), "First");
    EXPECT_EQ(warnings.size(), 1u);
    world.Click(PopupWidget::ConfirmButton);
    EXPECT_EQ(world.results, std::vector<bool>{true});
    EXPECT_FALSE(secondTold);
    app::LogUtility::Reset();
}

TEST(MessagePopup, AForcedCloseOfEveryPopupTellsTheHandlerNothing)
{
    PopupWorld world;
    world.Open(UIPopupModel{.Message = "Connection lost"});
    // Closes without an answer from the player, so neither true nor false would be right to
    // report. The popup counts as hidden as soon as the call returns, with no frame run.
    world.Manager().HideAllStackedViews({});
    EXPECT_FALSE(world.IsShown());
    EXPECT_TRUE(world.results.empty());
}

// Count adds up over the life of the world: 0 right after the request, 1 once the show has ended,
// and 2 after the popup was closed and opened again. The sound therefore belongs to the showing
// and not to the mediator's creation.
TEST(MessagePopup, PlaysTheErrorSoundOncePerShowingWhenItsShowEnds)
{
    PopupWorld world;
    world.Manager().ShowView<IUIPopupMediator>({}, UIPopupModel{.Message = "Question"});
    EXPECT_EQ(world.audio->Count("sfx_ui_error"), 0u);
    world.RunUntilIdle();
    EXPECT_EQ(world.audio->Count("sfx_ui_error"), 1u);
    world.PressBack();
    world.RunUntilIdle();
    world.Open(UIPopupModel{.Message = "Again"});
    EXPECT_EQ(world.audio->Count("sfx_ui_error"), 2u);
}

TEST(MessagePopup, APayloadOfAnotherTypeShowsNothing)
{
    PopupWorld world;
    // ShowView ties the payload type to the key at compile time. Here key and payload are passed
    // separately, so the mismatch can only be found at run time.
    world.Manager().ShowViewByKey(typeid(IUIPopupMediator), {},
                                  app::views::ViewPayload::For<app::views::IUIMainMenuMediator>({}), false);
    world.RunUntilIdle();
    EXPECT_FALSE(world.Manager().IsViewShownByKey(typeid(IUIPopupMediator)));
    // The sound plays at the end of a show, so a count of zero confirms that no show ran to its
    // end.
    EXPECT_EQ(world.audio->Count("sfx_ui_error"), 0u);
}

} // namespace
} // namespace bh_test
