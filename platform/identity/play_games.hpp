// Google Play Games as the mobile sign-in reaches it: activation of the platform, authentication answering a status
// (0 is success) and a server-side access code for the identity service. Answers come on the main thread. A platform
// without it answers every authentication with a failed status and every code request with none, sending nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform::identity {

class IPlayGames
{
  public:
    static constexpr int Success = 0;
    using OnStatus = std::function<void(int status)>;
    using OnCode = std::function<void(std::optional<std::string> code)>;

    virtual ~IPlayGames() = default;
    virtual bool IsAvailable() const = 0;
    virtual void Activate() = 0;
    virtual void Authenticate(OnStatus onStatus) = 0;
    // The server-side access code (a secret).
    virtual void RequestServerSideAccess(bool forceRefreshToken, OnCode onCode) = 0;
};

class UnavailablePlayGames final : public IPlayGames
{
  public:
    static constexpr int Unavailable = -1;

    bool IsAvailable() const override { return false; }
    void Activate() override {}
    void Authenticate(OnStatus onStatus) override { onStatus(Unavailable); }
    void RequestServerSideAccess(bool, OnCode onCode) override { onCode(std::nullopt); }
};

} // namespace platform::identity
