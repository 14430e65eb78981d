#include "gui/framework/widgets/ui_draggable_card_view.hpp"

#include "platform/ui/image.hpp"

namespace gui {

void UIDraggableCardView::Show(const UICardModel& model, platform::ui::Vec2 position, platform::ui::Vec2 size)
{
    model_ = model;
    if (platform::ui::Node* node = image.Get()) {
        if (auto* picture = node->GetComponent<platform::ui::Image>()) {
            picture->SetSprite(model.CardSprite);
        }
    }
    Owner().EditTransform().sizeDelta = size;
    SetPosition(position);
    Owner().SetActive(true);
}

void UIDraggableCardView::SetPosition(platform::ui::Vec2 position)
{
    // Anchored to the parent's top-left corner with the pivot in the middle, the picture's centre is the parent's
    // local point (x, -y) of its anchored position (local space is y down, anchored positions y up).
    platform::ui::Node& node = Owner();
    platform::ui::RectTransform& t = node.EditTransform();
    t.anchorMin = t.anchorMax = {0, 1};
    t.pivot = {0.5f, 0.5f};
    const platform::ui::Vec2 local = node.Parent() != nullptr ? node.Parent()->ToScreen().Inverse(position) : position;
    t.anchoredPosition = {local.x, -local.y};
}

std::array<platform::ui::Vec2, 4> UIDraggableCardView::GetWorldCorners() const
{
    const platform::ui::Rect r = Owner().ScreenRect();
    return {platform::ui::Vec2{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Bottom()}, {r.x, r.Bottom()}};
}

void UIDraggableCardView::Hide()
{
    model_.reset();
    Owner().SetActive(false);
}

} // namespace gui
