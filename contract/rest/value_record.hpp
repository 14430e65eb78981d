#pragma once
// Value records compare equal only to values of their own exact type. A derived value record (GooglePayload) would
// otherwise compare equal to its base (SocialPayload) through the base's operator==; declaring this in the base
// makes such a comparison fail to compile instead.
#include <concepts>

// clang-format off
#define BH_EXACT_TYPE_EQUALITY(Type)                                                                                   \
    template <class Other>                                                                                             \
        requires(std::derived_from<Other, Type> && !std::same_as<Other, Type>)                                         \
    friend bool operator==(const Type&, const Other&) = delete
// clang-format on
