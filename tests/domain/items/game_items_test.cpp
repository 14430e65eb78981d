// Selecting a game item through the real REST client against the local back end, as a guest: an owned avatar
// becomes the stored player's and is announced twice in order; a refusal changes nothing. The kinds the client
// does not apply are answered with a warning only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/ui_commands.hpp"
#include "domain/items/game_item_tasks_provider.hpp"
#include "domain/items/game_items_installer.hpp"
#include "tests/domain/backend_domain_stack.hpp"

namespace {

namespace C = contract;

// Keeps every line in one list and marks warnings and errors with a prefix, so comparing the list
// checks the level as well as the text.
class RecordingConsole final : public session::IEngineConsole
{
  public:
    void Log(const std::string& line) override { lines.push_back(line); }
    void LogWarning(const std::string& line) override { lines.push_back("warning: " + line); }
    void LogError(const std::string& line) override { lines.push_back("error: " + line); }
    std::vector<std::string> lines;
};

// Both message types go into one list, because the order between them is part of what is tested;
// two lists would lose it.
class ItemMessages final : public app::ICommandReceiver<app::PlayerGameItemChangedMsg>,
                           public app::ICommandReceiver<app::PlayerAvatarChangedMsg>
{
  public:
    void OnCommandReceived(const app::PlayerGameItemChangedMsg& m) override
    {
        // An owned avatar that was chosen reads "item <id> PlayerAvatar selected"; without the
        // flag the last word is missing.
        seen.push_back("item " + m.GameItem.ItemConfigId.ToString() + " " +
                       C::enum_name_or_number(m.GameItem.ItemType) + (m.GameItem.IsSelected ? " selected" : ""));
    }
    void OnCommandReceived(const app::PlayerAvatarChangedMsg& m) override
    {
        seen.push_back("avatar " + m.AvatarId.ToString());
    }
    bool IsActiveToReceive() override { return true; }
    std::vector<std::string> seen;
};

// Adds the item installer, a stored player and a message recorder to the domain stack. A test may
// build two over one folder to check what was saved.
struct ItemsStack : domain_test::BackendDomainStack
{
    // The base constructor calls this function before it initialises storage, so the console and
    // the items are bound by then. The console is captured by value, which shares its ownership
    // with the container.
    ItemsStack(const std::string& name, const std::filesystem::path& folder, std::shared_ptr<RecordingConsole> console)
        : BackendDomainStack(name, folder, [console](platform::di::Container& c) {
              c.BindInstance<session::IEngineConsole>(console);
              domain::GameItemsInstaller items;
              c.Install(items);
          })
    {
        // The base constructor has finished, so storage is initialised and can be read. A player
        // is written only if none is stored; a second stack over the same folder thus keeps the
        // avatar the first one saved.
        auto storage = Get<app::ILocalStorageController>();
        if (!storage->LoadPlayer()) {
            auto player = std::make_shared<app::UserProfileModel>();
            player->AvatarId = C::Guid::Parse("00000000-0000-0000-0000-00000000aaaa");
            storage->SavePlayer(player, true);
        }
        // Subscribed after the player is written, so the list holds only what the test itself
        // causes.
        subscription = Get<app::ICommandsProvider>()->AddReceiver(messages);
    }

    // Relies on the constructor having made sure that a player is stored.
    C::Guid StoredAvatar() { return Get<app::ILocalStorageController>()->LoadPlayer()->AvatarId; }

    // The guest's own avatars, as the back end lists them.
    std::vector<C::PlayerItemDto> OwnedAvatars()
    {
        // Waits for either a response or an error, so a failed request ends the wait too.
        rest_test::Outcome<C::GetPlayerItemsResponse> items;
        rest.Get<net::rest::ItemServerCommandsProvider>().GetPlayerItems({C::ItemType::PlayerAvatar},
                                                                         items.OnResponse(), items.OnError());
        rest.RunUntil([&] { return items.Total() > 0; });
        return items.result.PlayerItems;
    }

    // Uses Frames and not the REST stack's plain RunUntil, because the selection is a task and
    // needs the task service ticked.
    void Select(C::Guid id)
    {
        bool done = false;
        Get<domain::GameItemTasksProvider>()->SelectGameItem(id, {}, [&] { done = true; });
        Frames([&] { return done; });
        // Lets anything still under way finish, so that the checks on messages also catch late
        // ones.
        rest.Settle();
    }

