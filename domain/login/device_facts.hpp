#pragma once
// What every login request says about the device: a random id made at the first start and kept (never a hardware
// id), the two-letter language of the current locale and the application's version.
#include <cstdlib>
#include <memory>
#include <string>

#include "app/environment/build_environment.hpp"
#include "platform/storage/protected_storage.hpp"

namespace domain {

class DeviceFacts
{
  public:
    static constexpr const char* DeviceIdKey = "DeviceId";

    DeviceFacts(std::shared_ptr<platform::storage::IProtectedStorage> storage,
                std::shared_ptr<const app::BuildEnvironment> environment)
        : storage_(std::move(storage)), environment_(std::move(environment))
    {
    }

    std::string DeviceId();
    // From LC_ALL, LC_MESSAGES, then LANG: "de_AT.UTF-8" gives "de"; none, "C" or "POSIX" give "en".
    std::string LanguageCode() const
    {
        return LanguageOf(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    }
    std::string ClientVersion() const;

    static std::string LanguageOf(const char* all, const char* messages, const char* lang);

  private:
    std::shared_ptr<platform::storage::IProtectedStorage> storage_;
    std::shared_ptr<const app::BuildEnvironment> environment_;
};

} // namespace domain
