// An e-mail account's profile worked by taps against the in-process back end: the edits it commits are what the back
// end then answers, the city and the random colour are still there after a restart, the fields take no more than
// the back end keeps, sign-out answers at once, and a scheduled deletion shows on the main menu until it is
// cancelled; a session the back end has ended returns to the sign-in screen with one message.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <optional>

#include "app/localization/localization_provider.hpp"
#include "app/logging/log_utility.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "contract/rest/player_responses.hpp"
#include "domain/user/profile_tasks_provider.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/meta/my_player_profile_popup/ui_my_player_profile_popup_view.hpp"
#include "gui/meta/profile/ui_color_selection_item.hpp"
#include "gui/meta/profile_item_avatar_popup/ui_avatar_selection_view.hpp"
#include "gui/meta/profile_item_avatar_popup/ui_profile_item_avatar_popup_view.hpp"
#include "net/rest/profile_server_commands_provider.hpp"
#include "net/rest/session_token_store.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "tests/main/flow_backend.hpp"
#include "tests/main/ui_driver.hpp"

namespace client::testing {
namespace {

namespace C = contract;

const std::string Email = "ada@example.org";

class ProfileFlowTest : public ::testing::Test
{
  protected:
    ProfileFlowTest()
    {
        app::LogUtility::SetConsoleSink([this](app::LogLevel, const std::string& line) { log_.push_back(line); });
    }
    ~ProfileFlowTest() override
    {
        if (HasFailure()) {
            for (const auto& line : log_) {
                std::cout << line << '\n';
            }
        }
        app::LogUtility::Reset();
    }

    void SignInAndOpenProfile()
    {
        ASSERT_TRUE(SignInByEmail(client_, flow_, mail_, Email));
        ASSERT_NO_FATAL_FAILURE(OpenProfile());
    }
    void OpenProfile()
    {
        ASSERT_TRUE(flow_.Tap(client_, "UIMainMenuView/Avatar"));
        ASSERT_TRUE(flow_.Await("the own profile", [&] { return client_.Shows(Popup + "/Panel/LogOut"); }));
    }
    std::shared_ptr<app::UserProfileModel> User()
    {
        return client_.Get<app::repositories::IUserRepository>()->GetUser();
    }

    // The profile the back end answers now.
    std::optional<C::PlayerProfileDto> BackEndProfile()
    {
        std::optional<C::PlayerProfileDto> answer;
        bool failed = false;
        client_.Get<net::rest::ProfileServerCommandsProvider>()->GetPlayerProfile(
            [&](const C::GetPlayerProfileResponse& response) { answer = response.PlayerProfile; },
            [&](const net::rest::ServiceOperationError&, const net::rest::ICommand&) { failed = true; });
        EXPECT_TRUE(flow_.Await("the back end's profile", [&] { return answer.has_value() || failed; }));
        return answer;
    }
    // The back end's profile once it holds what `holds` asks, or the last one it answered; the requests that change
    // it run on their own.
    std::optional<C::PlayerProfileDto> BackEndProfileOnce(const std::function<bool(const C::PlayerProfileDto&)>& holds)
    {
        std::optional<C::PlayerProfileDto> answer;
        for (int attempt = 0; attempt < 30; ++attempt) {
            answer = BackEndProfile();
            if (answer && holds(*answer)) {
                break;
            }
            flow_.Frames(10);
        }
        return answer;
    }
    // Opens the colour list and taps the entry `pick` chooses; the list is closed again.
    void ChooseColour(const std::function<bool(const contract::Guid&)>& pick)
    {
        ASSERT_TRUE(flow_.Tap(client_, Popup + "/Panel/Color"));
        ASSERT_TRUE(flow_.Await("the colour list", [&] { return client_.FindNode("Colors") != nullptr; }));
        flow_.Frames(30);
        const gui::UIColorSelectionItem* colour = nullptr;
        for (const auto& child : client_.FindNode("Colors")->Children()) {
            const auto* item = child->GetComponent<gui::UIColorSelectionItem>();
            if (child->ActiveSelf() && item != nullptr && pick(item->Model().Id)) {
                colour = item;
            }
        }
        ASSERT_NE(colour, nullptr);
        ASSERT_TRUE(client_.TapNode(colour->Owner())) << client_.LastFailure();
        flow_.Frames(4);
        const auto* background = client_.FindNode("ColorBackground");
        ASSERT_NE(background, nullptr);
        ASSERT_TRUE(client_.TapNodeAt(*background, {20, 700})) << client_.LastFailure();
        ASSERT_TRUE(flow_.Await("the colour list closed", [&] { return client_.FindNode("Colors") == nullptr; }));
    }
    const gui::UIMyPlayerProfilePopupView& ProfileView() const
    {
        return *client_.FindNode(Popup)->GetComponent<gui::UIMyPlayerProfilePopupView>();
    }
    bool BannerShown() const
    {
        const auto* banner = client_.FindNode("DeletionBanner");
        return banner != nullptr && banner->ActiveSelf();
    }

