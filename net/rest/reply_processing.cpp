/*
 * These functions sort a finished request by its transport error text and its body.
 * ConnectionFailureOf picks out the failures to reach the server, CreateServiceOperationError
 * makes the record for an error reply, and the rest deal with bodies to be parsed. ParseObject is
 * the shared gate for JSON: whatever is not an object counts as no object, and each caller decides
 * whether that is an error.
 */
#include "net/rest/reply_processing.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace net::rest {

namespace {

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative char values,
    // which bytes above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(const std::string& text)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), blank);
    // The backward search stops at begin, so an all-blank text gives an empty string instead of a
    // reversed range.
    auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), blank).base();
    return std::string(begin, end);
}

std::optional<contract::Json> ParseObject(const std::string& text)
{
    // With the last argument false, bad JSON comes back as a discarded value instead of an
    // exception.
    auto json = contract::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    return json;
}

} // namespace

std::optional<ConnectionErrorType> ConnectionFailureOf(const std::string& errorText, const std::string& body)
{
    if (errorText.empty()) {
        return std::nullopt;
    }
    const std::string lower = Lower(errorText);
    // The text was lowered above, so an entry added here must be all lower case to match.
    if (lower == "couldn't resolve host name" || lower == "failure when receiving data from the peer" ||
        lower == "503 service unavailable" || lower == "cannot connect to destination host") {
        return ConnectionErrorType::ServerUnavailable;
    }
    // The page text is matched with its exact case. A 403 without it is no connection failure and
    // yields nullopt.
    if (lower == "403 forbidden" && body.find("Web App - Unavailable") != std::string::npos) {
        return ConnectionErrorType::ServerMaintenance;
    }
    return std::nullopt;
}

ServiceOperationError CreateServiceOperationError(const std::string& url, long status, const std::string& errorText,
                                                  const std::string& body)
{
    ServiceOperationError error;
    error.Url = url;
    error.StatusCode = static_cast<HttpStatusCode>(status);
    error.Message = errorText;
    std::int32_t code = 0;
    const auto* end = body.data() + body.size();
    // The whole body must be the number: "1042" gives 1042, while "12a" stores 12 but stops early
    // and is reset to 0. An object body starts with a brace, so it has code 0 and can only supply
    // the name below.
    if (const auto [ptr, ec] = std::from_chars(body.data(), end, code); ec != std::errc() || ptr != end) {
        code = 0;
    }
    error.ResultCode = code;
    error.MetaErrorName = std::string();
    if (const auto object = ParseObject(body)) {
        const auto* name = contract::detail::JsonFindMember(*object, "metaErrorName");
        if (name != nullptr && name->is_string()) {
            error.MetaErrorName = name->get<std::string>();
        }
    }
    return error;
}

bool IsEmptyReplyBody(const std::string& body)
{
    const std::string trimmed = Trim(body);
    return trimmed.empty() || trimmed == "{}";
}

contract::Json ReadEnvelopeResponse(const std::string& text)
{
    const auto object = ParseObject(text);
    if (!object) {
        throw std::runtime_error("The reply is not a JSON object");
    }
    const auto* response = contract::detail::JsonFindMember(*object, "Response");
    if (response == nullptr) {
        throw std::runtime_error("The reply has no \"Response\" member");
    }
    if (response->is_null()) {
        throw std::runtime_error("The \"Response\" member of the reply is null");
    }
    // Returned as a copy, since response points into the local object.
    return *response;
}

std::string DeserializeFailureMessage(const std::string& text, bool secret, const std::string& typeName,
                                      const std::string& reason)
{
    // A text of 500 bytes is still quoted and one of 501 is not; a secret one is replaced at any
    // length.
    const std::string quoted = secret || text.size() > 500 ? "[longtext]" : text;
    // A reader's reason may quote a piece of the reply, which for a secret reply could be a token.
    return "Cannot deserialize the response string " + quoted + " to the object of " + typeName +
           " type. Reason: " + (secret ? std::string("[hidden]") : reason) + " StackTrace: ";
}

} // namespace net::rest
