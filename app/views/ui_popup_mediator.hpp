#pragma once
// The key under which the application's one message popup is shown, with the model it shows.
#include "app/views/ui_popup_model.hpp"
#include "app/views/view_key.hpp"

namespace app::views {

class IUIPopupMediator : public ViewKey<UIPopupModel>
{
  public:
    static constexpr std::string_view ViewName = "UIPopupView";
    virtual ~IUIPopupMediator() = default;
};

} // namespace app::views
