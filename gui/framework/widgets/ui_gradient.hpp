#pragma once
// A two-colour gradient over a graphic's vertices: the vertices' own colours are multiplied by a colour running
// from color2 to color1 along the angle (0 degrees: bottom to top, 90: left to right).
#include "platform/ui/image.hpp"

namespace gui {

class UIGradient final : public platform::ui::MeshEffect
{
  public:
    platform::ui::Color color1{1, 1, 1, 1};
    platform::ui::Color color2{1, 1, 1, 1};
    float angle = 0;         // degrees
    bool ignoreRatio = true; // false: the direction follows the rectangle's aspect ratio

    // Vertices are rebuilt every frame, so the new colours show in the next one.
    void SetColors(platform::ui::Color first, platform::ui::Color second);
    void ModifyMesh(std::span<platform::render::Vertex> vertices, const platform::ui::Rect& rect) const override;
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<UIGradient>(*this); }
    // The fields are public, so they are compared with the last frame's rather than trusted to announce a change.
    bool TakeChange() override { return seen_.Take(enabled, color1, color2, angle, ignoreRatio); }

  private:
    platform::ui::Seen<bool, platform::ui::Color, platform::ui::Color, float, bool> seen_;
};

} // namespace gui
