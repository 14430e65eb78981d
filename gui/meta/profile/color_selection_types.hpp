#pragma once
// One choice of the profile's colour list: the empty id stands for a random colour.
#include <string>

#include "contract/value/guid.hpp"
#include "platform/draw/ui_types.hpp"

namespace gui {

struct UIColorModel
{
    contract::Guid Id;
    platform::ui::Color Color{1, 1, 1, 1};
    std::string Name;
};

} // namespace gui
