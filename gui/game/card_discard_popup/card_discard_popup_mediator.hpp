#pragma once
// The discard after a seven, opened empty by the HUD for my hand. It cannot be left but by its discard: the back
// key is refused and board input is off while it shows. A discard the game accepts closes it and unblocks the HUD;
// a refused one keeps it open with the reason and my hand as the game holds it, so the player can choose again.
#include <exception>
#include <memory>

#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/card_discard_popup/card_discard_popup_view.hpp"
#include "gui/keys/card_discard_popup_key.hpp"
#include "platform/async/routine.hpp"
#include "platform/async/scheduler.hpp"
#include "session/client/client_game_service.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

class UICardDiscardsPopupMediator final
    : public UIFullScreenPopupMediator<IUICardDiscardsPopupView, IUICardDiscardsPopupMediator>
{
  public:
    UICardDiscardsPopupMediator(MediatorContext context, std::shared_ptr<session::IGameController> controller,
                                std::shared_ptr<const session::IGameMetaDataService> meta,
                                std::shared_ptr<const session::IClientGameService> game,
                                std::shared_ptr<platform::async::Scheduler> scheduler, PictureSource pictures)
        : UIFullScreenPopupMediator(std::move(context)), controller_(std::move(controller)), meta_(std::move(meta)),
          game_(std::move(game)), scheduler_(std::move(scheduler)), pictures_(std::move(pictures))
    {
    }

    bool BackTriggerAllowed() const override { return false; }

  protected:
    void Initialize() override;
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void OnDiscard(const session::ResourceDiscardsModel& model);
    platform::async::Routine AwaitDiscard(session::GameTask task);
    void OnDiscarded(const std::exception_ptr& failure);

    std::shared_ptr<session::IGameController> controller_;
    std::shared_ptr<const session::IGameMetaDataService> meta_;
    std::shared_ptr<const session::IClientGameService> game_;
    std::shared_ptr<platform::async::Scheduler> scheduler_;
    PictureSource pictures_;
    platform::events::Subscription discard_;
};

} // namespace gui
