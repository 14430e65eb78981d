#pragma once
// The chat popup's sends, through the hub front. Neither send is awaited: a send while the hub is not connected,
// or one that fails, is logged by the front and dropped here.
#include <memory>
#include <string>

#include "app/multiplayer/chat_sender_interface.hpp"
#include "app/multiplayer/multiplayer_hub_controller_interface.hpp"

namespace domain {

class HubChatSender final : public app::multiplayer::IChatSender
{
  public:
    explicit HubChatSender(std::shared_ptr<app::multiplayer::IMultiplayerHubController> hub) : hub_(std::move(hub)) {}

    void SendLobbyChatMessage(const std::string& text) override { hub_->SendLobbyChatMessageAsync(text); }
    void SendGameChatMessage(const std::string& text) override { hub_->SendChatMessageAsync(text); }

  private:
    std::shared_ptr<app::multiplayer::IMultiplayerHubController> hub_;
};

} // namespace domain
