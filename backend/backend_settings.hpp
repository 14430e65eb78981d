#pragma once
// Settings of one back end instance. The defaults are for use; tests lower the code hash cost and the lifetimes.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace backend {

// The stand-in for mail: receives each verification code for the local operator. Called on a server thread.
class IMailOutbox
{
  public:
    virtual ~IMailOutbox() = default;
    virtual void Send(const std::string& email, const std::string& code, const std::string& expires) = 0;
};

struct BackendSettings
{
    std::uint16_t Port = 0;           // 0: any free port
    std::filesystem::path DataFolder; // empty: database and signing key in memory only
    std::filesystem::path AssetsRoot; // the client's assets folder
    // The access token outlasts a play session: the client renews it only when it is refused or found expired.
    std::chrono::seconds AccessTokenLifetime{24 * 3600};
    std::chrono::seconds RefreshTokenLifetime{30 * 24 * 3600};
    std::chrono::seconds CodeLifetime{10 * 60};
    // From a deletion request to the account's removal; 0 keeps the profile configuration's countdown (tests
    // shorten it to see a removal within seconds).
    std::chrono::seconds AccountDeletionDelay{0};
    int CodeHashIterations = 210'000; // PBKDF2-HMAC-SHA256
    // The codes' key derivations run on threads of their own, never the server's; a request that finds this many
    // already waiting is answered 503.
    int CodeHashThreads = 2;
    std::size_t MaxQueuedCodeHashes = 16;
    // Codes mailed to one address within any hour; each stays valid until it is used or expires.
    int MaxCodesPerAddressPerHour = 6;
    int MaxWrongCodeTries = 5;
    std::size_t MaxBodyBytes = 4u * 1024u * 1024u;
    // A request's header must be whole within HeaderTimeout of its first byte (of the connection, for a new one);
    // its body then has BodyTimeout plus a second for each BodyFloorRate bytes it declares (the body limit's worth
    // when it declares none), and the write of each reply has ReadTimeout.
    std::chrono::milliseconds HeaderTimeout{5'000};
    std::chrono::milliseconds BodyTimeout{5'000};
    std::size_t BodyFloorRate = 64u * 1024u; // bytes a second
    std::chrono::milliseconds ReadTimeout{30'000};
    // A kept-alive connection with no next request is closed after this.
    std::chrono::milliseconds KeepAliveIdle{10'000};
    // Loopback only, where every client shares one address: the bounds are far above any local use, and a
    // newcomer past one takes the place of another rather than being refused. Past MaxConnections (HTTP, hub
    // upgrades not counted) the oldest connection that has not yet had an answer is closed, else the one answered
    // longest ago; past MaxHubConnections the hub connection with no invocation for the longest time.
    // An account holds at most MaxHubConnectionsPerAccount; its next one closes its oldest.
    std::size_t MaxConnections = 512;
    std::size_t MaxHubConnections = 512;
    std::size_t MaxHubConnectionsPerAccount = 4;
    // New guest accounts: a burst of GuestAccountBurst, then GuestAccountsPerSecond. A device that already has
    // its guest signs in whatever the rate.
    std::size_t GuestAccountBurst = 64;
    double GuestAccountsPerSecond = 4.0;
    int Threads = 2;
    // The clock of token and code lifetimes; the system clock unless a test moves time.
    std::function<std::chrono::system_clock::time_point()> Clock;
    // One line per request; never a header, a body, a token or a code.
    std::function<void(const std::string&)> Log;
    IMailOutbox* Outbox = nullptr;

    // The hub. Cheats are refused unless the back end was started with them on.
    bool CheatsEnabled = false;
    std::size_t MaxHubMessageBytes = 64u * 1024u;
    std::size_t MaxHubQueuedBytes = 4u * 1024u * 1024u; // a client whose unsent frames pass this is dropped
    // The hub's own handshake must follow the upgrade within HubHandshakeTimeout.
    std::chrono::milliseconds HubHandshakeTimeout{10'000};
    std::chrono::milliseconds HubPingInterval{15'000};
    std::chrono::milliseconds HubIdleTimeout{30'000};
    // Lobbies: the owner's accept-ready countdown and how long a live lobby waits before computer players fill it.
    std::chrono::milliseconds ReadyCountdown{15'000};
    std::chrono::milliseconds LiveLobbyWait{20'000};
    // Games: the pause after the game is announced, so clients enter their game state before the joins; the
    // factor on the computer players' steps and on the time per turn (1 keeps them as the rules have them).
    std::chrono::milliseconds GameStartDelay{2'000};
    double BotStepScale = 1.0;
    double TurnTimeScale = 1.0;
    int GameThreads = 2;

    // What one account may hold and how guessing is slowed. Wrong e-mail codes: a client (device) is locked out
    // of an address after MaxWrongCodeTries, an address after MaxWrongCodesPerAddress from all clients together,
    // a client after MaxWrongCodesPerClient on all addresses; each lock-out ends after CodeLockout. The address's
    // lock-out holds only for clients that have not signed in to it before, so its owner's devices still get in.
    std::size_t MaxMapsPerAccount = 100;
    std::size_t MaxMapBytesPerAccount = 16u * 1024u * 1024u;
    int MaxWrongCodesPerAddress = 20;
    int MaxWrongCodesPerClient = 20;
    std::chrono::seconds CodeLockout{15 * 60};
    // Guest accounts are free, so the saving of maps is slowed per account and bounded per device as well: the maps
    // of every account signed in on it, together. The log warns when the data folder passes the size worth
    // noticing, and again each time it has doubled since.
    std::size_t MaxMapsSavedPerMinute = 10;
    std::size_t MaxMapsPerDevice = 300;
    std::size_t MaxMapBytesPerDevice = 48u * 1024u * 1024u;
    std::uintmax_t DataFolderNoticeBytes = 1024u * 1024u * 1024u;
    // Live games an account may be seated in, counting those it has left that still run; and how long a game
    // whose human players have all left or been disabled goes on before it is ended.
    std::size_t MaxLiveGamesPerAccount = 5;
    std::chrono::milliseconds AbandonedGameTimeout{120'000};
};

} // namespace backend
