#pragma once
// A numeric badge; with a threshold of 0 or more it shows only while the number is greater than the threshold, a
// negative threshold leaves its visibility alone.
#include <cstdint>

#include "platform/ui/component.hpp"

namespace gui {

class InfoCounterView final : public platform::ui::Cloneable<InfoCounterView>
{
  public:
    platform::ui::NodeRef counterText; // an object with a Text
    std::int32_t hideIfLessOrEquals = 0;

    void SetCounter(std::int32_t n);
    void SetActive(bool active) { Owner().SetActive(active); }
    void RemapReferences(const platform::ui::CloneMap& map) override { counterText = Remap(counterText, map); }
};

} // namespace gui
