// The spot on a free corner: reports the corner while it is active (a building on it makes it inactive).
#pragma once

#include "engine/core/models/map/game_map_model.hpp"
#include "gui/board/ui_place_view.hpp"

#include <functional>
#include <memory>

namespace gui::board {

// Hands a tap on to the callback from Setup together with the node's corner. SetActive changes
// only this view's own flag, which decides whether taps count, and does not hide anything.
class NodeView final : public platform::ui::Cloneable<NodeView, UIPlaceView>
{
  public:
    using Corner = BrimholtGameplay::Models::Coordinates::NodeCoordinateModel;
    using OnNodeClicked = std::function<void(const std::shared_ptr<Corner>&)>;

    // Also makes the view active again, so a corner that is already taken needs SetActive(false)
    // after this call.
    void Setup(std::shared_ptr<const BrimholtGameplay::Models::Map::NodeModel> node, OnNodeClicked onNodeClicked)
    {
        node_ = std::move(node);
        onNodeClicked_ = std::move(onNodeClicked);
        isActive_ = true;
    }
    void SetActive(bool isActive) { isActive_ = isActive; }
    bool IsActive() const { return isActive_; }
    const std::shared_ptr<const BrimholtGameplay::Models::Map::NodeModel>& NodeModel() const { return node_; }

  protected:
    void OnClick() override
    {
        // Before Setup the flag is false and the tap is dropped, as it is without a callback or a
        // node.
        if (isActive_ && onNodeClicked_ && node_) {
            onNodeClicked_(node_->NodeCoordinate);
        }
    }

  private:
    std::shared_ptr<const BrimholtGameplay::Models::Map::NodeModel> node_;
    OnNodeClicked onNodeClicked_;
    bool isActive_ = false;
};

} // namespace gui::board
