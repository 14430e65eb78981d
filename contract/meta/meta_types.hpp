#pragma once
// Enumerations of the game meta configuration: currencies, meta resources and ranking tiers.
#include <cstdint>

#include "contract/codec/record.hpp"

namespace contract {

enum class CurrencyType : std::int32_t { Undefined = 0, Gem = 1 };
BH_ENUM_NAMES(CurrencyType, Undefined, Gem)

// Whether a meta resource is an amount of a currency or of an item.
enum class MetaResourceType : std::int32_t { Undefined = 0, Currency = 1, Item = 2 };
BH_ENUM_NAMES(MetaResourceType, Undefined, Currency, Item)

enum class RankingTierType : std::int32_t {
    Undefined = 0,
    Wood = 1,
    Bronze = 2,
    Silver = 3,
    Gold = 4,
    Platinum = 5,
    Diamond = 6,
};
BH_ENUM_NAMES(RankingTierType, Undefined, Wood, Bronze, Silver, Gold, Platinum, Diamond)

} // namespace contract
