#pragma once
// A card slot that a popup fills and empties: its card picture, its press target and the handler a tap hands the
// slot to. IUICardHolder lets one drag or tap handler take any kind of slot.
#include <functional>

#include "gui/framework/widgets/ui_card_view.hpp"
#include "gui/framework/widgets/ui_card_view_model.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/node.hpp"

namespace gui {

class IUICardHolder
{
  public:
    virtual ~IUICardHolder() = default;
};

template <class TCardModel> class UIBaseCardHolder : public platform::ui::Component, public IUICardHolder
{
  public:
    platform::ui::NodeRef card;     // an object with a UICardView
    platform::ui::NodeRef cardRoot; // the slot's rectangle
    platform::ui::NodeRef button;   // the slot's press target

    bool IsEmpty() const { return isEmpty_; }
    // The last card added; kept when the slot is emptied.
    const TCardModel& CardModel() const { return cardModel_; }
    platform::ui::Node* AnimationRoot() const { return button.Get(); }
    virtual bool IsTable() const { return false; }
    platform::ui::Vec2 Size() const
    {
        const UICardView* view = CardView();
        return view != nullptr ? view->Size() : platform::ui::Vec2{};
    }

    void SetupClickHandler(std::function<void(IUICardHolder&)> cardDragHandler)
    {
        cardDragHandler_ = std::move(cardDragHandler);
    }
    void SetActions(std::function<void()> onCardSelected, std::function<void()> onCardRemoved)
    {
        onCardSelected_ = std::move(onCardSelected);
        onCardRemoved_ = std::move(onCardRemoved);
    }

    virtual void AddCard(const TCardModel& cardModel)
    {
        cardModel_ = cardModel;
        isEmpty_ = false;
        if (UICardView* view = CardView()) {
            view->SetSprite(cardModel.CardSprite);
            view->SetCover(cardModel.CoverSprite);
            view->Show();
        }
    }
    virtual void RemoveCard()
    {
        isEmpty_ = true;
        if (UICardView* view = CardView()) {
            view->Hide();
        }
    }
    virtual void OnClick()
    {
        if (cardDragHandler_) {
            cardDragHandler_(*this);
        }
    }
    void SetCardActive(bool isActive)
    {
        if (UICardView* view = CardView()) {
            view->SetActive(isActive);
        }
    }
    // Whether the slot's rectangle on screen and the box from min to max overlap, touching edges included.
    bool HasIntersection(platform::ui::Vec2 min, platform::ui::Vec2 max) const
    {
        const platform::ui::Node* root = cardRoot.Get();
        if (root == nullptr) {
            return false;
        }
        const platform::ui::Rect r = root->ScreenRect();
        return r.Right() >= min.x && r.x <= max.x && r.Bottom() >= min.y && r.y <= max.y;
    }

    void RemapReferences(const platform::ui::CloneMap& map) override
    {
        card = Remap(card, map);
        cardRoot = Remap(cardRoot, map);
        button = Remap(button, map);
    }

  protected:
    UICardView* CardView() const
    {
        platform::ui::Node* node = card.Get();
        return node != nullptr ? node->GetComponent<UICardView>() : nullptr;
    }
    void RaiseCardSelected() const
    {
        if (onCardSelected_) {
            onCardSelected_();
        }
    }
    void RaiseCardRemoved() const
    {
        if (onCardRemoved_) {
            onCardRemoved_();
        }
    }

  private:
    std::function<void(IUICardHolder&)> cardDragHandler_;
    std::function<void()> onCardSelected_, onCardRemoved_;
    bool isEmpty_ = true;
    TCardModel cardModel_{};
};

class UISimpleCardHolder final : public UIBaseCardHolder<UICardModel>
{
  public:
    // The handlers belong to whoever set them: a copy starts without.
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        auto copy = std::make_unique<UISimpleCardHolder>();
        copy->card = card;
        copy->cardRoot = cardRoot;
        copy->button = button;
        return copy;
    }
};

} // namespace gui
