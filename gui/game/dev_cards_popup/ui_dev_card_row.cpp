#include "gui/game/dev_cards_popup/ui_dev_card_row.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/scroll_rect.hpp"

namespace gui {

using platform::ui::Node;

WidgetSetup UIDevCardRow::AreaSetup()
{
    return [](Node& node) { node.AddComponent<platform::ui::Mask>(); };
}

WidgetSetup UIDevCardRow::ContentSetup()
{
    return [](Node& node) {
        auto& row = node.AddComponent<platform::ui::HorizontalLayoutGroup>();
        row.spacing = Gap;
        row.padding = {Gap, Gap, 0, 0};
        row.childAlignment = platform::ui::Alignment::MiddleLeft;
        row.fitWidth = true;
    };
}

void UIDevCardRow::Wire(Node& area, Node& content)
{
    auto& scroll = area.AddComponent<platform::ui::ScrollRect>();
    scroll.content = content.Ref();
    scroll.horizontal = true;
    scroll.vertical = false;
}

void UIDevCardRow::Initialize(Node& area, Node& content, UIAnimationProvider& animations,
                              std::function<void(UISelectedDevCardView&)> onPicked)
{
    area_ = &area;
    animations_ = &animations;
    slotTemplate_ = UISelectedDevCardView::BuildTemplate();
    slots_.Initialize(*slotTemplate_, content, [this, onPicked = std::move(onPicked)](UISelectedDevCardView& slot) {
        slot.Wire();
        slot.Initialize([onPicked](UISelectedCardView& tapped) {
            if (auto* card = dynamic_cast<UISelectedDevCardView*>(&tapped)) {
                onPicked(*card);
            }
        });
        animations_->SetupSelectedButton(*slot.AnimationRoot(), SelectedScale, SelectedTime);
    });
}

void UIDevCardRow::Show(const std::vector<UIDevCardsModel>& cards)
{
    for (auto* slot : shown_) {
        slot->Hide();
        slots_.Release(*slot);
    }
    shown_.clear();
    picked_ = nullptr;
    if (cards.size() > MaxCards) {
        app::LogUtility::LogWarning("UIDevCardRow, " + std::to_string(cards.size()) +
                                        " cards: the row shows the first " + std::to_string(MaxCards),
                                    app::ToString(app::LogGroupType::Mediator));
    }
    for (std::size_t i = 0; i < cards.size() && i < MaxCards; ++i) {
        auto& slot = slots_.Get();
        slot.Setup(cards[i]);
        shown_.push_back(&slot);
    }
    area_->GetComponent<platform::ui::ScrollRect>()->SetNormalizedPosition({0, 0});
}

UISelectedDevCardView* UIDevCardRow::Pick(UISelectedCardView& tapped)
{
    auto* slot = dynamic_cast<UISelectedDevCardView*>(&tapped);
    if (slot == nullptr) {
        return nullptr;
    }
    if (picked_ != nullptr) {
        picked_->SetSelected(false);
        animations_->UnselectButton(*picked_->AnimationRoot());
    }
    picked_ = slot;
    slot->SetSelected(true);
    animations_->SelectButton(*slot->AnimationRoot());
    return slot;
}

} // namespace gui
