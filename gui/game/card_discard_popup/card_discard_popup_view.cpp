/*
 * Lets the player move cards between his hand and a discard pile and raises the finished choice as
 * an event. Cards are drawn as one slot per type with a counter. SetGameResources copies the hand
 * and works out how many must go; a tap then moves one card and UpdateView redraws the state. The
 * pile is held in three containers that must agree: the slots, the map from type to slot, and the
 * counts. Initialize(model) must come before SetGameResources, as it creates the hand slots and
 * the pool.
 */
#include "gui/game/card_discard_popup/card_discard_popup_view.hpp"

#include <algorithm>

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<CardDiscardsPopupWidget>;

namespace {

constexpr Vec2 PanelSize{1640, 900};
constexpr Vec2 HandCard{120, 168};
constexpr Vec2 PileCard{104, 146};
constexpr float Gap = 16;
// The same faded colour is used by the template and by UpdateView, so the arrows look alike before
// the first update and whenever a discard is not possible.
constexpr platform::ui::Color ArrowOff = look::Text.WithAlpha(look::DisabledAlpha);

WidgetSetup Arrow(platform::ui::SpriteId sprite, bool mirrored)
{
    return [sprite, mirrored](Node& node) {
        // The arrow is only a picture, so it must not take the pointer.
        node.AddComponent<platform::ui::Image>(sprite, ArrowOff).raycastTarget = false;
        if (mirrored) {
            node.SetScale({-1, 1});
        }
    };
}

// Takes over the id and the two pictures only; amounts come later through SetCounter.
UITradingResourceModel AsCard(const UICardModel& model)
{
    UITradingResourceModel card;
    card.Id = model.Id;
    card.CardSprite = model.CardSprite;
    card.CoverSprite = model.CoverSprite;
    return card;
}

} // namespace

std::unique_ptr<Node> UICardDiscardsPopupView::BuildTemplate(UIAnimationProvider& animations,
                                                             platform::ui::SpriteId arrowSprite)
{
    using Id = CardDiscardsPopupWidget;
    // Offsets run from the panel's top-left corner, with y negative downwards. A hand row is 5 *
    // 120 + 4 * 16 = 664 wide and ends at 744, the arrows span 784 to 904, and the pile starts at
    // 1000.
    constexpr float left = 80;
    constexpr float top = -widgets::PopupHeader;
    constexpr float pileLeft = 1000;
    auto root = std::make_unique<Node>();
    const auto spec =
        widgets::PopupFrame<Id>(
            "UICardDiscardsPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
            {W{.name = "Hint",
               .id = Id::Hint,
               .place = Place::TopLeft({left, top + 24}, {1480, 40}),
               .setup = widgets::Label({}, look::CaptionSize, false, platform::ui::Alignment::MiddleLeft,
                                       look::Text.WithAlpha(0.8f))},
             widgets::Caption("HandCaption", Id::HandCaption, Place::TopLeft({left, top - 32}, {700, 40})),
             W{.name = "Resources",
               .id = Id::Resources,
               .place = Place::TopLeft({left, top - 80}, {5 * HandCard.x + 4 * Gap, HandCard.y}),
               .setup = widgets::Row(Gap, platform::ui::Alignment::MiddleLeft)},
             W{.name = "Commodities",
               .id = Id::Commodities,
               .place = Place::TopLeft({left, top - 80 - HandCard.y - 32}, {5 * HandCard.x + 4 * Gap, HandCard.y}),
               .setup = widgets::Row(Gap, platform::ui::Alignment::MiddleLeft)},
             W{.name = "LeftArrow",
               .id = Id::LeftArrow,
               .place = Place::TopLeft({left + 5 * HandCard.x + 4 * Gap + 40, top - 110}, {120, 96}),
               .setup = Arrow(arrowSprite, false)},
             W{.name = "RightArrow",
               .id = Id::RightArrow,
               .place = Place::TopLeft({left + 5 * HandCard.x + 4 * Gap + 40, top - 310}, {120, 96}),
               .setup = Arrow(arrowSprite, false)},
             widgets::Caption("PileCaption", Id::PileCaption, Place::TopLeft({pileLeft, top - 32}, {560, 40})),
             W{.name = "Pile",
               .id = Id::Pile,
               .place = Place::TopLeft({pileLeft, top - 80}, {4 * PileCard.x + 3 * 12, 2 * PileCard.y + 12}),
               .setup =
                   [](Node& node) {
                       node.AddComponent<platform::ui::Image>(look::Control.WithAlpha(0.6f), look::PanelRadius)
                           .raycastTarget = false;
                       // Four cells of 104 with three gaps of 12 make the pile's width of 452, and
                       // two rows of 146 with one gap make its height of 304. A change to the
                       // columns or the spacing needs the size above changed with it.
                       auto& grid = node.AddComponent<platform::ui::GridLayoutGroup>();
                       grid.cellSize = PileCard;
                       grid.spacing = {12, 12};
                       grid.columns = 4;
                   }},
             W{.name = "Counter",
               .id = Id::Counter,
               .place = Place::TopLeft({pileLeft, top - 410}, {4 * PileCard.x + 3 * 12, 64}),
               .setup = widgets::Label({}, look::TitleSize, true)},
             W{.name = "Error",
               .id = Id::Error,
               .place = {{0, 0}, {0, 0}, {0, 0}, {left, 56}, {820, 96}},
               .setup =
                   widgets::Label({}, look::CaptionSize, true, platform::ui::Alignment::MiddleLeft, look::RefuseText),
               .active = false},
             W{.name = "Discard",
               .id = Id::DiscardButton,
               .place = {{1, 0}, {1, 0}, {1, 0}, {-80, 56}, {400, 96}},
               .setup = widgets::StateButton(look::Accent, look::OnAccent)},
             W{.name = "Parking", .id = Id::Parking, .place = Place::Sized({1, 1}), .active = false}});
    const auto& ids = Build(*root, spec);
    // The discard is the one way out: the frame's close button is not there.
    ids.Node(Id::Close).SetActive(false);
    auto& view = root->AddComponent<UICardDiscardsPopupView>(animations);
    // The look is set by hand here, and the discard button is the only one listed so far; the hand
    // slots join the list when Initialize(model) creates them.
    view.Look().animationRoot = ids.Node(Id::Panel).Ref();
    view.Look().animationType = UIViewAnimationType::Popup;
    view.Look().animationButtons.push_back(ids.Node(Id::DiscardButton).Ref());
    return root;
}

void UICardDiscardsPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    using Id = CardDiscardsPopupWidget;
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(GameText("discard_title"));
    parts.Get<platform::ui::Text>(Id::Hint).SetText(GameText("discard_hint"));
    parts.Get<platform::ui::Text>(Id::HandCaption).SetText(GameText("discard_hand"));
    parts.Get<platform::ui::Text>(Id::PileCaption).SetText(GameText("discard_pile"));
    auto& button = parts.Get<UIButtonWithStates>(Id::DiscardButton);
    button.SetLabel(GameText("discard_button"));
    // Keeps a repeated Initialize from sending one discard several times.
    clicks_.Clear();
    clicks_.Add(button.OnClick().Subscribe([this] { OnDiscardCards(); }));
}

void UICardDiscardsPopupView::Initialize(const UICardDiscardsModel& model)
{
    using Id = CardDiscardsPopupWidget;
    const auto& parts = Parts();
    // Hand and pile slots share this handler; OnClick finds out which side was tapped.
    auto onTap = [this](IUICardHolder& slot) { OnClick(slot); };
    // Held in a member so that the node outlives this call, since the pool is handed a reference
    // to it. The hand template is used up within the call and can be local.
    pileTemplate_ = BuildTradeSlotTemplate(TradeSlotKind::Hand, PileCard);
    discardedCardsPooler_.Initialize(*pileTemplate_, parts.Node(Id::Parking), [onTap](UIHandTradingCardHolder& slot) {
        slot.Wire();
        slot.SetupClickHandler(onTap);
    });
    const auto handTemplate = BuildTradeSlotTemplate(TradeSlotKind::Hand, HandCard);
    for (const auto& [row, cards] :
         {std::pair{Id::Resources, &model.Resources}, {Id::Commodities, &model.Commodities}}) {
        std::vector<UITradingResourceModel> line;
        for (const auto& card : *cards) {
            line.push_back(AsCard(card));
        }
        for (auto* slot : FillLine(parts.Node(row), line, createdPlayerCardsMap_, *handTemplate, onTap)) {
            // These slots do not exist when the template is built, so their button animation is
            // registered and set up here.
            Look().animationButtons.push_back(slot->Owner().Ref());
            Animations().SetupButton(slot->Owner());
        }
    }
}

