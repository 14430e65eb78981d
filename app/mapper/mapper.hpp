#pragma once
// The object mapper: conversions between models and records, one per (source, target) pair, registered by
// profiles. Map returns a new target and never changes its source. Main thread only.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>

#include "contract/value/nullable.hpp"

namespace app {

class MappingError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class IMapper
{
  public:
    virtual ~IMapper() = default;

    // A record member that may be absent maps as its value; an absent one as the empty value it holds.
    template <typename To, typename From> To Map(const From& source) const
    {
        using Source = contract::StripNullableT<From>;
        const Source& value = source;
        To target{};
        Convert(typeid(Source), typeid(To), &value, &target);
        return target;
    }

    template <typename From, typename To> bool HasMap() const { return Has(typeid(From), typeid(To)); }

  protected:
    virtual void Convert(std::type_index from, std::type_index to, const void* source, void* target) const = 0;
    virtual bool Has(std::type_index from, std::type_index to) const = 0;
};

class Mapper final : public IMapper
{
  public:
    template <typename From, typename To> void CreateMap(std::function<void(const From&, To&, const Mapper&)> convert)
    {
        pairs_[{typeid(From), typeid(To)}] = [convert = std::move(convert), this](const void* s, void* t) {
            convert(*static_cast<const From*>(s), *static_cast<To*>(t), *this);
        };
    }

  protected:
    void Convert(std::type_index from, std::type_index to, const void* source, void* target) const override;
    bool Has(std::type_index from, std::type_index to) const override { return pairs_.count({from, to}) != 0; }

  private:
    std::map<std::pair<std::type_index, std::type_index>, std::function<void(const void*, void*)>> pairs_;
};

// A profile registers its pairs on a mapper.
using MapProfile = std::function<void(Mapper&)>;

} // namespace app
