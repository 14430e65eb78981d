// The own and guest profile popups, the account deletion popup, the avatar picker and the other-player card: what
// each control commits or sends, the colour list built once, the deletion phrase and panels, and the avatar marks.
#include <gtest/gtest.h>

#include "app/states/state_keys.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "tests/gui/meta/profile/profile_rig.hpp"

namespace bh_test {
namespace {

using gui::MyPlayerProfileWidget;
using gui::ProfileTab;
using Strings = std::vector<std::string>;

// Joins the gtest fixture to the profile rig. The helpers are public because the tests' case
// tables hold functions taking a ProfilePopups&, and a test class derived from this one could not
// reach protected members through such a reference.
class ProfilePopups : public ::testing::Test, public ProfileWorld<GuiHarness>
{
  public:
    platform::ui::InputField& Field(MyPlayerProfileWidget id)
    {
        return Own().Parts().Get<platform::ui::InputField>(id);
    }
    void Type(MyPlayerProfileWidget id, const std::string& text) { Field(id).SetText(text); }
    // Closes whatever a control opened over the profile and shows the profile afresh.
    void Reopen()
    {
        this->Manager().HideAllStackedViews({});
        RunUntilIdle();
        // Cleared after the closing has run to its end, so a request sent while closing is not
        // counted against the next step.
        requests.clear();
        Show<gui::IUIMyPlayerProfilePopupMediator>();
    }
};

TEST_F(ProfilePopups, OwnProfileFillsFromThePlayerAndBuildsTheColourListOnce)
{
    Show<gui::IUIMyPlayerProfilePopupMediator>();
    EXPECT_EQ(Field(MyPlayerProfileWidget::NameInput).GetText(), "Ada");
    EXPECT_EQ(Field(MyPlayerProfileWidget::EmailInput).GetText(), "ada@example.org");
    EXPECT_EQ(Field(MyPlayerProfileWidget::CityInput).GetText(), "Leeds");
    EXPECT_EQ(Own().ColorId(), Color(0));
    EXPECT_EQ(Own().ColorInput().View().Items().size(), metaData->PlayerColors().size());
    EXPECT_NE(Own().Parts().Get<gui::UIAvatarView>(MyPlayerProfileWidget::Avatar).Model(), nullptr);
    // Typed text is gone after the device's back key: nothing was committed and the next showing refills.
    Type(MyPlayerProfileWidget::NameInput, "Grace");
    PressBack();
    RunUntilIdle();
    EXPECT_FALSE(Shown<gui::IUIMyPlayerProfilePopupMediator>());
    EXPECT_TRUE(requests.empty());
    Show<gui::IUIMyPlayerProfilePopupMediator>();
    EXPECT_EQ(Field(MyPlayerProfileWidget::NameInput).GetText(), "Ada");
    // A list filled again on the second showing would hold twice as many items as there are
    // colours.
    EXPECT_EQ(Own().ColorInput().View().Items().size(), metaData->PlayerColors().size());
}

// Builds its own world instead of using the fixture, since the colour table has to be changed
// while the world is being constructed.
TEST(ProfileColours, AColourThatDoesNotParseIsLeftOutAndALaterIdTakesTheEntry)
{
    ProfileWorld<GuiHarness> world({1920, 1080}, [](app::config::MetaDataScriptable& data) {
        // Of these four entries \"crimson\" does not parse and is dropped, which leaves Id(1) red,
        // Id(3) blue and Id(1) green at places 0, 1 and 2. The id used twice keeps both items.
        data.PlayerConfig.Colors = {{Id(1), "#ff0000"}, {Id(2), "crimson"}, {Id(3), "#00f"}, {Id(1), "#00ff00"}};
    });
    world.fakes.users->user->Settings = app::UserSettingsModel{Id(1), contract::Guid{}, "Leeds"};
    world.Show<gui::IUIMyPlayerProfilePopupMediator>();
    const auto& view = world.Own().ColorInput().View();
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(view.Items().size(), 3u);
    EXPECT_EQ(view.Items()[1]->Model().Id, Id(3));
    EXPECT_FALSE(view.Items()[0]->IsSelected());
    // The player's Id(1) matches places 0 and 2; the later one is selected, and the header takes
    // its green, not the red.
    EXPECT_TRUE(view.Items()[2]->IsSelected());
    EXPECT_EQ(view.header.Get()->GetComponent<platform::ui::Image>()->GetColor(), (platform::ui::Color{0, 1, 0, 1}));
}

TEST_F(ProfilePopups, CommitStoresAndSendsOnlyChangedNonBlankValues)
{
    // One edit and its outcome: sent is the complete list of requests expected, in order, so an
    // empty list means that nothing may be sent. stored looks at the player afterwards and may be
    // left empty.
    struct Case
    {
        const char* what;
        std::function<void(ProfilePopups&)> edit;
        Strings sent;
        std::function<void(const app::UserProfileModel&)> stored;
    };
    const auto colorText = [this](std::size_t n) { return Color(n).ToString(); };
    // Letter case and outer spaces count as a change: \" Ada \" is sent as it is, so the expected
    // text has two spaces after ChangeUsername, one the separator and one from the name. Blank
    // text is dropped. A new email is stored without a request, cut down to the address inside the
    // angle brackets, and text with no address leaves the old one. The random colour is sent as
    // the empty Guid.
    const std::vector<Case> cases = {
        {"nothing changed", [](ProfilePopups&) {}, {}, {}},
        {"letter case",
         [](ProfilePopups& t) { t.Type(MyPlayerProfileWidget::NameInput, "ADA"); },
         {"ChangeUsername ADA"},
         [](const app::UserProfileModel& u) { EXPECT_EQ(u.Name, "ADA"); }},
        {"spaces kept",
         [](ProfilePopups& t) { t.Type(MyPlayerProfileWidget::NameInput, " Ada "); },
         {"ChangeUsername  Ada "},
         {}},
        {"blank name",
         [](ProfilePopups& t) { t.Type(MyPlayerProfileWidget::NameInput, "  \t"); },
         {},
         [](const app::UserProfileModel& u) { EXPECT_EQ(u.Name, "Ada"); }},
        {"display name",
         [](ProfilePopups& t) { t.Type(MyPlayerProfileWidget::EmailInput, "Ada L <al@example.com>"); },
         {},
         [](const app::UserProfileModel& u) { EXPECT_EQ(u.Email, "al@example.com"); }},
        {"no address",
         [](ProfilePopups& t) { t.Type(MyPlayerProfileWidget::EmailInput, "ada at example"); },
         {},
         [](const app::UserProfileModel& u) { EXPECT_EQ(u.Email, "ada@example.org"); }},
        {"city",
         [](ProfilePopups& t) { t.Type(MyPlayerProfileWidget::CityInput, "York"); },
         {"UpdateCity York"},
         [](const app::UserProfileModel& u) { EXPECT_EQ(u.Settings->City, "York"); }},
        {"blank city", [](ProfilePopups& t) { t.Type(MyPlayerProfileWidget::CityInput, ""); }, {}, {}},
        {"random colour",
         [](ProfilePopups& t) { t.Own().ColorInput().View().RandomItem()->SetSelected(); },
         {"UpdateColor " + contract::Guid{}.ToString()},
         [](const app::UserProfileModel& u) { EXPECT_EQ(u.Settings->ColorId, contract::Guid{}); }},
        {"another colour",
         [](ProfilePopups& t) { t.Own().ColorInput().View().Items()[2]->SetSelected(); },
         {"UpdateColor " + colorText(2)},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one player and a commit writes into it, so the values are put back
        // before each showing. Without that, a case would be compared with what the one before it
        // stored.
        auto& player = *fakes.users->user;
        player.Name = "Ada";
        player.Email = "ada@example.org";
        player.Settings = app::UserSettingsModel{Color(0), contract::Guid{}, "Leeds"};
        Show<gui::IUIMyPlayerProfilePopupMediator>();
        // Comes after the showing, so that only requests caused by the edit and the way out are
        // compared.
        requests.clear();
        c.edit(*this);
        Own().OnBackButtonPressed();
        RunUntilIdle();
        EXPECT_FALSE(Shown<gui::IUIMyPlayerProfilePopupMediator>());
        EXPECT_EQ(requests, c.sent);
        // Calling an empty std::function throws, so the cases without a check must be skipped.
        if (c.stored) {
            c.stored(player);
        }
    }
}

TEST_F(ProfilePopups, OnlyBackTabsAndTheAvatarEditCommit)
{
    // Each control is pressed with a changed name waiting in the field. commits tells whether that
    // name must be sent and stored before the control does its own work.
    struct Case
    {
        const char* control;
        std::function<void(ProfilePopups&)> press;
        bool commits;
        std::string effect; // a request, or the popup shown over the profile
    };
    using W = MyPlayerProfileWidget;
    const std::vector<Case> cases = {
        {"maps", [](ProfilePopups& t) { t.PressTab(t.Own(), ProfileTab::Maps); }, true, "Maps"},
        {"history", [](ProfilePopups& t) { t.PressTab(t.Own(), ProfileTab::History); }, true, "History"},
        {"avatar", [](ProfilePopups& t) { t.Press(t.Own(), W::EditAvatar); }, true, "Picker"},
        {"sign out", [](ProfilePopups& t) { t.Press(t.Own(), W::LogOut); }, false, "Logout"},
        {"delete", [](ProfilePopups& t) { t.Press(t.Own(), W::DeleteAccount); }, false, "Deletion"},
        {"settings", [](ProfilePopups& t) { t.Press(t.Own(), W::Settings); }, false, "Settings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // Has to come before Reopen: the field is filled from the player, and a \"Grace\" kept
        // from a committing case would make the typed name no change at all.
        fakes.users->user->Name = "Ada";
        Reopen();
        Type(W::NameInput, "Grace");
        c.press(*this);
        EXPECT_EQ(Requests("ChangeUsername Grace"), c.commits ? 1u : 0u);
        EXPECT_EQ(fakes.users->user->Name, c.commits ? "Grace" : "Ada");
        // The popup names are tried first. \"Logout\" matches none of them, so that case rests on
        // the last term, which wants exactly one such request.
        const bool shown = (c.effect == "Maps" && Shown<gui::IUIPlayerProfileMapsPopupMediator>()) ||
                           (c.effect == "History" && Shown<gui::IUIPlayerProfileHistoryPopupMediator>()) ||
                           (c.effect == "Picker" && Shown<gui::IUIProfileItemAvatarPopupMediator>()) ||
                           (c.effect == "Deletion" && Shown<gui::IUIAccountDeletionPopupMediator>()) ||
                           (c.effect == "Settings" && Shown<gui::IUIMainSettingsPopupMediator>()) ||
                           Requests(c.effect) == 1;
        EXPECT_TRUE(shown);
    }
}

TEST_F(ProfilePopups, EveryShowingActsOnceAndStackedPopupsHideTheColourField)
{
    // A deletion date set before the showing is what swaps the delete button for the cancel
    // button.
    fakes.users->user->WillBeDeletedAt = *contract::DateTime::TryParse("2026-04-01T00:00:00Z");
    // Three rounds of opening and closing come before the press. If each showing added its
    // handlers again, the single press below would send CancelAccountDeletion several times and
    // the comparison with a one-entry list would fail.
    for (int i = 0; i < 3; ++i) {
        Show<gui::IUIMyPlayerProfilePopupMediator>();
        PressBack();
        RunUntilIdle();
    }
    Show<gui::IUIMyPlayerProfilePopupMediator>();
    EXPECT_FALSE(Own().Parts().Node(MyPlayerProfileWidget::DeleteAccount).ActiveSelf());
    Press(Own(), MyPlayerProfileWidget::CancelDeleteAccount);
    EXPECT_EQ(requests, Strings{"CancelAccountDeletion"});
    // The press only sends the request. The message published here is what the buttons are
    // expected to follow, and it reaches the popup while it is still open.
    Publish(app::CancelAccountDeletionCmd{});
    EXPECT_TRUE(Own().Parts().Node(MyPlayerProfileWidget::DeleteAccount).ActiveSelf());
    EXPECT_FALSE(Own().Parts().Node(MyPlayerProfileWidget::CancelDeleteAccount).ActiveSelf());

    // Kept as a reference to the node, so the checks below follow the same field while popups are
    // stacked on the profile and removed again.
    auto& field = Own().Parts().Node(MyPlayerProfileWidget::ColorField);
    EXPECT_TRUE(field.ActiveSelf());
    Press(Own(), MyPlayerProfileWidget::Settings);
    EXPECT_FALSE(field.ActiveSelf());
    // Taking the settings popup off the stack must bring the field back; a field hidden for good
    // would pass the check before this one.
    this->Manager().Back();
    RunUntilIdle();
    EXPECT_TRUE(field.ActiveSelf());
    Press(Own(), MyPlayerProfileWidget::EditAvatar);
    EXPECT_FALSE(field.ActiveSelf());
}

TEST_F(ProfilePopups, AnEmailAccountsAddressIsReadOnlyAndAvatarMessagesChangeTheIcon)
{
    // Set before the showing, because the popup decides on the field when it fills itself.
    fakes.users->user->LoginType = app::AccountType::Email;
    Show<gui::IUIMyPlayerProfilePopupMediator>();
    EXPECT_FALSE(Field(MyPlayerProfileWidget::EmailInput).IsInteractable());
    // Setting the text from code gets past the disabled field, so the commit itself must also
    // leave an email account's address alone.
    Type(MyPlayerProfileWidget::EmailInput, "other@example.org");
    Own().OnBackButtonPressed();
    RunUntilIdle();
    EXPECT_EQ(fakes.users->user->Email, "ada@example.org");

    Show<gui::IUIMyPlayerProfilePopupMediator>();
    // Fetches the sprite anew at each call, so it can be compared before and after a message.
    const auto icon = [this] {
        return Own()
            .Parts()
            .Get<gui::UIAvatarView>(MyPlayerProfileWidget::Avatar)
            .iconImage.Get()
            ->GetComponent<platform::ui::Image>()
            ->Sprite();
    };
    const auto& avatar = metaData->Avatars().at(3);
    Publish(app::PlayerAvatarChangedMsg(avatar.Id));
    EXPECT_EQ(icon(), Picture(avatar.Image));
    // An id for which no avatar is found must leave the last picture in place rather than blank
    // it.
    Publish(app::PlayerAvatarChangedMsg(Id(999)));
    EXPECT_EQ(icon(), Picture(avatar.Image));
}

TEST_F(ProfilePopups, GuestPopupShowsTheDeletionStateAndItsControls)
{
    auto& player = *fakes.users->user;
    player.LoginType = app::AccountType::Guest;
    // The name holds markup. With rich text on, the tags would vanish and the 7 would turn italic,
    // so a player's name must be drawn letter for letter.
    player.Name = "Guest <i>7</i>";
    player.WillBeDeletedAt = *contract::DateTime::TryParse("2026-04-01T00:00:00Z");
    Show<gui::IUIGuestPlayerProfilePopupMediator>();
    const auto& parts = Guest().Parts();
    const auto& name = parts.Get<platform::ui::Text>(gui::GuestPlayerProfileWidget::Name);
    EXPECT_EQ(name.GetText(), "Guest <i>7</i>");
    EXPECT_FALSE(name.RichTextEnabled());
    EXPECT_TRUE(parts.Node(gui::GuestPlayerProfileWidget::CancelDeleteAccount).ActiveSelf());
    EXPECT_FALSE(parts.Node(gui::GuestPlayerProfileWidget::DeleteAccount).ActiveSelf());
    Press(Guest(), gui::GuestPlayerProfileWidget::CancelDeleteAccount);
    // Ends the pending deletion, which brings back the delete button pressed below.
    Publish(app::CancelAccountDeletionCmd{});
    EXPECT_TRUE(parts.Node(gui::GuestPlayerProfileWidget::DeleteAccount).ActiveSelf());
    Press(Guest(), gui::GuestPlayerProfileWidget::CreateAccount);
    Press(Guest(), gui::GuestPlayerProfileWidget::DeleteAccount);
    // Creating an account sends Logout, while the delete button sends nothing and only opens the
    // deletion popup; the list therefore has two entries for three presses.
    EXPECT_EQ(requests, (Strings{"CancelAccountDeletion", "Logout"}));
    EXPECT_TRUE(Shown<gui::IUIAccountDeletionPopupMediator>());
}

TEST_F(ProfilePopups, DeletionNeedsTheExactPhraseAndLeadsHome)
{
    using W = gui::AccountDeletionWidget;
    Show<gui::IUIAccountDeletionPopupMediator>();
    // The same view object is used through every closing and showing below, so what is checked
    // after a new showing is that its state was reset.
    auto& view = Deletion();
    EXPECT_EQ(view.ShownPanel(), W::WarningView);
    Press(view, W::WarningDelete);
    EXPECT_EQ(view.ShownPanel(), W::DeleteConfirmView);
    auto& phrase = view.Parts().Get<platform::ui::InputField>(W::DeleteConfirmInput);
    auto& confirm = view.Parts().Get<gui::UIButtonWithStates>(W::DeleteConfirmButton);
    // The refused texts differ from the phrase by letter case, a space after it, a doubled space
    // and a space before it, so nothing is trimmed or folded. The accepted one must stay last, as
    // the press after the loop needs the button enabled.
    for (const auto& [text, accepted] : std::vector<std::pair<std::string, bool>>{{"delete my account", false},
                                                                                  {"DELETE MY ACCOUNT ", false},
                                                                                  {"DELETE  MY ACCOUNT", false},
                                                                                  {" DELETE MY ACCOUNT", false},
                                                                                  {"DELETE MY ACCOUNT", true}}) {
        SCOPED_TRACE(text);
        phrase.SetText(text);
        EXPECT_EQ(confirm.IsInteractable(), accepted);
    }
    Press(view, W::DeleteConfirmButton);
    EXPECT_EQ(requests, Strings{"DeletePlayer"});
    // Sending empties the field, which disables the button again, so a second press cannot repeat
    // the request. The panel does not move on until the scheduled message arrives.
    EXPECT_EQ(phrase.GetText(), "");
    EXPECT_FALSE(confirm.IsInteractable());
    EXPECT_EQ(view.ShownPanel(), W::DeleteConfirmView);
    Publish(app::DeletePlayerScheduledCmd(*contract::DateTime::TryParse("2026-04-01T00:00:00Z")));
    EXPECT_EQ(view.ShownPanel(), W::DeletionScheduledView);
    view.OnBackButtonPressed();
    RunUntilIdle();
    EXPECT_FALSE(Shown<gui::IUIAccountDeletionPopupMediator>());
    Show<gui::IUIAccountDeletionPopupMediator>();
    // A popup closed on the scheduled panel must start again at the warning, not where it was
    // left.
    EXPECT_EQ(view.ShownPanel(), W::WarningView);

    // The second half opens the deletion from the profile, so that going home has a profile popup
    // underneath to close as well.
    Show<gui::IUIMyPlayerProfilePopupMediator>();
    Press(Own(), MyPlayerProfileWidget::DeleteAccount);
    Publish(app::DeletePlayerScheduledCmd(*contract::DateTime::TryParse("2026-04-01T00:00:00Z")));
    Press(view, W::GoHome);
    EXPECT_TRUE(ShownProfilePopups().empty());
    EXPECT_FALSE(Shown<gui::IUIAccountDeletionPopupMediator>());
    // Exactly one state over the whole test also shows that leaving by the back button earlier
    // entered none. It stops the test because the next line reads the first entry.
    ASSERT_EQ(fakes.states->entered.size(), 1u);
    EXPECT_EQ(fakes.states->entered[0], typeid(app::states::IMainMenuState).name());
}

TEST_F(ProfilePopups, AvatarPickerMarksAndSendsOnlyOnTheWaysOutThatSend)
{
    const auto& avatars = metaData->Avatars();
    Show<gui::IUIProfileItemAvatarPopupMediator>();
    auto& picker = Picker();
    // Available avatars first, in list order, then the others with their buttons off.
    const auto ordered = gui::UIProfileItemAvatarPopupMediator::Ordered(avatars);
    ASSERT_EQ(picker.CellCount(), avatars.size());
    bool seenUnavailable = false;
    for (std::size_t i = 0; i < picker.CellCount(); ++i) {
        const auto& cell = picker.Cell(i);
        EXPECT_EQ(cell.AvatarId(), ordered[i].Id);
        const bool available = cell.button.Get()->GetComponent<gui::UIButtonWithStates>()->IsInteractable();
        // Fails as soon as an available avatar follows one that is not, so the two groups cannot
        // mix.
        EXPECT_FALSE(seenUnavailable && available);
        seenUnavailable = seenUnavailable || !available;
        EXPECT_EQ(cell.IsSelected(), cell.AvatarId() == fakes.users->user->AvatarId);
    }
    // Makes sure the list holds an avatar that is not available; without one the order check would
    // prove nothing and the last cell pressed below would be an ordinary one.
    EXPECT_TRUE(seenUnavailable);
    const auto big = [&] {
        return picker.Parts().Get<platform::ui::Image>(gui::ProfileItemAvatarWidget::MyAvatar).Sprite();
    };
    EXPECT_EQ(big(), Picture(avatars.front().Image));

    // Neither press may move the mark: the first cell already has it, and the last one is disabled
    // even though its handler is called directly.
    picker.Cell(0).OnClick();                      // the marked one
    picker.Cell(picker.CellCount() - 1).OnClick(); // not available
    EXPECT_EQ(picker.SelectedAvatarId(), fakes.users->user->AvatarId);
    picker.Cell(2).OnClick();
    EXPECT_TRUE(picker.Cell(2).IsSelected());
    EXPECT_FALSE(picker.Cell(0).IsSelected());
    EXPECT_EQ(big(), Picture(ordered[2].Image));
    EXPECT_TRUE(requests.empty());
    // Cell 2 stands for ordered[2], so the id is taken from the sorted list and not from the
    // configured one.
    const std::string send = "SelectGameItem " + ordered[2].Id.ToString();
    // Each click sends the marked avatar again and leaves the popup open, so two clicks make two
    // requests and the back button below makes the third.
    for (int i = 0; i < 2; ++i) {
        picker.OnBuildingClicked();
    }
    EXPECT_EQ(Requests(send), 2u);
    EXPECT_TRUE(Shown<gui::IUIProfileItemAvatarPopupMediator>());
    picker.OnBackButtonPressed();
    RunUntilIdle();
    EXPECT_EQ(Requests(send), 3u);
    EXPECT_FALSE(Shown<gui::IUIProfileItemAvatarPopupMediator>());

    // The device's back key sends nothing, and the next showing marks the stored avatar again.
    requests.clear();
    Show<gui::IUIProfileItemAvatarPopupMediator>();
    picker.Cell(3).OnClick();
    PressBack();
    RunUntilIdle();
    EXPECT_FALSE(Shown<gui::IUIProfileItemAvatarPopupMediator>());
    Show<gui::IUIProfileItemAvatarPopupMediator>();
    // The requests sent above did not change the stored avatar, so the mark returns to the first
    // cell and the choice of cell 3 is forgotten.
    EXPECT_TRUE(picker.Cell(0).IsSelected());
    // The back button sends only when the mark differs from the stored avatar. Here they are the
    // same, so the list stays empty for this way out as well as for the device's key.
    picker.OnBackButtonPressed();
    RunUntilIdle();
    EXPECT_TRUE(requests.empty());
}

TEST_F(ProfilePopups, OtherPlayerCardShowsTheProfileInItsColour)
{
    auto other = std::make_shared<app::UserProfileModel>();
    other->Name = "Lin";
    // Color(1) differs from the fixture player's Color(0), so a card drawn in the viewer's own
    // colour would be noticed.
    other->Settings = app::UserSettingsModel{Color(1), contract::Guid{}, "Oslo"};
    // The profile to show is handed over with the call; the card does not read the signed-in
    // player.
    Show<gui::IUIOtherPlayerProfilePopupMediator>(other);
    auto& view = ViewOf<gui::IUIOtherPlayerProfilePopupMediator, gui::UIOtherPlayerProfilePopupView>();
    using W = gui::OtherPlayerProfileWidget;
    EXPECT_EQ(view.Parts().Get<platform::ui::Text>(W::Name).GetText(), "Lin");
    EXPECT_EQ(view.Parts().Get<platform::ui::Text>(W::City).GetText(), "Oslo");
    const auto& model = view.Parts().Get<gui::UIAvatarView>(W::Avatar).Model();
    // Stops the test on a null model, which the next line would dereference.
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Color, metaData->GetPlayerColorById(Color(1)));
}

} // namespace
} // namespace bh_test
