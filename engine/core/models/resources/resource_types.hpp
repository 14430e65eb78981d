// Amounts of resources: hands, costs and trades.
#pragma once

#include "engine/core/models/contract_types.hpp"

#include <concepts>
#include <cstdint>
#include <vector>

namespace BrimholtGameplay::Models::Resources {

struct ResourceWithAmountModel
{
    Guid ResourceId{};
    std::int32_t Amount = 0;

    friend bool operator==(const ResourceWithAmountModel&, const ResourceWithAmountModel&) = default;
};

struct ResourcesWithAmountModel
{
    std::vector<ResourceWithAmountModel> Resources;
};

struct ResourceModel
{
    Guid Id{};
};

// Anything that reads as a resource id with an amount (the models, the contract's config records).
template <class T>
concept IResourceWithAmount = requires(const T& item)
{
    {
        item.ResourceId
        } -> std::convertible_to<Guid>;
    {
        item.Amount
        } -> std::convertible_to<std::int32_t>;
};

// A collection the client derives its card and configuration lists from; the trading rules
// accept it when they check whether a player can afford something.
class ResourceWithAmountEnumerable
{
  public:
    virtual ~ResourceWithAmountEnumerable() = default;
    // The items in order, each as a resource id with an amount.
    virtual std::vector<ResourceWithAmountModel> GetEnumerator() const = 0;
};

} // namespace BrimholtGameplay::Models::Resources
