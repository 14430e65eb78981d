#pragma once
// The base of the popups where I move my hand's cards onto a table (the discard after a seven, the bank trade): each
// is made with the game's controller, its data and state, the scheduler of its waits and the cards' pictures.
#include <memory>
#include <utility>

#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "platform/async/scheduler.hpp"
#include "session/client/client_game_service.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/game/game_controller.hpp"

namespace gui {

template <class TView, class TKey> class UICardTablePopupMediator : public UIFullScreenPopupMediator<TView, TKey>
{
  public:
    UICardTablePopupMediator(MediatorContext context, std::shared_ptr<session::IGameController> controller,
                             std::shared_ptr<const session::IGameMetaDataService> meta,
                             std::shared_ptr<const session::IClientGameService> game,
                             std::shared_ptr<platform::async::Scheduler> scheduler, PictureSource pictures)
        : UIFullScreenPopupMediator<TView, TKey>(std::move(context)), controller_(std::move(controller)),
          meta_(std::move(meta)), game_(std::move(game)), scheduler_(std::move(scheduler)),
          pictures_(std::move(pictures))
    {
    }

  protected:
    std::shared_ptr<session::IGameController> controller_;
    std::shared_ptr<const session::IGameMetaDataService> meta_;
    std::shared_ptr<const session::IClientGameService> game_;
    std::shared_ptr<platform::async::Scheduler> scheduler_;
    PictureSource pictures_;
};

} // namespace gui
