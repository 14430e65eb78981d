// Land tiles: picture from the tile configuration, dice-number badge, fog picture, disabled overlay, fade.
#pragma once

#include "gui/board/ui_base_hex_view.hpp"
#include "platform/ui/text.hpp"

namespace gui::board {

struct ResourceHexParts
{
    platform::ui::Node* fadeImage = nullptr;
    platform::ui::Image* layout = nullptr;
    platform::ui::Image* image = nullptr;
    platform::ui::Text* numberText = nullptr;
    platform::ui::Node* disableObject = nullptr;
    platform::ui::Node* numberImage = nullptr;
    platform::ui::Color fadedLayoutColor{0.6f, 0.6f, 0.6f, 1};
    platform::ui::SpriteId fogOfWarImage = platform::ui::NoSprite;
    platform::ui::SpriteId defaultImage = platform::ui::NoSprite;
};

class UIResourceHexView : public platform::ui::Cloneable<UIResourceHexView, UIBaseHexView>
{
  public:
    ResourceHexParts land;

    UIHexViewType HexType() const override { return UIHexViewType::Resource; }
    int AssignedDiceNumber() const override { return Model() ? Model()->AssignedDiceNumber : 0; }
    void SetupViewData(const HexModel& hexModel, HexClick onHexClick) override;
    virtual void SetupTile(const HexModel& hexModel);
    void SetFade(bool isActive) override;
    void SetDisable(bool isDisable) override;
    void SetTextColor(platform::ui::Color textColor) override;
    void RemapReferences(const platform::ui::CloneMap& map) override;

  protected:
    static void Show(platform::ui::Node* node, bool active);
    // A fogged tile: the fog picture, no badge.
    void ShowFogPicture();
    // A tile in the open: its picture, the disabled overlay as set at set-up and the badge when numbered.
    void ShowLandPicture(const HexModel& hexModel, platform::ui::SpriteId sprite);
};

} // namespace gui::board
