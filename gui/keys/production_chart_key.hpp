#pragma once
// The production chart, opened empty by a tap on the HUD's resource bar.
#include "app/views/view_key.hpp"

namespace gui {

class IUIProductionChartMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIProductionChartView";
    virtual ~IUIProductionChartMediator() = default;
};

} // namespace gui
