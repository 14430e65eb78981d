/*
 * Splits a token at its dots, decodes the middle part and compares its "exp" with the clock. A
 * blank token or a passed expiry gives false, while a token that cannot be read throws, so a
 * caller has to handle both outcomes.
 */
#include "net/rest/jwt_token_validator.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <vector>

#include "contract/codec/json.hpp"
#include "contract/rest/byte_array.hpp"

namespace net::rest {

std::int64_t SystemTimeGetter::GetCurrentTime() const
{
    using namespace std::chrono;
    // The cast drops the fraction of a second, giving whole seconds, the unit "exp" is compared
    // in.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string JwtTokenValidator::DecodeBase64Url(std::string text)
{
    std::replace(text.begin(), text.end(), '-', '+');
    std::replace(text.begin(), text.end(), '_', '/');
    // Ten characters leave remainder 2 and get "==", eleven leave 3 and get "=". A remainder of 1
    // cannot come from whole bytes and goes to the decoder unpadded.
    if (text.size() % 4 == 2) {
        text += "==";
    } else if (text.size() % 4 == 3) {
        text += "=";
    }
    const auto bytes = contract::ByteArray::FromBase64(text);
    if (!bytes) {
        throw JwtFormatError("The JWT payload is not valid base64url.");
    }
    return std::string(bytes->Data.begin(), bytes->Data.end());
}

bool JwtTokenValidator::IsTokenValid(const std::string& token) const
{
    // all_of is true for an empty range, so an empty token ends here too.
    if (std::all_of(token.begin(), token.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
        return false;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t dot = token.find('.'); dot != std::string::npos; dot = token.find('.', start)) {
        parts.push_back(token.substr(start, dot - start));
        start = dot + 1;
    }
    parts.push_back(token.substr(start));
    if (parts.size() != 3) {
        throw JwtFormatError("Invalid JWT token format.");
    }
    const std::string text = DecodeBase64Url(parts[1]);
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    // Blank text reads as no object at all.
    const auto payload = blank ? contract::Json() : contract::Json::parse(text, nullptr, false);
    // Parsing runs with exceptions off, so bad JSON shows up as a discarded value.
    if (payload.is_discarded()) {
        throw JwtFormatError("The JWT payload is not valid JSON.");
    }
    const auto exp = payload.is_object() ? payload.find("exp") : payload.end();
    // The order matters: exp is read only once it is known to exist and be an integer. A quoted or
    // fractional number is refused.
    if (!payload.is_object() || exp == payload.end() || !exp->is_number_integer() || exp->get<std::int64_t>() == 0) {
        throw JwtFormatError("Invalid JWT payload or missing expiration.");
    }
    // With exp 1000 the token is valid at 999 and no longer at 1000.
    return timeGetter_.GetCurrentTime() < exp->get<std::int64_t>();
}

} // namespace net::rest
