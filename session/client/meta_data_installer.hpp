#pragma once
// Binds the game configuration assets, loaded once at start-up, and the meta-data service that reads them, for the
// application's lifetime. The service needs the rules configuration holder, which the game layer binds.
#include <memory>
#include <utility>

#include "app/config/meta_data_scriptable.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "platform/di/container.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace session {

class MetaDataInstaller final : public platform::di::IInstaller
{
  public:
    explicit MetaDataInstaller(std::shared_ptr<app::config::MetaDataScriptable> metaData)
        : metaData_(std::move(metaData))
    {
    }

    void InstallBindings(platform::di::Container& container) override
    {
        container.BindInstance<app::config::MetaDataScriptable>(metaData_);
        container.BindSingle<IGameMetaDataService>([](platform::di::Container& c) {
            return std::make_shared<GameMetaDataService>(c.Resolve<BrimholtGameplay::Core::IBrimholtConfigService>(),
                                                         c.Resolve<app::config::MetaDataScriptable>());
        });
    }

  private:
    std::shared_ptr<app::config::MetaDataScriptable> metaData_;
};

} // namespace session
