// brimholt-backend: the local back end for the client's "Local" build environment.
//
//     brimholt-backend [--port N] [--port-file FILE] [--memory] [--data DIR] [--assets DIR] [--cheats]
//                      [--bot-step-scale F] [--turn-time-scale F] [--start-delay-ms N]
//                      [--access-token-seconds N] [--refresh-token-days N] [--deletion-seconds N]
//                      [--max-hub-connections N] [--guest-burst N]
//
// The scales shorten the computer players' steps and the time per turn for load runs; the token lifetimes (24 hours
// and 30 days by default) and the countdown of an account's deletion let tests see renewals and removals within
// seconds. The hub's bound (512) may be lowered for tests, and the burst of new guest accounts (64) raised for load
// runs that sign in many at once.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

#include <pthread.h>
#include <sys/resource.h>

#include "backend/backend.hpp"
#include "backend/storage/folder_lock.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/storage/data_folder.hpp"

namespace {

// Codes go to the operator's console, marked as mail, and never into the log file.
class ConsoleOutbox : public backend::IMailOutbox
{
  public:
    void Send(const std::string& email, const std::string& code, const std::string& expires) override
    {
        std::lock_guard lock(mutex_);
        std::printf("[mail] to %s: your Brimholt code is %s (valid until %s)\n", email.c_str(), code.c_str(),
                    expires.c_str());
        std::fflush(stdout);
    }

  private:
    std::mutex mutex_;
};

// Asked for, the usage goes to the standard output and the run succeeds; after a wrong argument, to the errors.
int Usage(bool asked = false)
{
    std::fprintf(asked ? stdout : stderr,
                 "usage: brimholt-backend [--help] [--port N] [--port-file FILE] [--memory] [--data DIR] "
                 "[--assets DIR] [--cheats] [--bot-step-scale F] [--turn-time-scale F] "
                 "[--start-delay-ms N] [--access-token-seconds N] [--refresh-token-days N] [--deletion-seconds N] "
                 "[--max-hub-connections N] [--guest-burst N]\n");
    return asked ? 0 : 2;
}

} // namespace

int main(int argc, char** argv)
{
    backend::BackendSettings settings;
    std::string portFile;
    bool memory = false;
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> assets;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            return Usage(true);
        }
        if (arg == "--port" && hasValue) {
            const long port = std::strtol(argv[++i], nullptr, 10);
            if (port < 0 || port > 65535) {
                return Usage();
            }
            settings.Port = static_cast<std::uint16_t>(port);
        } else if (arg == "--port-file" && hasValue) {
            portFile = argv[++i];
        } else if (arg == "--memory") {
            memory = true;
        } else if (arg == "--data" && hasValue) {
            data = argv[++i];
        } else if (arg == "--assets" && hasValue) {
            assets = argv[++i];
        } else if (arg == "--cheats") {
            settings.CheatsEnabled = true;
        } else if ((arg == "--bot-step-scale" || arg == "--turn-time-scale") && hasValue) {
            const double scale = std::strtod(argv[++i], nullptr);
            if (!(scale >= 0.0 && scale <= 100.0)) {
                return Usage();
            }
            (arg == "--bot-step-scale" ? settings.BotStepScale : settings.TurnTimeScale) = scale;
        } else if (arg == "--start-delay-ms" && hasValue) {
            const long delay = std::strtol(argv[++i], nullptr, 10);
            if (delay < 0 || delay > 600'000) {
                return Usage();
            }
            settings.GameStartDelay = std::chrono::milliseconds(delay);
        } else if (arg == "--access-token-seconds" && hasValue) {
            const long seconds = std::strtol(argv[++i], nullptr, 10);
            if (seconds < 1 || seconds > 365L * 24 * 3600) {
                return Usage();
            }
            settings.AccessTokenLifetime = std::chrono::seconds(seconds);
        } else if (arg == "--refresh-token-days" && hasValue) {
            const long days = std::strtol(argv[++i], nullptr, 10);
            if (days < 1 || days > 3650) {
                return Usage();
            }
            settings.RefreshTokenLifetime = std::chrono::seconds(days * 24 * 3600);
        } else if (arg == "--deletion-seconds" && hasValue) {
            const long seconds = std::strtol(argv[++i], nullptr, 10);
            if (seconds < 1 || seconds > 365L * 24 * 3600) {
                return Usage();
            }
            settings.AccountDeletionDelay = std::chrono::seconds(seconds);
        } else if ((arg == "--max-hub-connections" || arg == "--guest-burst") && hasValue) {
            const long count = std::strtol(argv[++i], nullptr, 10);
            if (count < 1 || count > 1'000'000) {
                return Usage();
            }
            (arg == "--guest-burst" ? settings.GuestAccountBurst : settings.MaxHubConnections) =
                static_cast<std::size_t>(count);
        } else {
            return Usage();
        }
    }

    // SIGINT and SIGTERM are taken by a waiting thread, so the stop runs outside a signal handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // The connection bounds are above the usual soft limit of descriptors; the hard limit is the one that counts.
    if (rlimit files{}; ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }

    try {
        if (!memory) {
            settings.DataFolder = data ? *data : platform::storage::UserDataFolder("brimholt-backend");
        }
        char self[4096] = {};
        const auto length = ::readlink("/proc/self/exe", self, sizeof self - 1);
        const auto exeDir =
            length > 0 ? std::filesystem::path(std::string(self, static_cast<std::size_t>(length))).parent_path()
                       : std::filesystem::current_path();
        settings.AssetsRoot = platform::assets::FindAssetsRoot(assets, exeDir);
        std::shared_ptr<std::ofstream> logFile;
        if (!settings.DataFolder.empty()) {
            // Guest device ids and player ids are in the log: it is the owner's only, as the folder is.
            backend::storage::MakeOwnerOnlyFolder(settings.DataFolder);
            backend::storage::MakeOwnerOnlyFile(settings.DataFolder / "backend.log");
            logFile = std::make_shared<std::ofstream>(settings.DataFolder / "backend.log", std::ios::app);
        }
        auto logMutex = std::make_shared<std::mutex>();
        settings.Log = [logFile, logMutex](const std::string& line) {
            std::lock_guard lock(*logMutex);
            std::fprintf(stderr, "%s\n", line.c_str());
            if (logFile) {
                *logFile << line << '\n' << std::flush;
            }
        };
        ConsoleOutbox outbox;
        settings.Outbox = &outbox;

        backend::Backend server(settings);
        std::printf("brimholt-backend listening on %s (%s)\n", server.Url().c_str(),
                    settings.DataFolder.empty() ? "memory" : settings.DataFolder.c_str());
        std::fflush(stdout);
        if (!portFile.empty()) {
            const auto temporary = portFile + ".tmp";
            std::ofstream(temporary) << server.Url() << '\n';
            std::filesystem::rename(temporary, portFile);
        }
        int received = 0;
        sigwait(&signals, &received);
        std::printf("brimholt-backend stopping (%s)\n", received == SIGINT ? "SIGINT" : "SIGTERM");
        server.Stop();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brimholt-backend: %s\n", error.what());
        return 1;
    }
}
