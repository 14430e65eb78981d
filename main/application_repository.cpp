/*
 * Reads and updates the application record stored inside the local player, so without a stored
 * player there is nothing to read or update.
 */
#include "main/application_repository.hpp"

namespace client {

app::UserApplicationModel ApplicationRepository::GetApplication()
{
    const auto player = localStorage_->LoadPlayer();
    // A missing player and a player without a record both give a default model.
    return player && player->Application ? *player->Application : app::UserApplicationModel{};
}

void ApplicationRepository::UpdateApplicationStart(contract::DateTime firstStartTime, std::int32_t startNumber,
                                                   const std::string& installVersion)
{
    const auto player = localStorage_->LoadPlayer();
    if (!player) {
        return;
    }
    // Starts from the existing record, or a default one, so fields not set below keep their
    // values.
    auto& application = player->Application.emplace(player->Application.value_or(app::UserApplicationModel{}));
    application.InstallVersion = installVersion;
    application.FirstStartTime = firstStartTime;
    application.StartNumber = startNumber;
    localStorage_->SavePlayer(player, true);
}

} // namespace client
