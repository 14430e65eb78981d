#pragma once
// How code outside the screens opens and closes them. A screen or popup is named by its mediator interface (the
// view key), which also fixes the payload the mediator reads when it is set up (view_key.hpp). The screens
// implement this, so services below them can show a popup without knowing any view. Main thread only.
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "app/views/view_key.hpp"
#include "app/views/view_payload.hpp"

namespace app::views {

using ViewCallback = std::function<void()>; // may be empty

class IViewService
{
  public:
    virtual ~IViewService() = default;

    // The mediator of the key, made on first use and kept.
    template <ViewKeyType T> std::shared_ptr<T> GetView()
    {
        return std::static_pointer_cast<T>(GetViewByKey(typeid(T)));
    }

    // Opens the view with the payload and calls onShowComplete once it is shown. A view that is already shown is
    // only focused: its payload is ignored and onShowComplete runs at once.
    template <ViewKeyType T> void ShowView(ViewCallback onShowComplete, typename T::PayloadType payload)
    {
        ShowViewByKey(typeid(T), std::move(onShowComplete), ViewPayload::For<T>(std::move(payload)), false);
    }
    template <ViewKeyWithoutPayload T> void ShowView(ViewCallback onShowComplete = {})
    {
        ShowView<T>(std::move(onShowComplete), NoPayload{});
    }

    // The same without transition and without callback.
    template <ViewKeyType T> void ShowViewForced(typename T::PayloadType payload)
    {
        ShowViewByKey(typeid(T), {}, ViewPayload::For<T>(std::move(payload)), true);
    }
    template <ViewKeyWithoutPayload T> void ShowViewForced() { ShowViewForced<T>(NoPayload{}); }

    // forced: without transition.
    template <ViewKeyType T> void HideView(ViewCallback onHideComplete, bool forced)
    {
        HideViewByKey(typeid(T), std::move(onHideComplete), forced);
    }

    // Every popup of the back stack at once; their result handlers are not called.
    virtual void HideAllStackedViews(ViewCallback onComplete) = 0;

    // True from the start of a showing until its hide begins.
    template <ViewKeyType T> bool IsViewShown() const { return IsViewShownByKey(typeid(T)); }

  protected:
    // The mediator as a pointer to the key's type (what static_pointer_cast<T> can take back).
    virtual std::shared_ptr<void> GetViewByKey(std::type_index view) = 0;
    virtual void ShowViewByKey(std::type_index view, ViewCallback onShowComplete, ViewPayload payload, bool forced) = 0;
    virtual void HideViewByKey(std::type_index view, ViewCallback onHideComplete, bool forced) = 0;
    virtual bool IsViewShownByKey(std::type_index view) const = 0;
};

} // namespace app::views
