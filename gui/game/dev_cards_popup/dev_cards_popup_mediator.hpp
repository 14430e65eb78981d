#pragma once
// My hand, opened empty. Play hides the popup first and hands the card to the card service once the hide has
// ended, so a picker the card opens lies on top; a card no longer in my hand plays nothing and the popup stays.
#include <memory>
#include <vector>

#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/game/dev_card_flow/client_dev_card_service.hpp"
#include "gui/game/dev_cards_popup/dev_cards_popup_types.hpp"
#include "gui/game/dev_cards_popup/dev_cards_popup_view.hpp"

namespace gui {

// The hand and the card picker show a player's cards alike. The list is refilled in place, so a later showing
// reuses what the earlier one allocated.
void FillDevCardModels(const BrimholtGameplay::Models::GamePlayerModel& player,
                       const session::IGameMetaDataService& meta, const PictureSource& pictures,
                       std::vector<UIDevCardsModel>& models);

class UIDevCardsPopupMediator final : public UIFullScreenPopupMediator<IUIDevCardsPopupView, IUIDevCardsPopupMediator>
{
  public:
    UIDevCardsPopupMediator(MediatorContext context, std::shared_ptr<const session::IGameMetaDataService> meta,
                            std::shared_ptr<const session::IClientGameService> game,
                            std::shared_ptr<session::IClientDevCardService> devCards, PictureSource pictures)
        : UIFullScreenPopupMediator(std::move(context)), meta_(std::move(meta)), game_(std::move(game)),
          devCards_(std::move(devCards)), pictures_(std::move(pictures))
    {
    }

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void OnUseDevCard(const contract::Guid& cardId);

    std::shared_ptr<const session::IGameMetaDataService> meta_;
    std::shared_ptr<const session::IClientGameService> game_;
    std::shared_ptr<session::IClientDevCardService> devCards_;
    PictureSource pictures_;
    std::vector<UIDevCardsModel> models_;
    platform::events::Subscription use_;
};

} // namespace gui