// Returns a reference into hand_, adding an entry of 0 for a resource the player has none of. That
// addition can move the vector's storage, so do not keep the reference across a call for another
// id.
std::int32_t& UICardDiscardsPopupView::HandAmount(const contract::Guid& id)
{
    for (auto& entry : hand_) {
        if (entry.ResourceId == id) {
            return entry.Amount;
        }
    }
    hand_.push_back({id, 0});
    return hand_.back().Amount;
}

void UICardDiscardsPopupView::SetGameResources(const BrimholtGameplay::Models::GamePlayerModel& player)
{
    // The pile goes first, because the new hand already includes any cards that were lying on it.
    ClearPile();
    hand_ = player.Resources;
    std::int64_t total = 0;
    for (const auto& entry : hand_) {
        // Summed in 64 bits so large amounts cannot overflow, with a negative amount counted as 0.
        total += std::max(0, entry.Amount);
    }
    // Half the hand, rounded down: 9 cards give 4 to discard, 8 also give 4.
    cardToDiscard_ = static_cast<std::int32_t>(total / 2);
    // Goes over the slots rather than hand_, so a type the player lacks shows 0, and HandAmount
    // may add entries without disturbing the loop.
    for (const auto& [id, slot] : createdPlayerCardsMap_) {
        slot->SetCounter(HandAmount(id));
    }
    UpdateView();
}

std::int32_t UICardDiscardsPopupView::CurrentDiscardedCardsCount() const
{
    std::int32_t sum = 0;
    for (const auto& [id, count] : discardedCardsCounter_) {
        sum += count;
    }
    return sum;
}

void UICardDiscardsPopupView::OnClick(IUICardHolder& tapped)
{
    auto* slot = dynamic_cast<UIHandTradingCardHolder*>(&tapped);
    // A tap on another kind of holder or on a slot without a card is ignored.
    if (slot == nullptr || slot->IsEmpty()) {
        return;
    }
    // The side is told by the slot itself, since the same card type can lie in the hand and on the
    // pile at once.
    const bool onPile =
        std::find(createdDiscardedCards_.begin(), createdDiscardedCards_.end(), slot) != createdDiscardedCards_.end();
    if (!onPile && IsDiscardPossible()) {
        return; // the pile is full; cards can still come back
    }
    // Copied before the move, because taking back the last card returns the tapped slot to the
    // pool.
    const UITradingResourceModel card = slot->CardModel();
    if (onPile) {
        MoveCardToPlayerHand(card);
    } else {
        MoveCardToDiscards(card);
    }
    UpdateView();
}

void UICardDiscardsPopupView::MoveCardToDiscards(const UITradingResourceModel& card)
{
    std::int32_t& amount = HandAmount(card.Id);
    // Checked before the map is touched: the lookup below would otherwise leave a null slot behind
    // for this type.
    if (amount < 1) {
        return;
    }
    --amount;
    // A reference to the map's own pointer. A type new to the pile gets a null entry here, and
    // assigning a pooled slot to pile stores it in the map.
    UIHandTradingCardHolder*& pile = createdDiscardedCardsMap_[card.Id];
    if (pile == nullptr) {
        pile = &discardedCardsPooler_.Get();
        pile->Owner().SetParent(Parts().Node(CardDiscardsPopupWidget::Pile), false);
        pile->Owner().SetAsLastSibling();
        pile->AddCard(card);
        createdDiscardedCards_.push_back(pile);
    }
    auto counted = std::find_if(discardedCardsCounter_.begin(), discardedCardsCounter_.end(),
                                [&card](const auto& entry) { return entry.first == card.Id; });
    if (counted == discardedCardsCounter_.end()) {
        discardedCardsCounter_.emplace_back(card.Id, 0);
        // Adding an entry may invalidate the old iterator, so it is fetched again from the end.
        counted = std::prev(discardedCardsCounter_.end());
    }
    // Both counters change by one together: with 3 in hand and none on the pile, the slots then
    // show 2 and 1.
    pile->SetCounter(++counted->second);
    createdPlayerCardsMap_[card.Id]->SetCounter(amount);
}

