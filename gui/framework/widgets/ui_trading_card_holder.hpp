#pragma once
// The trade card slots: a plain slot (receive line, development-card row), a hand slot with its count, a resource
// hand slot with port and merchant indicators, and a table slot that holds a laid card or shows the hint of the
// card that belongs there. A table slot passes taps on only while it is the active one. Slots raise no select or
// remove notification themselves: the popup that moves a card decides which sound it makes.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "gui/framework/widgets/ui_card_holder.hpp"
#include "gui/framework/widgets/ui_trading_resource_model.hpp"
#include "platform/events/subscription.hpp"
#include "session/client/game_meta_data_types.hpp"

namespace gui {

class UITradingCardHolder : public UIBaseCardHolder<UITradingResourceModel>
{
  public:
    platform::ui::NodeRef disabledGroup; // an object with a CanvasGroup: the card's disabled look

    // Hands the button's taps to OnClick; once per slot object.
    virtual void Wire();
    // A card that only shows: it takes no taps, so a control under it gets them.
    void SetPassive();
    std::unique_ptr<platform::ui::Component> Clone() const override;
    void RemapReferences(const platform::ui::CloneMap& map) override;

  protected:
    // The normal look, or the disabled look at 40 % opacity.
    void ShowActive(bool isActive);
    template <class T> std::unique_ptr<T> CopyInto(std::unique_ptr<T> copy) const
    {
        copy->card = card;
        copy->cardRoot = cardRoot;
        copy->button = button;
        copy->disabledGroup = disabledGroup;
        return copy;
    }

  private:
    platform::events::Subscription click_;
};

class UIHandTradingCardHolder : public UITradingCardHolder
{
  public:
    platform::ui::NodeRef counter;   // an object with an InfoCounterView
    platform::ui::NodeRef selection; // a marker object; may be absent

    virtual void SetupGameResource(const session::PlayerGameResourceModel& resource);
    void SetCounter(std::int32_t count);
    void SetSelected(bool isSelected);

    std::unique_ptr<platform::ui::Component> Clone() const override;
    void RemapReferences(const platform::ui::CloneMap& map) override;
};

class UIPortTradingCardHolder final : public UIHandTradingCardHolder
{
  public:
    platform::ui::NodeRef portToggle;     // indicator objects with an Image, in a badge
    platform::ui::NodeRef merchantToggle; // shown while the player has it

    void SetupGameResource(const session::PlayerGameResourceModel& resource) override;
    static bool IsIndicatorOn(const platform::ui::NodeRef& indicator);

    std::unique_ptr<platform::ui::Component> Clone() const override;
    void RemapReferences(const platform::ui::CloneMap& map) override;
};

class UITableTradingCardHolder final : public UITradingCardHolder
{
  public:
    platform::ui::NodeRef backgroundImage; // an object with an Image
    platform::ui::NodeRef closeButton;     // the remove mark of the active slot: a button that takes the card back
    platform::ui::SpriteId defaultBackgroundSprite = platform::ui::NoSprite;

    // The slot's taps and its remove mark's both go to OnClick.
    void Wire() override;
    bool IsTable() const override { return true; }
    bool IsActive() const { return isActive_; }
    void AddCard(const UITradingResourceModel& model) override;
    void RemoveCard() override;
    void OnClick() override;
    void SetActive(bool isActive);
    void SetupBackground(platform::ui::SpriteId picture);
    void ResetBackground();
    platform::ui::SpriteId Background() const;

    std::unique_ptr<platform::ui::Component> Clone() const override;
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    bool isActive_ = false;
    platform::events::Subscription closeClick_;
};

// The slot templates, built in code: a card of the given size with the parts each kind needs. The template is
// inactive; pools and lines clone it.
enum class TradeSlotKind { Plain, Hand, PortHand, Table };
std::unique_ptr<platform::ui::Node> BuildTradeSlotTemplate(TradeSlotKind kind, platform::ui::Vec2 size,
                                                           platform::ui::SpriteId defaultBackground = 0,
                                                           platform::ui::SpriteId portGlyph = 0,
                                                           platform::ui::SpriteId merchantGlyph = 0);

// Fills a line: one slot cloned from the template under root per card, in order, given the tap handler and the
// card; a later card of the same id replaces the map's entry. Returns the slots made, in order.
template <class TSlot>
std::vector<TSlot*> FillLine(platform::ui::Node& root, const std::vector<UITradingResourceModel>& cards,
                             std::map<contract::Guid, TSlot*>& slots, const platform::ui::Node& slotTemplate,
                             const std::function<void(IUICardHolder&)>& onTap)
{
    std::vector<TSlot*> made;
    made.reserve(cards.size());
    for (const auto& card : cards) {
        platform::ui::Node& node = root.AddChild(slotTemplate.Clone());
        node.SetActive(true);
        auto* slot = node.GetComponent<TSlot>();
        slot->Wire();
        slot->SetupClickHandler(onTap);
        slot->RemoveCard();
        slot->AddCard(card);
        slots[card.Id] = slot;
        made.push_back(slot);
    }
    return made;
}

} // namespace gui
