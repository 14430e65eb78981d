#pragma once
// A view is named by its mediator interface, and the interface says what the view is opened with by deriving from
// ViewKey<Payload>: IViewService takes exactly that payload for it, so a wrong one does not compile. A key also
// names its view class in ViewName, the name the view registry files the screen under.
#include <concepts>
#include <string_view>

namespace app::views {

// The payload of a view that is opened with none.
struct NoPayload
{
};

template <class Payload> struct ViewKey
{
    using PayloadType = Payload;

  protected:
    ~ViewKey() = default;
};

template <class T>
concept ViewKeyType = requires
{
    typename T::PayloadType;
}
&&std::derived_from<T, ViewKey<typename T::PayloadType>>;

// A key the view registry can register: it names its view class.
template <class T>
concept NamedViewKey = ViewKeyType<T> && requires
{
    {
        T::ViewName
        } -> std::convertible_to<std::string_view>;
};

template <class T>
concept ViewKeyWithoutPayload = ViewKeyType<T> && std::same_as<typename T::PayloadType, NoPayload>;

} // namespace app::views
