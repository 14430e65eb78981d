#pragma once
// The objects every shake moves, in the order added, each once. Objects destroyed meanwhile are skipped.
#include "platform/ui/node.hpp"

#include <algorithm>
#include <vector>

namespace gui::camera {

class ShakeElementsContainer
{
  public:
    const std::vector<platform::ui::NodeRef>& ShakeElements() const { return _shakeElements; }

    void AddElement(platform::ui::Node& element)
    {
        if (std::find(_shakeElements.begin(), _shakeElements.end(), element.Ref()) == _shakeElements.end()) {
            _shakeElements.push_back(element.Ref());
        }
    }
    void RemoveElement(platform::ui::Node& element)
    {
        const auto found = std::find(_shakeElements.begin(), _shakeElements.end(), element.Ref());
        if (found != _shakeElements.end()) {
            _shakeElements.erase(found);
        }
    }

  private:
    std::vector<platform::ui::NodeRef> _shakeElements;
};

} // namespace gui::camera
