#pragma once
// Binds the development-card service for the application's lifetime, under its own interface and as the game
// screen's placement hooks. It needs the game layer's and the meta data's bindings, the view service and the
// lobby store; the launch calls its Initialize after every other client service.
#include <memory>

#include "gui/game/dev_card_flow/client_dev_card_service.hpp"
#include "platform/di/container.hpp"

namespace session {

class DevCardServiceInstaller final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.BindSingle<IClientDevCardService>([](platform::di::Container& c) {
            ClientDevCardServiceDependencies d;
            d.Game = c.Resolve<IClientGameService>();
            d.Views = c.Resolve<app::views::IViewService>();
            d.Meta = c.Resolve<IGameMetaDataService>();
            d.Controller = c.Resolve<IGameController>();
            d.Map = c.Resolve<IGameMapService>();
            d.Commands = c.Resolve<app::ICommandsProvider>();
            d.Json = c.Resolve<BrimholtGameplay::Core::IBrimholtJsonSerializer>();
            d.Lobby = c.Resolve<app::repositories::ILobbyRepository>();
            return std::make_shared<ClientDevCardService>(std::move(d));
        });
        container.BindAlias<IClientDevCardPlacement, IClientDevCardService>();
    }
};

} // namespace session
