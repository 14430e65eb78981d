#pragma once
// Protected storage in the desktop keyring: each value is one secret of the running Secret Service (GNOME Keyring,
// KWallet's bridge, ...) in its default collection, found by the storage's scope and the value's key. Values read
// once are kept in memory. Nothing here ever asks the player to unlock the keyring: a locked secret reads as absent
// and a locked collection takes nothing, each with a warning. Where no Secret Service answers on the session bus, or
// its default collection is missing or locked when the storage opens, the owner-only file stands in, as without a
// desktop, and the warning says so. Main thread only; each call is a round trip on the session bus.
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

    // None when no Secret Service can store and read a secret now without a prompt. `file` is the owner-only file
    // that stands in without a keyring, and its path names the storage's scope, so that two data folders keep two
    // sessions apart in one keyring. The file's values move into the keyring here, and the file goes once they all
    // have.
    static std::unique_ptr<KeyringProtectedStorage> TryOpen(const std::filesystem::path& file, Warning warning = {});
    ~KeyringProtectedStorage() override;

    std::optional<std::string> Get(const std::string& key) const override;
    // A value the keyring refuses is kept for this run only, with a warning.
    void Set(const std::string& key, const std::string& value) override;
    // Gone for this run, and from the owner-only file; a removal the keyring refuses is reported by the warning,
    // since the keyring gives the value back at the next start.
    void Remove(const std::string& key) override;

  private:
    struct Keyring;
    KeyringProtectedStorage(std::unique_ptr<Keyring> keyring, std::filesystem::path file, Warning warning);
    // Every value of the owner-only file stored in the keyring, the file's over the keyring's; false when the
    // keyring refused one, which leaves the file as it was.
    bool MoveFromFile();
    void Warn(const std::string& message) const;

    std::unique_ptr<Keyring> keyring_;
    std::filesystem::path file_;
    Warning warning_;
    mutable std::map<std::string, std::optional<std::string>> cache_;
};

// The keyring when a Secret Service runs, else the owner-only file. `keyring` tells which one was taken; `warning`
// hears of a keyring that could not be used, of one that refused a value and of an unreadable file.
std::shared_ptr<IProtectedStorage> OpenProtectedStorage(const std::filesystem::path& file, bool* keyring = nullptr,
                                                        KeyValueStore::Warning warning = {});

} // namespace platform::storage