    const std::string Popup = "UIMyPlayerProfilePopupView";
    MailBox mail_;
    // How far the back end's clock runs ahead of the device's.
    std::atomic<std::chrono::system_clock::duration> backEndAhead_{};
    std::unique_ptr<backend::Backend> backend_ =
        FlowBackend(mail_, [this] { return std::chrono::system_clock::now() + backEndAhead_.load(); });
    std::vector<std::string> log_;
    UiClient client_{backend_->Url(), "ada"};
    UiFlow flow_{{&client_}};
};

TEST_F(ProfileFlowTest, TheEditsAnAccountCommitsAreWhatTheBackEndAnswers)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndOpenProfile());
    const auto before = User();
    ASSERT_TRUE(before);
    ASSERT_TRUE(flow_.Retype(client_, Popup + "/Panel/Name", "Ada Painter"));
    ASSERT_TRUE(flow_.Retype(client_, Popup + "/Panel/City", "Harbourtown"));

    // A colour of the list other than the one stored; the list stays open until its background is tapped.
    const contract::Guid storedColor = before->Settings ? before->Settings->ColorId : contract::Guid{};
    contract::Guid chosenColor{};
    ASSERT_NO_FATAL_FAILURE(ChooseColour([&](const contract::Guid& id) {
        if (id == contract::Guid{} || id == storedColor) {
            return false;
        }
        chosenColor = id;
        return true;
    }));

    // The avatar picker commits the edits first; its back button sends the marked avatar.
    ASSERT_TRUE(flow_.Tap(client_, Popup + "/Panel/EditAvatar"));
    ASSERT_TRUE(
        flow_.Await("the avatar picker", [&] { return client_.Shows("UIProfileItemAvatarPopupView/Panel/Close"); }));
    flow_.Frames(30);
    const auto* picker =
        client_.FindNode("UIProfileItemAvatarPopupView")->GetComponent<gui::UIProfileItemAvatarPopupView>();
    const auto& avatars = client_.Get<session::IGameMetaDataService>()->Avatars();
    const gui::UIAvatarSelectionView* cell = nullptr;
    for (std::size_t i = 0; i < gui::UIProfileItemAvatarPopupView::Cells && cell == nullptr; ++i) {
        const auto& candidate = picker->Cell(i);
        const auto config =
            std::find_if(avatars.begin(), avatars.end(), [&](const auto& a) { return a.Id == candidate.AvatarId(); });
        if (candidate.Owner().ActiveSelf() && config != avatars.end() && config->IsAvailableOnStart &&
            candidate.AvatarId() != before->AvatarId) {
            cell = &candidate;
        }
    }
    ASSERT_NE(cell, nullptr);
    const auto chosenAvatar = cell->AvatarId();
    ASSERT_TRUE(client_.TapNode(cell->Owner())) << client_.LastFailure();
    ASSERT_TRUE(flow_.Await("the avatar marked", [&] { return picker->SelectedAvatarId() == chosenAvatar; }));
    ASSERT_TRUE(flow_.Tap(client_, "UIProfileItemAvatarPopupView/Panel/Close"));
    ASSERT_TRUE(flow_.Tap(client_, Popup + "/Panel/Close"));

