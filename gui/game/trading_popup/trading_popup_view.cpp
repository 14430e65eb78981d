/*
 * Lays out the bank trade popup and runs its table by taps. BuildTemplate makes the node tree,
 * Initialize() finds the fixed slots in it, and Initialize(model) fills the lines with card slots.
 * A tap on a slot reaches OnTap, which lays the card on the table or takes it back. Meanwhile
 * playerResources_ holds what is left in the hand, and Readiness keeps the button and arrows in
 * step with the slots. OnTrade raises the finished table as one event; the lowered counts then
 * stand until the next SetGameResources.
 */
#include "gui/game/trading_popup/trading_popup_view.hpp"

#include <algorithm>

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<TradingPopupWidget>;

namespace {

constexpr Vec2 PanelSize{1760, 980};
constexpr Vec2 ReceiveCard{96, 134};
constexpr Vec2 TableCard{120, 168};
constexpr Vec2 HandCard{112, 156};
constexpr float Gap = 12;
constexpr float Left = 80;
constexpr float Top = -widgets::PopupHeader;
// The receive lines have to end left of this: 80 + 528 + 32 + 312 = 952, under 1000.
constexpr float TableLeft = 1000;
// Offsets grow more negative down the panel. The Trade button ends at Top - 328 and the hand cards
// start at Top - 348, so a taller table needs a larger step here.
constexpr float HandTop = Top - 300;
constexpr float DevTop = HandTop - 230;

const platform::ui::Color ReadyColor = look::Accent;
const platform::ui::Color NotReadyColor = look::Text.WithAlpha(look::DisabledAlpha);

// The colour and sprite are captured by value because the setup runs later, when the node is
// built. With raycastTarget off the picture does not catch pointer input.
WidgetSetup Picture(platform::ui::SpriteId sprite, platform::ui::Color color)
{
    return [sprite, color](Node& node) { node.AddComponent<platform::ui::Image>(sprite, color).raycastTarget = false; };
}

// Gaps lie only between cards: 5 cards of 96 take 480 + 4 * 12 = 528. For 0 cards the result is
// -12, so a caller with a variable count needs a lower bound.
float LineWidth(int cards, float width)
{
    return cards * width + (cards - 1) * Gap;
}

} // namespace

