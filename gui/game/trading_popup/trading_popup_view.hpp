/*
 * Declares the popup's widget keys, the message of a finished trade, the interface the mediator
 * works through and the view behind it. Data comes in by Initialize(model), then SetGameResources,
 * then SetDevCards, in that order; taps change the table, and the result leaves through Trade().
 * The view's slot pointers do not own their slots, which belong to the node tree or are lent by
 * the pool.
 */
#pragma once
// The bank trade: the cards to receive, the trading table (three give slots and the receive slot), and my hand
// (resources with their port and merchant marks, commodities, development cards in a scrolling row of pooled
// slots). The view decides which cards the table takes: three cards of any kind, two equal cards and the special
// card of a port, the merchant or the bank, or one development card; it computes no rate.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/models/player/game_player_model.hpp"
#include "gui/board/scene_object_pool.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_trading_card_holder.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/routine.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

// Keys that BuildTemplate gives to the nodes and Parts() finds them by again.
enum class TradingPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    ReceiveCaption,
    ReceiveFirstLine,
    ReceiveSecondLine,
    TableCaption,
    // The receive side of the table, with its one slot as child 0; the three give slots are under
    // GiveTable.
    Table,
    ReceiveTableSlot,
    GiveTable,
    TradingArrow1,
    TradingArrow2,
    TradeButton,
    TradeSuccess,
    HandCaption,
    GiveFirstLine,
    GiveSecondLine,
    BankToggle,
    DevCardsCaption,
    DevCards,
    DevCardsContent,
    // An inactive node handed to the development card pool as its parking place.
    Parking,
};

// GiveResources can hold more than resource ids: a pair ends with the id of the port, merchant or
// bank card, and a development card is followed twice by the placeholder's id.
struct UITradeModel
{
    contract::Guid ReceiveResource;
    std::vector<contract::Guid> GiveResources; // the give table's cards in slot order
};

// The pictures the popup draws itself.
struct TradingPictures
{
    platform::ui::SpriteId arrow = 0, tableSlot = 0, bank = 0;
};

class IUITradingView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<const UITradeModel&>& Trade() = 0;
    virtual platform::events::Event<>& OnCardSelected() = 0;
    virtual platform::events::Event<>& OnCardRemoved() = 0;
    virtual void Initialize(const UITradingModel& model) = 0;
    virtual void SetGameResources(std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel> player) = 0;
    virtual void SetDevCards(const std::vector<UITradingResourceModel>& cards) = 0;
    virtual void TradeSuccess() = 0;
};

class UITradingView final : public UIFullScreenPopupView, public virtual IUITradingView
{
  public:
    static constexpr float TradeSuccessDelayMilliseconds = 1000;

    using UIFullScreenPopupView::UIFullScreenPopupView;
    // Copies the base only. Slot pointers, counts and subscriptions start empty, because they
    // would tie the clone to the source's nodes; a clone needs its own Initialize calls.
    UITradingView(const UITradingView& other) : UIFullScreenPopupView(other) {}
    // Cancels the wait in ShowTradeSuccess, which would otherwise outlast the view it writes to.
    ~UITradingView() override { successShowing_.Cancel(); }

    platform::events::Event<const UITradeModel&>& Trade() override { return trade_; }
    platform::events::Event<>& OnCardSelected() override { return cardSelected_; }
    platform::events::Event<>& OnCardRemoved() override { return cardRemoved_; }
    void Initialize() override;
    void Initialize(const UITradingModel& model) override;
    void SetGameResources(std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel> player) override;
    void SetDevCards(const std::vector<UITradingResourceModel>& cards) override;
    void TradeSuccess() override;
    // The frame clock that times the success marker.
    void SetClock(platform::async::Scheduler* scheduler) { scheduler_ = scheduler; }

    void OnTap(IUICardHolder& slot);
    void OnTrade();

    bool IsReady() const;
    bool IsTradeSuccessShown() const { return successShown_; }
    bool HasBankLook() const;
    // The amount still in the hand, with cards on the table already taken off.
    std::int32_t WorkingCount(const contract::Guid& id) const;
    UITradingCardHolder* ReceiveSlot(const contract::Guid& id) const;
    UIHandTradingCardHolder* HandSlot(const contract::Guid& id) const;
    // Takes 0 to 2 and, like ReceiveTableSlot, needs Initialize() to have run.
    UITableTradingCardHolder& GiveSlot(int index) const { return *giveTableCardHolders_[index]; }
    UITableTradingCardHolder& ReceiveTableSlot() const { return *receiveTableCardHolder_; }
    const std::vector<UITradingCardHolder*>& DevCardSlots() const { return handDevCardHolders_; }
    const UITradingModel& Catalogue() const { return tradingModel_; }

    // Looks the component up on each call and expects it on the view's own node, where
    // BuildTemplate puts it.
    const WidgetIds<TradingPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<TradingPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<UITradingView>(*this); }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             TradingPictures pictures = {});

  protected:
    void OnHideStarted() override;

  private:
    std::int32_t& Count(const contract::Guid& id);
    int GiveIndex(const UITradingCardHolder* slot) const;
    const UITradingResourceModel* SpecialFor(const UITradingResourceModel& card) const;
    void PutCard(const UITradingResourceModel& card, int index);
    void UpdateTable(int index, const UITradingResourceModel& card, bool automaticPlacement);
    void TakeBack(int index);
    void LayDevCard(UITradingCardHolder& devSlot);
    void TakeDevCardBack();
    void DeactivateGiveSlots();
    void RefreshCounter(const contract::Guid& id);
    void ClearTable();
    void ClearDevCards();
    void Readiness();
    platform::async::Routine ShowTradeSuccess();

    platform::events::Event<const UITradeModel&> trade_;
    platform::events::Event<> cardSelected_, cardRemoved_;
    // One map serves both receive lines, and the next one both hand lines, so a card id has to be
    // unique across the two lines.
    std::map<contract::Guid, UITradingCardHolder*> receiveCardHolders_;
    std::map<contract::Guid, UIHandTradingCardHolder*> handCardHolders_;
    std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel> player_;
    UITradingModel tradingModel_;
    // Amounts held less the cards laid. PutCard lowers them, TakeBack raises them and
    // SetGameResources sets them anew.
    std::vector<std::pair<contract::Guid, std::int32_t>> playerResources_;
    UITableTradingCardHolder* receiveTableCardHolder_ = nullptr;
    std::array<UITableTradingCardHolder*, 3> giveTableCardHolders_{};
    // The row's slots in order, including the hidden one whose card lies on the table;
    // ClearDevCards gives them back.
    std::vector<UITradingCardHolder*> handDevCardHolders_;
    board::SceneObjectPool<UITradingCardHolder> devCardPool_;
    std::unique_ptr<platform::ui::Node> devCardTemplate_;
    // Not owned; it has to outlive a running ShowTradeSuccess.
    platform::async::Scheduler* scheduler_ = nullptr;
    platform::async::CancellationTokenSource successShowing_;
    // True from TradeSuccess until the delay ends; it keeps a second routine from starting.
    bool successShown_ = false;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
