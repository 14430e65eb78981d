#pragma once
// The chat popup, for the lobby or the running game: shows the stored lines of its mode, adds each new line of its
// mode while open (lines of the other channel are left to the unread count), resets the unread count whenever it
// shows lines, sends what the player types through the hub front without showing it itself (the player's own line
// comes back like any other), and closes when the application pauses.
#include <memory>

#include "app/commands/ui_commands.hpp"
#include "app/multiplayer/chat_sender_interface.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "domain/chat/chat_messages_interface.hpp"
#include "domain/lobby/lobby_repository_contract.hpp"
#include "gui/framework/ui_command_receiver.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/keys/chat_popup_key.hpp"
#include "gui/meta/chat_popup/ui_chat_popup_view.hpp"

namespace gui {

struct ChatPopupServices
{
    std::shared_ptr<domain::IChatMessages> chat;
    std::shared_ptr<domain::ILobbyRepository> lobby;
    std::shared_ptr<app::multiplayer::IChatSender> sender;
    std::shared_ptr<app::repositories::IUserRepository> users;
    ZoneOffset zone = &LocalZoneOffset;
};

class UIChatPopupMediator final : public UIFullScreenPopupMediator<IUIChatPopupView, IUIChatPopupMediator>,
                                  public UICommandReceiver<app::ChatMessageReceivedCmd>,
                                  public UICommandReceiver<app::ApplicationPauseOccurredMsg>
{
  public:
    UIChatPopupMediator(MediatorContext context, ChatPopupServices services)
        : UIFullScreenPopupMediator(std::move(context)), services_(std::move(services))
    {
    }

    bool IsBlurredBackgroundRequired() const override { return false; }
    void OnCommandReceived(const app::ChatMessageReceivedCmd& command) override;
    void OnCommandReceived(const app::ApplicationPauseOccurredMsg& command) override;
    bool IsLobby() const { return isLobby_; }
    void SetZone(ZoneOffset zone) { services_.zone = std::move(zone); }

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationCompleted() override;

  private:
    UIMessageData Line(const contract::ChatTextMessageDto& message,
                       const std::shared_ptr<app::UserProfileModel>& user) const;

    ChatPopupServices services_;
    bool isLobby_ = false;
    platform::events::Subscription send_;
};

} // namespace gui
