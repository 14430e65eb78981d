#pragma once
// Applies an item the back end selected, by its kind. Only the avatar is the client's to apply: it becomes the
// stored player's avatar and the screens showing it are told; the other kinds are answered with a warning.
#include <functional>
#include <map>
#include <memory>

#include "app/mapper/mapper.hpp"
#include "app/storage/local_storage_controller.hpp"
#include "contract/profile/profile_records.hpp"
#include "session/game/engine_console.hpp"

namespace domain {

class IGameItemRepository
{
  public:
    virtual ~IGameItemRepository() = default;
    virtual void UpdateItemSelection(const contract::PlayerItemDto& item) = 0;
};

class GameItemRepository final : public app::BaseLocalRepository, public IGameItemRepository
{
  public:
    GameItemRepository(std::shared_ptr<app::ILocalStorageController> localStorage,
                       std::shared_ptr<app::ISessionService> session, std::shared_ptr<app::ICommandsProvider> commands,
                       std::shared_ptr<session::IEngineConsole> console);

    void UpdateItemSelection(const contract::PlayerItemDto& item) override;

  private:
    void HandleAvatarSelection(const contract::PlayerItemDto& item);
    // "Handler for {kind} not implemented" on the engine's console; nothing stored or published.
    void HandleNotImplemented(const contract::PlayerItemDto& item);

    std::shared_ptr<session::IEngineConsole> console_;
    app::Mapper mapper_;
    std::map<contract::ItemType, std::function<void(const contract::PlayerItemDto&)>> itemTypeHandlers_;
};

} // namespace domain
