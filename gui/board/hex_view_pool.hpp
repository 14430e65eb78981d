// Hex views by kind, one view pool per kind, all parked under one container.
#pragma once

#include "gui/board/scene_object_pool.hpp"
#include "gui/board/ui_base_hex_view.hpp"

#include <map>
#include <stdexcept>

namespace gui::board {

class HexViewPool
{
  public:
    void Initialize(platform::ui::Node& parking) { parking_ = &parking; }
    void Setup(UIHexViewType kind, const platform::ui::Node& viewTemplate)
    {
        if (parking_ == nullptr) {
            throw std::logic_error("The hex view pool is set up before Initialize.");
        }
        pools_[kind].Initialize(viewTemplate, *parking_);
    }
    bool Has(UIHexViewType kind) const { return pools_.find(kind) != pools_.end(); }
    // Drawn above its siblings; a kind without a pool is a wiring mistake (std::logic_error).
    UIBaseHexView& Get(UIHexViewType kind)
    {
        UIBaseHexView& view = PoolOf(kind).Get();
        view.Owner().SetAsLastSibling();
        return view;
    }
    void Release(UIBaseHexView& hex) { PoolOf(hex.HexType()).Release(hex); }

  private:
    SceneObjectPool<UIBaseHexView>& PoolOf(UIHexViewType kind)
    {
        const auto it = pools_.find(kind);
        if (it == pools_.end()) {
            throw std::logic_error("No hex view pool of kind " + std::to_string(static_cast<int>(kind)) + ".");
        }
        return it->second;
    }

    platform::ui::Node* parking_ = nullptr;
    std::map<UIHexViewType, SceneObjectPool<UIBaseHexView>> pools_;
};

} // namespace gui::board
