/*
 * Puts one throw on the HUD's dice panel. Initialize has to run first, since it fills the map from
 * event faces to sprites that Show looks up, and it leaves the panel hidden. Show checks the whole
 * throw before it touches a node, then sets both dice and the event picture and makes the panel
 * visible.
 */
#include "gui/game/hud/ui_dices_log_view.hpp"

#include <string>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui::hud {

namespace {

void ShowFace(const platform::ui::NodeRef& face, platform::ui::SpriteId sprite, std::int32_t value)
{
    platform::ui::Node* node = face.Get();
    if (node == nullptr) {
        return;
    }
    if (auto* image = node->GetComponent<platform::ui::Image>()) {
        image->SetSprite(sprite);
    }
    // The text is emptied when there is a picture, so that no number is drawn over it; without a
    // picture the value 4 becomes "4".
    for (const auto& child : node->Children()) {
        if (auto* text = child->GetComponent<platform::ui::Text>()) {
            text->SetText(sprite == platform::ui::NoSprite ? std::to_string(value) : std::string());
        }
    }
}

} // namespace

void UIDicesLogView::Initialize()
{
    // The sprites are copied here, so they must be set on the view before this call.
    eventSprites_ = {{contract::DiceEventType::Science, diceEventScienceSprite},
                     {contract::DiceEventType::Commerce, diceEventCommerceSprite},
                     {contract::DiceEventType::Politics, diceEventPoliticsSprite},
                     {contract::DiceEventType::Barbarian, diceEventBarbarianSprite}};
    Hide();
}

void UIDicesLogView::Show(const BrimholtGameplay::Models::DiceThrowModel& diceThrow)
{
    // The range also keeps the index inside the array of 7 sprites, where 6 is the last entry.
    const auto face = [](std::int32_t value) { return value >= 1 && value <= 6; };
    const auto event = eventSprites_.find(diceThrow.EventDice);
    if (!face(diceThrow.Value1) || !face(diceThrow.Value2) || event == eventSprites_.end()) {
        app::LogUtility::LogWarning(
            "UIDicesLogView, a throw without a face to show was ignored: " + std::to_string(diceThrow.Value1) + ", " +
                std::to_string(diceThrow.Value2) + ", event " + std::to_string(static_cast<int>(diceThrow.EventDice)),
            app::ToString(app::LogGroupType::Mediator));
        return;
    }
    ShowFace(dice1Value, diceValueSprites[static_cast<std::size_t>(diceThrow.Value1)], diceThrow.Value1);
    ShowFace(dice2Value, diceValueSprites[static_cast<std::size_t>(diceThrow.Value2)], diceThrow.Value2);
    if (platform::ui::Node* node = diceEventType.Get()) {
        if (auto* image = node->GetComponent<platform::ui::Image>()) {
            image->SetSprite(event->second);
        }
    }
    Owner().SetActive(true);
}

void UIDicesLogView::RemapReferences(const platform::ui::CloneMap& map)
{
    dice1Value = Remap(dice1Value, map);
    dice2Value = Remap(dice2Value, map);
    diceEventType = Remap(diceEventType, map);
}

} // namespace gui::hud
