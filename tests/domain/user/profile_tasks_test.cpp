// The profile and account tasks against the local back end as a guest: each confirmed edit changes the stored
// player and is announced once, each refusal changes nothing and announces nothing, and the refresh after a
// sign-in takes the back end's profile while keeping the login fields.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>

#include "app/commands/ui_commands.hpp"
#include "app/localization/localization_provider.hpp"
#include "contract/codec/json.hpp"
#include "domain/user/profile_repository_interface.hpp"
#include "domain/user/profile_tasks_provider.hpp"
#include "domain/user/user_tasks_provider.hpp"
#include "net/rest/game_meta_config_server_commands_provider.hpp"
#include "net/rest/server_operation_failed_msg.hpp"
#include "session/client/client_game_service_types.hpp"
#include "tests/app/views/fake_view_service.hpp"
#include "tests/domain/online_rig.hpp"

namespace domain {
namespace {

namespace C = contract;
using domain_test::OnlineRig;
using domain_test::Published;
using Action = BaseTasksProvider::Action;

// Everything of the stored player a test compares, as text.
std::string Snapshot(const app::UserProfileModel& player)
{
    // The text leaves out Settings and Application, and of the deletion date it keeps only whether
    // one is set. A test that cares about those must compare them itself, as the refresh test
    // does.
    return std::to_string(player.PlayerId) + "|" + (player.GlobalUserId ? player.GlobalUserId->ToString() : "") + "|" +
           player.ProviderId + "|" + std::to_string(static_cast<int>(player.LoginType)) + "|" +
           std::to_string(player.SessionLoginNumber) + "|" + (player.IsLoggedIn ? "in" : "out") + "|" + player.Email +
           "|" + player.Name + "|" + player.Token + "|" + player.ColorId.ToString() + "|" + player.LanguageCode + "|" +
           player.AvatarId.ToString() + "|" + player.CountryCode + "|" + player.City + "|" +
           (player.WillBeDeletedAt ? "deleting" : "");
}

C::GeneralConfigDto MetaConfig(OnlineRig& rig)
{
    // The reply arrives through a callback that writes into this local by reference, so the
    // function has to stay here until RunUntil has seen the value.
    std::optional<C::GetGameConfigResponse> config;
    rig.Get<net::rest::GameMetaConfigServerCommandsProvider>()->GetGameMetaConfig(
        [&](const C::GetGameConfigResponse& r) { config = r; }, {});
    EXPECT_TRUE(rig.domain.RunUntil([&] { return config.has_value(); }));
    return config->GameConfigMetaData->GeneralConfig;
}

std::string MailedCode(OnlineRig& rig, const std::string& email)
{
    // Confirming an address makes the back end mail a code, which is then read from the rig's
    // outbox. A code belongs to one address: the refusal test shows that it is not found for
    // another.
    bool sent = false;
    C::ConfirmEmailRequest request;
    request.Email = email;
    rig.Get<net::rest::AuthorizationServerCommandsProvider>()->ConfirmEmail(request, [&](const auto&) { sent = true; },
                                                                            {});
    EXPECT_TRUE(rig.domain.RunUntil([&] { return sent; }));
    return rig.backend.outbox.CodeFor(email);
}

// What announces each profile edit.
struct EditAnnouncements
{
    // Counting starts when the recorders are built, so a test creates them after its preparation
    // steps and then compares against small absolute numbers.
    explicit EditAnnouncements(app::ICommandsProvider& bus)
        : names(bus), emails(bus), cities(bus), countries(bus), colors(bus)
    {
    }
    // A new kind of edit announcement has to be added to this sum as well as to the constructor,
    // or the refusal test would not notice it.
    int Total() const { return names.count + emails.count + cities.count + countries.count + colors.count; }

    Published<app::UserNameChangedMsg> names;
    Published<app::PlayerEmailChangedMsg> emails;
    Published<app::PlayerCityChangedMsg> cities;
    Published<app::PlayerCountryChangedMsg> countries;
    Published<app::PlayerColorChangedMsg> colors;
};

class ProfileOnline : public ::testing::Test
{
  protected:
    // Fixture constructors run while their test is current, so current_test_info is set here and
    // each test gets a rig under its own name.
    ProfileOnline() : rig(::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        rig.SignInAsGuest("device-1");
    }

    // Asks the repository on each call, so after a second sign-in it gives the new player. Values
    // needed from the earlier player have to be copied before that.
    app::UserProfileModel& Player() { return *rig.Get<IUserRepository>()->GetUser(); }
    ProfileTasksProvider& Profile() { return *rig.Get<ProfileTasksProvider>(); }
    app::ICommandsProvider& Bus() { return *rig.Get<app::ICommandsProvider>(); }

