#pragma once
// Declaring contract records, enumeration names and unions. This header is light (no codec library); the codecs
// that read these declarations live in contract/codec/json.hpp, msgpack.hpp and text.hpp.
//
// A record lists its fields once, inside the struct; the list gives JSON names, MessagePack positions (declared
// order, base members first) and the text form:
//
//     struct ResourceWithAmountConfigDto {
//         Guid ResourceId;
//         std::int32_t Amount = 0;
//         BH_RECORD(ResourceWithAmountConfigDto, BH_F(ResourceId), BH_F(Amount));
//     };
//
// A derived record names its base; the base's members come first on every wire:
//
//     struct RoadDto : BaseBuildingDto {
//         RoadCoordinateDto Coordinate;
//         BH_RECORD_DERIVED(RoadDto, BaseBuildingDto, BH_GAP(), BH_F(Coordinate));   // position 3 is nil
//     };
//
// Field options chain on BH_F: .named("PreferredСolorCodeConfigId") sets the JSON/text name (the member name is the
// default), .at(5) pins the MessagePack position (the positions skipped are written as nil and skipped on reading),
// .secret() keeps the value out of the text form, .no_msgpack() / .no_json() leave the field off that wire.
// BH_GAP() reserves one position; BH_COMPUTED(MetaErrorName, GetMetaErrorName) adds a value computed by a const
// member function (JSON and text only, never read); BH_FIELDS is BH_RECORD without the generated operator==.
//
// Member types the codecs know: bool, integers, float, double, std::string, enumerations (as integers), Guid,
// DateTime, DateTimeOffset, Vector2 (two bare float32 on MessagePack), std::optional<T> (nil/null when empty),
// Nullable<T> (a text, list, map or record that is nil/null when absent), std::vector<T>, FlatMap<K, V> (entries in
// the order added), std::map / std::unordered_map<K, V> (enum keys too), records, and unions:
//
//     using BaseBuildingDtoUnion = contract::Union<"SharedModule.DTOs.Brimholt.BaseBuildingDto",
//                                                  contract::UnionCase<0, BuildingDto>, contract::UnionCase<1,
//                                                  RoadDto>>;
//
// A union is absent or holds exactly one of its cases; a type outside the set does not compile. It travels as
// [tag, body] (tag always as the five-byte int32 form).
//
// Enumeration names (text form, JSON dictionary keys) are declared next to the enum, in its namespace:
//
//     enum class BrimholtCultureType : std::int32_t { Science = 0, Commerce = 1, Politics = 2 };
//     BH_ENUM_NAMES(BrimholtCultureType, Science, Commerce, Politics)
//
// Encoding and decoding:
//     std::string text = contract::write_json(dto);                        // names as declared (REST)
//     std::string hub  = contract::write_json(dto, contract::JsonStyle::CamelCase);   // hub operations
//     auto dto = contract::read_json<BrimholtConfigDto>(text);            // names matched ignoring ASCII case
//     std::vector<std::uint8_t> bytes = contract::write_msgpack(dto);
//     auto dto = contract::read_msgpack<BrimholtConfigDto>(bytes);        // throws contract::DecodeError
//     std::string shown = contract::to_text(dto);                          // "Type { A = 1, B = x }"
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "contract/codec/enum_names.hpp"
#include "contract/codec/union.hpp"
#include "contract/value/nullable.hpp"

