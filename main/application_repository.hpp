#pragma once
// The record of application starts inside the stored player.
#include <memory>
#include <string>

#include "app/storage/local_storage_controller.hpp"
#include "app/storage/user_models.hpp"
#include "contract/value/date_time.hpp"

namespace client {

class IApplicationRepository
{
  public:
    virtual ~IApplicationRepository() = default;
    // The stored player's record; a new one when the player has none (or no player is stored).
    virtual app::UserApplicationModel GetApplication() = 0;
    // Sets the record of the stored player and saves the player persistently; nothing without a stored player.
    virtual void UpdateApplicationStart(contract::DateTime firstStartTime, std::int32_t startNumber,
                                        const std::string& installVersion) = 0;
};

class ApplicationRepository final : public app::BaseLocalRepository, public IApplicationRepository
{
  public:
    using app::BaseLocalRepository::BaseLocalRepository;

    app::UserApplicationModel GetApplication() override;
    void UpdateApplicationStart(contract::DateTime firstStartTime, std::int32_t startNumber,
                                const std::string& installVersion) override;
};

} // namespace client
