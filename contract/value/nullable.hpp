#pragma once
// A text, list, map or record member that can also be absent (nil on MessagePack, null in JSON), so that a message
// relayed from peer to peer keeps absent and empty apart. In every other way it is the value it wraps: an absent
// member reads as empty, and whatever is put into it makes it present again.
//
//     Nullable<std::vector<Guid>> ids;          // present and empty, as a new record makes it
//     ids = Nullable<std::vector<Guid>>::Absent();
//     ids.absent();                              // true: written as nil
//     ids.push_back(id);                         // present again: it holds something
#include <type_traits>
#include <utility>

namespace contract {

template <class T> class Nullable : public T
{
  public:
    using Value = T;
    using T::T;

    Nullable() = default;
    Nullable(const T& value) : T(value) {}
    Nullable(T&& value) noexcept(std::is_nothrow_move_constructible_v<T>) : T(std::move(value)) {}
    // A record member set from its members' values, as `edge.Node1 = {hexes}` or `piece.Coordinate = {a, b}`.
    template <class... Args>
    requires(std::is_aggregate_v<T> && sizeof...(Args) > 0 &&
             !(sizeof...(Args) == 1 && (std::is_base_of_v<T, std::remove_cvref_t<Args>> && ...)) &&
             requires(Args && ... args) { T{std::forward<Args>(args)...}; }) Nullable(Args&&... args)
        : T{std::forward<Args>(args)...}
    {
    }

    static Nullable Absent()
    {
        Nullable none;
        none.absent_ = true;
        return none;
    }

    // A list, map or text that was absent and has since been filled is present.
    bool absent() const noexcept
    {
        if constexpr (requires(const T& v) { v.empty(); }) {
            return absent_ && static_cast<const T&>(*this).empty();
        } else {
            return absent_;
        }
    }

    const T& value() const noexcept { return *this; }
    T& value() noexcept { return *this; }

    friend bool operator==(const Nullable& a, const Nullable& b)
    {
        return a.absent() == b.absent() && a.value() == b.value();
    }

  private:
    bool absent_ = false;
};

template <class T> struct IsNullable : std::false_type
{
};
template <class T> struct IsNullable<Nullable<T>> : std::true_type
{
};
template <class T> inline constexpr bool kIsNullable = IsNullable<std::remove_cvref_t<T>>::value;

// The value a member holds, whether or not it may be absent.
template <class T> struct StripNullable
{
    using type = T;
};
template <class T> struct StripNullable<Nullable<T>>
{
    using type = T;
};
template <class T> using StripNullableT = typename StripNullable<std::remove_cvref_t<T>>::type;

} // namespace contract
