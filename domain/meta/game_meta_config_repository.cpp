/*
 * Reads and writes the model through localStorage_, answering a missing one with the shared
 * defaultConfig_, so the getter never returns null.
 */
#include "domain/meta/game_meta_config_repository.hpp"

namespace domain {

std::shared_ptr<const app::GameMetaConfigModel> GameMetaConfigRepository::GetGameConfigMetaData()
{
    if (auto stored = localStorage_->LoadGameMetaConfig()) {
        return stored;
    }
    return defaultConfig_;
}

void GameMetaConfigRepository::UpdateGameMetaConfig(std::shared_ptr<app::GameMetaConfigModel> model)
{
    localStorage_->SaveGameMetaConfig(std::move(model));
}

} // namespace domain
