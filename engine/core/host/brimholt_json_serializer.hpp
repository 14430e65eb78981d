#pragma once

#include "contract/codec/json.hpp"
#include "engine/core/services/logic.hpp"

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace BrimholtGameplay::Core {

namespace detail {

template <class T> struct MayBeAbsent : std::false_type
{
};
template <class T> struct MayBeAbsent<std::optional<T>> : std::true_type
{
    using Inner = T;
};
template <class T> struct MayBeAbsent<contract::Nullable<T>> : std::true_type
{
    using Inner = T;
};
template <class T> struct IsList : std::false_type
{
};
template <class T, class A> struct IsList<std::vector<T, A>> : std::true_type
{
    using Item = T;
};

template <class T> bool Present(const contract::Json& value);

// Every member of the record is there under its exact name; null only where the member may be absent.
template <contract::Record T> bool EveryMember(const contract::Json& object)
{
    if (!object.is_object()) {
        return false;
    }
    bool all = true;
    std::apply(
        [&](const auto&... entry) {
            auto check = [&](const auto& field) {
                using Entry = std::remove_cvref_t<decltype(field)>;
                if constexpr (!contract::kIsGap<Entry> && !contract::kIsComputed<Entry>) {
                    if (!all || !field.in_json()) {
                        return;
                    }
                    using Member = typename Entry::member_type;
                    const auto it = object.find(field.name);
                    if (it == object.end()) {
                        all = MayBeAbsent<Member>::value;
                    } else {
                        all = Present<Member>(*it);
                    }
                }
            };
            (check(entry), ...);
        },
        contract::RecordLayout<T>::fields);
    return all;
}

template <class T> bool Present(const contract::Json& value)
{
    if constexpr (MayBeAbsent<T>::value) {
        return value.is_null() || Present<typename MayBeAbsent<T>::Inner>(value);
    } else if (value.is_null()) {
        return false;
    } else if constexpr (contract::Record<T>) {
        return EveryMember<T>(value);
    } else if constexpr (IsList<T>::value) {
        if (!value.is_array()) {
            return false;
        }
        for (const auto& item : value) {
            if (!Present<typename IsList<T>::Item>(item)) {
                return false;
            }
        }
        return true;
    } else {
        return true;
    }
}

} // namespace detail

// JSON text of the contract records with the codec's defaults: members under their declared names, absent values
// written as null, enumerations as numbers. The client writes development-card payloads with it and the rules read
// them back, so both sides agree on the form.
class IBrimholtJsonSerializer : public ILogic
{
  public:
    template <class T> std::string SerializeToString(const T& value) const
    {
        return WriteText(contract::write_json_value(value));
    }

    // Throws contract::DecodeError when the text is not JSON or not a T.
    template <class T> T DeserializeFromString(std::string_view source) const
    {
        return contract::read_json_value<T>(ReadText(source));
    }

    // The strict reading of a text from outside: none when it is longer than maxBytes, not JSON, not a T, or lacks
    // a member of T (or of a record inside it) under its exact name; only members that may be absent may be missing
    // or null. Never throws.
    template <class T> std::optional<T> TryDeserializeStrict(std::string_view source, std::size_t maxBytes) const
    {
        if (source.size() > maxBytes) {
            return std::nullopt;
        }
        try {
            const contract::Json json = ReadText(source);
            if (!detail::Present<T>(json)) {
                return std::nullopt;
            }
            return contract::read_json_value<T>(json);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

  protected:
    virtual std::string WriteText(const contract::Json& json) const = 0;
    virtual contract::Json ReadText(std::string_view text) const = 0;
};

class BrimholtJsonSerializer final : public IBrimholtJsonSerializer
{
  public:
    void Initialize(IBrimholtLogicProvider&) override {}

  protected:
    std::string WriteText(const contract::Json& json) const override;
    contract::Json ReadText(std::string_view text) const override;
};

} // namespace BrimholtGameplay::Core