std::unique_ptr<Node> UITradingView::BuildTemplate(UIAnimationProvider& animations, TradingPictures pictures)
{
    using Id = TradingPopupWidget;
    auto root = std::make_unique<Node>();
    const float tableTop = Top - 48;
    const float giveLeft = TableLeft;
    // Three table cards take 3 * 120 + 2 * 12 = 384, so the arrow starts at 1400 and the receive
    // slot at 1400 + 96 + 16 = 1512.
    const float arrowLeft = giveLeft + LineWidth(3, TableCard.x) + 16;
    const float receiveTableLeft = arrowLeft + 96 + 16;
    const auto spec = widgets::PopupFrame<Id>(
        "UITradingView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
        {widgets::Caption("ReceiveCaption", Id::ReceiveCaption, Place::TopLeft({Left, Top}, {860, 40})),
         W{.name = "ReceiveFirstLine",
           .id = Id::ReceiveFirstLine,
           .place = Place::TopLeft({Left, Top - 48}, {LineWidth(5, ReceiveCard.x), ReceiveCard.y}),
           .setup = widgets::Row(Gap, platform::ui::Alignment::MiddleLeft)},
         W{.name = "ReceiveSecondLine",
           .id = Id::ReceiveSecondLine,
           .place = Place::TopLeft({Left + LineWidth(5, ReceiveCard.x) + 32, Top - 48},
                                   {LineWidth(3, ReceiveCard.x), ReceiveCard.y}),
           .setup = widgets::Row(Gap, platform::ui::Alignment::MiddleLeft)},
         widgets::Caption("TableCaption", Id::TableCaption, Place::TopLeft({TableLeft, Top}, {680, 40})),
         W{.name = "GiveTable",
           .id = Id::GiveTable,
           .place = Place::TopLeft({giveLeft, tableTop}, {LineWidth(3, TableCard.x), TableCard.y}),
           .setup = widgets::Row(Gap, platform::ui::Alignment::MiddleLeft)},
         W{.name = "TradingArrow1",
           .id = Id::TradingArrow1,
           .place = Place::TopLeft({arrowLeft, tableTop - 36}, {96, 96}),
           .setup = Picture(pictures.arrow, NotReadyColor)},
         W{.name = "ReceiveTable", .id = Id::Table, .place = Place::TopLeft({receiveTableLeft, tableTop}, TableCard)},
         W{.name = "TradingArrow2",
           .id = Id::TradingArrow2,
           .place = Place::TopLeft({TableLeft, tableTop - TableCard.y - 16}, {96, 96}),
           .setup = Picture(pictures.arrow, NotReadyColor)},
         W{.name = "Trade",
           .id = Id::TradeButton,
           .place = Place::TopLeft({TableLeft + 120, tableTop - TableCard.y - 16}, {360, 96}),
           .setup = widgets::StateButton(look::Accent, look::OnAccent)},
         W{.name = "TradeSuccess",
           .id = Id::TradeSuccess,
           .place = Place::TopLeft({TableLeft + 500, tableTop - TableCard.y - 16}, {180, 96}),
           .setup = widgets::Label("\xe2\x9c\x93", 56, true, platform::ui::Alignment::MiddleCenter, look::Accent),
           .active = false},
         widgets::Caption("HandCaption", Id::HandCaption, Place::TopLeft({Left, HandTop}, {860, 40})),
         W{.name = "GiveFirstLine",
           .id = Id::GiveFirstLine,
           .place = Place::TopLeft({Left, HandTop - 48}, {LineWidth(5, HandCard.x), HandCard.y}),
           .setup = widgets::Row(Gap, platform::ui::Alignment::MiddleLeft)},
         W{.name = "GiveSecondLine",
           .id = Id::GiveSecondLine,
           .place = Place::TopLeft({Left + LineWidth(5, HandCard.x) + 32, HandTop - 48},
                                   {LineWidth(3, HandCard.x), HandCard.y}),
           .setup = widgets::Row(Gap, platform::ui::Alignment::MiddleLeft)},
         W{.name = "Bank",
           .id = Id::BankToggle,
           .place = Place::TopLeft({Left + LineWidth(5, HandCard.x) + LineWidth(3, HandCard.x) + 64, HandTop - 82},
                                   {88, 88}),
           .setup = Picture(pictures.bank, look::Text)},
         widgets::Caption("DevCardsCaption", Id::DevCardsCaption, Place::TopLeft({Left, DevTop}, {860, 40})),
         W{.name = "DevCards",
           .id = Id::DevCards,
           .place = Place::TopLeft({Left, DevTop - 48}, {PanelSize.x - 2 * Left, HandCard.y}),
           .setup = [](Node& node) { node.AddComponent<platform::ui::Mask>(); },
           .children = {W{.name = "Content",
                          .id = Id::DevCardsContent,
                          .place = {{0, 1}, {0, 1}, {0, 1}, {}, {PanelSize.x - 2 * Left, HandCard.y}},
                          .setup = widgets::Row(Gap, platform::ui::Alignment::MiddleLeft)}}},
         W{.name = "Parking", .id = Id::Parking, .place = Place::Sized({1, 1}), .active = false}});
    const auto& ids = Build(*root, spec);
    // The masked DevCards node is the window and its Content child is what moves; SetDevCards sets
    // the width of that child.
    auto& scroll = ids.Node(Id::DevCards).AddComponent<platform::ui::ScrollRect>();
    scroll.content = ids.Node(Id::DevCardsContent).Ref();
    scroll.horizontal = true;
    scroll.vertical = false;
    // The table slots sit in the template itself: they are parts of the popup, not of a line.
    Node& give = ids.Node(Id::GiveTable);
    // The order of these children matters: Initialize() takes Child(0) to Child(2) as give slots 0
    // to 2.
    for (int i = 0; i < 3; ++i) {
        Node& slot = give.AddChild(BuildTradeSlotTemplate(TradeSlotKind::Table, TableCard, pictures.tableSlot));
        slot.SetName("Give" + std::to_string(i + 1));
        slot.SetActive(true);
    }
    Node& receive =
        ids.Node(Id::Table).AddChild(BuildTradeSlotTemplate(TradeSlotKind::Table, TableCard, pictures.tableSlot));
    receive.SetName("Receive");
    receive.SetActive(true);
    auto& view = root->AddComponent<UITradingView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    view.Look().animationButtons.push_back(ids.Node(Id::TradeButton).Ref());
    return root;
}

