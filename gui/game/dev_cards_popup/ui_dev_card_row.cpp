/*
 * Shows cards in a sideways scrolling row, with a hint at either edge while more cards lie that
 * way. Wire adds the scrolling and the hints to the template's nodes; Initialize prepares the slot
 * pool of a live row, and Show and Pick work on that pool. EdgeHints reads the scroll position to
 * show or hide the hints, and PageTurn moves that position when a hint is tapped. Both compare the
 * content's width with the area's, so they depend on the layout group fitting the content to its
 * cards.
 */
#include "gui/game/dev_cards_popup/ui_dev_card_row.hpp"

#include <algorithm>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "gui/framework/widgets/ui_gradient.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;

namespace {

// A fade over the row's edge, from the panel's colour to clear, with a round chevron button pointing out: shown on a
// side where more cards lie scrolled out of the row. The whole hint takes the tap that turns the row a page.
Node& EdgeHint(Node& area, const char* name, bool right)
{
    Node& hint = area.CreateChild(name);
    // Anchors and pivot share the same edge, so the hint spans the row's full height and its width
    // reaches inwards from that edge.
    const float side = right ? 1.0f : 0.0f;
    hint.EditTransform().anchorMin = {side, 0};
    hint.EditTransform().anchorMax = {side, 1};
    hint.EditTransform().pivot = {side, 0.5f};
    hint.EditTransform().sizeDelta = {UIDevCardRow::HintWidth, 0};
    hint.AddComponent<platform::ui::Image>(look::PopupPanel).raycastTarget = true;
    auto& fade = hint.AddComponent<UIGradient>();
    fade.angle = 90; // left to right: from the second colour to the first
    // The opaque end has to lie on the outer edge. On the right the second colour is clear and the
    // first opaque, so the fade grows solid towards the right; on the left the two are swapped.
    fade.SetColors(right ? platform::ui::Color{1, 1, 1, 1} : platform::ui::Color{1, 1, 1, 0},
                   right ? platform::ui::Color{1, 1, 1, 0} : platform::ui::Color{1, 1, 1, 1});
    auto& turn = hint.AddComponent<UIDevCardRow::PageTurn>();
    turn.direction = right ? 1.0f : -1.0f;
    turn.transition = platform::ui::Selectable::Transition::None;
    Node& face = hint.CreateChild("Face");
    face.EditTransform().anchorMin = face.EditTransform().anchorMax = {0.5f, 0.5f};
    face.EditTransform().sizeDelta = {look::MinTouchTarget, look::MinTouchTarget};
    // A corner radius of half the size makes the square a circle. It takes no raycasts, so a tap
    // on it reaches the hint, where PageTurn sits.
    face.AddComponent<platform::ui::Image>(look::Control, look::MinTouchTarget * 0.5f).raycastTarget = false;
    Node& chevron = face.CreateChild("Chevron");
    chevron.Stretch();
    chevron
        .AddComponent<platform::ui::Text>(right ? "\xe2\x80\xba" : "\xe2\x80\xb9", platform::ui::FontSpec{72, true},
                                          look::Accent)
        .SetWrap(false);
    // Hidden until EdgeHints finds something to scroll to.
    hint.SetActive(false);
    return hint;
}

} // namespace

void UIDevCardRow::EdgeHints::Update(double /*deltaSeconds*/)
{
    const auto* scroll = Owner().GetComponent<platform::ui::ScrollRect>();
    const Node* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    Node* leftHint = left.Get();
    Node* rightHint = right.Get();
    if (content == nullptr || leftHint == nullptr || rightHint == nullptr) {
        return;
    }
    // The content's size is the last layout's: a new hand shows its hints from the frame after.
    const bool scrolls = content->LocalSize().x > Owner().LocalSize().x + 1;
    // The position runs from 0 at the left end to 1 at the right. At 0 the right hint alone can
    // show, at 0.5 both do; the small margins keep a hint from lingering when the row rests almost
    // at its end.
    const float at = scroll->NormalizedPosition().x;
    const bool leftShown = scrolls && at > 0.01f;
    const bool rightShown = scrolls && at < 0.99f;
    // The state is touched on a change only, not on each update.
    if (leftHint->ActiveSelf() != leftShown) {
        leftHint->SetActive(leftShown);
    }
    if (rightHint->ActiveSelf() != rightShown) {
        rightHint->SetActive(rightShown);
    }
}

