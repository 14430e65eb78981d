#pragma once
// The metropolis popup, opened by the game screen when metropolis places are offered and closed when one is
// confirmed or the bubble is cancelled.
#include "app/views/view_key.hpp"

namespace gui {

class IUIMetropolisBuildPopupMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    virtual ~IUIMetropolisBuildPopupMediator() = default;
};

} // namespace gui
