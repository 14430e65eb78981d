#pragma once
// Every REST endpoint of the back end: routes a request to its action, checks the bearer where the action needs
// one, reads the body with the contract's codecs and answers with the envelope or an ErrorDescription. Thread-safe:
// database work is serialised inside.
#include <functional>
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

    // Answers through `done`, called once: on the calling thread, or, for the actions that check or make an e-mail
    // code, on a thread of the code-derivation pool (503 when its queue is full), so that the server's threads
    // never wait for a key derivation. Never throws: a failure inside becomes 500 OperationFailed without detail.
    void Handle(HttpRequest request, std::function<void(HttpReply)> done);
    // Returns once every answer Handle left to the derivation pool has been given.
    void WaitForDeferredReplies();

    // The caller of an "Authorization" header: a valid access token of an open sign-in session, else the 401
    // answer. Thread-safe.
    std::variant<auth::AccessClaims, HttpReply> Authenticate(std::string_view authorization);

    // The state the hub shares with the REST actions: storage, tokens and the catalogue.
    ServiceState& State() { return *state_; }

  private:
    std::unique_ptr<ServiceState> state_;
};

} // namespace backend::rest