void UIDevCardRow::PageTurn::OnPointerClick(platform::ui::PointerEventData& data)
{
    Button::OnPointerClick(data);
    // The hint is a direct child of the area, which carries the scroll rect; placed any deeper, it
    // would find nothing to turn.
    Node* area = Owner().Parent();
    auto* scroll = area != nullptr ? area->GetComponent<platform::ui::ScrollRect>() : nullptr;
    const Node* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (data.button != platform::ui::PointerButton::Left || !IsInteractable() || content == nullptr) {
        return;
    }
    const float view = area->LocalSize().x;
    // This is the distance the row can scroll, and the step below divides by it, so a row that
    // fits its area leaves first.
    const float beyond = content->LocalSize().x - view;
    if (beyond <= 0) {
        return;
    }
    // Most of a page, so that the card cut at the edge shows whole and one before it stays in view.
    const float step = (view - 2 * HintWidth) / beyond;
    // With a view of 1000, hints of 100 and a content of 2600, 1600 lies beyond the view and a
    // step is 800 / 1600 = 0.5. From 0.7 a turn to the right would give 1.2 and is held at 1.
    const float at = std::clamp(scroll->NormalizedPosition().x + direction * step, 0.0f, 1.0f);
    scroll->SetNormalizedPosition({at, scroll->NormalizedPosition().y});
}

// A clone has to point at its own hints; with the template's references it would switch the
// template's nodes instead.
void UIDevCardRow::EdgeHints::RemapReferences(const platform::ui::CloneMap& map)
{
    left = Remap(left, map);
    right = Remap(right, map);
}

WidgetSetup UIDevCardRow::AreaSetup()
{
    // The mask cuts off the cards that lie outside the area.
    return [](Node& node) { node.AddComponent<platform::ui::Mask>(); };
}

WidgetSetup UIDevCardRow::ContentSetup()
{
    return [](Node& node) {
        auto& row = node.AddComponent<platform::ui::HorizontalLayoutGroup>();
        row.spacing = Gap;
        row.padding = {Gap, Gap, 0, 0};
        row.childAlignment = platform::ui::Alignment::MiddleLeft;
        // The content grows with its cards, and that width tells the hints and the page turn how
        // much there is to scroll.
        row.fitWidth = true;
    };
}

void UIDevCardRow::Wire(Node& area, Node& content)
{
    auto& scroll = area.AddComponent<platform::ui::ScrollRect>();
    scroll.content = content.Ref();
    scroll.horizontal = true;
    scroll.vertical = false;
    auto& hints = area.AddComponent<EdgeHints>();
    // The hints belong to the area and not to the content, so they stay at the edges while the
    // cards move.
    hints.left = EdgeHint(area, "MoreLeft", false).Ref();
    hints.right = EdgeHint(area, "MoreRight", true).Ref();
}

void UIDevCardRow::Initialize(Node& area, Node& content, UIAnimationProvider& animations,
                              std::function<void(UISelectedDevCardView&)> onPicked)
{
    // The area and the animation provider are held as plain pointers and must outlive the row. The
    // pool's callback captures the row itself, so the row must stay where it is in memory.
    area_ = &area;
    animations_ = &animations;
    slotTemplate_ = UISelectedDevCardView::BuildTemplate();
    slots_.Initialize(*slotTemplate_, content, [this, onPicked = std::move(onPicked)](UISelectedDevCardView& slot) {
        slot.Wire();
        slot.Initialize([onPicked](UISelectedCardView& tapped) {
            // Slots report taps as their base type, so the card slot is recovered here before the
            // caller hears of it.
            if (auto* card = dynamic_cast<UISelectedDevCardView*>(&tapped)) {
                onPicked(*card);
            }
        });
        animations_->SetupSelectedButton(*slot.AnimationRoot(), SelectedScale, SelectedTime);
    });
}

void UIDevCardRow::Show(const std::vector<UIDevCardsModel>& cards)
{
    // The old slots go back to the pool before new ones are taken, so the same slots can serve the
    // next hand. The pick pointed at one of them and is forgotten too.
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
    // A new hand starts at its left end, wherever the last one was scrolled to.
    area_->GetComponent<platform::ui::ScrollRect>()->SetNormalizedPosition({0, 0});
}

UISelectedDevCardView* UIDevCardRow::Pick(UISelectedCardView& tapped)
{
    auto* slot = dynamic_cast<UISelectedDevCardView*>(&tapped);
    if (slot == nullptr) {
        return nullptr;
    }
    // The earlier pick is unmarked first, which leaves one marked slot at most. Tapping the picked
    // slot again unmarks and marks it, so it stays picked.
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
