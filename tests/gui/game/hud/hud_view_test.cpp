// The HUD's view and its widgets: the chip row and its overflow, the hand against the safe hand, my points, the log
// queue, the gated buttons, the round set-ups, the countdown, the card grid, the turn button's colours, the away
// look and the dice log.
#include <gtest/gtest.h>

#include "gui/framework/widgets/info_counter_view.hpp"
#include "gui/game/hud/hud_pictures.hpp"
#include "gui/game/hud/ui_dice_view.hpp"
#include "gui/game/hud/ui_dices_log_view.hpp"
#include "gui/game/hud/ui_game_hud_turn_button.hpp"
#include "gui/game/hud/ui_game_hud_view.hpp"
#include "gui/game/hud/ui_player_turn_popup.hpp"
#include "gui/game/hud/ui_resource_log_message.hpp"
#include "gui/game/hud/ui_top_panel_player_view.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "tests/gui/framework/main_menu/main_menu_world.hpp"
#include "tests/gui/game/hud/hud_rig.hpp"

namespace bh_test {
namespace {

using gui::hud::HudButton;
using gui::hud::HudWidget;
using gui::hud::UIGameHudView;

// The real view on a canvas, with two resources and one commodity, and as many players as asked (me the first).
class HudView
{
  public:
    // Brings the view to the state after a game's start: strings first, then the two set-ups, then
    // the players, my id and the first current player. The tests rely on its numbers: a safe hand
    // of 7, a target of 13 points and the colour red for each player.
    explicit HudView(int playerCount = 4, gui::PictureSource pictureOf = nullptr)
    {
        LoadStringTables();
        auto node = UIGameHudView::BuildTemplate(animations.provider, nullptr, pictureOf);
        root = &canvas.Root().AddChild(std::move(node));
        view = root->GetComponent<UIGameHudView>();
        view->Initialize();
        // The ids 70 and 71 become the first two resource slots, and 72 is the commodity. Any
        // other id, such as the 99 used below, is unknown to this view.
        view->Initialize({{Id(70), 1, 2, 3}, {Id(71), 4, 5, 6}}, {{Id(72), 7, 8, 9}});
        view->Show({}, true);
        for (int n = 1; n <= playerCount; ++n) {
            auto player = std::make_shared<BrimholtGameplay::Models::GamePlayerModel>();
            player->PlayerId = Id(n);
            player->PlayerName = "Player " + std::to_string(n);
            player->SafeHand = 7;
            auto model = std::make_shared<gui::UIGamePlayerAvatarModel>(player);
            model->Color = {1, 0, 0, 1};
            avatars.push_back(model);
        }
        contract::GameOptionsDto options;
        options.VictoryPoints = 13;
        view->SetGameSettings(options);
        view->SetPlayers(avatars);
        view->SetMyPlayerId(Id(1));
        view->SetInitialCurrentPlayerId(Id(1));
    }

    platform::ui::Node& Part(HudWidget id) const { return view->Parts().Node(id); }
    std::string Text(HudWidget id) const { return Part(id).GetComponent<platform::ui::Text>()->GetText(); }
    // Reads the first label of the turn button, which is where the tests look for whose turn it
    // is.
    std::string Label() const
    {
        auto& button = view->Parts().Get<gui::hud::UIGameHudTurnButton>(HudWidget::EndTurn);
        return button.labels[0].Get()->GetComponent<platform::ui::Text>()->GetText();
    }
    bool TurnInteractable() const
    {
        return view->Parts().Get<gui::hud::UIGameHudTurnButton>(HudWidget::EndTurn).InteractableSelf();
    }
    gui::hud::UIResourceLogMessage& Log() const
    {
        return view->Parts().Get<gui::hud::UIResourceLogMessage>(HudWidget::LogMessage);
    }
    gui::hud::UIPlayerTurnPopup& Banner() const
    {
        return view->Parts().Get<gui::hud::UIPlayerTurnPopup>(HudWidget::TurnBanner);
    }
    // Time passes in steps of a tenth, so a message that ends and the next one that follows it get
    // updates of their own. A part of a step counts as a whole one: 0.25 seconds makes three
    // updates.
    void Seconds(double seconds)
    {
        for (double t = 0; t < seconds; t += 0.1) {
            canvas.Update(0.1);
        }
    }
    // Counts how often one press raises the button's event, so a gated button gives 0. The
    // subscription is declared after the counter it writes to and therefore ends before it, when
    // the method returns.
    int Raised(HudButton button)
    {
        int count = 0;
        auto subscription = view->Pressed(button).Subscribe([&count] { ++count; });
        view->Press(button);
        return count;
    }

