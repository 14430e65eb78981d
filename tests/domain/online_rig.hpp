#pragma once
// The domain against the local back end in-process (port 0, memory database) through the real REST client, with
// every log line of both sides captured; at the end no line may hold a token, a mailed code or "Bearer ".
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "app/logging/log_utility.hpp"
#include "app/storage/local_storage_controller.hpp"
#include "domain/user/user_repository_contract.hpp"
#include "net/rest/authorization_server_commands_provider.hpp"
#include "net/rest/ping_controller_interface.hpp"
#include "net/rest/server_controller.hpp"
#include "net/rest/session_token_store.hpp"
#include "tests/app/logging/log_capture.hpp"
#include "tests/backend/test_client.hpp"
#include "tests/domain/domain_fixture.hpp"

namespace domain_test {

// Counts the records of one type published on the bus and keeps the last.
template <typename T> class Published final : public app::ICommandReceiver<T>
{
  public:
    explicit Published(app::ICommandsProvider& bus) : subscription_(bus.AddReceiver(*this)) {}
    void OnCommandReceived(const T& command) override
    {
        ++count;
        last = std::make_shared<T>(command);
    }
    bool IsActiveToReceive() override { return true; }

    int count = 0;
    std::shared_ptr<T> last;

  private:
    platform::events::Subscription subscription_;
};

class OnlineRig
{
  public:
    explicit OnlineRig(const std::string& name, DomainFixture::Extra extra = {}) : domain(name, std::move(extra))
    {
        bh_test::CaptureLog(lines_);
        backend.Start();
        domain.ConnectTo(backend.server->Url());
        // As the application's start does: failures reach the bus, and the online flag is fresh.
        std::dynamic_pointer_cast<net::rest::ServerController>(Get<net::rest::IServerController>())->Initialize();
        bool pinged = false;
        Get<net::rest::IPingController>()->ForcePing([&pinged](bool, bool) { pinged = true; });
        domain.RunUntil([&] { return pinged; });
    }

    ~OnlineRig()
    {
        RememberSecrets();
        backend.ExpectNoSecretLogged(lines_, secrets_);
        app::LogUtility::Reset();
    }

    template <typename T> std::shared_ptr<T> Get() { return domain.Get<T>(); }

    // Notes the secrets held now (session tokens, the player's identity token) for the final log check.
    void RememberSecrets()
    {
        const auto tokens = Get<net::rest::SessionTokenStore>();
        for (const auto& token : {tokens->AccessToken(), tokens->RefreshToken()}) {
            if (token.size() >= 8) {
                secrets_.insert(token);
            }
        }
        if (const auto player = Get<app::ILocalStorageController>()->LoadPlayer();
            player && player->Token.size() >= 8) {
            secrets_.insert(player->Token);
        }
    }

    // Runs one call through frames until onComplete has been called once.
    template <typename Start> void Await(Start start)
    {
        int completions = 0;
        start([&completions] { ++completions; });
        EXPECT_TRUE(domain.RunUntil([&] { return completions > 0; }));
        EXPECT_EQ(completions, 1);
        RememberSecrets();
    }

    const std::vector<std::string>& Lines() const { return lines_; }

    // A guest sign-in straight through the REST client, stored as the sign-in stores it.
    void SignInAsGuest(const std::string& device)
    {
        contract::GuestLoginRequest request;
        request.DeviceId = device;
        request.LanguageCode = "en";
        request.ClientPlatformType = contract::ClientPlatformType::Android;
        request.ClientVersion = "0.1.0";
        std::optional<contract::BaseLoginResponse> reply;
        Get<net::rest::AuthorizationServerCommandsProvider>()->Login(
            contract::AccountType::Guest, request, [&](const contract::BaseLoginResponse& r) { reply = r; },
            [](const net::rest::ServiceOperationError& error, const net::rest::ICommand&) {
                ADD_FAILURE() << error.ToString();
            });
        ASSERT_TRUE(domain.RunUntil([&] { return reply.has_value(); }));
        auto player = Get<domain::IUserRepository>()->GetUser();
        if (!player) {
            player = std::make_shared<app::UserProfileModel>();
        }
        player->PlayerId = reply->PlayerLoginProfile.PlayerId;
        player->GlobalUserId = reply->PlayerLoginProfile.GlobalPlayerId;
        player->Name = reply->PlayerLoginProfile.Name;
        player->LoginType = reply->AccountType;
        player->ProviderId = "guest-" + device;
        player->Token = "identity-token-of-" + device;
        player->IsLoggedIn = true;
        player->SessionLoginNumber += 1;
        Get<domain::IUserRepository>()->UpdatePlayer(player);
        RememberSecrets();
    }

    bh_test::TestBackend backend;
    DomainFixture domain;

  private:
    std::vector<std::string> lines_;
    std::set<std::string> secrets_;
};

} // namespace domain_test
