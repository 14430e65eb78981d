#pragma once
// The back end's game meta configuration as the client keeps it for the run (the settings popup's languages).
#include <memory>

#include "app/storage/user_models.hpp"

namespace app::repositories {

class IGameMetaConfigRepository
{
  public:
    virtual ~IGameMetaConfigRepository() = default;
    // Never null: the stored model, else the same empty model every time.
    virtual std::shared_ptr<const GameMetaConfigModel> GetGameConfigMetaData() = 0;
    // Replaces the stored model, in memory only.
    virtual void UpdateGameMetaConfig(std::shared_ptr<GameMetaConfigModel> model) = 0;
};

} // namespace app::repositories
