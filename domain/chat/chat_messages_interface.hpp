#pragma once
// The chat lines as the chat popup and the lobby page read them. Main thread only.
#include <cstdint>
#include <vector>

#include "app/repositories/chat_repository_interface.hpp"
#include "contract/lobby/lobby_records.hpp"

namespace domain {

class IChatMessages : public app::repositories::IChatRepository
{
  public:
    // The live list of the channel, not a copy.
    virtual const std::vector<contract::ChatTextMessageDto>& GetMessages(bool isLobby) const = 0;
    virtual std::int32_t UnreadCount() const = 0;
    virtual void ResetUnreadCount() = 0;
};

} // namespace domain
