// The dice camera's picture: the dice table seen through a perspective camera and painted over the board. Each
// die's shadow falls on the table in the shadow plane's "_ShadowColor"; then the dice's visible faces are painted
// as textured quads, farthest die first. A die's material names its picture sheet in "_MainTex" (three columns
// and two rows of faces, 1 to 6 row by row); a dissolve material ("_DissolveAmount" from 0, whole, to 1, gone)
// eats the faces away cell by cell with a glowing "_EdgeColor" rim.
#pragma once

#include "platform/dice/physics_dice_roller.hpp"
#include "platform/ui/component.hpp"

#include <functional>
#include <string_view>
#include <vector>

namespace gui::dice {

struct DiceCameraSettings
{
    platform::dice::Vec3 position{0, 13, 8.5f};
    platform::dice::Vec3 target{0, 0, 0.6f};
    float fovDegrees = 40;
    platform::dice::Vec3 light{-0.35f, -1, -0.45f}; // the direction the light travels
};

// A world point on screen, with its distance in front of the camera.
struct ProjectedPoint
{
    platform::ui::Vec2 screen;
    float depth = 0;
};

class DiceProjection
{
  public:
    DiceProjection(const DiceCameraSettings& camera, const platform::ui::Rect& screen);
    ProjectedPoint Project(platform::dice::Vec3 world) const;
    platform::dice::Vec3 CameraPosition() const { return position_; }

  private:
    platform::dice::Vec3 position_, forward_, right_, up_;
    platform::ui::Vec2 centre_;
    float focal_ = 1;
};

// One face as it was last painted.
struct DrawnFace
{
    std::size_t die = 0;
    int number = 0;
    platform::ui::SpriteId sprite = platform::ui::NoSprite;
    platform::ui::Rect uv; // the face's cell of the picture sheet
    platform::dice::Vec3 normal;
};

class DiceOverlay final : public platform::ui::Cloneable<DiceOverlay>
{
  public:
    using SpriteLookup = std::function<platform::ui::SpriteId(std::string_view address)>;

    DiceOverlay(platform::ui::NodeRef roller, platform::ui::NodeRef shadowPlane, DiceCameraSettings camera,
                SpriteLookup sprites)
        : roller_(std::move(roller)), shadowPlane_(std::move(shadowPlane)), camera_(camera),
          sprites_(std::move(sprites))
    {
    }

    void Draw(platform::ui::DrawContext& context) const override;
    void RemapReferences(const platform::ui::CloneMap& map) override;

    const std::vector<DrawnFace>& LastFaces() const { return faces_; }
    // The cell of a number on a picture sheet.
    static platform::ui::Rect FaceCell(int number);

  private:
    struct DieView;
    void DrawShadow(platform::ui::DrawContext& context, const DiceProjection& projection, const DieView& die,
                    platform::ui::Color color) const;
    void DrawFaces(platform::ui::DrawContext& context, const DiceProjection& projection, const DieView& die) const;

    platform::ui::NodeRef roller_;
    platform::ui::NodeRef shadowPlane_;
    DiceCameraSettings camera_;
    SpriteLookup sprites_;
    mutable std::vector<DrawnFace> faces_;
    mutable std::vector<platform::render::Vertex> scratch_;
};

} // namespace gui::dice