void UICardDiscardsPopupView::MoveCardToPlayerHand(const UITradingResourceModel& card)
{
    auto counted = std::find_if(discardedCardsCounter_.begin(), discardedCardsCounter_.end(),
                                [&card](const auto& entry) { return entry.first == card.Id; });
    // With nothing of this type counted there may be no pile slot, and the code below dereferences
    // it.
    if (counted == discardedCardsCounter_.end() || counted->second < 1) {
        return;
    }
    UIHandTradingCardHolder* pile = createdDiscardedCardsMap_[card.Id];
    pile->SetCounter(--counted->second);
    std::int32_t& amount = HandAmount(card.Id);
    ++amount;
    if (auto it = createdPlayerCardsMap_.find(card.Id); it != createdPlayerCardsMap_.end()) {
        it->second->SetCounter(amount);
    }
    // The last card of a type takes its slot away: back to the pool, then out of the list and the
    // map. The local pointer stays valid for the search in between.
    if (counted->second == 0) {
        discardedCardsPooler_.Release(*pile);
        createdDiscardedCards_.erase(std::find(createdDiscardedCards_.begin(), createdDiscardedCards_.end(), pile));
        createdDiscardedCardsMap_.erase(card.Id);
    }
}

void UICardDiscardsPopupView::UpdateView()
{
    using Id = CardDiscardsPopupWidget;
    const auto& parts = Parts();
    // Asked once, so the button and both arrows always show the same answer.
    const bool possible = IsDiscardPossible();
    parts.Get<platform::ui::Text>(Id::Counter)
        .SetText(GameText("discard_counter", CurrentDiscardedCardsCount(), cardToDiscard_));
    parts.Get<UIButtonWithStates>(Id::DiscardButton).SetInteractable(possible);
    for (const Id arrow : {Id::LeftArrow, Id::RightArrow}) {
        parts.Get<platform::ui::Image>(arrow).SetColor(possible ? look::Accent : ArrowOff);
    }
}

void UICardDiscardsPopupView::OnDiscardCards()
{
    // Guards the action itself and does not rely on the button being disabled.
    if (!IsDiscardPossible()) {
        return;
    }
    session::ResourceDiscardsModel model;
    for (const auto& [id, count] : discardedCardsCounter_) {
        model.DiscardedCards.push_back({id, count});
    }
    discard_.Raise(model);
    // The raised model holds its own copies, so the pile can be emptied. The hand amounts are not
    // given back here; after a refusal the next SetGameResources restores them.
    ClearPile();
}

// Releases the slots while the list still names them, then empties all three containers together.
// It does not return the cards to hand_, so a caller that goes on showing the hand has to set it
// anew.
void UICardDiscardsPopupView::ClearPile()
{
    for (auto* pile : createdDiscardedCards_) {
        discardedCardsPooler_.Release(*pile);
    }
    createdDiscardedCards_.clear();
    createdDiscardedCardsMap_.clear();
    discardedCardsCounter_.clear();
}

void UICardDiscardsPopupView::ShowError(const std::string& text)
{
    auto& error = Parts().Node(CardDiscardsPopupWidget::Error);
    // An empty text hides the message, which is how an old error is cleared.
    error.SetActive(!text.empty());
    error.GetComponent<platform::ui::Text>()->SetText(text);
}

void UICardDiscardsPopupView::OnHideStarted()
{
    // The slots go back to the pool as the hide begins, so no half-made choice is left for the
    // next opening.
    ClearPile();
    UIFullScreenPopupView::OnHideStarted();
}

// Null for a type without a slot in the hand rows. Using find keeps the lookup from adding an
// entry.
UIHandTradingCardHolder* UICardDiscardsPopupView::HandSlot(const contract::Guid& id) const
{
    auto it = createdPlayerCardsMap_.find(id);
    return it != createdPlayerCardsMap_.end() ? it->second : nullptr;
}

// Null while no card of this type lies on the pile, since its entry goes with the last card.
UIHandTradingCardHolder* UICardDiscardsPopupView::PileSlot(const contract::Guid& id) const
{
    auto it = createdDiscardedCardsMap_.find(id);
    return it != createdDiscardedCardsMap_.end() ? it->second : nullptr;
}

} // namespace gui
