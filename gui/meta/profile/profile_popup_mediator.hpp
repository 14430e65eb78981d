#pragma once
// The base of the profile's popups: each is made with the profile's services and reads them while it is shown.
#include <utility>

#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/meta/profile/profile_services.hpp"

namespace gui {

template <class TView, class TKey> class UIProfilePopupMediator : public UIFullScreenPopupMediator<TView, TKey>
{
  public:
    UIProfilePopupMediator(MediatorContext context, ProfileServices services)
        : UIFullScreenPopupMediator<TView, TKey>(std::move(context)), services_(std::move(services))
    {
    }

  protected:
    ProfileServices services_;
};

} // namespace gui
