// A tappable marker offered on a tile (raid, unraid, merchant): reports its tile.
#pragma once

#include "contract/value/guid.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/pointer_events.hpp"

#include <functional>

namespace gui::board {

template <typename Kind>
class TilePreview final : public platform::ui::Cloneable<TilePreview<Kind>>, public platform::ui::IPointerClickHandler
{
  public:
    using OnClickAction = std::function<void(const contract::Guid&)>;

    // At the hex view's position (in the preview's container), at scale 1.
    void Setup(const contract::Guid& hexId, platform::ui::Vec2 position, OnClickAction onClick)
    {
        hexId_ = hexId;
        onClick_ = std::move(onClick);
        this->Owner().SetAnchoredPosition(position);
        this->Owner().SetScale({1, 1});
    }
    const contract::Guid& HexId() const { return hexId_; }
    void OnClick()
    {
        if (onClick_) {
            onClick_(hexId_);
        }
    }
    void OnPointerClick(platform::ui::PointerEventData& /*data*/) override { OnClick(); }

  private:
    contract::Guid hexId_;
    OnClickAction onClick_;
};

using RaidPreview = TilePreview<struct RaidPreviewKind>;
using UnRaidPreview = TilePreview<struct UnRaidPreviewKind>;
using MerchantPreview = TilePreview<struct MerchantPreviewKind>;

} // namespace gui::board
