#pragma once
// The Inventor's choice: board taps on a land tile numbered 3, 4, 5, 9, 10 or 11 (no water, no port) fill its
// slots while it shows; the board stays usable beside it. Confirm calls the model's Confirm once and closes it;
// every other way out (its buttons, the back key) closes it and calls Cancel.
#include <array>
#include <functional>
#include <memory>

#include "app/views/view_service.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/game/inventor_popup/inventor_popup_view.hpp"
#include "gui/game/ui_choice_popup_mediator.hpp"
#include "session/client/game_map_service.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

class UIDevCardInventorPopupMediator final
    : public UIChoicePopupMediator<IUIDevCardInventorPopupView, IUIDevCardInventorPopupMediator>
{
  public:
    static constexpr std::array<std::int32_t, 6> AssignedDiceNumbers{3, 4, 5, 9, 10, 11};

    struct Services
    {
        std::shared_ptr<const session::IGameMapService> map;
        std::shared_ptr<const session::IGameMetaDataService> meta;
        std::shared_ptr<app::views::IViewService> views; // where the game screen's tile taps come from
        PictureSource pictures;
    };

    UIDevCardInventorPopupMediator(MediatorContext context, Services services)
        : UIChoicePopupMediator(std::move(context)), services_(std::move(services))
    {
    }

    bool IsDeactivateMap() const override { return false; }
    bool IsBlurredBackgroundRequired() const override { return false; }

    // A board tap on a tile, as the game screen reports it.
    void OnHexClicked(const contract::Guid& hexId);

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void OnConfirm(const contract::Guid& hexId1, const contract::Guid& hexId2);

    Services services_;
    platform::events::Subscription hexClicked_;
};

} // namespace gui
