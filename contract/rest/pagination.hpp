/*
 * A request names a page and a limit, and the reply template carries the items of one page with
 * its counters, whatever the item type.
 */
#pragma once
// The paged request and reply of the back end's list services.
#include <cstdint>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/rest/response_wrapper.hpp"

namespace contract {

struct PaginationRequest
{
    // A request left untouched asks for page 1 with a limit of 30.
    std::int32_t Page = 1;
    std::int32_t Limit = 30;
    BH_RECORD(PaginationRequest, BH_F(Page), BH_F(Limit));
};

template <class TItem> struct PaginationResponse : BaseResponse
{
    std::vector<TItem> Items;
    std::int32_t CurrentPage = 0;
    std::int32_t PageSize = 0;
    std::int32_t TotalPages = 0;
    std::int32_t TotalRecords = 0;
    BH_RECORD_DERIVED(PaginationResponse, BaseResponse, BH_F(Items), BH_F(CurrentPage), BH_F(PageSize),
                      BH_F(TotalPages), BH_F(TotalRecords));
};

} // namespace contract
