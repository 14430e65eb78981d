#pragma once
// The row of development cards the hand and the card picker show: a masked area that scrolls sideways with one
// pooled slot per card, a fade with a round chevron button at an edge with more cards beyond it (a tap turns the row
// by a page that way), and the picked card marked and raised. A row shows at most MaxCards; more are cut with a
// warning.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_view_pool.hpp"
#include "gui/game/dev_cards_popup/ui_selected_dev_card_view.hpp"
#include "platform/ui/selectable.hpp"

namespace gui {

class UIDevCardRow
{
  public:
    static constexpr std::size_t MaxCards = 20;
    static constexpr float SelectedScale = 1.15f;
    static constexpr float SelectedTime = 0.1f;
    // Six cards fit the popups' rows side by side; a longer hand scrolls, with a hint at each edge it scrolls to.
    static constexpr float Gap = 32;
    static constexpr float HintWidth = 120;
    // Room for the picked card's larger scale and its frame.
    static constexpr float Height = UISelectedDevCardView::Size.y * SelectedScale + 24;

    // The scroll area and its content, both given ids.
    template <class Id> static Widget<Id> Spec(Id area, Id content, Place place)
    {
        return Widget<Id>{.name = "Cards",
                          .id = area,
                          .place = place,
                          .setup = AreaSetup(),
                          .children = {Widget<Id>{.name = "Content",
                                                  .id = content,
                                                  .place = {{0, 1}, {0, 1}, {0, 1}, {}, place.size},
                                                  .setup = ContentSetup()}}};
    }
    // Shows each edge hint while cards lie scrolled out of the row on that side.
    class EdgeHints final : public platform::ui::Cloneable<EdgeHints>
    {
      public:
        platform::ui::NodeRef left, right;
        void Update(double deltaSeconds) override;
        void RemapReferences(const platform::ui::CloneMap& map) override;
    };

    // The button of an edge hint: a tap scrolls the row by most of its width toward that edge.
    class PageTurn final : public platform::ui::Cloneable<PageTurn, platform::ui::Button>
    {
      public:
        float direction = 1; // 1 toward the end of the row, -1 toward its start
        void OnPointerClick(platform::ui::PointerEventData& data) override;
    };

    // Adds the scrolling and the edge hints once the area and its content are built.
    static void Wire(platform::ui::Node& area, platform::ui::Node& content);

    void Initialize(platform::ui::Node& area, platform::ui::Node& content, UIAnimationProvider& animations,
                    std::function<void(UISelectedDevCardView&)> onPicked);
    // Shows the cards from the start of the row, nothing picked.
    void Show(const std::vector<UIDevCardsModel>& cards);
    // Marks the slot as the picked card; a slot of another kind is not taken.
    UISelectedDevCardView* Pick(UISelectedCardView& slot);

    const std::vector<UISelectedDevCardView*>& Slots() const { return shown_; }
    UISelectedDevCardView* Picked() const { return picked_; }

  private:
    static WidgetSetup AreaSetup();
    static WidgetSetup ContentSetup();

    platform::ui::Node* area_ = nullptr;
    UIAnimationProvider* animations_ = nullptr;
    std::unique_ptr<platform::ui::Node> slotTemplate_;
    widgets::UIViewPool<UISelectedDevCardView> slots_;
    std::vector<UISelectedDevCardView*> shown_;
    UISelectedDevCardView* picked_ = nullptr;
};

} // namespace gui
