#pragma once
// A sign-in request of whatever kind the caller built; it is sent with the members of that kind.
#include <utility>
#include <variant>

#include "contract/codec/json.hpp"
#include "contract/rest/signin_requests.hpp"

namespace net::rest {

struct LoginRequest
{
    using Kind = std::variant<contract::GuestLoginRequest, contract::LoginWithEmailRequest,
                              contract::LoginWithFirebaseRequest, contract::LoginWithGoogleRequest,
                              contract::LoginWithAppleRequest, contract::LoginWithFacebookRequest>;

    LoginRequest() = default;
    template <class T>
    requires std::is_constructible_v<Kind, T> LoginRequest(T request) : Request(std::move(request)) {}

    Kind Request;
};

} // namespace net::rest

template <> struct contract::JsonCodec<net::rest::LoginRequest>
{
    static void Write(Json& out, const net::rest::LoginRequest& value, JsonStyle style)
    {
        std::visit([&](const auto& request) { out = write_json_value(request, style); }, value.Request);
    }
};
