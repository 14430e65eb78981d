/*
 * Turns chat messages, stored and newly arrived, into line models for the view and passes typed
 * text on to the sender. Setup fixes which channel the popup serves, and the later steps go by
 * that flag: incoming commands are compared with it and outgoing text is routed by it. Stored and
 * new messages go through the same Line conversion, so both get their avatar, ownership and local
 * time by one set of rules.
 */
#include "gui/meta/chat_popup/ui_chat_popup_mediator.hpp"

#include <algorithm>

#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"

namespace gui {

namespace {

// A stamp from outside, as a time point: seconds are clamped to what the clock's nanoseconds hold (years 1700 to
// 2240), so a stamp of the year 1 or 9999 cannot overflow.
app::DateTime UtcTimeOf(const contract::DateTimeOffset& stamp)
{
    // 2^33 seconds is about 272 years, inside the roughly 292 years that signed 64-bit nanoseconds
    // reach on either side of the epoch.
    constexpr std::int64_t Limit = std::int64_t{1} << 33;
    const std::int64_t seconds = std::clamp(stamp.UtcTime().UnixSeconds(), -Limit, Limit);
    return app::DateTime{} + std::chrono::seconds(seconds);
}

} // namespace

void UIChatPopupMediator::Setup(const Payload& data)
{
    isLobby_ = data.IsLobby;
    const auto user = services_.users->GetUser();
    std::vector<UIMessageData> lines;
    for (const auto& message : services_.chat->GetMessages(isLobby_)) {
        lines.push_back(Line(message, user));
    }
    View()->Setup(lines);
    services_.chat->ResetUnreadCount();
}

UIMessageData UIChatPopupMediator::Line(const contract::ChatTextMessageDto& message,
                                        const std::shared_ptr<app::UserProfileModel>& user) const
{
    UIMessageData line;
    auto& avatars = Context().viewManager->Avatars();
    // Every other line shows its sender's picture: a lobby seat's avatar (or the computer's), the game's chip, and
    // the default picture for a sender neither knows.
    const auto chip = [&message](platform::ui::SpriteId icon) {
        // A player model carrying just the sender's id backs the picture, so lobby seats and
        // unknown senders fit the same avatar type as players of the game.
        auto player = std::make_shared<BrimholtGameplay::Models::GamePlayerModel>();
        player->PlayerId = message.SenderId;
        auto model = std::make_shared<UIGamePlayerAvatarModel>(player);
        model->AvatarIcon = icon;
        return model;
    };
    if (isLobby_) {
        for (const auto& player : services_.lobby->Players()) {
            if (player.Id == message.SenderId) {
                line.UserName = player.Name;
                line.Avatar = chip(avatars.PlayerAvatar(player.AvatarConfigId, player.IsBot));
                break;
            }
        }
    } else if (const auto player = Context().viewManager->GetPlayerById(message.SenderId)) {
        line.Avatar = player;
        line.UserName = player->GetPlayerName();
    }
    // A sender who was found but has no sprite also gets the default picture; the name set above
    // is kept.
    if (line.Avatar == nullptr || line.Avatar->AvatarIcon == platform::ui::NoSprite) {
        line.Avatar = chip(avatars.PlayerAvatar({}, false));
    }
    line.Message = message.Text;
    // With no user, or a user without a global id, no message counts as the player's own.
    line.IsMyMessage = user != nullptr && user->GlobalUserId && *user->GlobalUserId == message.SenderId;
    const auto utc = UtcTimeOf(message.Timestamp);
    // The offset is asked for the message's own moment, not for now, so lines on either side of a
    // clock change each get theirs: 12:00 UTC with 120 minutes becomes 14:00.
    line.SendTime = utc + services_.zone(utc);
    return line;
}

void UIChatPopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    send_ = View()->SendMessageClicked().Subscribe([this](const std::string& text) {
        if (isLobby_) {
            services_.sender->SendLobbyChatMessage(text);
        } else {
            services_.sender->SendGameChatMessage(text);
        }
    });
}

void UIChatPopupMediator::OnDeactivationCompleted()
{
    // The handler captures this mediator, so it is dropped before the base class finishes the
    // deactivation.
    send_ = {};
    UIFullScreenPopupMediator::OnDeactivationCompleted();
}

void UIChatPopupMediator::OnCommandReceived(const app::ChatMessageReceivedCmd& command)
{
    if (command.IsLobby != isLobby_) {
        return;
    }
    const auto line = Line(command.Message, services_.users->GetUser());
    services_.chat->ResetUnreadCount();
    View()->AddAnotherMessage(line);
}

void UIChatPopupMediator::OnCommandReceived(const app::ApplicationPauseOccurredMsg& /*command*/)
{
    Context().viewManager->HideView<IUIChatPopupMediator>({}, false);
}

} // namespace gui