    OnlineRig rig;
};

TEST_F(ProfileOnline, EachConfirmedEditChangesThePlayerAndIsAnnouncedOnce)
{
    // The ids are taken from the back end's own configuration, so it is certain to know them; the
    // refusal test uses an id outside these lists instead.
    const auto config = MetaConfig(rig);
    const auto color = config.ColorsConfig.Colors.at(1).Id;
    const auto country = config.CountriesConfig.Countries.at(2).Id;
    const auto code = MailedCode(rig, "ada@example.org");

    EditAnnouncements messages(Bus());
    struct Case
    {
        const char* what;
        std::function<void(Action)> edit;
        std::function<int()> announced;
        std::function<bool(const app::UserProfileModel&)> changed;
    };
    const std::vector<Case> cases = {
        {"name", [&](Action done) { Profile().ChangeUsername("  Ada  ", done); }, [&] { return messages.names.count; },
         [&](const auto& p) { return p.Name == "Ada" && messages.names.last->Name == "Ada"; }},
        {"e-mail", [&](Action done) { Profile().UpdateEmail("Ada@Example.org", code, done); },
         [&] { return messages.emails.count; },
         [&](const auto& p) { return p.Email == "ada@example.org" && messages.emails.last->Email == p.Email; }},
        {"city", [&](Action done) { Profile().UpdateCity("Lund", done); }, [&] { return messages.cities.count; },
         [&](const auto& p) { return p.City == "Lund"; }},
        {"country", [&](Action done) { Profile().UpdateCountry(country, done); },
         [&] { return messages.countries.count; },
         [&](const auto& p) {
             // CountryCode on the player holds the country's id as text, while the message carries
             // the id itself, so only the first comparison needs ToString.
             return p.CountryCode == country.ToString() && messages.countries.last->CountryCode == country;
         }},
        {"colour", [&](Action done) { Profile().UpdateColor(color, done); }, [&] { return messages.colors.count; },
         [&](const auto& p) { return p.ColorId == color && messages.colors.last->ColorCode == color; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Edits run one after another on the same player, each finishing before its checks. The
        // player is read again afterwards, not kept from before the edit.
        rig.Await(c.edit);
        EXPECT_EQ(c.announced(), 1);
        EXPECT_TRUE(c.changed(Player())) << Snapshot(Player());
    }
    // Each announced exactly once over the whole run.
    for (const auto& c : cases) {
        // The check inside the loop cannot see what later edits do. If the city edit announced the
        // name again, the name counter would have passed at 1 and would stand at 2 here.
        EXPECT_EQ(c.announced(), 1) << c.what;
    }
}

TEST_F(ProfileOnline, RefusedEditsChangeNothingAndAnnounceNothing)
{
    // The code has to be a real one for this address. Then adding "9" to it fails as an incorrect
    // code, and using it for an address that never got one fails as not found, which are two
    // different answers.
    const auto code = MailedCode(rig, "bea@example.org");
    std::mt19937 random(7);
    // The fixed seed gives the same unknown id on each run. The one id serves as both colour and
    // country, as neither list contains it.
    const auto unknown = C::Guid::Random(random);
    Published<net::rest::ServerOperationFailedMsg> failures(Bus());
    EditAnnouncements messages(Bus());
    struct Case
    {
        const char* what;
        std::function<void(Action)> edit;
        net::rest::HttpStatusCode status;
        const char* metaError;
    };
    const std::vector<Case> cases = {
        {"blank name", [&](Action done) { Profile().ChangeUsername("   ", done); },
         net::rest::HttpStatusCode::BadRequest, "EmptyName"},
        {"empty city", [&](Action done) { Profile().UpdateCity("", done); }, net::rest::HttpStatusCode::BadRequest,
         "EmptyCity"},
        {"unknown colour", [&](Action done) { Profile().UpdateColor(unknown, done); },
         net::rest::HttpStatusCode::NotFound, "ColorNotFound"},
        {"unknown country", [&](Action done) { Profile().UpdateCountry(unknown, done); },
         net::rest::HttpStatusCode::NotFound, "CountryNotFound"},
        {"wrong code", [&](Action done) { Profile().UpdateEmail("bea@example.org", code + "9", done); },
         net::rest::HttpStatusCode::BadRequest, "VerificationCodeIsIncorrect"},
        {"code of another address", [&](Action done) { Profile().UpdateEmail("cid@example.org", code, done); },
         net::rest::HttpStatusCode::NotFound, "VerificationCodeNotFound"},
    };
    // Taken once, before the first case, so a change that slips through in one refusal fails that
    // case and also shows in the ones after it.
    const auto before = Snapshot(Player());
    // The popups can be read only through the fake, so the test stops here if the rig supplies
    // another view service.
    const auto views = std::dynamic_pointer_cast<bh_test::FakeViewService>(rig.Get<app::views::IViewService>());
    ASSERT_TRUE(views);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the failure counter and the popup list carry over between cases, so each pass
        // measures its own increase by one.
        const int failed = failures.count;
        const auto popups = views->Popups().size();
        rig.Await(c.edit);
        // Stops the test when no failure was published, because the next lines read the last one.
        ASSERT_EQ(failures.count, failed + 1);
        EXPECT_EQ(failures.last->Error.StatusCode, c.status);
        // A failure without a meta error name turns into empty text, which matches no case, since
        // each one expects a name.
        EXPECT_EQ(failures.last->Error.MetaErrorName.value_or(""), c.metaError);
        EXPECT_EQ(Snapshot(Player()), before);
        // The player is told, in the words of the errors table.
        ASSERT_EQ(views->Popups().size(), popups + 1);
        // The expected text comes from the same table by error name, so rewording an entry does
        // not break the test, but showing the wrong entry does.
        EXPECT_EQ(views->Popups().back()->Message, app::LocalizationProvider::GetErrorsString(c.metaError));
        // Closed before the next edit is tried. The list size is read anew at the top of each
        // pass, so the check holds whether or not a closed popup stays in the list.
        views->ClosePopup(true);
    }
    // Checked after all the refusals, so it covers the five edit announcements over the whole run.
    EXPECT_EQ(messages.Total(), 0);
}

TEST_F(ProfileOnline, TheRandomColourIsTakenAsTheEmptyIdAndKept)
{
    const auto color = MetaConfig(rig).ColorsConfig.Colors.at(1).Id;
    // A real colour is set first so that going to the empty id is a visible change. The recorder
    // is created after this edit and does not count it.
    rig.Await([&](Action done) { Profile().UpdateColor(color, done); });
    ASSERT_EQ(Player().ColorId, color);
    Published<app::PlayerColorChangedMsg> colors(Bus());
    // The empty id is accepted here, whereas a random id missing from the colour list is refused
    // with ColorNotFound.
    rig.Await([&](Action done) { Profile().UpdateColor(C::Guid{}, done); });
    EXPECT_EQ(colors.count, 1);
    EXPECT_TRUE(Player().ColorId.IsEmpty());
    // The back end answers it so at the next refresh.
    rig.Await([&](Action done) { Profile().GetUserProfile(done); });
    // The refresh overwrites the local profile with the back end's, so an empty id at this point
    // was really stored there and not just set on the device.
    EXPECT_TRUE(Player().ColorId.IsEmpty());
}

TEST_F(ProfileOnline, DeletionAndItsCancellationEachAnnounceOnceAndLeaveNoDateBehind)
{
    Published<app::DeletePlayerScheduledCmd> scheduled(Bus());
    Published<app::CancelAccountDeletionCmd> cancelled(Bus());
    auto& account = *rig.Get<UserTasksProvider>();
    // The account calls take no completion action, so the test waits for the published command
    // instead.
    account.DeletePlayer();
    ASSERT_TRUE(rig.domain.RunUntil([&] { return scheduled.count > 0; }));
    ASSERT_TRUE(Player().WillBeDeletedAt.has_value());
    // The player and the announcement must carry the same date; the test compares the two and does
    // not assume how long the delay is.
    EXPECT_EQ(*Player().WillBeDeletedAt, scheduled.last->DeletionScheduledAt);

    account.CancelAccountDeletion();
    ASSERT_TRUE(rig.domain.RunUntil([&] { return cancelled.count > 0; }));
    EXPECT_FALSE(Player().WillBeDeletedAt.has_value());
    // Both counters are read after the cancellation, so a cancellation that announced the deletion
    // a second time would be caught.
    EXPECT_EQ(scheduled.count, 1);
    EXPECT_EQ(cancelled.count, 1);

    // The back end agrees: its profile carries no pending deletion either.
    rig.Await([&](Action done) { Profile().GetUserProfile(done); });
    // The earlier check saw only the local field. A date still held by the back end would come
    // back with this refresh.
    EXPECT_FALSE(Player().WillBeDeletedAt.has_value());
}

TEST_F(ProfileOnline, TheRefreshAfterASignInTakesTheProfileAndKeepsTheLoginFields)
{
    // This name goes through the back end, unlike the direct writes below, so it is the value the
    // refresh has to bring back.
    rig.Await([&](Action done) { Profile().ChangeUsername("Dora", done); });
    auto& player = Player();
    player.Name = "edited on the device only";
    player.City = "nowhere";
    // Settings and Application get values that can be recognised later, because the refresh must
    // leave them alone while it replaces Name and City.
    player.Settings = app::UserSettingsModel{C::Guid{}, C::Guid{}, "kept"};
    player.Application = app::UserApplicationModel{C::DateTime{}, 4, "0.0.9"};
    // The tuple holds copies, so it keeps the values from before the refresh even though the same
    // player object is changed afterwards.
    const auto login = std::make_tuple(player.ProviderId, player.Token, player.LoginType, player.SessionLoginNumber,
                                       player.IsLoggedIn);
    Published<app::UserProfileChangedMsg> changed(Bus());

    // Publishing the message by hand starts the refresh without a real sign-in, so any change in
    // the login fields would come from the refresh itself.
    Bus().PublishCommand(app::OnLoginSuccessMsg{});
    ASSERT_TRUE(rig.domain.RunUntil([&] { return changed.count > 0; }));
    EXPECT_EQ(changed.count, 1);
    // The refresh updates the player object in place. If it stored a new object instead, the
    // reference held by this test would no longer show the current user.
    EXPECT_EQ(changed.last->Profile.get(), &player);
    EXPECT_EQ(player.Name, "Dora");
    // The city was written on the device only, so the back end still has none and the refresh
    // clears it.
    EXPECT_EQ(player.City, "");
    EXPECT_EQ(std::make_tuple(player.ProviderId, player.Token, player.LoginType, player.SessionLoginNumber,
                              player.IsLoggedIn),
              login);
    EXPECT_EQ(player.Settings->City, "kept");
    EXPECT_EQ(player.Application->StartNumber, 4);
    EXPECT_EQ(player.Application->InstallVersion, "0.0.9");
    // The game session reads the same record.
    EXPECT_EQ(rig.Get<session::ISignedInUserSource>()->GetUser().get(), &player);
}

TEST_F(ProfileOnline, AnotherPlayersProfileIsCachedOncePerPlayerWithTheLaterData)
{
    // Copied now, because the next sign-in changes whom Player() gives.
    const auto me = Player().PlayerId;
    rig.SignInAsGuest("device-2");
    const auto other = Player().PlayerId;
    rig.Await([&](Action done) { Profile().ChangeUsername("Eve", done); });
    auto& storage = *rig.Get<app::ILocalStorageController>();

    // The order matters: the first guest is fetched, then the second, then the second again after
    // a rename, and last an id that yields no entry. That leads to two entries in the order of
    // first fetch, with "Eve II" replacing "Eve" in place.
    rig.Await([&](Action done) { Profile().GetAnotherUserProfile(me, done); });
    rig.Await([&](Action done) { Profile().GetAnotherUserProfile(other, done); });
    rig.Await([&](Action done) { Profile().ChangeUsername("Eve II", done); });
    rig.Await([&](Action done) { Profile().GetAnotherUserProfile(other, done); });
    rig.Await([&](Action done) { Profile().GetAnotherUserProfile(424242, done); });

    const auto& list = storage.LoadAnotherPlayers()->PlayerProfiles;
    // The size is asserted because the next lines index the list. A third entry would mean a
    // duplicate for the second guest or a record for the unknown id.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].PlayerId, me);
    EXPECT_EQ(list[1].PlayerId, other);
    EXPECT_EQ(list[1].Name, "Eve II");
    // Forgotten with the session.
    storage.CleanupLocalSession();
    EXPECT_TRUE(storage.LoadAnotherPlayers()->PlayerProfiles.empty());
}

TEST(UserRepository, ADefaultUserIsTheSameWhateverTheTimeAndResetsTheDeviceSettings)
{
    domain_test::DomainFixture domain("default-user");
    auto users = domain.Get<IUserRepository>();
    auto storage = domain.Get<app::ILocalStorageController>();
    std::vector<std::string> made;
    // The epoch and a moment in 2030 lie far apart, so any compared field derived from the time
    // would make the two snapshots differ.
    for (const auto seconds : {0LL, 1'900'000'000LL}) {
        // Other settings are stored before each pass. Otherwise the second pass would find the
        // defaults left by the first, and the reset would prove nothing.
        storage->SaveUserLocalSettings(
            std::make_shared<app::UserLocalSettingsModel>(app::UserLocalSettingsModel{"de"}));
        const auto user = users->CreateDefaultUser(
            C::DateTime::FromTimePoint(std::chrono::system_clock::time_point(std::chrono::seconds(seconds))));
        made.push_back(Snapshot(*user));
        // Compares pointers: the user handed back is the very object the repository now holds.
        EXPECT_EQ(users->GetUser(), user);
        const auto settings = storage->LoadUserLocalSettings();
        EXPECT_EQ(settings->LanguageCode, "en");
        EXPECT_TRUE(settings->IsMusicEnabled);
        EXPECT_TRUE(settings->IsSoundEnabled);
    }
    EXPECT_EQ(made[0], made[1]);
    // The default user also matches a freshly constructed model in each field that Snapshot
    // includes.
    EXPECT_EQ(made[0], Snapshot(app::UserProfileModel{}));
}

} // namespace
} // namespace domain
