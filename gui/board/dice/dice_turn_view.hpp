// Shows or hides the dice by switching the object of the camera that draws them.
#pragma once

#include "platform/ui/component.hpp"

namespace gui::dice {

class IDiceTurnView
{
  public:
    virtual ~IDiceTurnView() = default;
    virtual void SetDiceActive(bool value) = 0;
};

class DiceTurnView final : public platform::ui::Cloneable<DiceTurnView>, public IDiceTurnView
{
  public:
    explicit DiceTurnView(platform::ui::NodeRef camera = {}) : _camera(std::move(camera)) {}
    void SetDiceActive(bool value) override
    {
        if (platform::ui::Node* camera = _camera.Get()) {
            camera->SetActive(value);
        }
    }
    void RemapReferences(const platform::ui::CloneMap& map) override { _camera = Remap(_camera, map); }

  private:
    platform::ui::NodeRef _camera;
};

} // namespace gui::dice
