// The chat store over the hub front's notices: both channels, the one unread count, and what empties them.
#include "domain/chat/chat_repository.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "app/commands/ui_commands.hpp"
#include "app/storage/local_storage_controller.hpp"
#include "tests/domain/domain_fixture.hpp"
#include "tests/net/realtime/front_rig.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace domain {
namespace {

namespace C = contract;

// The ids must differ, because removing a leaver's lines goes by sender id.
const C::Guid kAnn = C::Guid::Parse("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
const C::Guid kBob = C::Guid::Parse("ffffffff-0000-4000-8000-123456789abc");

// Wraps a text message in the union that the hub notices carry. Fields other than the sender and
// the text keep their defaults.
C::ChatMessageBaseDtoUnion Line(const C::Guid& sender, const std::string& text)
{
    C::ChatTextMessageDto message;
    message.SenderId = sender;
    message.Text = text;
    return C::ChatMessageBaseDtoUnion(message);
}

// Drives the store by raising the front's notices directly, so each effect is visible as soon as
// Raise returns and no test has to wait or run frames.
class ChatRepositoryTest : public ::testing::Test
{
  protected:
    ChatRepositoryTest()
    {
        chat.Initialize();
        chat.Initialize(); // a second start subscribes nothing more
    }

    void Lobby(const C::Guid& sender, const std::string& text)
    {
        Notices().OnLobbyChatMessageReceived.Raise(Line(sender, text));
    }
    void Game(const C::Guid& sender, const std::string& text)
    {
        Notices().OnChatMessageReceived.Raise(Line(sender, text));
    }
    app::multiplayer::HubFrontNotifications& Notices() { return rig.front.Notifications(); }

    // Declared before the store on purpose: members are destroyed in reverse order, so the front
    // outlives the store that points to it.
    bh_test::FrontRig rig;
    std::shared_ptr<app::CommandsProvider> bus = std::make_shared<app::CommandsProvider>();
    // The rig owns the front as a plain member, so the shared pointer gets a deleter that does
    // nothing; a normal one would delete an object that was never allocated on its own.
    ChatRepository chat{std::shared_ptr<app::multiplayer::IMultiplayerHubController>(&rig.front, [](auto*) {}), bus,
                        nullptr};
    // Built before the constructor's body runs, so it is already listening when Initialize is
    // called.
    session::testing::CommandRecorder<app::UnreadCountChangedCmd, app::ChatMessageReceivedCmd> recorder{*bus};
};

TEST_F(ChatRepositoryTest, EachArrivalCountsOnceAndIsAnnouncedWithItsChannel)
{
    Lobby(kAnn, "hi");
    Lobby(kBob, "hello");
    Game(kAnn, "go");
    // Two lobby lines and one game line add up to 3, because both channels share the count.
    EXPECT_EQ(chat.UnreadCount(), 3);
    using Count = app::UnreadCountChangedCmd;
    using Line = app::ChatMessageReceivedCmd;
    // Each arrival publishes the count first and the line second, giving six entries for three
    // arrivals. A doubled subscription from the second Initialize would make more.
    EXPECT_EQ(recorder.Types(), (std::vector<std::type_index>{typeid(Count), typeid(Line), typeid(Count), typeid(Line),
                                                              typeid(Count), typeid(Line)}));
    EXPECT_FALSE(recorder.Last<Line>().IsLobby);
    EXPECT_EQ(chat.GetMessages(true).size(), 2u);
    ASSERT_EQ(chat.GetMessages(false).size(), 1u);
    EXPECT_EQ(chat.GetMessages(false)[0].Text, "go");
}

TEST_F(ChatRepositoryTest, ClearingAndResettingTheCount)
{
    chat.ResetUnreadCount();
    EXPECT_EQ(recorder.Count<app::UnreadCountChangedCmd>(), 1u) << "published also when already 0";

    Lobby(kAnn, "a");
    Game(kBob, "b");
    // Emptying one channel leaves the count alone: one game line remains, yet 2 are still unread.
    chat.ClearMessages(true);
    EXPECT_TRUE(chat.GetMessages(true).empty());
    EXPECT_EQ(chat.GetMessages(false).size(), 1u);
    EXPECT_EQ(chat.UnreadCount(), 2);

    const auto published = recorder.received.size();
    chat.ClearAllMessages();
    EXPECT_TRUE(chat.GetMessages(false).empty());
    EXPECT_EQ(chat.UnreadCount(), 0);
    EXPECT_EQ(recorder.received.size(), published) << "clearing publishes nothing";
}

TEST_F(ChatRepositoryTest, ALeaverTakesOnlyHisLobbyLinesAndNewLobbiesGamesAndExitsStartAfresh)
{
    Lobby(kAnn, "a");
    Lobby(kBob, "b");
    Game(kAnn, "c");
    // Ann wrote in both channels. Her lobby line goes, her game line "c" stays, and the count
    // remains 3 although only two lines are left.
    Notices().OnLobbyPlayerLeft.Raise(kAnn);
    ASSERT_EQ(chat.GetMessages(true).size(), 1u);
    EXPECT_EQ(chat.GetMessages(true)[0].SenderId, kBob);
    EXPECT_EQ(chat.GetMessages(false).size(), 1u);
    EXPECT_EQ(chat.UnreadCount(), 3);

    const std::vector<std::function<void()>> fresh{
        [&] { Notices().OnGameStarted.Raise(); },
        [&] { Notices().OnLobbyForceExitEvent.Raise(C::ForceExitReason{}); },
        [&] { Notices().OnLobbyLoaded.Raise(C::LobbyStateDto{}); },
    };
    // Both channels are filled again in each round; otherwise the first notice would leave them
    // empty and the later ones would prove nothing.
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        SCOPED_TRACE(i);
        Lobby(kAnn, "x");
        Game(kBob, "y");
        fresh[i]();
        EXPECT_TRUE(chat.GetMessages(true).empty());
        EXPECT_TRUE(chat.GetMessages(false).empty());
        EXPECT_EQ(chat.UnreadCount(), 0);
    }

    // The last round left the lobby empty, so a line found there now could only come through a
    // subscription that survived Dispose.
    chat.Dispose();
    Lobby(kAnn, "after");
    EXPECT_TRUE(chat.GetMessages(true).empty());
}

// As the application wires it: one store behind the start-up's interface, emptied by every change of sign-in.
TEST(ChatRepositoryInstalled, ASignInOrOutEmptiesBothChannels)
{
    domain_test::DomainFixture domain("chat");
    auto chat = std::dynamic_pointer_cast<ChatRepository>(domain.Get<app::repositories::IChatRepository>());
    ASSERT_TRUE(chat);
    // If the wiring has already started the store, this call adds no second subscription; the
    // count of 2 below confirms that each notice is counted once.
    chat->Initialize();
    auto& notices = domain.Get<app::multiplayer::IMultiplayerHubController>()->Notifications();
    notices.OnLobbyChatMessageReceived.Raise(Line(kAnn, "a"));
    notices.OnChatMessageReceived.Raise(Line(kBob, "b"));
    ASSERT_EQ(chat->UnreadCount(), 2);
    domain.Get<app::ILocalStorageController>()->CleanupLocalSession();
    EXPECT_TRUE(chat->GetMessages(true).empty());
    EXPECT_TRUE(chat->GetMessages(false).empty());
    EXPECT_EQ(chat->UnreadCount(), 0);
}

} // namespace
} // namespace domain