// Finds the slots that BuildTemplate placed and connects them to OnTap. The slot pointers are null
// until this has run, and the table methods use them.
void UITradingView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    using Id = TradingPopupWidget;
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(GameText("trading_title"));
    parts.Get<platform::ui::Text>(Id::ReceiveCaption).SetText(GameText("trading_receive"));
    parts.Get<platform::ui::Text>(Id::TableCaption).SetText(GameText("trading_table"));
    parts.Get<platform::ui::Text>(Id::HandCaption).SetText(GameText("trading_hand"));
    parts.Get<platform::ui::Text>(Id::DevCardsCaption).SetText(GameText("trading_dev_cards"));
    auto& button = parts.Get<UIButtonWithStates>(Id::TradeButton);
    button.SetLabel(GameText("trading_trade"));
    auto onTap = [this](IUICardHolder& slot) { OnTap(slot); };
    Node& give = parts.Node(Id::GiveTable);
    for (int i = 0; i < 3; ++i) {
        giveTableCardHolders_[i] = give.Child(i)->GetComponent<UITableTradingCardHolder>();
        giveTableCardHolders_[i]->Wire();
        giveTableCardHolders_[i]->SetupClickHandler(onTap);
    }
    receiveTableCardHolder_ = parts.Node(Id::Table).Child(0)->GetComponent<UITableTradingCardHolder>();
    receiveTableCardHolder_->Wire();
    receiveTableCardHolder_->SetupClickHandler(onTap);
    // Dropping earlier subscriptions first keeps a repeated call from closing or trading twice on
    // one click.
    clicks_.Clear();
    clicks_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    clicks_.Add(button.OnClick().Subscribe([this] { OnTrade(); }));
}

// Rebuilds everything that depends on the catalogue, and can be called again: old line slots are
// destroyed and new ones made from templates that live only during this call.
void UITradingView::Initialize(const UITradingModel& model)
{
    using Id = TradingPopupWidget;
    const auto& parts = Parts();
    // The view keeps its own copy, because SpecialFor returns pointers into it and the special
    // cards are laid from it later.
    tradingModel_ = model;
    for (auto& [id, slot] : receiveCardHolders_) {
        slot->Owner().Destroy();
    }
    for (auto& [id, slot] : handCardHolders_) {
        slot->Owner().Destroy();
    }
    // The maps hold bare pointers to the slots just destroyed, so they must be emptied before
    // anything looks a slot up.
    receiveCardHolders_.clear();
    handCardHolders_.clear();
    // Runs before the pool is set up again below, so borrowed development card slots go back
    // first.
    ClearTable();
    auto onTap = [this](IUICardHolder& slot) { OnTap(slot); };
    const auto receive = BuildTradeSlotTemplate(TradeSlotKind::Plain, ReceiveCard);
    for (const auto& [line, cards] : {std::pair{Id::ReceiveFirstLine, &tradingModel_.ReceiveFirstLineResources},
                                      {Id::ReceiveSecondLine, &tradingModel_.ReceiveSecondLineResources}}) {
        for (auto* slot : FillLine(parts.Node(line), *cards, receiveCardHolders_, *receive, onTap)) {
            Animations().SetupButton(slot->Owner());
        }
    }
    // The first give line uses slots that can show port and merchant marks, taking the pictures
    // from those two special cards; the second line uses plain hand slots.
    const auto port = BuildTradeSlotTemplate(TradeSlotKind::PortHand, HandCard, 0, tradingModel_.Port.HolderCardSprite,
                                             tradingModel_.Merchant.HolderCardSprite);
    const auto hand = BuildTradeSlotTemplate(TradeSlotKind::Hand, HandCard);
    for (const auto& [line, cards, slotTemplate] :
         {std::tuple{Id::GiveFirstLine, &tradingModel_.GiveFirstLineResources, port.get()},
          std::tuple{Id::GiveSecondLine, &tradingModel_.GiveSecondLineResources, hand.get()}}) {
        for (auto* slot : FillLine(parts.Node(line), *cards, handCardHolders_, *slotTemplate, onTap)) {
            Animations().SetupButton(slot->Owner());
        }
    }
    // Under each development card, the placeholder's picture: a card whose own picture is missing still shows.
    devCardTemplate_ = BuildTradeSlotTemplate(TradeSlotKind::Plain, HandCard, tradingModel_.DevCard.CoverSprite);
    // Wiring and tap handler come through the pool's callback, so SetDevCards only has to place
    // and fill a slot.
    devCardPool_.Initialize(*devCardTemplate_, parts.Node(Id::Parking), [onTap](UITradingCardHolder& slot) {
        slot.Wire();
        slot.SetupClickHandler(onTap);
    });
    parts.Node(Id::TradeSuccess).SetActive(false);
    Readiness();
}

