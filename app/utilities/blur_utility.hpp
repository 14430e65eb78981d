#pragma once
// A blurred, reduced snapshot of what the GUI camera sees: drawn at a fifth of the camera's size in each direction
// (integer division) and blurred through the blur material ("Radius" in pixels of the snapshot, 2 when unset).
#include <memory>
#include <stdexcept>

#include "app/utilities/camera_utility.hpp"
#include "platform/draw/material.hpp"
#include "platform/render/camera.hpp"

namespace app {

class BlurUtility
{
  public:
    static constexpr int Scale = 5;

    explicit BlurUtility(std::shared_ptr<CameraUtility> cameras) : cameras_(std::move(cameras)) {}

    void SetMaterial(std::shared_ptr<platform::graphics::Material> material) { material_ = std::move(material); }
    const platform::graphics::Material* Material() const { return material_.get(); }

    // The caller owns the picture. Fails with std::logic_error while no GUI camera is set.
    platform::render::RgbImage GetSnapshot() const;

  private:
    std::shared_ptr<CameraUtility> cameras_;
    std::shared_ptr<platform::graphics::Material> material_;
};

// A box blur of the given radius, applied along rows and then along columns; the edges repeat their last pixel.
void BoxBlur(platform::render::RgbImage& image, int radius);

} // namespace app
