// The small scene the viewer shows and the screenshot test and benchmark draw: a panel with a button, a toggle, a
// drop-down, a text field, rich text with a link and a scroll list of 50 rows, over a hex board with a camera.
#pragma once

#include "platform/assets/sprite_catalog.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/scroll_rect.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::viewer {

struct TestScene
{
    ui::Node* panel = nullptr;
    ui::Node* title = nullptr;
    ui::Node* button = nullptr;
    ui::Node* buttonLabel = nullptr;
    ui::Node* toggle = nullptr;
    ui::Node* toggleCheck = nullptr;
    ui::Node* dropdown = nullptr;
    ui::Node* field = nullptr;
    ui::Node* fieldText = nullptr;
    ui::Node* richText = nullptr;
    ui::Node* list = nullptr;
    ui::Node* listContent = nullptr;
    ui::Node* board = nullptr;
    ui::WorldView* camera = nullptr;
    std::vector<ui::Node*> tiles;
    std::vector<ui::Vec2> tileCentres; // world space
    std::vector<ui::Color> tileColors;
    int clicks = 0;
    events::SubscriptionList subscriptions;
    std::vector<std::string> openedLinks;
};

inline constexpr int BoardColumns = 7;
inline constexpr int BoardRows = 6;
inline constexpr float HexSize = 120; // canvas units of a tile's square
inline constexpr int ListRows = 50;

// Builds the scene under the canvas root; sprites come from the catalogue ("ui/check.svg").
std::unique_ptr<TestScene> BuildTestScene(ui::Canvas& canvas, assets::SpriteCatalog& sprites);

} // namespace platform::viewer
