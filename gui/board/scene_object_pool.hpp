// Board views made from a template and reused: a view is parked (inactive, under the parking container) while
// released.
#pragma once

#include "gui/framework/widgets/ui_view_pool.hpp"

namespace gui::board {

template <typename T> using SceneObjectPool = widgets::UIViewPool<T, widgets::ViewRelease::Parked>;

} // namespace gui::board
