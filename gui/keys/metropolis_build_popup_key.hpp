#pragma once
// The metropolis banner, opened empty by the game screen while it offers my cities for a metropolis and closed by
// it on the choice, on a cancel and at the end of my round.
#include "app/views/view_key.hpp"

namespace gui {

class IUIMetropolisBuildPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIMetropolisBuildPopupView";
    virtual ~IUIMetropolisBuildPopupMediator() = default;
};

} // namespace gui
