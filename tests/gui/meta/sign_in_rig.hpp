/*
 * Puts hand-steered doubles behind the real sign-in screens. A press on a screen ends in a double,
 * which records the request and keeps the means to answer it: a completion source for a
 * registration, two callbacks for a code request. The test then decides when and how the answer
 * comes, so the state in between can be checked. InstallSignIn has to run before the harness
 * initializes its views, and tests get the doubles back by resolving the interface and casting it
 * to the scripted class.
 */
#pragma once
// The sign-in screens on a headless GUI over scripted sign-in services: an authenticator that answers when the test
// says so, an e-mail code request that records and answers, e-mail data kept in memory, and identity providers
// that are available or not.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/essentials/routine_manager.hpp"
#include "domain/login/authenticator.hpp"
#include "domain/login/email_code_requester.hpp"
#include "domain/login/email_verification_service.hpp"
#include "domain/login/identity_sessions.hpp"
#include "gui/meta/sign_in_screens.hpp"
#include "platform/async/completion_source.hpp"
#include "tests/support/identity_fakes.hpp"

namespace bh_test {

class ScriptedAuthenticator final : public domain::IAuthenticator
{
  public:
    // Ends at once with a refusal, as LoginAsync does, so only a registration can succeed and only
    // it waits for the test.
    domain::Routine TryReloginAsync(contract::AccountType, domain::AuthUserPtr, domain::CancellationToken,
                                    bool& result) override
    {
        result = false;
        co_return;
    }
    domain::Routine RegisterAsync(contract::AccountType type, domain::CancellationToken token, bool& result) override
    {
        asked.push_back(type);
        // Each registration gets a new source, so Answer reaches the latest one only. The local
        // copy shares its result with the member and keeps this wait tied to its own source if
        // another registration begins.
        answer = platform::async::CompletionSource<bool>();
        auto pending = answer;
        // Cancelling ends the wait as a failed sign-in. The registration is held in a local so
        // that it lasts until the wait is over.
        const auto registration = token.Register([pending]() mutable { pending.TrySetResult(false); });
        result = co_await pending;
    }
    domain::Routine LoginAsync(contract::AccountType, domain::AuthUserPtr, domain::CancellationToken,
                               bool& result) override
    {
        result = false;
        co_return;
    }
    void Answer(bool result) { answer.TrySetResult(result); }

    std::vector<contract::AccountType> asked;
    platform::async::CompletionSource<bool> answer;
};

class RecordingEmails final : public domain::IEmailVerficationService
{
  public:
    void SaveCode(const std::string& code) override { codes.push_back(code); }
    void SaveEmail(const std::string& email) override { emails.push_back(email); }
    domain::EmailVerficiationData GetVerificationData() override { return {}; }
    // Does nothing on purpose of the lists: what was saved before a clear can still be checked
    // afterwards.
    void Clear() override {}
    std::vector<std::string> codes, emails;
};

class ScriptedCodeRequester final : public domain::IEmailCodeRequester
{
  public:
    void ConfirmEmail(const std::string& email, OnReply onReply, OnError onError) override
    {
        // Nothing is answered here. The callbacks are kept for the test, and a second request
        // replaces those of the first.
        asked.push_back(email);
        reply = std::move(onReply);
        error = std::move(onError);
    }
    // Needs a ConfirmEmail before it, since it answers for the last address asked and calls the
    // callback stored with it.
    void Reply(app::DateTime expires)
    {
        contract::ConfirmEmailResponse response;
        response.Email = asked.back();
        response.Expires = contract::DateTime::FromTimePoint(expires);
        reply(response);
    }
    std::vector<std::string> asked;
    OnReply reply;
    OnError error;
};

// Binds the scripted services and registers the two screens on a harness.
template <class Harness> void InstallSignIn(Harness& gui, bool providersAvailable)
{
    using platform::di::Container;
    gui.container.template BindInstance<domain::IAuthenticator>(std::make_shared<ScriptedAuthenticator>());
    gui.container.template BindInstance<domain::IEmailVerficationService>(std::make_shared<RecordingEmails>());
    gui.container.template BindInstance<domain::IEmailCodeRequester>(std::make_shared<ScriptedCodeRequester>());
    // The factory holds the harness by reference and uses its scheduler, so the harness must still
    // exist when the manager is first resolved.
    gui.container.template BindSingle<app::IRoutineManager>(
        [&gui](Container&) { return std::make_shared<app::RoutineManager>(gui.scheduler); });
    std::shared_ptr<platform::identity::IFacebookLogin> facebook;
    std::shared_ptr<platform::identity::IGoogleSignIn> google;
    if (providersAvailable) {
        facebook = std::make_shared<FakeFacebookLogin>();
        google = std::make_shared<FakeGoogleSignIn>();
    } else {
        facebook = std::make_shared<platform::identity::UnavailableFacebookLogin>();
        google = std::make_shared<platform::identity::UnavailableGoogleSignIn>();
    }
    gui.container.template BindInstance<domain::IdentitySessions>(
        std::make_shared<domain::IdentitySessions>(nullptr, facebook, google, [](const std::string&) {}));
    // One clipboard object is both bound and handed to the screens, so text that a test puts into
    // the resolved one is what a paste reads.
    auto clipboard = std::make_shared<platform::input::MemoryClipboard>();
    gui.container.template BindInstance<platform::input::MemoryClipboard>(clipboard);
    gui::RegisterSignInScreens(gui.Registry(), gui.animations, gui.input, clipboard);
}

} // namespace bh_test
