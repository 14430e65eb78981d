/*
 * Builds test values by recursion over the type: Fill picks a branch at compile time, and
 * containers, unions and records call it again for their parts until plain values are reached. A
 * counter shared by the whole walk advances on each call, and most leaf values are derived from
 * it. Populated starts a new walk, so the same type gets the same values each time.
 */
#pragma once
// Fills any contract record with distinct non-default values by walking its field list, so that a round trip
// through a codec can show that every position is written and read back into the right member.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/game/always_false.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/flat_map.hpp"
#include "contract/value/guid.hpp"
#include "contract/value/nullable.hpp"
#include "contract/value/vector2.hpp"

namespace contract::testing {

class Populator
{
  public:
    template <class T> void Fill(T& value)
    {
        // Advances for containers and records too, so neighbouring members get different seeds.
        ++seed_;
        if constexpr (std::is_same_v<T, bool>) {
            value = true;
        } else if constexpr (std::is_enum_v<T>) {
            // Gives 1 to 7, never zero, whether or not the enum names that number; values repeat
            // after seven seeds.
            value = static_cast<T>(seed_ % 7 + 1);
        } else if constexpr (std::is_integral_v<T>) {
            // Gives 1 to 100, which fits even a signed 8-bit member.
            value = static_cast<T>(seed_ % 100 + 1);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(seed_) + 0.5f;
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = "text " + std::to_string(seed_);
        } else if constexpr (std::is_same_v<T, Guid>) {
            Guid::Bytes bytes{};
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                // Successive seeds start 31 apart: seed 1 gives bytes 31 to 46, seed 2 gives 62 to
                // 77. Larger results wrap at 256.
                bytes[i] = static_cast<std::uint8_t>(seed_ * 31 + i);
            }
            value = Guid(bytes);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            value = DateTime{DateTime::kUnixEpochTicks + static_cast<std::int64_t>(seed_) * 10'000'000 + 1'234'500};
        } else if constexpr (std::is_same_v<T, DateTimeOffset>) {
            Fill(value.ClockTime);
            value.OffsetMinutes = 120;
        } else if constexpr (std::is_same_v<T, Vector2>) {
            value = Vector2{static_cast<float>(seed_) + 0.25f, -static_cast<float>(seed_)};
        } else if constexpr (std::is_same_v<T, AlwaysFalse>) {
            // carries nothing
        } else if constexpr (kIsNullable<T>) {
            Fill(value.value());
        } else if constexpr (IsOptional<T>::value) {
            Fill(value.emplace());
        } else if constexpr (IsVector<T>::value) {
            value.resize(2);
            for (auto& item : value) {
                Fill(item);
            }
        } else if constexpr (IsMap<T>::value) {
            for (int i = 0; i < 2; ++i) {
                typename T::key_type key{};
                // The key is filled before it is used for the lookup, so the entry is created
                // under its final key.
                Fill(key);
                Fill(value[key]);
            }
        } else if constexpr (UnionType<T>) {
            using First = std::variant_alternative_t<1, typename T::Variant>;
            // Takes the alternative at index 1; the others are not exercised.
            First body{};
            Fill(body);
            value = T(std::move(body));
        } else if constexpr (Record<T>) {
            std::apply([&](const auto&... entry) { (FillEntry(value, entry), ...); }, T::bh_fields());
        } else {
            // The condition depends on T, so it fires only when an unsupported type reaches this
            // branch.
            static_assert(sizeof(T) == 0, "no way to populate this type");
        }
    }

  private:
    template <class T> struct IsOptional : std::false_type
    {
    };
    template <class T> struct IsOptional<std::optional<T>> : std::true_type
    {
    };
    template <class T> struct IsVector : std::false_type
    {
    };
    template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type
    {
    };
    template <class T> struct IsMap : std::false_type
    {
    };
    template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type
    {
    };
    template <class K, class V, class H, class E, class A>
    struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type
    {
    };
    template <class K, class V> struct IsMap<FlatMap<K, V>> : std::true_type
    {
    };

    template <class T, class Entry> void FillEntry(T& value, const Entry& entry)
    {
        if constexpr (!kIsGap<Entry>) {
            // Fields outside MessagePack keep their defaults, because a round trip could not bring
            // them back.
            if (entry.in_msgpack()) {
                Fill(value.*(entry.pointer));
            }
        }
    }

    std::uint32_t seed_ = 0;
};

template <class T> T Populated()
{
    T value{};
    Populator().Fill(value);
    return value;
}

} // namespace contract::testing
