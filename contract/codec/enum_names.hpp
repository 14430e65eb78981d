#pragma once
// Names of enumeration values, declared next to the enum with BH_ENUM_NAMES, and ASCII-only case folding.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace contract {

template <class E> struct EnumEntry
{
    E value;
    std::string_view name;
};

template <class E, std::size_t N>
constexpr std::array<EnumEntry<E>, N> make_enum_table(const E (&values)[N], std::string_view names)
{
    std::array<EnumEntry<E>, N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        while (!names.empty() && (names.front() == ' ' || names.front() == ',' || names.front() == '\n')) {
            names.remove_prefix(1);
        }
        std::size_t end = 0;
        while (end < names.size() && names[end] != ',' && names[end] != ' ' && names[end] != '\n') {
            ++end;
        }
        table[i] = EnumEntry<E>{values[i], names.substr(0, end)};
        names.remove_prefix(end);
    }
    return table;
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires
{
    bh_enum_table(E{});
};

template <NamedEnum E> inline constexpr auto kEnumTable = bh_enum_table(E{});

// The member name of a value, or empty when it has none (or the enum declares no names).
template <class E> constexpr std::string_view enum_name(E value)
{
    if constexpr (NamedEnum<E>) {
        for (const auto& entry : kEnumTable<E>) {
            if (entry.value == value) {
                return entry.name;
            }
        }
    }
    return {};
}

// The member name of a value, or its number for a value without one.
template <class E> std::string enum_name_or_number(E value)
{
    const std::string_view name = enum_name(value);
    return name.empty() ? std::to_string(static_cast<std::int64_t>(value)) : std::string(name);
}

constexpr char fold_ascii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal ignoring the case of ASCII letters only; any other byte must match exactly.
constexpr bool equals_ignoring_ascii_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold_ascii(a[i]) != fold_ascii(b[i])) {
            return false;
        }
    }
    return true;
}

template <class E> constexpr std::optional<E> enum_from_name(std::string_view name)
{
    if constexpr (NamedEnum<E>) {
        for (const auto& entry : kEnumTable<E>) {
            if (equals_ignoring_ascii_case(entry.name, name)) {
                return entry.value;
            }
        }
    }
    return std::nullopt;
}
} // namespace contract

#define BH_ENUM_NAMES(Type, ...)                                                                                       \
    constexpr auto bh_enum_table(Type)                                                                                 \
    {                                                                                                                  \
        using enum Type;                                                                                               \
        constexpr Type values[] = {__VA_ARGS__};                                                                       \
        return ::contract::make_enum_table(values, #__VA_ARGS__);                                                      \
    }
