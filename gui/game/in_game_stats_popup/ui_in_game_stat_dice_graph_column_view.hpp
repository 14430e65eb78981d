#pragma once
// One column of the dice histogram: a bar whose height grows in a second to its share of the most thrown sum's
// count and whose opacity is that share, the number of throws at the bar's final top, and the sum under it.
#include <cstdint>

#include "platform/tween/tween.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class UIInGameStatDiceGraphColumnView final : public platform::ui::Cloneable<UIInGameStatDiceGraphColumnView>
{
  public:
    static constexpr float DICE_COLUMN_ANIM_DURATION = 1.0f;
    static constexpr float Width = 40;

    platform::ui::NodeRef columnGraphics;   // the bar, an object with an Image anchored at its bottom
    platform::ui::NodeRef rollsNumberLabel; // an object with a Text
    platform::ui::NodeRef sumLabel;         // an object with a Text
    platform::tween::TweenManager* tweens = nullptr;

    void SetSum(std::int32_t sum);
    void UpdateStats(std::int32_t rolls, std::int32_t maxRolls, float layoutMaxHeight);

    // Makes a column's parts under node and adds the view to it.
    static UIInGameStatDiceGraphColumnView& Build(platform::ui::Node& node,
                                                  platform::tween::TweenManager& tweenManager);
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    float target_ = 0;
    platform::tween::TweenPtr growth_; // the running growth, replaced by the next filling
};

} // namespace gui
