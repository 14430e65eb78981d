/*
 * Routes an item selected by the back end to a handler found by its type. The constructor fills
 * the handler table, and UpdateItemSelection looks the type up and runs the match. An avatar
 * changes the stored player and is then published; the rest end in a console warning.
 */
#include "domain/items/game_item_repository.hpp"

#include "app/commands/ui_commands.hpp"
#include "app/storage/game_item_map_profile.hpp"
#include "contract/codec/enum_names.hpp"

namespace domain {

using contract::ItemType;

GameItemRepository::GameItemRepository(std::shared_ptr<app::ILocalStorageController> localStorage,
                                       std::shared_ptr<app::ISessionService> session,
                                       std::shared_ptr<app::ICommandsProvider> commands,
                                       std::shared_ptr<session::IEngineConsole> console)
    : BaseLocalRepository(std::move(localStorage), std::move(session), std::move(commands)),
      console_(std::move(console))
{
    // Has to run before the first avatar arrives, because HandleAvatarSelection maps the item to a
    // GameItemModel through mapper_.
    app::GameItemMapProfile(mapper_);
    // The handlers capture this, so they are valid only for this object at this address.
    const auto notImplemented = [this](const contract::PlayerItemDto& item) { HandleNotImplemented(item); };
    itemTypeHandlers_[ItemType::PlayerAvatar] = [this](const contract::PlayerItemDto& item) {
        HandleAvatarSelection(item);
    };
    itemTypeHandlers_[ItemType::PlayerAvatarFrame] = notImplemented;
    itemTypeHandlers_[ItemType::Building] = notImplemented;
    itemTypeHandlers_[ItemType::Dice] = notImplemented;
    itemTypeHandlers_[ItemType::Undefined] = notImplemented;
}

void GameItemRepository::UpdateItemSelection(const contract::PlayerItemDto& item)
{
    // Uses find because operator[] would insert an empty function for an unlisted type, and
    // calling that throws std::bad_function_call.
    const auto handler = itemTypeHandlers_.find(item.ItemType);
    if (handler == itemTypeHandlers_.end()) {
        HandleNotImplemented(item);
        return;
    }
    handler->second(item);
}

// The reply's IsSelected is not consulted: the back end answers only for the item it selected.
void GameItemRepository::HandleAvatarSelection(const contract::PlayerItemDto& item)
{
    auto player = localStorage_->LoadPlayer();
    if (!player) {
        console_->LogWarning("No stored player to give the avatar " + item.ItemConfigId.ToString());
        return;
    }
    player->AvatarId = item.ItemConfigId;
    // Saved before the two commands go out, so a listener that loads the player finds the new
    // avatar.
    localStorage_->SavePlayer(player, true);
    PublishCommand(app::PlayerGameItemChangedMsg(mapper_.Map<app::GameItemModel>(item)));
    PublishCommand(app::PlayerAvatarChangedMsg(item.ItemConfigId));
}

void GameItemRepository::HandleNotImplemented(const contract::PlayerItemDto& item)
{
    console_->LogWarning("Handler for " + contract::enum_name_or_number(item.ItemType) + " not implemented");
}

} // namespace domain
