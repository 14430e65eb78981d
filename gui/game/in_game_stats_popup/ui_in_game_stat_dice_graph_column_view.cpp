/*
 * Builds and fills one column of the dice histogram. Build makes the bar and both labels and wires
 * the references, which SetSum and UpdateStats use unchecked. UpdateStats works out the final
 * height, restarts the growth from zero and places the count at once, so only the bar moves.
 */
#include "gui/game/in_game_stats_popup/ui_in_game_stat_dice_graph_column_view.hpp"

#include <string>

#include "gui/framework/look.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;

namespace {

constexpr float LabelHeight = 36;
constexpr platform::ui::Color BarColor = look::SeaLight;

} // namespace

void UIInGameStatDiceGraphColumnView::SetSum(std::int32_t sum)
{
    auto& text = *sumLabel.Get()->GetComponent<platform::ui::Text>();
    text.SetText(std::to_string(sum));
    // The sums players watch for most, as on the tiles.
    text.SetColor(sum == 6 || sum == 8 ? look::RefuseText : look::Text);
}

void UIInGameStatDiceGraphColumnView::UpdateStats(std::int32_t rolls, std::int32_t maxRolls, float layoutMaxHeight)
{
    // With 3 throws against a maximum of 12 and a layout height of 200, the scale is 0.25 and the
    // bar ends 50 high. A maximum of zero gives scale zero instead of a division by zero.
    const float scale = maxRolls > 0 ? static_cast<float>(rolls) / static_cast<float>(maxRolls) : 0.0f;
    Node& bar = *columnGraphics.Get();
    bar.EditTransform().sizeDelta.y = 0;
    target_ = scale * layoutMaxHeight;
    // A growth still running from the last filling is stopped first, since two tweens would
    // otherwise both write the height of the same bar.
    if (growth_) {
        growth_->Kill();
        growth_.reset();
    }
    if (tweens != nullptr) {
        auto tween = tweens->Value(DICE_COLUMN_ANIM_DURATION,
                                   [this, &bar](float eased) { bar.EditTransform().sizeDelta.y = target_ * eased; });
        // The callback holds a plain reference to the bar, so the tween is linked to that node.
        tween->Link(bar);
        growth_ = std::move(tween);
    } else {
        bar.EditTransform().sizeDelta.y = target_;
    }
    auto& image = *bar.GetComponent<platform::ui::Image>();
    image.SetAlpha(scale);
    Node& label = *rollsNumberLabel.Get();
    label.GetComponent<platform::ui::Text>()->SetText(std::to_string(rolls));
    label.EditTransform().anchoredPosition.y = target_;
}

UIInGameStatDiceGraphColumnView& UIInGameStatDiceGraphColumnView::Build(Node& node,
                                                                        platform::tween::TweenManager& tweenManager)
{
    auto& view = node.AddComponent<UIInGameStatDiceGraphColumnView>();
    view.tweens = &tweenManager;
    Node& bar = node.CreateChild("Bar");
    bar.EditTransform().anchorMin = bar.EditTransform().anchorMax = {0.5f, 0};
    // Anchor and pivot both sit at the bottom, so a change of height moves only the bar's top
    // edge.
    bar.EditTransform().pivot = {0.5f, 0};
    bar.EditTransform().sizeDelta = {Width, 0};
    bar.AddComponent<platform::ui::Image>(BarColor, 6).raycastTarget = false;
    Node& count = node.CreateChild("Rolls");
    count.EditTransform().anchorMin = count.EditTransform().anchorMax = {0.5f, 0};
    count.EditTransform().pivot = {0.5f, 0};
    count.EditTransform().sizeDelta = {Width + 20, LabelHeight};
    count.AddComponent<platform::ui::Text>("0", platform::ui::FontSpec{look::CaptionSize, true}).SetWrap(false);
    Node& sum = node.CreateChild("Sum");
    sum.EditTransform().anchorMin = sum.EditTransform().anchorMax = {0.5f, 0};
    // Hung from its top edge, the sum stays below the bars' base line with a gap of 8.
    sum.EditTransform().pivot = {0.5f, 1};
    sum.EditTransform().anchoredPosition = {0, -8};
    sum.EditTransform().sizeDelta = {Width + 20, LabelHeight};
    sum.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::BodySize, true}).SetWrap(false);
    view.columnGraphics = bar.Ref();
    view.rollsNumberLabel = count.Ref();
    view.sumLabel = sum.Ref();
    return view;
}

void UIInGameStatDiceGraphColumnView::RemapReferences(const platform::ui::CloneMap& map)
{
    columnGraphics = Remap(columnGraphics, map);
    rollsNumberLabel = Remap(rollsNumberLabel, map);
    sumLabel = Remap(sumLabel, map);
}

} // namespace gui