// Adds a zero entry for an unknown id. The reference points into a vector, so use it at once: a
// later call that adds an entry can invalidate it.
std::int32_t& UITradingView::Count(const contract::Guid& id)
{
    for (auto& [resource, count] : playerResources_) {
        if (resource == id) {
            return count;
        }
    }
    playerResources_.emplace_back(id, 0);
    return playerResources_.back().second;
}

// The reading counterpart of Count: an unknown id gives 0 and adds no entry.
std::int32_t UITradingView::WorkingCount(const contract::Guid& id) const
{
    for (const auto& [resource, count] : playerResources_) {
        if (resource == id) {
            return count;
        }
    }
    return 0;
}

// Starts the hand afresh from the player's amounts, one entry per hand slot. Null gives zero
// amounts, no marks and a dimmed bank.
void UITradingView::SetGameResources(std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel> player)
{
    player_ = std::move(player);
    // The counts below are full amounts again, so cards still on the table would be counted twice
    // if they stayed.
    ClearTable();
    playerResources_.clear();
    for (const auto& [id, slot] : handCardHolders_) {
        std::int32_t amount = 0;
        bool port = false;
        bool merchant = false;
        if (player_ != nullptr) {
            for (const auto& entry : player_->Resources) {
                // A resource the player has no entry for stays at 0; if an id occurred twice, the
                // later amount would win.
                amount = entry.ResourceId == id ? entry.Amount : amount;
            }
            port = player_->HasPortForResource(id);
            merchant = player_->HasMerchantForResource(id);
        }
        Count(id) = amount;
        slot->SetupGameResource({id, amount, port, merchant});
    }
    const bool bank = player_ != nullptr && player_->HasBank();
    Parts()
        .Get<platform::ui::Image>(TradingPopupWidget::BankToggle)
        .SetColor(look::Text.WithAlpha(bank ? 1.0f : look::DisabledAlpha));
    Readiness();
}

// Appends to the row without clearing it, so it relies on ClearDevCards having run, as it does
// through SetGameResources.
void UITradingView::SetDevCards(const std::vector<UITradingResourceModel>& cards)
{
    Node& content = Parts().Node(TradingPopupWidget::DevCardsContent);
    for (const auto& card : cards) {
        auto& slot = devCardPool_.Get();
        slot.Owner().SetParent(content, false);
        // A reused slot may sit anywhere among its siblings; moving it last keeps the row in the
        // order of cards.
        slot.Owner().SetAsLastSibling();
        slot.RemoveCard();
        slot.AddCard(card);
        handDevCardHolders_.push_back(&slot);
    }
    // The content is never narrower than its window, 1760 - 160 = 1600. Thirteen cards fill it
    // exactly (13 * 112 + 12 * 12 = 1600); fourteen need 1724 and make the row scroll.
    const float width = std::max(PanelSize.x - 2 * Left, LineWidth(static_cast<int>(cards.size()), HandCard.x));
    content.SetSize({width, HandCard.y});
}

