#pragma once
// The discard after a seven, opened empty by the HUD for my hand. It cannot be left but by its discard: the back
// key is refused and board input is off while it shows. A discard the game accepts closes it and unblocks the HUD;
// a refused one keeps it open with the reason and my hand as the game holds it, so the player can choose again.
#include <exception>
#include <memory>

#include "gui/game/card_discard_popup/card_discard_popup_view.hpp"
#include "gui/game/ui_card_table_popup_mediator.hpp"
#include "gui/keys/card_discard_popup_key.hpp"
#include "platform/async/routine.hpp"

namespace gui {

class UICardDiscardsPopupMediator final
    : public UICardTablePopupMediator<IUICardDiscardsPopupView, IUICardDiscardsPopupMediator>
{
  public:
    using UICardTablePopupMediator::UICardTablePopupMediator;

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

    platform::events::Subscription discard_;
};

} // namespace gui
