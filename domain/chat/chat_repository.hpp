#pragma once
// The chat lines that arrive through the hub front: one list for the lobby, one for the running game, and one
// unread count over both, announced on the bus. A new lobby, a forced exit, the start of a game and every sign-in
// or sign-out start both lists afresh; a player who leaves the lobby takes his lobby lines with him. Sending is the
// chat popup's own call to the hub front. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "app/essentials/disposable.hpp"
#include "app/multiplayer/multiplayer_hub_controller_interface.hpp"
#include "app/storage/local_storage_controller.hpp"
#include "contract/lobby/lobby_records.hpp"
#include "domain/chat/chat_messages_interface.hpp"
#include "platform/events/subscription_list.hpp"

namespace domain {

class ChatRepository final : public IChatMessages, public app::IDisposable
{
  public:
    ChatRepository(std::shared_ptr<app::multiplayer::IMultiplayerHubController> hub,
                   std::shared_ptr<app::ICommandsProvider> commands,
                   std::shared_ptr<app::ILocalStorageController> storage);

    // The live list of the channel, not a copy: the next arrival changes it.
    const std::vector<contract::ChatTextMessageDto>& GetMessages(bool isLobby) const override
    {
        return isLobby ? lobbyMessages_ : gameMessages_;
    }
    void ClearAllMessages();
    void ClearMessages(bool isLobby) { (isLobby ? lobbyMessages_ : gameMessages_).clear(); }
    std::int32_t UnreadCount() const override { return unreadCount_; }
    void ResetUnreadCount() override;

    bool IsInitialized() const override { return initialized_; }
    void Initialize() override;
    void Dispose() override { subscriptions_.Clear(); }

  private:
    void Received(const contract::ChatMessageBaseDtoUnion& message, bool isLobby);

    std::shared_ptr<app::multiplayer::IMultiplayerHubController> hub_;
    std::shared_ptr<app::ICommandsProvider> commands_;
    std::shared_ptr<app::ILocalStorageController> storage_;
    bool initialized_ = false;
    std::int32_t unreadCount_ = 0;
    std::vector<contract::ChatTextMessageDto> gameMessages_;
    std::vector<contract::ChatTextMessageDto> lobbyMessages_;
    platform::events::SubscriptionList subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace domain
