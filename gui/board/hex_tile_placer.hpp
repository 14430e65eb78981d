// A placer of one kind of tile piece (the merchant): offers tiles, takes the choice, stands the piece.
#pragma once

#include "gui/board/ui_base_hex_view.hpp"

#include <functional>
#include <vector>

namespace gui::board {

class IHexTilePlacer
{
  public:
    using GetData = std::function<UIBaseHexView*(const contract::Guid&)>;
    using OnClick = std::function<void(const contract::Guid&)>;

    virtual ~IHexTilePlacer() = default;
    virtual void Setup(GetData getData) = 0;
    virtual void Preview(const std::vector<contract::Guid>& availableHexes, OnClick onClick) = 0;
    virtual void CancelPreview() = 0;
    virtual void Place(const contract::Guid& hexId, platform::ui::Color color) = 0;
    virtual void Release() = 0;
    virtual void Remove(const contract::Guid& hexId) = 0;
};

// The bubble that asks to confirm a chosen tile.
class ITileConfirmation
{
  public:
    virtual ~ITileConfirmation() = default;
    virtual void Setup(const contract::Guid& hexId, platform::ui::Vec2 position, std::function<void()> onConfirm,
                       std::function<void()> onCancel) = 0;
    virtual void Show() = 0;
    // instantly: without the hide transition.
    virtual void Hide(bool instantly) = 0;
};

} // namespace gui::board