int UITradingView::GiveIndex(const UITradingCardHolder* slot) const
{
    for (int i = 0; i < 3; ++i) {
        if (giveTableCardHolders_[i] == slot) {
            return i;
        }
    }
    return -1;
}

// Handles taps from the lines, the hand and the table alike. The table slots are tested first,
// because a card lying there keeps its flags and would otherwise be taken for one still to be
// laid.
void UITradingView::OnTap(IUICardHolder& tapped)
{
    auto* slot = dynamic_cast<UITradingCardHolder*>(&tapped);
    if (slot == nullptr || slot->IsEmpty()) {
        return;
    }
    const UITradingResourceModel& card = slot->CardModel();
    if (slot == receiveTableCardHolder_) {
        receiveTableCardHolder_->RemoveCard();
        cardRemoved_.Raise();
        Readiness();
        return;
    }
    if (const int index = GiveIndex(slot); index >= 0) {
        if (index == 0 && card.IsDevCard) {
            TakeDevCardBack();
        } else {
            TakeBack(index);
        }
        cardRemoved_.Raise();
        return;
    }
    if (card.IsReceive) {
        // Choosing another card replaces the earlier choice. The reference stays usable, since it
        // belongs to the tapped line slot and not to the one being emptied.
        receiveTableCardHolder_->RemoveCard();
        receiveTableCardHolder_->AddCard(card);
        cardSelected_.Raise();
        Readiness();
        return;
    }
    if (card.IsDevCard) {
        // A development card needs the first slot free, so it cannot join a table that starts with
        // a resource.
        if (giveTableCardHolders_[0]->IsEmpty()) {
            LayDevCard(*slot);
            cardSelected_.Raise();
        }
        return;
    }
    if (WorkingCount(card.Id) < 1) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (giveTableCardHolders_[i]->IsEmpty()) {
            // Copied so that the model does not depend on the hand slot, which PutCard changes
            // when it refreshes the counter.
            const UITradingResourceModel laid = card;
            PutCard(laid, i);
            cardSelected_.Raise();
            return;
        }
    }
}

void UITradingView::DeactivateGiveSlots()
{
    for (auto* slot : giveTableCardHolders_) {
        slot->SetActive(false);
    }
}

// Ids without a hand slot are passed over.
void UITradingView::RefreshCounter(const contract::Guid& id)
{
    if (auto it = handCardHolders_.find(id); it != handCardHolders_.end()) {
        it->second->SetCounter(WorkingCount(id));
    }
}

// Finds the card that completes a pair of this one: the bank for a commodity, otherwise the port,
// and the merchant only when there is no port. Null means no such card; the result points into
// tradingModel_ and is not the caller's to free.
const UITradingResourceModel* UITradingView::SpecialFor(const UITradingResourceModel& card) const
{
    if (player_ == nullptr) {
        return nullptr;
    }
    if (card.IsCommodity) {
        return player_->HasBank() ? &tradingModel_.Bank : nullptr;
    }
    if (player_->HasPortForResource(card.Id)) {
        return &tradingModel_.Port;
    }
    return player_->HasMerchantForResource(card.Id) ? &tradingModel_.Merchant : nullptr;
}

