#pragma once
// The camera that renders the GUI, stored by the view manager when it initialises.
#include <memory>

#include "platform/render/camera.hpp"

namespace app {

class CameraUtility
{
  public:
    void SetupUICamera(std::shared_ptr<platform::render::ICamera> camera) { uiCamera_ = std::move(camera); }
    // None until set.
    platform::render::ICamera* UICamera() const { return uiCamera_.get(); }

  private:
    std::shared_ptr<platform::render::ICamera> uiCamera_;
};

} // namespace app