    const auto holds = [&](const C::PlayerProfileDto& p) {
        return p.Name == "Ada Painter" && p.City == "Harbourtown" && p.PreferredColorCodeConfigId == chosenColor &&
               p.PlayerAvatarConfigId == chosenAvatar;
    };
    const auto answer = BackEndProfileOnce(holds);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->Name, "Ada Painter");
    EXPECT_EQ(answer->City, "Harbourtown");
    EXPECT_EQ(answer->PreferredColorCodeConfigId, chosenColor);
    EXPECT_EQ(answer->PlayerAvatarConfigId, chosenAvatar);
    EXPECT_EQ(answer->Email, Email);
    // The menu's chip shows the new name.
    EXPECT_TRUE(flow_.Await("the new name on the menu", [&] {
        return client_.TextsUnder("UIMainMenuView").find("Ada Painter") != std::string::npos;
    }));
}

TEST_F(ProfileFlowTest, TheCityAndTheRandomColourStayAfterARestartAndTheFieldsTakeWhatTheBackEndKeeps)
{
    client_.EnableDrawing();
    ASSERT_NO_FATAL_FAILURE(SignInAndOpenProfile());
    // 35 characters: the field keeps the first 32, which end with a whole word as a player who typed them sees.
    const std::string name = "Wilhelmina Wolfgang Wexley-Smith Jr";
    const std::string city = "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch by the Menai Strait";
    ASSERT_TRUE(flow_.Retype(client_, Popup + "/Panel/Name", name));
    ASSERT_TRUE(flow_.Retype(client_, Popup + "/Panel/City", city));
    EXPECT_EQ(ProfileView().PlayerName(), name.substr(0, 32));
    EXPECT_EQ(ProfileView().City(), city.substr(0, 64));
    // The account starts with a colour of the list; the player takes the random one (the empty id).
    ASSERT_TRUE(User()->Settings && !User()->Settings->ColorId.IsEmpty());
    ASSERT_NO_FATAL_FAILURE(ChooseColour([](const contract::Guid& id) { return id == contract::Guid{}; }));
    ASSERT_TRUE(flow_.Tap(client_, Popup + "/Panel/Close"));

    const auto holds = [&](const C::PlayerProfileDto& p) {
        return p.Name == name.substr(0, 32) && p.City == city.substr(0, 64) && p.PreferredColorCodeConfigId.IsEmpty();
    };
    const auto answer = BackEndProfileOnce(holds);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->Name, name.substr(0, 32));
    EXPECT_EQ(answer->City, city.substr(0, 64));
    EXPECT_TRUE(answer->PreferredColorCodeConfigId.IsEmpty()) << answer->PreferredColorCodeConfigId.ToString();
    EXPECT_EQ(client_.FindNode("UIPopupView"), nullptr) << "no change was refused";

    // After a restart, which signs the account in silently, the profile shows what was chosen.
    client_.Restart();
    ASSERT_TRUE(flow_.Await("the main menu again", [&] { return client_.Root().ReachedMainMenu(); }));
    ASSERT_NO_FATAL_FAILURE(OpenProfile());
    flow_.Frames(30);
    EXPECT_EQ(ProfileView().PlayerName(), name.substr(0, 32));
    EXPECT_EQ(ProfileView().City(), city.substr(0, 64));
    EXPECT_TRUE(ProfileView().ColorId().IsEmpty()) << ProfileView().ColorId().ToString();
    std::cout << "screenshot " << client_.Shoot("long_name_and_city").string() << '\n';
    const auto again = BackEndProfile();
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->PreferredColorCodeConfigId.IsEmpty());
    EXPECT_EQ(again->City, city.substr(0, 64));
}

TEST_F(ProfileFlowTest, SignOutAnswersTheTapAtOnceWhileTheBackEndIsAway)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndOpenProfile());
    // The popup at rest and every request of the sign-in answered while the back end was there.
    flow_.Frames(60);
    ASSERT_EQ(client_.FindNode("UIPopupView"), nullptr);
    backend_.reset();
    ASSERT_TRUE(client_.Tap(Popup + "/Panel/LogOut")) << client_.LastFailure();
    // Before any frame: the tap itself changed the button.
    const auto* logOut = client_.FindNode("LogOut");
    ASSERT_NE(logOut, nullptr);
    const auto* button = logOut->GetComponent<gui::UIButtonWithStates>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsInteractable()) << "a second tap signs out no second time";
    EXPECT_NE(client_.TextsUnder("LogOut").find("Signing out"), std::string::npos) << client_.TextsUnder("LogOut");
}