// Lays a card and takes it out of the working count. With 4 wool and a wool port, the first tap
// leaves 3 and marks slots 1 and 2; the second leaves 2, and UpdateTable calls back here to lay
// the port card in slot 2.
void UITradingView::PutCard(const UITradingResourceModel& card, int index)
{
    DeactivateGiveSlots();
    giveTableCardHolders_[index]->AddCard(card);
    if (index == 2) {
        // The port, merchant and bank cards never came from the hand, so laying one must not lower
        // a count.
        if (!card.IsSpecial) {
            --Count(card.Id);
            RefreshCounter(card.Id);
        }
        Readiness();
        return;
    }
    --Count(card.Id);
    RefreshCounter(card.Id);
    // With none left of this kind no second equal card can follow, so the pair is not suggested.
    if (index == 0 && WorkingCount(card.Id) == 0) {
        return;
    }
    UpdateTable(index, card, true);
}

// Works out what the slots after index should show. automaticPlacement is true when a card was
// just laid and false when one was taken back.
void UITradingView::UpdateTable(int index, const UITradingResourceModel& card, bool automaticPlacement)
{
    Readiness();
    const UITradingResourceModel* special = SpecialFor(card);
    if (index == 1) {
        const auto& first = *giveTableCardHolders_[0];
        // Two different cards cannot use a special card, so its hint leaves slot 2, which is then
        // open to a third card from the hand.
        if (!first.IsEmpty() && first.CardModel().Id != card.Id) {
            giveTableCardHolders_[2]->ResetBackground();
        } else if (special != nullptr) {
            // After a take-back only the hint returns. Laying the special card again here would
            // undo the player's tap on it at once.
            if (automaticPlacement) {
                PutCard(*special, 2);
            } else {
                giveTableCardHolders_[2]->SetupBackground(special->HolderCardSprite);
            }
        }
    } else if (index == 0 && special != nullptr) {
        // Slot 1 hints at a second card of the same kind and slot 2 at the special card that would
        // complete the pair.
        giveTableCardHolders_[1]->SetupBackground(card.HolderCardSprite);
        giveTableCardHolders_[2]->SetupBackground(special->HolderCardSprite);
    }
}

void UITradingView::TakeBack(int index)
{
    auto& slot = *giveTableCardHolders_[index];
    // A copy, because the slot is emptied before the id and flags are needed.
    const UITradingResourceModel card = slot.CardModel();
    slot.RemoveCard();
    if (!card.IsSpecial) {
        ++Count(card.Id);
        RefreshCounter(card.Id);
    }
    if (index > 0) {
        auto& previous = *giveTableCardHolders_[index - 1];
        previous.SetActive(true);
        // The card before the gap decides the hints again, as if it had just been laid but with no
        // automatic card.
        UpdateTable(index - 1, previous.CardModel(), false);
    } else {
        DeactivateGiveSlots();
        Readiness();
    }
}

// One development card fills the whole table: its own card in slot 0 and the placeholder in slots
// 1 and 2. The filled third slot is what lets IsReady accept it, and no resource count changes.
void UITradingView::LayDevCard(UITradingCardHolder& devSlot)
{
    // The slot is hidden but keeps its card, so TakeDevCardBack can find it by id.
    devSlot.Owner().SetActive(false);
    giveTableCardHolders_[0]->AddCard(devSlot.CardModel());
    for (int i = 1; i < 3; ++i) {
        giveTableCardHolders_[i]->AddCard(tradingModel_.DevCard);
        giveTableCardHolders_[i]->SetActive(false);
    }
    Readiness();
}

void UITradingView::TakeDevCardBack()
{
    // Copied before the loop empties the slot it is read from.
    const contract::Guid id = giveTableCardHolders_[0]->CardModel().Id;
    for (auto* slot : giveTableCardHolders_) {
        slot->RemoveCard();
    }
    for (auto* slot : handDevCardHolders_) {
        if (slot->CardModel().Id == id) {
            slot->Owner().SetActive(true);
        }
    }
    Readiness();
}

// Reads the state back from the picture: SetGameResources sets an alpha of exactly 1.0f for a
// player with the bank, so the exact comparison holds.
bool UITradingView::HasBankLook() const
{
    return Parts().Get<platform::ui::Image>(TradingPopupWidget::BankToggle).GetColor().a == 1.0f;
}