namespace contract {

enum FieldFlags : std::uint8_t {
    kFieldSecret = 1,
    kFieldNoMsgpack = 2,
    kFieldNoJson = 4,
};

template <class Class, class Member> struct Field
{
    using class_type = Class;
    using member_type = Member;

    Member Class::*pointer;
    std::string_view name;
    std::int32_t position = -1; // -1: the position after the previous entry
    std::uint8_t flags = 0;

    constexpr Field named(std::string_view wireName) const
    {
        Field f = *this;
        f.name = wireName;
        return f;
    }
    constexpr Field at(std::int32_t wirePosition) const
    {
        Field f = *this;
        f.position = wirePosition;
        return f;
    }
    constexpr Field secret() const { return with(kFieldSecret); }
    constexpr Field no_msgpack() const { return with(kFieldNoMsgpack); }
    constexpr Field no_json() const { return with(kFieldNoJson); }

    constexpr bool is_secret() const { return (flags & kFieldSecret) != 0; }
    constexpr bool in_msgpack() const { return (flags & kFieldNoMsgpack) == 0; }
    constexpr bool in_json() const { return (flags & kFieldNoJson) == 0; }

  private:
    constexpr Field with(std::uint8_t flag) const
    {
        Field f = *this;
        f.flags = static_cast<std::uint8_t>(f.flags | flag);
        return f;
    }
};

// A reserved MessagePack position: written as nil, skipped on reading.
struct Gap
{
    std::int32_t position = -1;
    constexpr Gap at(std::int32_t wirePosition) const { return Gap{wirePosition}; }
};

// A value computed from the record on each read: written to JSON and the text form, never read, not on MessagePack.
template <class Class, class Result> struct Computed
{
    using class_type = Class;
    using result_type = Result;

    Result (Class::*getter)() const;
    std::string_view name;
    std::int32_t position = -1;

    constexpr bool is_secret() const { return false; }
    constexpr bool in_msgpack() const { return false; }
    constexpr bool in_json() const { return true; }
};

template <class Class, class Result>
constexpr Computed<Class, Result> computed(std::string_view name, Result (Class::*getter)() const)
{
    return Computed<Class, Result>{getter, name};
}

template <class T> struct IsComputed : std::false_type
{
};
template <class Class, class Result> struct IsComputed<Computed<Class, Result>> : std::true_type
{
};
template <class T> inline constexpr bool kIsComputed = IsComputed<std::remove_cvref_t<T>>::value;

template <class Class, class Member> constexpr Field<Class, Member> field(std::string_view name, Member Class::*pointer)
{
    return Field<Class, Member>{pointer, name};
}
constexpr Gap gap()
{
    return Gap{};
}

template <class T> inline constexpr bool kIsGap = std::is_same_v<std::remove_cvref_t<T>, Gap>;

// A Nullable record carries its record's field list but is not itself a record: its codecs add the absent case.
template <class T>
concept Record = !kIsNullable<T> && requires
{
    {
        T::bh_name()
        } -> std::convertible_to<std::string_view>;
    T::bh_fields();
};

// MessagePack positions of a record's entries (-1 for entries off that wire) and its header count.
template <Record T> struct RecordLayout
{
    static constexpr auto fields = T::bh_fields();
    static constexpr std::size_t kEntries = std::tuple_size_v<std::remove_const_t<decltype(fields)>>;

    struct Computed
    {
        std::array<std::int32_t, kEntries + 1> positions{};
        std::int32_t header = 0;
        bool increasing = true;
    };

    static constexpr Computed Compute()
    {
        Computed c;
        std::int32_t next = 0;
        std::size_t i = 0;
        auto visit = [&](const auto& entry) {
            std::int32_t pos = -1;
            bool onWire = true;
            if constexpr (!kIsGap<decltype(entry)>) {
                onWire = entry.in_msgpack();
            }
            if (onWire) {
                pos = entry.position < 0 ? next : entry.position;
                if (pos < next) {
                    c.increasing = false;
                }
                next = pos + 1;
            }
            c.positions[i++] = pos;
        };
        std::apply([&](const auto&... entry) { (visit(entry), ...); }, fields);
        c.header = next;
        return c;
    }

    static constexpr Computed kComputed = Compute();
    static_assert(kComputed.increasing, "record positions must increase in declared order");
    static constexpr std::int32_t kHeader = kComputed.header;
    static constexpr std::int32_t position(std::size_t entry) { return kComputed.positions[entry]; }
};
} // namespace contract

// ---- declaration macros -------------------------------------------------------------------------------------------

#define BH_F(member) ::contract::field(#member, &bh_self::member)
#define BH_GAP() ::contract::gap()
#define BH_COMPUTED(Name, getter) ::contract::computed(#Name, &bh_self::getter)

// The members a record declares: its own name and the field list the codecs walk; fields is one expression.
#define BH_FIELDS_AS(Type, fields)                                                                                     \
    using bh_self = Type;                                                                                              \
    static constexpr ::std::string_view bh_name()                                                                      \
    {                                                                                                                  \
        return #Type;                                                                                                  \
    }                                                                                                                  \
    static constexpr auto bh_fields()                                                                                  \
    {                                                                                                                  \
        return fields;                                                                                                 \
    }                                                                                                                  \
    static_assert(true)

#define BH_FIELDS(Type, ...) BH_FIELDS_AS(Type, ::std::make_tuple(__VA_ARGS__))

#define BH_FIELDS_DERIVED(Type, Base, ...)                                                                             \
    BH_FIELDS_AS(Type, ::std::tuple_cat(Base::bh_fields(), ::std::make_tuple(__VA_ARGS__)))

#define BH_RECORD(Type, ...)                                                                                           \
    BH_FIELDS(Type __VA_OPT__(, ) __VA_ARGS__);                                                                        \
    [[maybe_unused]] friend bool operator==(const Type&, const Type&) = default

#define BH_RECORD_DERIVED(Type, Base, ...)                                                                             \
    BH_FIELDS_DERIVED(Type, Base __VA_OPT__(, ) __VA_ARGS__);                                                          \
    [[maybe_unused]] friend bool operator==(const Type&, const Type&) = default
