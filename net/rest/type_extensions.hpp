#pragma once
// Tolerant conversion of an untyped JSON value: a value that does not convert gives the default. For an
// enumeration, a value that is no integer at all is an error; any integer becomes the member of that value.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "contract/codec/json.hpp"

namespace net::rest::TypeExtensions {

namespace detail {

template <class T> std::optional<T> ToNumber(const contract::Json& value)
{
    if (value.is_boolean()) {
        return static_cast<T>(value.get<bool>() ? 1 : 0);
    }
    if (value.is_number_float() || (std::is_floating_point_v<T> && value.is_number())) {
        const double number = value.get<double>();
        if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(number);
        } else {
            // Half-way values go to the even neighbour.
            const double rounded = std::nearbyint(number);
            if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<T>::lowest()) ||
                rounded > static_cast<double>(std::numeric_limits<T>::max())) {
                return std::nullopt;
            }
            return static_cast<T>(rounded);
        }
    }
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            return std::nullopt;
        }
        return static_cast<T>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (number < 0) {
                return std::nullopt;
            }
        }
        if (static_cast<long double>(number) < static_cast<long double>(std::numeric_limits<T>::lowest()) ||
            static_cast<long double>(number) > static_cast<long double>(std::numeric_limits<T>::max())) {
            return std::nullopt;
        }
        return static_cast<T>(number);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        T number{};
        const auto* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, number);
        if (ec == std::errc() && ptr == end && !text.empty()) {
            return number;
        }
    }
    return std::nullopt;
}

} // namespace detail

template <class T> T To(const contract::Json& value, T defaultValue = T{})
{
    if (value.is_null()) {
        return defaultValue;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string() ? value.get<std::string>() : value.dump();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) {
            return value.get<bool>();
        }
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            if (contract::equals_ignoring_ascii_case(text, "true")) {
                return true;
            }
            if (contract::equals_ignoring_ascii_case(text, "false")) {
                return false;
            }
            return defaultValue;
        }
        const auto number = detail::ToNumber<double>(value);
        return number ? *number != 0 : defaultValue;
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        const auto number = detail::ToNumber<Underlying>(value);
        if (!number) {
            throw std::invalid_argument("The value " + value.dump() + " does not convert to an integer");
        }
        return static_cast<T>(*number);
    } else {
        static_assert(std::is_arithmetic_v<T>, "numbers, text, truth values and enumerations convert");
        return detail::ToNumber<T>(value).value_or(defaultValue);
    }
}

namespace detail {
#if defined(__GNUC__) && !defined(__clang__)
// The chain runs through each class's first direct base, the class it derives from; the bases after it are the
// interfaces it implements, which are no part of the chain.
template <class T> constexpr int CountBaseTypes();
template <class... Bases> struct FirstBaseChain : std::integral_constant<int, 0>
{
};
template <class Base, class... Interfaces>
struct FirstBaseChain<Base, Interfaces...> : std::integral_constant<int, 1 + CountBaseTypes<Base>()>
{
};
template <class T> constexpr int CountBaseTypes()
{
    return FirstBaseChain<__direct_bases(T)...>::value;
}
#else
// Without the compiler's list of bases the chain is the one the classes declare: each names its direct base as
// BaseType, and a class that names none (itself or through a base) counts as the root.
template <class T, class = void> struct BaseTypesCount : std::integral_constant<int, 0>
{
};
template <class T>
struct BaseTypesCount<T, std::void_t<typename T::BaseType>>
    : std::integral_constant<int, 1 + BaseTypesCount<typename T::BaseType>::value>
{
};
template <class T> constexpr int CountBaseTypes()
{
    return BaseTypesCount<T>::value;
}
#endif
} // namespace detail

// The number of classes above T in its chain of bases, 0 for a class that derives from none (and for any type that
// is no class).
template <class T> constexpr int GetBaseTypesCount()
{
    return detail::CountBaseTypes<T>();
}

} // namespace net::rest::TypeExtensions
