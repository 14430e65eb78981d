#pragma once
// What a card picture shows: the resource or development card it stands for, its face and an optional overlay.
// The amount form lets a list of cards pass wherever the rules expect resources with amounts.
#include <memory>
#include <vector>

#include "contract/value/guid.hpp"
#include "engine/core/models/resources/resource_types.hpp"
#include "platform/draw/ui_types.hpp"

namespace gui {

struct UICardModel
{
    contract::Guid Id;
    platform::ui::SpriteId CardSprite = platform::ui::NoSprite;
    platform::ui::SpriteId CoverSprite = platform::ui::NoSprite;

    virtual ~UICardModel() = default;
};

struct UICardModelWithAmount : UICardModel
{
    std::int32_t Amount = 0;
    contract::Guid ResourceId() const { return Id; }
};

// The cards, in their own order, as resources with amounts; the list is read where it stands, never copied.
class CardsWithAmountEnumerable final : public BrimholtGameplay::Models::Resources::ResourceWithAmountEnumerable
{
  public:
    explicit CardsWithAmountEnumerable(std::shared_ptr<const std::vector<UICardModelWithAmount>> cards)
        : cards_(std::move(cards))
    {
    }

    std::vector<BrimholtGameplay::Models::Resources::ResourceWithAmountModel> GetEnumerator() const override
    {
        std::vector<BrimholtGameplay::Models::Resources::ResourceWithAmountModel> items;
        if (cards_ != nullptr) {
            items.reserve(cards_->size());
            for (const auto& card : *cards_) {
                items.push_back({card.ResourceId(), card.Amount});
            }
        }
        return items;
    }

  private:
    std::shared_ptr<const std::vector<UICardModelWithAmount>> cards_;
};

} // namespace gui
