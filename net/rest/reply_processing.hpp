#pragma once
// What a finished request means: a connection failure, an error reply, or a body to parse. Pure functions, safe
// on any thread.
#include <optional>
#include <string>

#include "contract/codec/json.hpp"
#include "net/rest/service_operation_error.hpp"

namespace net::rest {

// The connection failure a transport error text stands for, if any: the server was not reached, or it answered
// "403 Forbidden" with its maintenance page.
std::optional<ConnectionErrorType> ConnectionFailureOf(const std::string& errorText, const std::string& body);

// The record of an error reply. An error body that is no error object keeps the status and the numeric code and
// leaves the error name empty.
ServiceOperationError CreateServiceOperationError(const std::string& url, long status, const std::string& errorText,
                                                  const std::string& body);

// True for a body that carries nothing to parse: empty, blank, or "{}".
bool IsEmptyReplyBody(const std::string& body);

// The "Response" member of a reply envelope (any letter case). Throws std::runtime_error with the reason when the
// text is no JSON object or the member is missing or null.
contract::Json ReadEnvelopeResponse(const std::string& text);

// "Cannot deserialize the response string {0} to the object of {1} type. Reason: {2} StackTrace: {3}"; the text
// is quoted only when it is at most 500 characters and holds no secret; a secret reply hides the reason too.
std::string DeserializeFailureMessage(const std::string& text, bool secret, const std::string& typeName,
                                      const std::string& reason);

} // namespace net::rest
