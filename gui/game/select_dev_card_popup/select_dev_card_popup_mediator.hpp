#pragma once
// The development-card picker: the model's player's cards, answered through the model's Confirm with that player's
// id and the picked card's. It never closes itself on an answer (the card service closes it); when the model allows
// cancelling, every other way out closes it and calls Cancel, and otherwise it cannot be left.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/game/select_dev_card_popup/select_dev_card_popup_view.hpp"
#include "gui/game/ui_choice_popup_mediator.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

class UISelectDevCardPopupMediator final
    : public UIChoicePopupMediator<IUISelectDevCardPopupView, IUISelectDevCardPopupMediator>
{
  public:
    UISelectDevCardPopupMediator(MediatorContext context, std::shared_ptr<const session::IGameMetaDataService> meta,
                                 PictureSource pictures)
        : UIChoicePopupMediator(std::move(context)), meta_(std::move(meta)), pictures_(std::move(pictures))
    {
    }

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void ForgetAnswerState() override { playerId_.reset(); }

  private:
    std::shared_ptr<const session::IGameMetaDataService> meta_;
    PictureSource pictures_;
    std::optional<contract::Guid> playerId_;
    std::vector<UIDevCardsModel> models_;
};

} // namespace gui
