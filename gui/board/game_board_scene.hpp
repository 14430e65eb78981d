// The game board's part of the game screen: the content area with its containers in drawing order (water ring,
// shore, tiles, road backgrounds, roads, road previews, walls, houses, edge spots, corner spots, previews, heat
// map, merchant previews) under one island node, the parked views, the board and the merchant's placer, all made
// from the registered templates.
#pragma once

#include "gui/board/board_templates.hpp"
#include "gui/board/merchant_placer.hpp"
#include "gui/board/ui_map_display_game.hpp"

#include <memory>

namespace gui::board {

class GameBoardScene
{
  public:
    // Under parent, which the camera pans and zooms; the content grows right and down from its top-left corner.
    // The sprites resolve the water ring's and the shore's pictures.
    GameBoardScene(platform::ui::Node& parent, platform::ui::TemplateRegistry& registry, const BoardLook& look,
                   const SpriteResolver& sprites, UIAnimationProvider* animations = nullptr, std::uint32_t seed = 1,
                   std::function<float()> screenDpi = {});

    platform::ui::Node& Content() { return *content_; }
    // The containers' parent, which the board moves within the content so that the land sits at its centre.
    platform::ui::Node& Island() { return *island_; }
    UIMapDisplayGame& Board() { return *board_; }
    // Above the corner spots and previews; the board shows and hides it with the heat map.
    platform::ui::Node& Heatmap() { return *heatmap_; }
    // Its confirmation bubble and cancel button are the game screen's (MerchantPlacer::SetScreenParts).
    MerchantPlacer& Merchant() { return *merchant_; }

  private:
    platform::ui::Node* content_ = nullptr;
    platform::ui::Node* island_ = nullptr;
    platform::ui::Node* merchantPreviews_ = nullptr;
    platform::ui::Node* heatmap_ = nullptr;
    std::unique_ptr<UIMapDisplayGame> board_;
    std::unique_ptr<MerchantPlacer> merchant_;
};

} // namespace gui::board