    ItemMessages messages;
    // Declared after the receiver, so it is destroyed first and the bus lets go of the receiver
    // while that still exists.
    platform::events::Subscription subscription;
};

class GameItems : public domain_test::BackendDomainTest
{
  protected:
    std::shared_ptr<RecordingConsole> console_ = std::make_shared<RecordingConsole>();
};

TEST_F(GameItems, AnOwnedAvatarBecomesTheStoredPlayersAndIsAnnouncedInOrder)
{
    ItemsStack stack("items_owned", folder_, console_);
    stack.rest.SetServer(backend_.server->Url());
    stack.SignIn("items-device-1");
    const auto owned = stack.OwnedAvatars();
    ASSERT_GE(owned.size(), 2u) << "a new guest owns the default avatars";
    // This id comes from the back end's own list, so it is one the guest may select.
    const auto chosen = owned.back().ItemConfigId;
    stack.Select(chosen);
    EXPECT_EQ(stack.StoredAvatar(), chosen);
    EXPECT_EQ(stack.messages.seen, (std::vector<std::string>{"item " + chosen.ToString() + " PlayerAvatar selected",
                                                             "avatar " + chosen.ToString()}));
    // Persistent: a new run over the same data folder has it.
    ItemsStack again("items_owned_again", folder_, console_);
    // This stack has no server address and never signs in, so the avatar can only come from the
    // save file. Had nothing been saved, the constructor would have stored its own default, ending
    // in aaaa.
    EXPECT_EQ(again.StoredAvatar(), chosen);
}

TEST_F(GameItems, ARefusedSelectionLogsAndChangesNothing)
{
    ItemsStack stack("items_refused", folder_, console_);
    stack.rest.SetServer(backend_.server->Url());
    stack.SignIn("items-device-2");
    const auto before = stack.StoredAvatar();
    // An id that is not among the guest's items, so the back end refuses it.
    stack.Select(C::Guid::Parse("12345678-1234-1234-1234-123456789abc"));
    EXPECT_TRUE(Logged("OnServerError, error = "));
    EXPECT_EQ(stack.StoredAvatar(), before);
    EXPECT_TRUE(stack.messages.seen.empty());
}

// Calls the repository directly with made-up answers, so neither a server address nor a sign-in is
// needed.
TEST_F(GameItems, KindsTheClientDoesNotApplyAreAnsweredWithAWarningOnly)
{
    ItemsStack stack("items_kinds", folder_, console_);
    const auto before = stack.StoredAvatar();
    struct Case
    {
        std::int32_t type;
        const char* named;
    };
    // The first four values have names. 9 has none, so the warning must show the number itself.
    for (const Case& c :
         {Case{4, "Dice"}, Case{2, "PlayerAvatarFrame"}, Case{3, "Building"}, Case{0, "Undefined"}, Case{9, "9"}}) {
        C::PlayerItemDto item;
        // Set for every kind, so a missing flag cannot be the reason that nothing is applied.
        item.IsSelected = true;
        item.ItemConfigId = C::Guid::Parse("00000000-0000-0000-0000-00000000bbbb");
        item.ItemType = static_cast<C::ItemType>(c.type);
        // Emptied in each round, so the comparison sees the one warning of this kind and nothing
        // from the round before.
        console_->lines.clear();
        stack.Get<domain::IGameItemRepository>()->UpdateItemSelection(item);
        EXPECT_EQ(console_->lines,
                  (std::vector<std::string>{std::string("warning: Handler for ") + c.named + " not implemented"}))
            << c.type;
    }
    EXPECT_EQ(stack.StoredAvatar(), before);
    EXPECT_TRUE(stack.messages.seen.empty());

    // An avatar answer is applied whatever its selection flag says.
    C::PlayerItemDto avatar;
    avatar.IsSelected = false;
    avatar.ItemConfigId = C::Guid::Parse("00000000-0000-0000-0000-00000000cccc");
    avatar.ItemType = C::ItemType::PlayerAvatar;
    stack.Get<domain::IGameItemRepository>()->UpdateItemSelection(avatar);
    EXPECT_EQ(stack.StoredAvatar(), avatar.ItemConfigId);
    // The list was empty just above, so these two are the item and avatar messages of this one
    // call.
    EXPECT_EQ(stack.messages.seen.size(), 2u);
}

} // namespace
