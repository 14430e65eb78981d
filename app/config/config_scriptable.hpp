#pragma once
// The generic keyed table asset: rows of (key, data) with a default for keys that no row holds. The board view and
// the in-game panels keep their per-key settings in such tables (haptic patterns, camera focus, dice sounds...).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "contract/codec/enum_names.hpp"

namespace app::config {

template <typename TType, typename TData> class IConfigElement
{
  public:
    virtual ~IConfigElement() = default;
    virtual const TType& Type() const = 0;
    virtual const std::optional<TData>& Data() const = 0;
};

// A table row; each table declares its own row class deriving from it. Absent data falls back to the default.
template <typename TType, typename TData> class ConfigElement : public IConfigElement<TType, TData>
{
  public:
    ConfigElement() = default;
    ConfigElement(TType type, std::optional<TData> data) : _type(std::move(type)), _data(std::move(data)) {}
    const TType& Type() const override { return _type; }
    const std::optional<TData>& Data() const override { return _data; }

  private:
    TType _type{};
    std::optional<TData> _data;
};

template <typename TType, typename TData, typename TElement> class IConfig
{
  public:
    virtual ~IConfig() = default;
    virtual const TData& Default() const = 0;
    virtual const std::optional<std::vector<TElement>>& Data() const = 0;
    virtual const TData& GetData(const TType& type) const = 0;
};

namespace detail {
template <typename TType> std::string KeyText(const TType& key)
{
    if constexpr (std::is_enum_v<TType>) {
        const auto name = contract::enum_name(key);
        return name.empty() ? std::to_string(static_cast<std::int64_t>(key)) : std::string(name);
    } else {
        return std::to_string(key);
    }
}
} // namespace detail

template <typename TType, typename TData, typename TElement>
class ConfigScriptable : public IConfig<TType, TData, TElement>
{
  public:
    ConfigScriptable() = default;
    ConfigScriptable(TData defaultData, std::optional<std::vector<TElement>> rows)
        : _default(std::move(defaultData)), _datas(std::move(rows))
    {
    }

    const TData& Default() const override { return _default; }
    const std::optional<std::vector<TElement>>& Data() const override { return _datas; }

    // The data of the first row with the key; the default when there are no rows, no such row, or the row has no
    // data.
    const TData& GetData(const TType& type) const override
    {
        if (!_datas) {
            return _default;
        }
        for (const auto& row : *_datas) {
            if (row.Type() == type) {
                return row.Data() ? *row.Data() : _default;
            }
        }
        return _default;
    }

    // The check made whenever the table is authored: std::invalid_argument "An item with the same key ({0}) has
    // already been added." at the first key held by more than one row. Tables of fewer than two rows pass.
    void Validate() const
    {
        if (!_datas || _datas->size() < 2) {
            return;
        }
        for (const auto& row : *_datas) {
            std::size_t count = 0;
            for (const auto& other : *_datas) {
                if (other.Type() == row.Type()) {
                    ++count;
                }
            }
            if (count > 1) {
                throw std::invalid_argument("An item with the same key (" + detail::KeyText(row.Type()) +
                                            ") has already been added.");
            }
        }
    }

  private:
    TData _default{};
    std::optional<std::vector<TElement>> _datas;
};

} // namespace app::config
