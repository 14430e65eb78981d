#pragma once
// Protected storage in the desktop keyring: each value is one secret of the running Secret Service (GNOME Keyring,
// KWallet's bridge, ...) in its default collection, found by the storage's scope and the value's key. Values read
// once are kept in memory. Where no Secret Service answers on the session bus, or its default collection cannot
// take a secret without a prompt, the owner-only file stands in, as without a desktop.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/storage/protected_storage.hpp"

namespace platform::storage {

class KeyringProtectedStorage final : public IProtectedStorage
{
  public:
    using Warning = KeyValueStore::Warning;

    // None when no Secret Service can store and read a secret now.
    static std::unique_ptr<KeyringProtectedStorage> TryOpen(std::string scope, Warning warning = {});

    std::optional<std::string> Get(const std::string& key) const override;
    // A value the keyring refuses is kept for this run only, with a warning.
    void Set(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;

  private:
    KeyringProtectedStorage(std::string scope, Warning warning);

    std::string scope_;
    Warning warning_;
    mutable std::map<std::string, std::optional<std::string>> cache_;
};

// The keyring when a Secret Service runs, else the owner-only file. `keyring` tells which one was taken.
std::shared_ptr<IProtectedStorage> OpenProtectedStorage(const std::filesystem::path& file, bool* keyring = nullptr,
                                                        KeyValueStore::Warning warning = {});

} // namespace platform::storage
