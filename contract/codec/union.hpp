/*
 * Holds one of a fixed set of types in a std::variant whose first alternative, monostate, stands
 * for absent. The cases follow in declared order, so a case's variant index is its place in the
 * list plus one, whatever its tag. Tags are compile-time constants beside the types and are looked
 * up from the type or the index, never stored with the value.
 */
#pragma once
// A closed union of record types: absent, or exactly one of its cases. Declared with record.hpp's other pieces.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace contract {

// Lets a string literal be a template argument, which requires text to be a public member. N
// counts the terminator, so "abc" has N = 4 and view() drops the last character to give 3.
template <std::size_t N> struct FixedString
{
    char text[N]{};
    constexpr FixedString(const char (&literal)[N])
    {
        for (std::size_t i = 0; i < N; ++i) {
            text[i] = literal[i];
        }
    }
    constexpr std::string_view view() const { return std::string_view(text, N - 1); }
};

template <std::int32_t Tag, class T> struct UnionCase
{
    static constexpr std::int32_t tag = Tag;
    using type = T;
};

// A closed union of record types, absent by default. Name is the full type name that the wire's error text uses.
template <FixedString Name, class... Cases> class Union
{
  public:
    using Variant = std::variant<std::monostate, typename Cases::type...>;
    static constexpr std::string_view kName = Name.view();

    template <class T> static constexpr bool kIsCase = (std::is_same_v<T, typename Cases::type> || ...);

    Union() = default;
    // Copies an lvalue and moves an rvalue. Union itself is not a case, so copying a union still
    // uses the default constructors. Building by type requires that type to be listed only once.
    template <class T>
    requires kIsCase<std::remove_cvref_t<T>> Union(T&& value)
        : value_(std::in_place_type<std::remove_cvref_t<T>>, std::forward<T>(value))
    {
    }

    bool has_value() const { return value_.index() != 0; }
    explicit operator bool() const { return has_value(); }
    void reset() { value_ = std::monostate{}; }

    template <class T>
    requires kIsCase<T>
    bool holds() const { return std::holds_alternative<T>(value_); }
    // Null when absent or when another case is held; the pointer is good only until the union is
    // reset, reassigned or destroyed.
    template <class T>
    requires kIsCase<T>
    const T* get_if() const { return std::get_if<T>(&value_); }
    template <class T>
    requires kIsCase<T> T* get_if() { return std::get_if<T>(&value_); }

    template <class T>
    requires kIsCase<T>
    static constexpr std::int32_t tag_of()
    {
        // The fold stops at the first match; the trailing true makes that hold for tag 0 as well.
        // With cases <0, BuildingDto> and <1, RoadDto>, RoadDto fails the first test and sets 1 at
        // the second.
        std::int32_t tag = 0;
        (void)((std::is_same_v<T, typename Cases::type> ? (tag = Cases::tag, true) : false) || ...);
        return tag;
    }

    // The held case's tag, or nullopt when absent.
    std::optional<std::int32_t> tag() const
    {
        // The leading 0 only fills monostate's slot so that the variant index can be used
        // directly: with tags 0 and 1, index 2 reads 1.
        static constexpr std::int32_t kTags[] = {0, Cases::tag...};
        return has_value() ? std::optional<std::int32_t>(kTags[value_.index()]) : std::nullopt;
    }

    const Variant& variant() const { return value_; }
    Variant& variant() { return value_; }

    friend bool operator==(const Union&, const Union&) = default;

  private:
    static constexpr bool TagsUnique()
    {
        constexpr std::int32_t tags[] = {Cases::tag...};
        for (std::size_t i = 0; i < sizeof...(Cases); ++i) {
            for (std::size_t k = i + 1; k < sizeof...(Cases); ++k) {
                if (tags[i] == tags[k]) {
                    return false;
                }
            }
        }
        return true;
    }
    static_assert(sizeof...(Cases) > 0 && TagsUnique(), "a union needs cases with distinct tags");

    Variant value_;
};

template <class T> struct IsUnion : std::false_type
{
};
template <FixedString Name, class... Cases> struct IsUnion<Union<Name, Cases...>> : std::true_type
{
};
template <class T>
concept UnionType = IsUnion<T>::value;
} // namespace contract
