#pragma once
// The registry of views: for each view class, its view interface, mediator interface, mediator class and layer, in
// one table of 50 rows. Each screen registers its row from the composition root (view_registry.hpp).
#include <array>
#include <string_view>

#include "gui/framework/ui_view_types.hpp"

namespace gui {

struct ViewStorageModel
{
    std::string_view ViewClass;
    std::string_view ViewInterface;
    std::string_view MediatorInterface;
    std::string_view MediatorType;
    UIViewGroup Layer;
};

class ViewStorageProvider
{
  public:
    static constexpr std::size_t RowCount = 50;
    static const std::array<ViewStorageModel, RowCount>& ViewStorageModels();
    // The row of a view class; fails with std::out_of_range naming the class when it has none.
    static const ViewStorageModel& Row(std::string_view viewClass);
};

} // namespace gui
