#pragma once
// Google Play Games, as a mobile build signs in: its server-side access code becomes an identity-service credential,
// linked to the identity signed in (a guest's) or signed in with. The code is a secret and reaches no log line.
#include <memory>
#include <string>

#include "domain/login/firebase_register_provider.hpp"
#include "platform/identity/play_games.hpp"

namespace domain {

class PlayGamesRegisterProvider final : public FirebaseRegisterProvider
{
  public:
    PlayGamesRegisterProvider(std::shared_ptr<IdentitySessions> sessions, ConsoleLine console,
                              platform::async::Scheduler& scheduler,
                              std::shared_ptr<platform::identity::IPlayGames> playGames)
        : FirebaseRegisterProvider(std::move(sessions), std::move(console), scheduler), playGames_(std::move(playGames))
    {
    }

    Routine RegisterAsync(CancellationToken token, AuthUserPtr& account) override;
    // Activates the platform once for the provider's life.
    void EnsureInitialized();
    static platform::identity::IdentityCredential GetFirebaseAuthData(const std::string& authCode);

  private:
    std::shared_ptr<platform::identity::IPlayGames> playGames_;
    bool isInit_ = false;
};

} // namespace domain
