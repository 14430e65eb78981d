#pragma once
// The REST reply envelope. Every successful reply of the back end except the health ping is one JSON object whose
// member "Response" holds the action's record; like every REST member it is read without regard to ASCII case.
//
// Text forms on the REST wire, where the back end (a .NET service) fixes them and nothing else does: a GUID in its
// 36-character "d" form, a date-time as ISO 8601 in UTC with a "Z" ("2024-05-01T12:30:00.5Z"), a date-time with
// offset as ISO 8601 with its offset ("2024-05-01T12:30:00+02:00"), a duration as "[d.]hh:mm:ss[.fffffff]"
// (contract/meta/time_span.hpp), a byte array as padded base64 (contract/rest/byte_array.hpp). A text member that
// the back end sends as null reads as empty text, and is written as a text, never as null.
#include "contract/codec/record.hpp"

namespace contract {

// ResponseWrapper<> is the envelope without a payload, the base of every ResponseWrapper<TResponse>.
template <class TResponse = void> struct ResponseWrapper;

template <> struct ResponseWrapper<void>
{
    BH_RECORD(ResponseWrapper);
};

template <class TResponse> struct ResponseWrapper : ResponseWrapper<>
{
    TResponse Response{};
    BH_RECORD_DERIVED(ResponseWrapper, ResponseWrapper<>, BH_F(Response));
};

// Base of most REST response records; it carries nothing, so a reply read as a bare BaseResponse ("Logout")
// ignores its payload.
struct BaseResponse
{
    BH_RECORD(BaseResponse);
};

} // namespace contract