    // Declared before the canvas and so destroyed after it, because the view inside the canvas was
    // built with this object's provider. The pointers to root and view own nothing; the canvas
    // holds their nodes.
    RecordedAnimations animations;
    platform::ui::Canvas canvas;
    platform::ui::Node* root = nullptr;
    UIGameHudView* view = nullptr;
    gui::hud::PlayerAvatars avatars;
};

TEST(HudViewPlayers, MoreThanFourPlayersShowTheOverflowCount)
{
    // Four chips fit, so five players give \"+1\" and six give \"+2\". The row still holds a chip
    // for every player: the overflow is counted, not removed.
    for (const auto& [count, marker] : {std::pair{4, ""}, std::pair{5, "+1"}, std::pair{6, "+2"}}) {
        HudView hud(count);
        EXPECT_EQ(hud.Part(HudWidget::OtherPlayers).ActiveSelf(), count > 4) << count;
        EXPECT_EQ(hud.Text(HudWidget::OtherPlayersText), marker);
        EXPECT_EQ(hud.Part(HudWidget::PlayersRoot).ChildCount(), static_cast<std::size_t>(count));
    }
}

// The bar is as wide as the chips it shows, with the count of the others inside it, and my chip stays among those
// shown through a whole round of turns; the others keep the turn's order behind the current player.
TEST(HudViewPlayers, TheBarFitsItsChipsAndKeepsMineInViewThroughARound)
{
    // The counts lie below, at and above the number of visible chips; nine leaves more players out
    // of view than in it.
    for (const int count : {2, 4, 6, 9}) {
        SCOPED_TRACE(std::to_string(count) + " players");
        HudView hud(count);
        hud.canvas.Layout();
        const auto& bar = *hud.Part(HudWidget::PlayersScroll).Parent();
        const auto inside = [&](const platform::ui::Node& node) {
            const auto r = node.ScreenRect(), b = bar.ScreenRect();
            return r.x >= b.x && r.y >= b.y && r.Right() <= b.Right() && r.Bottom() <= b.Bottom();
        };
        // One turn more than there are players, so the round also wraps: with four players the
        // current one is 1, 2, 3, 4 and 1 again.
        for (int turn = 0; turn <= count; ++turn) {
            const int current = turn % count + 1;
            hud.view->SetupEnemyRound(Id(current), true);
            hud.canvas.Layout();
            const auto& row = hud.Part(HudWidget::PlayersRoot);
            EXPECT_EQ(row.Child(0), &hud.view->Chip(Id(current))->Owner());
            const int mine = hud.view->Chip(Id(1))->Owner().SiblingIndex();
            // In plain turn order my chip would come last when player 2 is current, at index 8 of
            // nine players. It has to be moved forward into the visible part.
            EXPECT_LT(mine, UIGameHudView::VisiblePlayersCount) << "my chip is out of view at turn " << turn;
            // The others behind the current player in the turn's order.
            std::vector<contract::Guid> expected, shownOrder;
            // Walks round the table from the player after the current one and leaves me out,
            // because my chip may be moved. With four players and player 3 current it visits 4, 1
            // and 2, and expects 4 and 2.
            for (int n = current % count + 1; n != current; n = n % count + 1) {
                if (n != 1) {
                    expected.push_back(Id(n));
                }
            }
            // Starts at 1 because the current player's chip, at 0, was checked above. Dropping my
            // chip here as well makes the two lists comparable wherever it stands.
            for (std::size_t i = 1; i < row.ChildCount(); ++i) {
                const auto id = row.Child(i)->GetComponent<gui::hud::UITopPanelPlayerView>()->PlayerId();
                if (id != Id(1)) {
                    shownOrder.push_back(id);
                }
            }
            EXPECT_EQ(shownOrder, expected) << "turn " << turn;
        }
        // With fewer players than places only their own chips are measured. The right edge found
        // here is then replaced by that of the overflow count when there is one, since the count
        // is the last thing in the bar.
        const int shown = std::min(count, UIGameHudView::VisiblePlayersCount);
        float right = 0;
        for (int i = 0; i < shown; ++i) {
            const auto& chip = *hud.Part(HudWidget::PlayersRoot).Child(static_cast<std::size_t>(i));
            EXPECT_TRUE(inside(chip)) << "a chip shown leaves the bar";
            right = std::max(right, chip.ScreenRect().Right());
        }
        const auto& others = hud.Part(HudWidget::OtherPlayers);
        if (count > UIGameHudView::VisiblePlayersCount) {
            EXPECT_TRUE(inside(others)) << "the count of the others straddles the bar";
            right = others.ScreenRect().Right();
        }
        EXPECT_LE(bar.ScreenRect().Right() - right, 16) << "the bar runs on past its chips";
    }
}

// A player without a picture of their own shows the default one, in the turn's banner as on their chip.
TEST(HudViewPlayers, APlayerWithoutAPictureShowsTheDefaultOneOnChipAndBanner)
{
    constexpr platform::ui::SpriteId defaultIcon = 42;
    // Gives the default avatar's address a sprite of its own and every other address another one,
    // so the banner cannot pass by showing just any picture. The players of this fixture are made
    // without a picture.
    HudView hud(2, [](const std::string& address) {
        return address == gui::pictures::DefaultAvatarIcon ? defaultIcon : platform::ui::SpriteId{7};
    });
    hud.view->SetupEnemyRound(Id(2), true);
    // The icon is looked up only once the banner is known to be shown for the new player.
    ASSERT_EQ(hud.Banner().State(), gui::UIViewState::Shown);
    const auto* icon = hud.Banner().avatarView.Get()->Find("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetComponent<platform::ui::Image>()->Sprite(), defaultIcon);
}

TEST(HudViewPlayers, TheCurrentPlayersChipLeadsTheRowAndItsBannerShowsOncePerChange)
{
    HudView hud;
    EXPECT_EQ(hud.Part(HudWidget::PlayersRoot).Child(0), &hud.view->Chip(Id(1))->Owner());
    // Two seconds are longer than a banner stays, so one left from the set-up cannot be mistaken
    // for the one that the change to player 3 brings.
    hud.Seconds(2);
    EXPECT_EQ(hud.Banner().State(), gui::UIViewState::Hidden);
    hud.view->SetupEnemyRound(Id(3), true);
    EXPECT_EQ(hud.Part(HudWidget::PlayersRoot).Child(0), &hud.view->Chip(Id(3))->Owner());
    EXPECT_TRUE(hud.view->Chip(Id(3))->IsSelected());
    EXPECT_FALSE(hud.view->Chip(Id(1))->IsSelected());
    EXPECT_EQ(hud.Banner().State(), gui::UIViewState::Shown);
    hud.Seconds(1.6);
    EXPECT_EQ(hud.Banner().State(), gui::UIViewState::Hidden);
    // The same player again: labels and buttons again, no second banner.
    hud.view->SetupPlayerRound(Id(3));
    hud.view->SetupEnemyRound(Id(3), true);
    EXPECT_EQ(hud.Banner().State(), gui::UIViewState::Hidden);
    EXPECT_EQ(hud.Label(), "Opponent's turn");
}

TEST(HudViewHand, TheHandTurnsRedOnlyOverTheSafeHandAndCountsOnlyShownResources)
{
    struct Case
    {
        int first, second, unknown;
        const char* text;
    };
    // The hand is 4+3=7 at the limit and white, then 5+3=8 and red. In the last case nine cards of
    // an unknown id are left out, so it reads 7 and not 16. The second amount is a commodity, so
    // commodities count too.
    for (const Case c : {Case{4, 3, 0, "<color=#FFFFFF>7/7</color>"}, Case{5, 3, 0, "<color=#FF0000>8/7</color>"},
                         Case{4, 3, 9, "<color=#FFFFFF>7/7</color>"}}) {
        HudView hud;
        hud.view->UpdateResources(Id(1), {}, {{Id(70), c.first}, {Id(72), c.second}, {Id(99), c.unknown}});
        EXPECT_EQ(hud.Text(HudWidget::HandText), c.text);
        EXPECT_EQ(hud.view->ResourcesCount(), c.first + c.second);
    }
}

TEST(HudViewHand, GainsShakeTheirSlotsAndTheSafeHandCanChange)
{
    HudView hud;
    hud.view->UpdateResources(Id(1), {{Id(71), 1}}, {{Id(71), 1}});
    // The gained id 71 is the second slot, and the shake is played on the slot's first child. The
    // first slot gained nothing and has to stay still.
    const auto& slot = *hud.Part(HudWidget::Resources).Child(1);
    EXPECT_EQ(hud.animations.service->Shakes(*slot.Child(0)), 1);
    EXPECT_EQ(hud.animations.service->Shakes(*hud.Part(HudWidget::Resources).Child(0)->Child(0)), 0);
    // Changing the limit alone rewrites the text and its colour, without a new update of the hand:
    // one card against a safe hand of 0 is over it.
    hud.view->SetSafeHand(0);
    EXPECT_EQ(hud.Text(HudWidget::HandText), "<color=#FF0000>1/0</color>");
}

TEST(HudViewPoints, MyPointsReadAgainstTheTargetAndShakeOnlyOnChange)
{
    HudView hud;
    const platform::ui::Node& points = hud.Part(HudWidget::MyVictoryPoints);
    EXPECT_EQ(hud.Text(HudWidget::MyVictoryPointsText), "0/13");
    // Setting the value that is already shown must not shake, or each refresh would look like a
    // gain.
    hud.view->SetVictoryPoints(Id(1), 0);
    EXPECT_EQ(hud.Text(HudWidget::MyVictoryPointsText), "0/13");
    EXPECT_EQ(hud.animations.service->Shakes(points), 0);
    hud.view->SetVictoryPoints(Id(1), 1);
    EXPECT_EQ(hud.Text(HudWidget::MyVictoryPointsText), "1/13");
    EXPECT_EQ(hud.animations.service->Shakes(points), 1);
    // Another player's points change his chip only; an unknown player changes nothing.
    hud.view->SetVictoryPoints(Id(2), 5);
    hud.view->SetVictoryPoints(Id(9), 6);
    EXPECT_EQ(hud.Text(HudWidget::MyVictoryPointsText), "1/13");
    EXPECT_EQ(hud.view->Chip(Id(2))->scoreText.Get()->GetComponent<platform::ui::Text>()->GetText(), "5");
}

TEST(HudViewLog, MessagesShowOneAtATimeInTheirOrderAndOnlyForPlayersWithAChip)
{
    HudView hud;
    // The first message shows at once and the second waits. The two for player 9, who has no chip,
    // are dropped before the queue, so it holds one message and not three.
    hud.view->ShowResourceLog(Id(2), {{Id(70), 1}});
    hud.view->ShowResourceLog(Id(3), {{Id(70), 1}, {Id(71), 2}});
    hud.view->ShowResourceLog(Id(9), {{Id(70), 1}});
    hud.view->ShowRoadAchivementMessage(Id(9), 5);
    EXPECT_TRUE(hud.view->IsLogBusy());
    EXPECT_EQ(hud.view->QueuedMessages(), 1u);
    EXPECT_EQ(hud.Log().UsedCards(), 1u);
    // A message stays for about three seconds: the first is still there at 2.9, with its single
    // card, and at 3.2 the second has taken its place with two. Another 3.2 seconds empty the log.
    hud.Seconds(2.9);
    EXPECT_EQ(hud.Log().UsedCards(), 1u);
    hud.Seconds(0.3);
    EXPECT_EQ(hud.view->QueuedMessages(), 0u);
    EXPECT_EQ(hud.Log().UsedCards(), 2u);
    hud.Seconds(3.2);
    EXPECT_FALSE(hud.view->IsLogBusy());
    EXPECT_EQ(hud.Log().UsedCards(), 0u);
}

TEST(HudViewLog, TheCardGridHasAtMostThreeColumns)
{
    for (const auto& [kinds, columns] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3}, std::pair{5, 3}}) {
        HudView hud;
        gui::hud::Resources gain;
        for (int i = 0; i < kinds; ++i) {
            // The fixture knows only three ids, so five entries repeat them as 70, 71, 72, 70, 71.
            // The columns follow the number of entries and stop at three.
            gain.push_back({Id(70 + i % 3), 1});
        }
        hud.view->ShowResourceLog(Id(2), gain);
        EXPECT_EQ(hud.Log().Columns(), columns) << kinds;
    }
}

TEST(HudViewLog, AnAchievementNamesThePlayerInHisColourAndShowsMarkupInHisNameLiterally)
{
    HudView hud;
    // The model is handed out as const, but the fixture made it as a plain object, so writing
    // through the cast is allowed. The view shares this model and reads the new name when the
    // message is built.
    std::const_pointer_cast<BrimholtGameplay::Models::GamePlayerModel>(hud.avatars[1]->Model())->PlayerName =
        "<b>Eve</b>";
    hud.view->ShowPortAchivementMessage(Id(2), 5);
    const auto& text = hud.Log().achievementText.Get()->GetComponent<platform::ui::Text>()->GetText();
    // Searching backwards from position 0 can match only at the start, so the text must open with
    // the player's colour, the fixture's red with full opacity.
    EXPECT_EQ(text.rfind("<color=#FF0000FF>", 0), 0u) << text;
    EXPECT_NE(text.find("Port Autority! +2VP!"), std::string::npos);
    // The text is parsed the way rich text is read for drawing. A bold span would mean that the
    // tag in the name had been taken as markup.
    const platform::ui::RichText parsed = platform::ui::ParseRichText(text);
    bool bold = false;
    for (const auto& span : parsed.spans) {
        bold = bold || span.bold;
    }
    EXPECT_FALSE(bold);
    EXPECT_TRUE(hud.Log().additionalIcon.Get()->ActiveSelf());
    EXPECT_FALSE(hud.Log().cardsRoot.Get()->ActiveSelf());
}

TEST(HudViewLog, ColoursAreWrittenAsEightHexDigitsRoundedHalfToEven)
{
    EXPECT_EQ(UIGameHudView::ColorToHex({1, 0, 0, 1}), "#FF0000FF");
    // 0.502 * 255 = 128.01 goes to 128. Halves go to the even neighbour: 126.5 to 126 (7E) and 2.5 to 2, where
    // rounding halves up would give 127 and 3; 127.5 goes up to the even 128 under either rule.
    EXPECT_EQ(UIGameHudView::ColorToHex({0.5f, 0.502f, 0, 0}), "#80800000");
    const float half126 = 126.5f / 255.0f; // exactly 126.5 once multiplied back by 255 in float
    const float half2 = 2.5f / 255.0f;
    // These check the premise and not the method: if the product missed the half by the last bit,
    // the case below would round normally and say nothing about ties.
    ASSERT_EQ(half126 * 255.0f, 126.5f);
    ASSERT_EQ(half2 * 255.0f, 2.5f);
    // The digits come in the order red, green, blue, alpha, so the last pair is the alpha's 7E.
    EXPECT_EQ(UIGameHudView::ColorToHex({half126, half2, 1, half126}), "#7E02FF7E");
}

TEST(HudViewButtons, GatedButtonsRaiseNothingWhileBlockedOrInAnotherPlayersRound)
{
    struct Case
    {
        const char* name;
        bool blocked;
        int current;
        bool gatedRaise;
    };
    for (const Case c :
         {Case{"mine", false, 1, true}, Case{"blocked", true, 1, false}, Case{"another's round", false, 2, false}}) {
        HudView hud;
        // The block is set before the round, so the second case also shows that starting my own
        // round does not lift it.
        if (c.blocked) {
            hud.view->BlockUI();
        }
        hud.view->SetupEnemyRound(Id(c.current), true);
        if (c.current == 1) {
            hud.view->SetupPlayerRound(Id(1));
        }
        for (HudButton button : {HudButton::Culture, HudButton::Military, HudButton::Trade, HudButton::Build,
                                 HudButton::Cards, HudButton::MyScores, HudButton::Unraid}) {
            EXPECT_EQ(hud.Raised(button), c.gatedRaise ? 1 : 0) << c.name << " " << static_cast<int>(button);
        }
        // Chat and settings stay open in all three cases, blocked or not.
        EXPECT_EQ(hud.Raised(HudButton::Chat), 1) << c.name;
        EXPECT_EQ(hud.Raised(HudButton::Settings), 1) << c.name;
    }
}

TEST(HudViewRounds, EachRoundSetsUpTheTrackLabelTurnButtonDiceAndPulse)
{
    struct Case
    {
        const char* name;
        std::function<void(UIGameHudView&)> setup;
        bool track;
        const char* label;
        bool dice;
    };
    // The barbarian track belongs to moves and is off while something is placed; the flag of the
    // other player's set-up tells the two apart. The dice and their pulse appear only in my own
    // move.
    const std::vector<Case> cases = {
        {"my move", [](UIGameHudView& v) { v.SetupPlayerRound(Id(1)); }, true, "Your turn", true},
        {"another's move", [](UIGameHudView& v) { v.SetupEnemyRound(Id(2), true); }, true, "Opponent's turn", false},
        {"another's placing", [](UIGameHudView& v) { v.SetupEnemyRound(Id(2), false); }, false, "Opponent's turn",
         false},
        {"my village", [](UIGameHudView& v) { v.SetupVillagePlacing(Id(1)); }, false, "Your turn", false},
        {"my road", [](UIGameHudView& v) { v.SetupRoadPlacing(Id(1)); }, false, "Your turn", false},
        {"another's city", [](UIGameHudView& v) { v.SetupCityPlacing(Id(3)); }, false, "Opponent's turn", false},
    };
    for (const auto& c : cases) {
        HudView hud;
        c.setup(*hud.view);
        EXPECT_EQ(hud.Part(HudWidget::BarbarianTrack).ActiveSelf(), c.track) << c.name;
        EXPECT_EQ(hud.Label(), c.label) << c.name;
        // The turn button is closed in every case, my own move included, because the dice have to
        // be thrown before the turn can end.
        EXPECT_FALSE(hud.TurnInteractable()) << c.name;
        EXPECT_EQ(hud.Part(HudWidget::Dice).ActiveSelf(), c.dice) << c.name;
        EXPECT_EQ(hud.animations.service->pulses.count(&hud.Part(HudWidget::DicesPulse)), c.dice ? 1u : 0u) << c.name;
    }
}

TEST(HudViewRounds, TheDiceOpenTheEndTurnAndEndTurnClosesItAgain)
{
    HudView hud;
    hud.view->SetupPlayerRound(Id(1));
    // The result is set before the press here. Pressing the dice then hides them, leaves the log
    // closed and turns the button into an open \"End turn\".
    hud.view->SetDicesThrown({{}, 2, 3, contract::DiceEventType::Science});
    EXPECT_EQ(hud.Raised(HudButton::Dice), 1);
    EXPECT_FALSE(hud.Part(HudWidget::Dice).ActiveSelf());
    EXPECT_FALSE(hud.Part(HudWidget::DicesLog).ActiveSelf());
    EXPECT_EQ(hud.Label(), "End turn");
    EXPECT_TRUE(hud.TurnInteractable());
    hud.view->SetDicesThrown({{}, 2, 3, contract::DiceEventType::Science});
    // Ending the turn closes the log again, changes the label and shuts the button in one press,
    // without waiting for the next round's set-up.
    EXPECT_EQ(hud.Raised(HudButton::RoundComplete), 1);
    EXPECT_FALSE(hud.Part(HudWidget::DicesLog).ActiveSelf());
    EXPECT_EQ(hud.Label(), "Opponent's turn");
    EXPECT_FALSE(hud.TurnInteractable());
    // Lifting the block is enough to open the button again; no new throw or round is needed.
    hud.view->UnblockUI();
    EXPECT_TRUE(hud.TurnInteractable());
}

TEST(HudViewRounds, BadgesWarnAndCountersHideAtZero)
{
    HudView hud;
    hud.view->SetupCanBuild(true);
    EXPECT_TRUE(hud.Part(HudWidget::BuildWarning).ActiveSelf());
    EXPECT_EQ(hud.animations.service->warnings.count(&hud.Part(HudWidget::BuildWarning)), 1u);
    hud.view->SetupCanBuild(false);
    EXPECT_FALSE(hud.Part(HudWidget::BuildWarning).ActiveSelf());
    // The animation has to stop together with the badge, or it would go on running on a hidden
    // node.
    EXPECT_EQ(hud.animations.service->warnings.count(&hud.Part(HudWidget::BuildWarning)), 0u);
    hud.view->SetDevCardsCount(2);
    EXPECT_TRUE(hud.Part(HudWidget::CardsCounter).ActiveSelf());
    // A count above zero shows its badge and zero hides it, so a chat without unread messages has
    // none.
    hud.view->UpdateChatCounter(0);
    EXPECT_FALSE(hud.Part(HudWidget::ChatCounter).ActiveSelf());
    hud.view->SetMilitaryTrouble(true);
    // The toggle works the other way round from the flag: trouble switches it off.
    EXPECT_FALSE(hud.view->Parts().Get<platform::ui::Toggle>(HudWidget::MilitaryToggle).IsOn());
    hud.view->SetMilitaryPower(Id(1), 3);
    EXPECT_EQ(hud.Part(HudWidget::MilitaryCounter).Child(0)->GetComponent<platform::ui::Text>()->GetText(), "3");
}

TEST(HudViewWidgets, TheCountdownShowsItsLargestWholeUnit)
{
    struct Case
    {
        double seconds;
        const char* text;
    };
    // Seconds are shown up to 91 and minutes from 92, where 92/60 gives 1. Fractions are cut off
    // and not rounded: 3599 seconds are 59 minutes, 25 hours are one day and 90.6 reads 90. One
    // digit is padded to two.
    for (const Case c : {Case{91, "91s"}, Case{92, "01m"}, Case{5, "05s"}, Case{59 * 60 + 59, "59m"}, Case{3600, "01h"},
                         Case{25 * 3600, "01d"}, Case{90.6, "90s"}}) {
        EXPECT_EQ(gui::hud::UITimerReverseTurn::Format(gui::UITimerReverse::Seconds(c.seconds), "d", "h", "m", "s"),
                  c.text)
            << c.seconds;
    }
}

TEST(HudViewWidgets, TheCountdownAndLabelTakeTheDisabledColourOnlyWhileTheButtonIsDisabled)
{
    HudView hud;
    auto& button = hud.view->Parts().Get<gui::hud::UIGameHudTurnButton>(HudWidget::EndTurn);
    using platform::ui::SelectionState;
    // The state is set directly, so the colours are checked for each one without a pointer or
    // focus to bring it about.
    for (const auto state : {SelectionState::Normal, SelectionState::Highlighted, SelectionState::Pressed,
                             SelectionState::Selected, SelectionState::Disabled}) {
        button.DoStateTransition(state, true);
        const auto expected = state == SelectionState::Disabled ? button.disabledColor : button.normalColor;
        EXPECT_EQ(button.turnTimer.Get()->GetComponent<platform::ui::Text>()->GetColor(), expected)
            << static_cast<int>(state);
        EXPECT_EQ(button.labels[0].Get()->GetComponent<platform::ui::Text>()->GetColor(), expected)
            << static_cast<int>(state);
    }
}

TEST(HudViewWidgets, AChipSetUpAgainShowsThePlayerPresent)
{
    HudView hud;
    hud.view->SetPlayerAfk(Id(2), true);
    EXPECT_TRUE(hud.view->Chip(Id(2))->IsAfk());
    // Hiding and showing the view and then setting the same players gives each chip out afresh,
    // and the away look of its last use must not come along. Setting it once more shows that the
    // chip still reacts.
    hud.view->Hide({}, true);
    hud.view->Show({}, true);
    hud.view->SetPlayers(hud.avatars);
    EXPECT_FALSE(hud.view->Chip(Id(2))->IsAfk());
    hud.view->SetPlayerAfk(Id(2), true);
    EXPECT_TRUE(hud.view->Chip(Id(2))->IsAfk());
    // The chips came back from the pool: none was made anew.
    EXPECT_EQ(hud.Part(HudWidget::PlayersRoot).ChildCount(), 4u);
}

TEST(HudViewWidgets, TheDiceLogShowsTheFacesOfTheThrowAndIgnoresFacesItHasNot)
{
    // The widget runs on a bare node without a canvas or the HUD, so its references and sprites
    // have to be filled in by hand before Initialize.
    platform::ui::Node root("Log");
    auto& log = root.AddComponent<gui::hud::UIDicesLogView>();
    platform::ui::Node* faces[3];
    for (int i = 0; i < 3; ++i) {
        faces[i] = &root.CreateChild("Face");
        faces[i]->AddComponent<platform::ui::Image>();
    }
    log.dice1Value = faces[0]->Ref();
    log.dice2Value = faces[1]->Ref();
    log.diceEventType = faces[2]->Ref();
    for (int v = 0; v < 7; ++v) {
        // The face's value is the index, and each sprite is that value plus 10, so a six shows 16
        // and a one shows 11. The array ends at index 6.
        log.diceValueSprites[static_cast<std::size_t>(v)] = static_cast<platform::ui::SpriteId>(10 + v);
    }
    log.diceEventBarbarianSprite = 33;
    log.Initialize();
    EXPECT_FALSE(root.ActiveSelf());
    log.Show({{}, 6, 1, contract::DiceEventType::Barbarian});
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(faces[0]->GetComponent<platform::ui::Image>()->Sprite(), 16u);
    EXPECT_EQ(faces[1]->GetComponent<platform::ui::Image>()->Sprite(), 11u);
    EXPECT_EQ(faces[2]->GetComponent<platform::ui::Image>()->Sprite(), 33u);
    // The capture has to exist before the two bad throws, or their log lines would be missed.
    LogLines lines;
    // A face of 7 lies past the last sprite. The second throw has good dice and only an unknown
    // event, and still nothing of it is shown: the first face keeps 16 and does not change to 12.
    log.Show({{}, 7, 1, contract::DiceEventType::Science});
    log.Show({{}, 2, 2, static_cast<contract::DiceEventType>(9)});
    EXPECT_EQ(faces[0]->GetComponent<platform::ui::Image>()->Sprite(), 16u);
    EXPECT_TRUE(lines.Has("a throw without a face to show was ignored"));
}

TEST(HudViewWidgets, LogMessagesOfAGainAndOfAnAchievementKeepTheirOwnParts)
{
    // The two constructors fill different parts: an achievement carries no resources, and a gain
    // has neither icon nor text. Building them needs no player, so the test passes null.
    const gui::hud::ResourceLogMessageModel achievement(nullptr, 5, "text");
    EXPECT_TRUE(achievement.Resources.empty());
    const gui::hud::ResourceLogMessageModel gain(nullptr, {{Id(70), 1}});
    EXPECT_EQ(gain.Icon, platform::ui::NoSprite);
    EXPECT_TRUE(gain.Text.empty());
}

} // namespace
} // namespace bh_test
