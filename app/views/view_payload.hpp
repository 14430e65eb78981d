#pragma once
// A view's payload on its way from IViewService through the view manager to the mediator of its key. It is made
// only from a key and that key's payload type, and the one reader is the typed mediator base, which takes it back
// as its own key's payload or refuses the showing; everything on the way passes it on unopened.
#include <any>
#include <typeinfo>
#include <utility>

#include "app/views/view_key.hpp"

namespace app::views {

class ViewPayload
{
  public:
    // Empty: no view is set up from it.
    ViewPayload() = default;

    template <ViewKeyType TKey> static ViewPayload For(typename TKey::PayloadType payload)
    {
        ViewPayload made;
        made.value_ = std::move(payload);
        return made;
    }

    // Null when the payload is empty or of another type.
    template <class T> const T* Get() const { return std::any_cast<T>(&value_); }
    bool HasValue() const { return value_.has_value(); }
    // The held type (typeid(void) when empty), for the log.
    const std::type_info& Type() const { return value_.type(); }

  private:
    std::any value_;
};

} // namespace app::views
