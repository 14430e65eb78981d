#pragma once
// A card the player picks by tapping it: its pictures, the object its press animation scales, and an optional
// selection frame. Hidden, it forgets its selection and its animated scale.
#include <functional>

#include "contract/value/guid.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/node.hpp"

namespace gui {

struct UISelectedCardsModel
{
    platform::ui::SpriteId Icon = platform::ui::NoSprite;
    platform::ui::SpriteId Cover = platform::ui::NoSprite;

    virtual ~UISelectedCardsModel() = default;
};

class UISelectedCardView : public platform::ui::Component
{
  public:
    platform::ui::NodeRef cover;         // an object with an Image
    platform::ui::NodeRef icon;          // an object with an Image
    platform::ui::NodeRef animationRoot; // scaled by press animations
    platform::ui::NodeRef selection;     // the selection frame (optional)
    contract::Guid Id;

    platform::ui::Node* AnimationRoot() const { return animationRoot.Get(); }
    // Stores the tap callback, then hides the card.
    void Initialize(std::function<void(UISelectedCardView&)> onSelected);
    void Setup(platform::ui::SpriteId coverSprite, platform::ui::SpriteId iconSprite);
    // The card's press target calls it.
    void OnSelect();
    void SetSelected(bool isSelected);
    virtual void Hide();

    // A copy starts without the tap callback.
    std::unique_ptr<platform::ui::Component> Clone() const override;
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    std::function<void(UISelectedCardView&)> onSelected_;
};

} // namespace gui
