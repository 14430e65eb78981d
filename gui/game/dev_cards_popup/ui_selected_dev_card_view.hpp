#pragma once
// A development card in a row the player picks from (the hand, the card picker): the card's cover and picture,
// the selection frame behind it, and the whole card as its press target.
#include <memory>

#include "gui/framework/widgets/ui_selected_card_view.hpp"
#include "gui/game/dev_cards_popup/dev_cards_popup_types.hpp"
#include "platform/events/subscription.hpp"

namespace gui {

class UISelectedDevCardView final : public UISelectedCardView
{
  public:
    static constexpr platform::ui::Vec2 Size{208, 312};

    UIDevCardsModel Model;

    void Setup(const UIDevCardsModel& model);
    // Connects the press target; a copy made from the template calls it once.
    void Wire();

    std::unique_ptr<platform::ui::Component> Clone() const override;
    static std::unique_ptr<platform::ui::Node> BuildTemplate();

  private:
    platform::events::Subscription click_;
};

} // namespace gui