TEST_F(ProfileFlowTest, ASessionTheBackEndHasEndedReturnsToTheSignInScreenWithOneMessage)
{
    ASSERT_TRUE(SignInByEmail(client_, flow_, mail_, Email));
    flow_.Frames(60);
    ASSERT_EQ(client_.FindNode("UIPopupView"), nullptr);
    const auto expired = app::LocalizationProvider::GetErrorsString("TokenExpired");
    const auto shown = [&] {
        const auto texts = client_.TextsUnder(client_.Canvas().Root().Name());
        std::size_t count = 0;
        for (auto at = texts.find(expired); at != std::string::npos; at = texts.find(expired, at + 1)) {
            ++count;
        }
        return count;
    };
    std::size_t mostShown = 0;
    flow_.EachFrame = [&] { mostShown = std::max(mostShown, shown()); };

    // Past both token lifetimes on the back end: the access token is refused as expired, and so is its refresh.
    backEndAhead_ = std::chrono::hours(24 * 31);
    // Two edits at once, each of which tells the player of a refusal, share the one refused refresh.
    const auto profile = client_.Get<domain::ProfileTasksProvider>();
    profile->ChangeUsername("Ada Later");
    profile->UpdateCity("Harbourtown");

    ASSERT_TRUE(flow_.Await("the sign-in screen", [&] { return client_.FindNode("Email") != nullptr; }));
    flow_.Frames(60);
    EXPECT_EQ(shown(), 1u) << client_.Controls();
    EXPECT_EQ(mostShown, 1u);
    EXPECT_EQ(User()->LoginType, contract::AccountType::Undefined);
    const auto tokens = client_.Get<net::rest::SessionTokenStore>();
    EXPECT_TRUE(tokens->AccessToken().empty());
    EXPECT_TRUE(tokens->RefreshToken().empty());
    EXPECT_FALSE(client_.Root().ReachedMainMenu());
    flow_.EachFrame = nullptr;
}

TEST_F(ProfileFlowTest, AScheduledDeletionShowsTheMenusBannerUntilItIsCancelled)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndOpenProfile());
    EXPECT_FALSE(BannerShown());
    const std::string deletion = "UIAccountDeletionPopupView/Panel/";
    ASSERT_TRUE(flow_.Tap(client_, Popup + "/Panel/DeleteAccount"));
    ASSERT_TRUE(flow_.Tap(client_, deletion + "Warning/Delete"));
    ASSERT_TRUE(flow_.Type(client_, deletion + "Confirm/Input", "DELETE MY ACCOUNT"));
    ASSERT_TRUE(flow_.Tap(client_, deletion + "Confirm/Confirm"));
    ASSERT_TRUE(flow_.Tap(client_, deletion + "Scheduled/GoHome"));
    ASSERT_TRUE(flow_.Await("the banner on the main menu", [&] { return BannerShown(); }));
    const auto scheduled = BackEndProfile();
    ASSERT_TRUE(scheduled.has_value());
    EXPECT_TRUE(scheduled->WillBeDeletedAt.has_value());

    ASSERT_NO_FATAL_FAILURE(OpenProfile());
    ASSERT_TRUE(flow_.Tap(client_, Popup + "/Panel/CancelDeleteAccount"));
    ASSERT_TRUE(flow_.Await("the delete button again", [&] { return client_.Shows(Popup + "/Panel/DeleteAccount"); }));
    ASSERT_TRUE(flow_.Tap(client_, Popup + "/Panel/Close"));
    EXPECT_TRUE(flow_.Await("the banner gone", [&] { return !BannerShown(); }));
    const auto cancelled = BackEndProfile();
    ASSERT_TRUE(cancelled.has_value());
    EXPECT_FALSE(cancelled->WillBeDeletedAt.has_value());
    EXPECT_TRUE(client_.Root().ReachedMainMenu());
}

} // namespace
} // namespace client::testing
