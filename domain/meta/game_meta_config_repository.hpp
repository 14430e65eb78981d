#pragma once
// The game meta configuration in the session cache ("GameMetaConfigConfig"); it never reaches the save file, so a
// restart starts from the empty model until the next load.
#include <memory>

#include "app/repositories/game_meta_config_repository_interface.hpp"
#include "app/storage/local_storage_controller.hpp"

namespace domain {

class GameMetaConfigRepository final : public app::BaseLocalRepository,
                                       public app::repositories::IGameMetaConfigRepository
{
  public:
    using app::BaseLocalRepository::BaseLocalRepository;

    std::shared_ptr<const app::GameMetaConfigModel> GetGameConfigMetaData() override;
    void UpdateGameMetaConfig(std::shared_ptr<app::GameMetaConfigModel> model) override;

  private:
    std::shared_ptr<const app::GameMetaConfigModel> defaultConfig_ = std::make_shared<app::GameMetaConfigModel>();
};

} // namespace domain
