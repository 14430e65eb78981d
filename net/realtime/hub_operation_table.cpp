/*
 * Expands the operation list into a constant array at build time and searches it by hub method.
 */
#include "net/realtime/hub_operation_table.hpp"

#include <array>

#include "contract/hub/hub_contracts.hpp"

namespace net::realtime {

namespace {

#define BH_HUB_OPERATION_TEXTS(Member, Record, Warning, Sent, Failure)                                                 \
    HubOperationTexts{#Member, contract::HubOperationTraits<contract::Record>::kMethod, Warning, Sent, Failure},
constexpr std::array kOperations{BH_HUB_OPERATIONS(BH_HUB_OPERATION_TEXTS)};
#undef BH_HUB_OPERATION_TEXTS

// Compares only the counts: a row added on one side alone stops the build.
static_assert(kOperations.size() == contract::kHubOperations.size(), "every hub operation has its texts");

} // namespace

std::optional<HubOperationTexts> FindHubOperation(std::string_view method)
{
    // A linear search, exact to the letter; the caller gets a copy of the row.
    for (const auto& operation : kOperations) {
        if (operation.Method == method) {
            return operation;
        }
    }
    return std::nullopt;
}

} // namespace net::realtime