// Cards go into the first empty slot, so the third is reached last; a pair or a development card
// fills it with a special card.
bool UITradingView::IsReady() const
{
    return !giveTableCardHolders_[2]->IsEmpty() && !receiveTableCardHolder_->IsEmpty();
}

void UITradingView::Readiness()
{
    using Id = TradingPopupWidget;
    const auto& parts = Parts();
    // Initialize(model) may get here before the table slots are found; the null test keeps IsReady
    // from using them.
    const bool ready = receiveTableCardHolder_ != nullptr && IsReady();
    parts.Get<UIButtonWithStates>(Id::TradeButton).SetInteractable(ready);
    for (const Id arrow : {Id::TradingArrow1, Id::TradingArrow2}) {
        parts.Get<platform::ui::Image>(arrow).SetColor(ready ? ReadyColor : NotReadyColor);
    }
}

// Each slot is emptied before its release, so the pool keeps none with an old card.
void UITradingView::ClearDevCards()
{
    for (auto* slot : handDevCardHolders_) {
        slot->RemoveCard();
        devCardPool_.Release(*slot);
    }
    handDevCardHolders_.clear();
}

// Empties the table and the development card row without giving counts back; SetGameResources sets
// those itself. Does nothing until Initialize() has found the slots.
void UITradingView::ClearTable()
{
    if (receiveTableCardHolder_ == nullptr) {
        return;
    }
    receiveTableCardHolder_->RemoveCard();
    for (auto* slot : giveTableCardHolders_) {
        slot->RemoveCard();
    }
    ClearDevCards();
}

// Sends the ids in slot order, for example wool, wool and the port card. The check is repeated
// here because the method is public and can be called without the button.
void UITradingView::OnTrade()
{
    if (!IsReady()) {
        return;
    }
    UITradeModel trade;
    trade.ReceiveResource = receiveTableCardHolder_->CardModel().Id;
    for (auto* slot : giveTableCardHolders_) {
        if (slot->IsEmpty()) {
            break;
        }
        trade.GiveResources.push_back(slot->CardModel().Id);
    }
    trade_.Raise(trade);
    // Laid cards are not returned to the hand: the counts stay lowered until the player's new
    // amounts arrive through SetGameResources.
    receiveTableCardHolder_->RemoveCard();
    for (auto* slot : giveTableCardHolders_) {
        slot->RemoveCard();
    }
    Readiness();
}

// A second success while the marker is up changes nothing, so the first one's time still decides
// when it goes. SetClock has to come first, as only the routine started here hides the marker.
void UITradingView::TradeSuccess()
{
    if (successShown_) {
        return;
    }
    successShown_ = true;
    Parts().Node(TradingPopupWidget::TradeSuccess).SetActive(true);
    if (scheduler_ != nullptr) {
        scheduler_->Start(ShowTradeSuccess());
    }
}

platform::async::Routine UITradingView::ShowTradeSuccess()
{
    // The delay takes seconds: 1000 / 1000.0f is 1. The token ties the wait to the view's
    // lifetime, since the lines after it use the view.
    co_await scheduler_->Delay(TradeSuccessDelayMilliseconds / 1000.0f, platform::async::TimeKind::Scaled,
                               successShowing_.Token());
    successShown_ = false;
    Parts().Node(TradingPopupWidget::TradeSuccess).SetActive(false);
}

void UITradingView::OnHideStarted()
{
    // Emptying the table here returns the pooled slots and lets the next showing start with no
    // cards laid.
    ClearTable();
    UIFullScreenPopupView::OnHideStarted();
}

// Null when the id has no slot in either receive line.
UITradingCardHolder* UITradingView::ReceiveSlot(const contract::Guid& id) const
{
    auto it = receiveCardHolders_.find(id);
    return it != receiveCardHolders_.end() ? it->second : nullptr;
}

UIHandTradingCardHolder* UITradingView::HandSlot(const contract::Guid& id) const
{
    auto it = handCardHolders_.find(id);
    return it != handCardHolders_.end() ? it->second : nullptr;
}

} // namespace gui
