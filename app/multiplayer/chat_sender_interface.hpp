#pragma once
// The hub front's two chat sends, for the chat popup: neither is awaited, and a failure is the front's to log.
#include <string>

namespace app::multiplayer {

class IChatSender
{
  public:
    virtual ~IChatSender() = default;

    virtual void SendLobbyChatMessage(const std::string& text) = 0;
    virtual void SendGameChatMessage(const std::string& text) = 0;
};

} // namespace app::multiplayer
