/*
 * Keeps the lobby and game chat lines as the hub announces them. Initialize subscribes to the
 * hub's notifications, and both chat events end in Received, which stores the line, counts it and
 * publishes the change. Readers pull the lists through GetMessages. The other subscriptions and
 * the session cleanup throw lines away.
 */
#include "domain/chat/chat_repository.hpp"

#include <algorithm>
#include <utility>

#include "app/commands/ui_commands.hpp"

namespace domain {

namespace C = contract;

ChatRepository::ChatRepository(std::shared_ptr<app::multiplayer::IMultiplayerHubController> hub,
                               std::shared_ptr<app::ICommandsProvider> commands,
                               std::shared_ptr<app::ILocalStorageController> storage)
    : hub_(std::move(hub)), commands_(std::move(commands)), storage_(std::move(storage))
{
}

void ChatRepository::ClearAllMessages()
{
    gameMessages_.clear();
    lobbyMessages_.clear();
    unreadCount_ = 0;
}

void ChatRepository::ResetUnreadCount()
{
    unreadCount_ = 0;
    commands_->PublishCommand(app::UnreadCountChangedCmd{});
}

void ChatRepository::Initialize()
{
    // A second call would subscribe again and store each arriving line twice.
    if (initialized_) {
        return;
    }
    auto& n = hub_->Notifications();
    subscriptions_.Add(
        n.OnChatMessageReceived.Subscribe([this](const C::ChatMessageBaseDtoUnion& m) { Received(m, false); }));
    subscriptions_.Add(
        n.OnLobbyChatMessageReceived.Subscribe([this](const C::ChatMessageBaseDtoUnion& m) { Received(m, true); }));
    subscriptions_.Add(n.OnGameStarted.Subscribe([this] { ClearAllMessages(); }));
    subscriptions_.Add(n.OnLobbyPlayerLeft.Subscribe([this](const C::Guid& playerId) {
        std::erase_if(lobbyMessages_, [&](const C::ChatTextMessageDto& m) { return m.SenderId == playerId; });
    }));
    subscriptions_.Add(n.OnLobbyForceExitEvent.Subscribe([this](C::ForceExitReason) { ClearAllMessages(); }));
    subscriptions_.Add(n.OnLobbyLoaded.Subscribe([this](const C::LobbyStateDto&) { ClearAllMessages(); }));
    if (storage_) {
        // The store may outlive this repository.
        storage_->AddSessionCleanup([this, alive = std::weak_ptr<int>(alive_)] {
            // The cleanup holds only a weak_ptr, which expires once the repository and its alive_
            // are gone, so a later sign-out does not touch the captured this.
            if (!alive.expired()) {
                ClearAllMessages();
            }
        });
    }
    initialized_ = true;
}

void ChatRepository::Received(const C::ChatMessageBaseDtoUnion& message, bool isLobby)
{
    const auto* text = message.get_if<C::ChatTextMessageDto>();
    if (text == nullptr) {
        return; // an absent message carries no line
    }
    (isLobby ? lobbyMessages_ : gameMessages_).push_back(*text);
    ++unreadCount_;
    // Line and count are already stored when the commands go out, so a handler can read both. The
    // second command is built from the incoming message, not from the stored element, which a
    // handler of the first might clear.
    commands_->PublishCommand(app::UnreadCountChangedCmd{});
    commands_->PublishCommand(app::ChatMessageReceivedCmd(*text, isLobby));
}

} // namespace domain
