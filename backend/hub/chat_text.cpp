/*
 * Applies the shared REST text check with the chat's limit of 500 characters.
 */
#include "backend/hub/chat_text.hpp"

#include "backend/rest/bounded_text.hpp"

namespace backend::hub {

std::optional<std::string> CheckedChatText(std::string_view text)
{
    return rest::BoundedText(text, kMaxChatCharacters);
}

} // namespace backend::hub
