#pragma once
// The loading overlay, shown over every screen while the application loads or switches screens. Opened without payload.
#include "app/views/view_key.hpp"

namespace app::views {

class IUILoadingOverlayMediator : public ViewKey<NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UILoadingOverlayView";
    virtual ~IUILoadingOverlayMediator() = default;
};

} // namespace app::views
