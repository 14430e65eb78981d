// The spot on a free edge: reports the edge it was set up with.
#pragma once

#include "engine/core/models/coordinates/road_coordinate_model.hpp"
#include "gui/board/ui_place_view.hpp"

#include <functional>
#include <memory>

namespace gui::board {

// Setup stores one edge and one callback, and a tap hands that same shared edge back through the
// callback. The spot never looks into the edge, so a pooled spot must be set up again before it
// stands for another.
class RoadPlaceView final : public platform::ui::Cloneable<RoadPlaceView, UIPlaceView>
{
  public:
    using Edge = BrimholtGameplay::Models::Coordinates::RoadCoordinateModel;
    using OnClicked = std::function<void(const std::shared_ptr<Edge>&)>;

    void Setup(std::shared_ptr<Edge> coordinate, OnClicked onClicked)
    {
        coordinate_ = std::move(coordinate);
        onClicked_ = std::move(onClicked);
    }
    const std::shared_ptr<Edge>& Coordinate() const { return coordinate_; }

  protected:
    void OnClick() override
    {
        // An empty callback makes the tap a no-op, where calling it would throw.
        if (onClicked_) {
            onClicked_(coordinate_);
        }
    }

  private:
    std::shared_ptr<Edge> coordinate_;
    OnClicked onClicked_;
};

} // namespace gui::board
