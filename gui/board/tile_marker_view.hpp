// A marker placed on a tile (raid, immunity, merchant): a child of the tile's holder, its background in the
// owner's colour where it has one.
#pragma once

#include "gui/board/clone_refs.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/image.hpp"

namespace gui::board {

template <typename Kind> class TileMarkerView final : public platform::ui::Cloneable<TileMarkerView<Kind>>
{
  public:
    platform::ui::Image* background = nullptr; // set in the template; none for the immunity marker

    void Setup(platform::ui::Color color, platform::ui::Node& root)
    {
        if (background) {
            background->SetColor(color);
        }
        Setup(root);
    }
    // Keeps its own placement in the template, under the holder.
    void Setup(platform::ui::Node& root)
    {
        this->Owner().SetParent(root, false);
        this->Owner().SetScale({1, 1});
    }
    void RemapReferences(const platform::ui::CloneMap& map) override { RemapRef(background, map); }
};

using RaidView = TileMarkerView<struct RaidMarkerKind>;
using UnraidView = TileMarkerView<struct UnraidMarkerKind>;
using MerchantView = TileMarkerView<struct MerchantMarkerKind>;

} // namespace gui::board
