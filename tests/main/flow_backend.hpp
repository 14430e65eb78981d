#pragma once
// The in-process back end of the one-client flows, with the mail it sends kept by address.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "backend/backend.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/main/ui_driver.hpp"

namespace client::testing {

class MailBox final : public backend::IMailOutbox
{
  public:
    void Send(const std::string& email, const std::string& code, const std::string&) override
    {
        std::lock_guard lock(mutex_);
        codes_[email] = code;
    }
    std::string CodeFor(const std::string& email) const
    {
        std::lock_guard lock(mutex_);
        const auto found = codes_.find(email);
        return found == codes_.end() ? std::string() : found->second;
    }

  private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> codes_;
};

// Quick codes and hurried computer players: the flows wait for the back end in frames. `clock` (if set) is the back
// end's clock of token lifetimes; `adjust` (if set) changes further settings before the back end starts.
inline std::unique_ptr<backend::Backend> FlowBackend(MailBox& mail,
                                                     std::function<std::chrono::system_clock::time_point()> clock = {},
                                                     const std::function<void(backend::BackendSettings&)>& adjust = {})
{
    backend::BackendSettings settings;
    settings.Clock = std::move(clock);
    settings.AssetsRoot = bh_test::AssetsDir();
    settings.Outbox = &mail;
    settings.CodeHashIterations = 1000;
    settings.BotStepScale = 0.02;
    settings.GameStartDelay = std::chrono::milliseconds(200);
    if (adjust) {
        adjust(settings);
    }
    return std::make_unique<backend::Backend>(settings);
}

// Signs the player in with the code the back end mails, up to the main menu.
inline ::testing::AssertionResult SignInByEmail(UiClient& client, UiFlow& flow, const MailBox& mail,
                                                const std::string& email)
{
    client.Start();
    const std::function<::testing::AssertionResult()> steps[] = {
        [&] { return flow.Tap(client, "Email"); },
        [&] { return flow.Type(client, "EmailInput", email); },
        [&] { return flow.Tap(client, "ConfirmEmail"); },
        [&] { return flow.Await("the mailed code", [&] { return !mail.CodeFor(email).empty(); }); },
        [&] { return flow.Type(client, "CodeInput", mail.CodeFor(email)); },
        [&] { return flow.Tap(client, "ConfirmCode"); },
        [&] { return flow.Await("the main menu", [&] { return client.Root().ReachedMainMenu(); }); },
    };
    for (const auto& step : steps) {
        if (auto done = step(); !done) {
            return done;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace client::testing
