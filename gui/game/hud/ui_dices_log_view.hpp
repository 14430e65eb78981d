#pragma once
// The faces of the last throw: both dice and the event die. A die face is its picture when one is set for the
// value, else its number; an event face is its picture over the face's colour.
#include <array>
#include <map>

#include "contract/game/game_types.hpp"
#include "engine/core/models/models.hpp"
#include "platform/ui/component.hpp"

namespace gui::hud {

class UIDicesLogView final : public platform::ui::Cloneable<UIDicesLogView>
{
  public:
    platform::ui::NodeRef dice1Value; // objects with an Image and a Text child
    platform::ui::NodeRef dice2Value;
    platform::ui::NodeRef diceEventType;                      // an object with an Image
    std::array<platform::ui::SpriteId, 7> diceValueSprites{}; // by face value; entry 0 never shown
    platform::ui::SpriteId diceEventScienceSprite = platform::ui::NoSprite;
    platform::ui::SpriteId diceEventCommerceSprite = platform::ui::NoSprite;
    platform::ui::SpriteId diceEventPoliticsSprite = platform::ui::NoSprite;
    platform::ui::SpriteId diceEventBarbarianSprite = platform::ui::NoSprite;

    void Initialize();
    // A die value outside 1..6 or an unknown event face leaves the log as it was, with a warning.
    void Show(const BrimholtGameplay::Models::DiceThrowModel& diceThrow);
    void Hide() { Owner().SetActive(false); }

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    std::map<contract::DiceEventType, platform::ui::SpriteId> eventSprites_;
};

} // namespace gui::hud
