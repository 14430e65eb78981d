// The main menu against fakes: what each button opens and sounds, guests against accounts, the badges, the
// deletion banner's countdown, the reconnect question, the chip's changes and a second showing.
#include <gtest/gtest.h>

#include "app/assets/asset_service_interface.hpp"
#include "app/commands/ui_commands.hpp"
#include "gui/framework/asset_service_component.hpp"
#include "gui/framework/pictures.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/keys/guest_player_profile_popup_key.hpp"
#include "gui/keys/how_to_play_popup_key.hpp"
#include "gui/keys/main_settings_popup_key.hpp"
#include "gui/keys/map_editor_key.hpp"
#include "gui/keys/my_games_popup_key.hpp"
#include "gui/keys/my_player_profile_popup_key.hpp"
#include "gui/keys/new_game_popup_key.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/framework/main_menu/main_menu_world.hpp"

namespace bh_test {
namespace {

using namespace std::chrono_literals;
using app::InfoCounterType;
using gui::MainMenuButton;
using gui::MainMenuWidget;

// Stands in for every screen the menu can open, and does so before Initialize. The map editor
// joins the Screen group, unlike the popups, so opening it replaces the menu instead of covering
// it.
struct Menu : MenuWorld<GuiHarness>
{
    Menu()
    {
        Stub<gui::IUINewGamePopupMediator>();
        Stub<gui::IUIMyGamesPopupMediator>();
        Stub<gui::IUIHowToPlayPopupMediator>();
        Stub<gui::IUIMainSettingsPopupMediator>();
        Stub<gui::IUIGuestPlayerProfilePopupMediator>();
        Stub<gui::IUIMyPlayerProfilePopupMediator>();
        Stub<gui::IUIMapEditorMediator>(gui::UIViewGroup::Screen);
        Views()->Initialize();
    }
    // Returns the first key in this order that is shown, or typeid(void) for none, the same value
    // the button table uses for buttons that lead nowhere. A newly stubbed screen must be added
    // here too, or it would count as nothing opened.
    std::type_index ShownPopup()
    {
        for (std::type_index key : {std::type_index(typeid(gui::IUINewGamePopupMediator)),
                                    std::type_index(typeid(gui::IUIMyGamesPopupMediator)),
                                    std::type_index(typeid(gui::IUIHowToPlayPopupMediator)),
                                    std::type_index(typeid(gui::IUIMainSettingsPopupMediator)),
                                    std::type_index(typeid(gui::IUIGuestPlayerProfilePopupMediator)),
                                    std::type_index(typeid(gui::IUIMyPlayerProfilePopupMediator)),
                                    std::type_index(typeid(gui::IUIMapEditorMediator))}) {
            if (Manager().IsViewShownByKey(key)) {
                return key;
            }
        }
        return typeid(void);
    }
    // Relies on the badge's first child being its number; an inactive badge reads as "hidden"
    // whatever text it still holds.
    std::string Counter(MainMenuWidget badge)
    {
        platform::ui::Node& node = Part(badge);
        return node.ActiveSelf() ? node.Children()[0]->GetComponent<platform::ui::Text>()->GetText() : "hidden";
    }
};

// Counts only requests for exactly the whole MainMenu set; one for a part of it is ignored.
struct CounterRequests final : app::ICommandReceiver<app::InfoCounterRequiredMsg>
{
    int count = 0;
    void OnCommandReceived(const app::InfoCounterRequiredMsg& m) override
    {
        count += m.Types == InfoCounterType::MainMenu ? 1 : 0;
    }
    bool IsActiveToReceive() override { return true; }
};

struct ButtonCase
{
    MainMenuButton button;
    std::type_index opens;
    const char* logLine; // for the buttons that lead nowhere
};

// Each case gets a fresh menu, because the screen opened by one press would still be up for the
// next.
TEST(MainMenu, EachButtonSoundsAndOpensItsScreen)
{
    const ButtonCase cases[] = {
        {MainMenuButton::NewGame, typeid(gui::IUINewGamePopupMediator), nullptr},
        {MainMenuButton::MyGames, typeid(gui::IUIMyGamesPopupMediator), nullptr},
        {MainMenuButton::Tutorial, typeid(gui::IUIHowToPlayPopupMediator), nullptr},
        {MainMenuButton::Settings, typeid(gui::IUIMainSettingsPopupMediator), nullptr},
        {MainMenuButton::Maps, typeid(gui::IUIMapEditorMediator), nullptr},
        {MainMenuButton::TakeTurn, typeid(void), "OnTakeTurnPressed"},
        {MainMenuButton::Campaign, typeid(void), "OnCampaignPressed"},
        {MainMenuButton::Tournament, typeid(void), "OnTournamentPressed"},
        {MainMenuButton::Chat, typeid(void), "OnChatPressed"},
    };
    for (const auto& c : cases) {
        Menu gui;
        gui.ShowMenu();
        // Taken after the menu is shown, so only the press itself is counted.
        const std::size_t sounds = gui.audio->Count("sfx_confirm_button_click");
        gui.View().Press(c.button);
        gui.RunUntilIdle();
        gui.RunUntilIdle(); // the map editor waits one frame under the overlay
        EXPECT_EQ(gui.audio->Count("sfx_confirm_button_click"), sounds + 1) << static_cast<int>(c.button);
        EXPECT_EQ(gui.ShownPopup(), c.opens) << static_cast<int>(c.button);
        if (c.logLine != nullptr) {
            EXPECT_TRUE(gui.log.Has(c.logLine)) << c.logLine;
        }
        // Only the map editor is a screen of its own; under a popup the menu stays shown.
        const bool leaves = c.button == MainMenuButton::Maps;
        EXPECT_EQ(gui.Shown<app::views::IUIMainMenuMediator>(), !leaves);
        EXPECT_FALSE(gui.Shown<app::views::IUILoadingOverlayMediator>());
        // The buttons that lead nowhere show the disabled look.
        const bool idle = c.logLine != nullptr;
        // ActionEnable is a look and not a lock: the buttons that lead nowhere have it off, yet
        // the same presses above still sounded and were logged.
        EXPECT_EQ(
            gui.Part(gui::UIMainMenuView::WidgetOf(c.button)).GetComponent<gui::UIButtonWithStates>()->ActionEnable(),
            !idle);
    }
}

// The login type is set before the menu is shown. A guest's Maps button is not merely dimmed but
// cannot be interacted with, and editing the avatar leads to the guest's own popup.
TEST(MainMenu, GuestsHaveNoMapEditorAndTheirOwnProfile)
{
    for (const auto login : {app::AccountType::Guest, app::AccountType::Email}) {
        Menu gui;
        gui.users->user->LoginType = login;
        gui.ShowMenu();
        const bool guest = login == app::AccountType::Guest;
        EXPECT_EQ(gui.Part(MainMenuWidget::Maps).GetComponent<gui::UIButtonWithStates>()->IsInteractable(), !guest);
        EXPECT_EQ(gui.Part(MainMenuWidget::MapsLock).ActiveSelf(), guest);
        gui.View().Parts().Get<gui::UIMainMenuAvatarView>(MainMenuWidget::Avatar).OnEditPressed();
        gui.RunUntilIdle();
        EXPECT_EQ(gui.ShownPopup(), guest ? std::type_index(typeid(gui::IUIGuestPlayerProfilePopupMediator))
                                          : std::type_index(typeid(gui::IUIMyPlayerProfilePopupMediator)));
        // Counted from the start of the world, so showing the menu must not play this sound
        // itself.
        EXPECT_EQ(gui.audio->Count("sfx_confirm_button_click"), 1u);
    }
}

// Uses MenuWorld directly, without the stubs of Menu, so the targets are unknown to the view
// table. Such a press must leave the menu up and log it.
TEST(MainMenu, ScreensNotInTheViewTableOnlyLog)
{
    MenuWorld<GuiHarness> gui;
    gui.Views()->Initialize();
    gui.ShowMenu();
    for (MainMenuButton button : {MainMenuButton::NewGame, MainMenuButton::Maps, MainMenuButton::Settings}) {
        EXPECT_FALSE(
            gui.Part(gui::UIMainMenuView::WidgetOf(button)).GetComponent<gui::UIButtonWithStates>()->ActionEnable());
        gui.View().Press(button);
        gui.RunUntilIdle();
    }
    EXPECT_TRUE(gui.Shown<app::views::IUIMainMenuMediator>());
    // Opening the map editor goes through the loading overlay, so a failed attempt must not leave
    // the overlay covering the menu.
    EXPECT_FALSE(gui.Shown<app::views::IUILoadingOverlayMediator>());
    EXPECT_TRUE(gui.log.Has("not available yet"));
}

// A badge belongs to one single type. Combined types and None must change no badge, and publishing
// them must not throw.
TEST(MainMenu, BadgesFollowTheirSingleTypeAndRefuseCombinedOnes)
{
    const struct
    {
        InfoCounterType type;
        // Screen is not among the badges checked below, so a case that names it expects all four
        // to stay hidden.
        MainMenuWidget badge; // Screen: refused
    } cases[] = {
        {InfoCounterType::Chat, MainMenuWidget::ChatCounter},
        {InfoCounterType::MyGame, MainMenuWidget::MyGamesCounter},
        {InfoCounterType::MyTurn, MainMenuWidget::TakeTurnCounter},
        {InfoCounterType::OnlineGame, MainMenuWidget::OnlineGamesCounter},
        {InfoCounterType::MainMenu, MainMenuWidget::Screen},
        {static_cast<InfoCounterType>(2 | 8), MainMenuWidget::Screen},
        {InfoCounterType::None, MainMenuWidget::Screen},
    };
    const MainMenuWidget badges[] = {MainMenuWidget::ChatCounter, MainMenuWidget::MyGamesCounter,
                                     MainMenuWidget::TakeTurnCounter, MainMenuWidget::OnlineGamesCounter};
    for (const auto& c : cases) {
        Menu gui;
        gui.ShowMenu();
        // Called directly, the view throws for a type it does not know; the refused types in the
        // table go over the bus instead.
        EXPECT_THROW(gui.View().SetupInfoCounter(static_cast<InfoCounterType>(64), 1), std::out_of_range);
        gui.bus->PublishCommand(app::InfoCounterMsg(3, c.type));
        for (MainMenuWidget badge : badges) {
            EXPECT_EQ(gui.Counter(badge), badge == c.badge ? "3" : "hidden") << static_cast<int>(c.type);
        }
    }
}

// Follows one banner through three stages: scheduled, cancelled, and scheduled twice and then run
// out. The clock is gui.now, which the test moves by hand.
TEST(MainMenu, TheDeletionBannerCountsDownAndQuitsWithoutAskingWhenThePassingIsSeen)
{
    Menu gui;
    gui.ShowMenu();
    EXPECT_FALSE(gui.Part(MainMenuWidget::DeletionBanner).ActiveSelf());
    // Reads gui.now at each call, so moments made after the clock was moved count from the new
    // time.
    auto at = [&](std::chrono::seconds fromNow) { return contract::DateTime::FromTimePoint(gui.now + fromNow); };
    auto timerText = [&] {
        return gui.Part(MainMenuWidget::DeletionTimer).GetComponent<platform::ui::Text>()->GetText();
    };
    int quits = 0;
    const auto quitting = gui.loop->AddQuitListener([&] { ++quits; });

    gui.bus->PublishCommand(app::DeletePlayerScheduledCmd(at(48h + 3h + 4min + 5s)));
    EXPECT_TRUE(gui.Part(MainMenuWidget::DeletionBanner).ActiveSelf());
    // 48 hours make the 2 days, and 3 h, 4 min and 5 s remain as 03:04:05.
    EXPECT_EQ(timerText(), "2d 03:04:05");

    // Cancelled: hidden, and its moment passing quits nothing.
    gui.bus->PublishCommand(app::CancelAccountDeletionCmd());
    EXPECT_FALSE(gui.Part(MainMenuWidget::DeletionBanner).ActiveSelf());
    // Goes well past the 51 hours and some minutes that were scheduled, so a countdown that
    // survived the cancelling would quit here.
    gui.now += 72h;
    gui.Frame();
    EXPECT_FALSE(gui.loop->QuitRequested());

    // Scheduled twice: one end handler, and the application closes without the exit question.
    gui.bus->PublishCommand(app::DeletePlayerScheduledCmd(at(10s)));
    gui.bus->PublishCommand(app::DeletePlayerScheduledCmd(at(5s)));
    // 6 s is past the second moment (5 s) but short of the first (10 s), so quitting shows that
    // the later command replaced the earlier. The second frame gives a repeated quit the chance to
    // be counted.
    gui.now += 6s;
    gui.Frame();
    gui.Frame();
    EXPECT_TRUE(gui.loop->QuitRequested());
    EXPECT_EQ(quits, 1);
    // The loop's quit means the application closes, while states->quits counts the exit question
    // that the back key raises. The deletion must cause the first without the second.
    EXPECT_EQ(gui.states->quits, 0) << "the account is gone: nothing asks whether to leave";
    EXPECT_TRUE(gui.Part(MainMenuWidget::DeletionBanner).ActiveSelf());
}

// The counterpart of the countdown above: quitting needs the moment to pass while the menu is
// watching. A date already an hour old at the first showing only puts up the banner.
TEST(MainMenu, ADeletionAlreadyPastShowsTheBannerAndQuitsNothing)
{
    Menu gui;
    gui.users->user->WillBeDeletedAt = contract::DateTime::FromTimePoint(gui.now - 1h);
    gui.ShowMenu();
    gui.Frame();
    EXPECT_TRUE(gui.Part(MainMenuWidget::DeletionBanner).ActiveSelf());
    EXPECT_FALSE(gui.loop->QuitRequested());
    EXPECT_EQ(gui.states->quits, 0);
}

TEST(MainMenu, AskForTheRunningGameOnlyWhenTheHubHoldsOne)
{
    for (const bool hasGame : {false, true}) {
        Menu gui;
        gui.hub->hasGame = hasGame;
        gui.ShowMenu();
        // The log line comes in both cases, but the offer to reconnect only when the hub has a
        // game.
        gui.bus->PublishCommand(app::PlayerSessionCmd());
        EXPECT_TRUE(gui.log.Has(std::string("OnCommandReceived: PlayerSessionCmd Has game Id: ") +
                                (hasGame ? "True" : "False")));
        EXPECT_EQ(gui.hub->reconnectOffers, hasGame ? 1 : 0);
    }
}

// Answers each picture request when the test says so, as the download service does once a download ends.
struct HeldDownloads final : app::assets::IAssetService
{
    struct Asked
    {
        std::string url;
        std::function<void(app::assets::SpritePtr)> onComplete;
        bool isUsingCache;
    };
    // In order of request, so a test can answer them late, out of order or not at all.
    std::vector<Asked> asked;
    // Keeps the callback instead of calling it; until the test invokes it, the download counts as
    // still running.
    void LoadSpriteFromUrl(const std::string& url, std::function<void(app::assets::SpritePtr)> onComplete,
                           bool isUsingCache) override
    {
        asked.push_back({url, std::move(onComplete), isUsingCache});
    }
    static app::assets::SpritePtr Sprite(platform::ui::SpriteId id)
    {
        auto sprite = std::make_shared<app::assets::Sprite>();
        sprite->Id = id;
        return sprite;
    }
};

// Covers the life of a web picture: requested, overtaken by a newer choice, failed, requested
// again and delivered. An answer may change the icon only if it belongs to the latest request.
TEST(MainMenu, AnAvatarNamedByWebAddressComesThroughTheDownloadServiceAndAStaleAnswerIsDropped)
{
    Menu gui;
    auto downloads = std::make_shared<HeldDownloads>();
    // The GUI object's download service, as the client's root puts it there.
    gui.GuiRoot().AddComponent<gui::AssetServiceComponent>([downloads] {
        return gui::AssetServiceComponent::Made{downloads, nullptr};
    });
    auto& avatars = gui.metaAssets->AvatarConfigsScriptable.Avatars;
    // The capitals check that the scheme is recognised in any case, and the next avatar checks
    // that plain http goes to the download service as well.
    avatars.at(0).Image = "HTTPS://pictures.example/ada.png";
    avatars.at(1).Image = "http://pictures.example/grace.png";
    // What the fake picture lookup answers for bundled pictures, chosen to differ from the 41 and
    // 42 that the downloads deliver.
    gui.avatarPicture = 7;
    gui.ShowMenu();
    auto icon = [&] { return gui.Part(MainMenuWidget::AvatarIcon).GetComponent<platform::ui::Image>()->Sprite(); };
    ASSERT_EQ(downloads->asked.size(), 1u);
    EXPECT_EQ(downloads->asked[0].url, "HTTPS://pictures.example/ada.png");
    EXPECT_TRUE(downloads->asked[0].isUsingCache);
    const auto before = icon();

    // The player changes the avatar before the first picture arrives: only the second one is shown.
    gui.bus->PublishCommand(app::PlayerAvatarChangedMsg(avatars.at(1).Id));
    ASSERT_EQ(downloads->asked.size(), 2u);
    // The first avatar's picture arrives after the player has moved on, so 41 must never show.
    downloads->asked[0].onComplete(HeldDownloads::Sprite(41));
    EXPECT_EQ(icon(), before);
    downloads->asked[1].onComplete(nullptr);
    EXPECT_EQ(icon(), before) << "a failed download keeps the icon";
    // Choosing the same avatar again after the failure must make a third request; a failed
    // download is not remembered as an answer.
    gui.bus->PublishCommand(app::PlayerAvatarChangedMsg(avatars.at(1).Id));
    downloads->asked[2].onComplete(HeldDownloads::Sprite(42));
    EXPECT_EQ(icon(), 42u);

    // A bundled avatar never reaches the service.
    gui.bus->PublishCommand(app::PlayerAvatarChangedMsg(avatars.at(2).Id));
    // Still three requests: the bundled picture came from the lookup, which gives 7.
    EXPECT_EQ(downloads->asked.size(), 3u);
    EXPECT_EQ(icon(), 7u);
}

// The lookup here answers 3 for the default icon and 7 for everything else, so the icon's number
// tells which of the two is shown.
TEST(MainMenu, WhileAWebAvatarDownloadsAndAfterItFailsTheChipShowsTheDefaultPicture)
{
    Menu gui;
    auto downloads = std::make_shared<HeldDownloads>();
    gui.GuiRoot().AddComponent<gui::AssetServiceComponent>([downloads] {
        return gui::AssetServiceComponent::Made{downloads, nullptr};
    });
    constexpr platform::ui::SpriteId Default = 3, Bundled = 7;
    gui.pictures = [](const std::string& address) {
        return address == gui::pictures::DefaultAvatarIcon ? Default : Bundled;
    };
    auto& avatars = gui.metaAssets->AvatarConfigsScriptable.Avatars;
    avatars.at(1).Image = "https://pictures.example/grace.png";
    gui.ShowMenu();
    auto icon = [&] { return gui.Part(MainMenuWidget::AvatarIcon).GetComponent<platform::ui::Image>()->Sprite(); };
    // Starting from the bundled picture makes the next step visible: the chip must switch to the
    // default at once and not keep the previous avatar's face during the download.
    ASSERT_EQ(icon(), Bundled);
    gui.bus->PublishCommand(app::PlayerAvatarChangedMsg(avatars.at(1).Id));
    ASSERT_EQ(downloads->asked.size(), 1u);
    EXPECT_EQ(icon(), Default) << "while the download runs";
    downloads->asked[0].onComplete(nullptr);
    EXPECT_EQ(icon(), Default) << "after it failed";
}

// Within one showing the chip changes through messages; at a new showing it reads the profile
// again. Both ways are checked on the same menu.
TEST(MainMenu, TheChipFollowsTheUserAndASecondShowingReplaysTheTheme)
{
    Menu gui;
    CounterRequests requests;
    // Added before the menu is first shown, so that showing's request for the counters is included
    // in the 2 expected at the end.
    auto counting = gui.bus->AddReceiver(requests);
    gui.avatarPicture = 7;
    gui.ShowMenu();
    auto& chip = gui.View().Parts().Get<gui::UIMainMenuAvatarView>(MainMenuWidget::Avatar);
    auto name = [&] { return gui.Part(MainMenuWidget::AvatarName).GetComponent<platform::ui::Text>()->GetText(); };
    auto icon = [&] { return gui.Part(MainMenuWidget::AvatarIcon).GetComponent<platform::ui::Image>()->Sprite(); };
    EXPECT_EQ(name(), "Ada");
    EXPECT_EQ(icon(), 7u);
    ASSERT_NE(gui.Manager().MyPlayer(), nullptr);
    EXPECT_EQ(gui.Manager().MyPlayer()->GetPlayerName(), "Ada");
    // The chip and the view manager share one player model, so a change made through either is
    // seen by both.
    EXPECT_EQ(chip.Model(), gui.Manager().MyPlayer());

    gui.bus->PublishCommand(app::UserNameChangedMsg("Grace"));
    EXPECT_EQ(name(), "Grace");
    // The lookup would now answer 9, so the 7 after the unknown id proves the icon was not looked
    // up again; the known avatar below then brings the 9.
    gui.avatarPicture = 9;
    gui.bus->PublishCommand(app::PlayerAvatarChangedMsg(contract::Guid::Parse("11111111-2222-3333-4444-555555555555")));
    EXPECT_EQ(icon(), 7u) << "an unknown avatar changes nothing";
    gui.bus->PublishCommand(app::PlayerAvatarChangedMsg(gui.metaData->Avatars().at(1).Id));
    EXPECT_EQ(icon(), 9u);

    gui.Views()->HideView<app::views::IUIMainMenuMediator>({}, true);
    gui.RunUntilIdle();
    // Changed without a message while the menu is hidden, so only reading the profile at the next
    // showing can bring the new name.
    gui.users->user->Name = "Hopper";
    gui.ShowMenu();
    EXPECT_EQ(name(), "Hopper");
    EXPECT_EQ(gui.audio->Count("music_main_theme"), 2u);
    EXPECT_EQ(requests.count, 2);

    // Back asks to leave and never hides the menu.
    gui.PressBack();
    gui.RunUntilIdle();
    EXPECT_EQ(gui.states->quits, 1);
    EXPECT_TRUE(gui.Shown<app::views::IUIMainMenuMediator>());
}

} // namespace
} // namespace bh_test
