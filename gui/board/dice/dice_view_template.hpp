// The dice roll view's template, written as code: the view object with the physics roller, the three dice (white,
// red, event), the shadow plane and the dice camera that paints them over the board. Its designer values (the
// table, the camera, the shadow colour) are read from assets/config/dice_view.json.
#pragma once

#include "gui/board/dice/dice_overlay.hpp"
#include "gui/board/dice/dice_roll_view.hpp"
#include "platform/ui/template_registry.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>

namespace gui::dice {

struct DiceViewSettings
{
    platform::dice::DiceTableSettings table;
    DiceCameraSettings camera;
    std::shared_ptr<platform::graphics::Material> shadowMaterial;
};

// std::invalid_argument naming what is wrong.
DiceViewSettings LoadDiceViewSettings(const nlohmann::json& json);

struct DiceViewTemplate
{
    static constexpr const char* Address = "gui/board/dice/DiceRollView";
    static constexpr const char* WhiteDice = "WhiteDice";
    static constexpr const char* RedDice = "RedDice";
    static constexpr const char* EventDice = "EventDice";
    static constexpr const char* ShadowPlane = "ShadowPlane";
    static constexpr const char* Camera = "DiceCamera";

    // A fresh view throwing from the seed; copies of it draw seeds of their own.
    static std::unique_ptr<platform::ui::Node> Build(const DiceViewSettings& settings,
                                                     std::shared_ptr<const IDiceSetData> diceSet,
                                                     DiceViewServices services, DiceOverlay::SpriteLookup sprites,
                                                     std::uint64_t seed);
    // Registers the template under Address.
    static void Register(platform::ui::TemplateRegistry& registry, DiceViewSettings settings,
                         std::shared_ptr<const IDiceSetData> diceSet, DiceViewServices services,
                         DiceOverlay::SpriteLookup sprites);
};

} // namespace gui::dice
