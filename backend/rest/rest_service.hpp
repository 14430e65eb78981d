#pragma once
// Every REST endpoint of the back end: routes a request to its action, checks the bearer where the action needs
// one, reads the body with the contract's codecs and answers with the envelope or an ErrorDescription. Thread-safe:
// database work is serialised inside.
#include <memory>
#include <string_view>
#include <variant>

#include "backend/auth/token_service.hpp"
#include "backend/backend_settings.hpp"
#include "backend/rest/http_message.hpp"

namespace backend::rest {

struct ServiceState;

class RestService
{
  public:
    // Opens (or makes) the database and the signing key of the data folder and reads the assets; throws with a
    // clear message when any of them is refused.
    explicit RestService(const BackendSettings& settings);
    ~RestService();
    RestService(const RestService&) = delete;
    RestService& operator=(const RestService&) = delete;

    // Never throws: a failure inside becomes 500 OperationFailed without detail.
    HttpReply Handle(const HttpRequest& request);

    // The caller of an "Authorization" header: a valid access token of an open sign-in session, else the 401
    // answer. Thread-safe.
    std::variant<auth::AccessClaims, HttpReply> Authenticate(std::string_view authorization);

    // The state the hub shares with the REST actions: storage, tokens and the catalogue.
    ServiceState& State() { return *state_; }

  private:
    std::unique_ptr<ServiceState> state_;
};

} // namespace backend::rest
