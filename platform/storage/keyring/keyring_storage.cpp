#include "platform/storage/keyring/keyring_storage.hpp"

#include <libsecret/secret.h>

namespace platform::storage {

namespace {

const SecretSchema& Schema()
{
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.brimholt.Client.ProtectedStorage";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"scope", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[2] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return schema;
}

// The error's text, and the error freed.
std::string Take(GError* error)
{
    std::string text = error != nullptr && error->message != nullptr ? error->message : "unknown error";
    if (error != nullptr) {
        g_error_free(error);
    }
    return text;
}

// A lookup: the value, none when there is no such secret, or the service's error in `failure`.
std::optional<std::string> Lookup(const std::string& scope, const std::string& key, std::string& failure)
{
    GError* error = nullptr;
    gchar* found =
        secret_password_lookup_sync(&Schema(), nullptr, &error, "scope", scope.c_str(), "key", key.c_str(), nullptr);
    if (error != nullptr) {
        failure = Take(error);
        return std::nullopt;
    }
    if (found == nullptr) {
        return std::nullopt;
    }
    std::string value(found);
    secret_password_free(found);
    return value;
}

bool Store(const std::string& scope, const std::string& key, const std::string& value, std::string& failure)
{
    GError* error = nullptr;
    const std::string label = "Brimholt " + key;
    const gboolean stored =
        secret_password_store_sync(&Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr, &error,
                                   "scope", scope.c_str(), "key", key.c_str(), nullptr);
    if (error != nullptr) {
        failure = Take(error);
        return false;
    }
    return stored != FALSE;
}

bool Clear(const std::string& scope, const std::string& key, std::string& failure)
{
    GError* error = nullptr;
    secret_password_clear_sync(&Schema(), nullptr, &error, "scope", scope.c_str(), "key", key.c_str(), nullptr);
    if (error != nullptr) {
        failure = Take(error);
        return false;
    }
    return true;
}

} // namespace

KeyringProtectedStorage::KeyringProtectedStorage(std::string scope, Warning warning)
    : scope_(std::move(scope)), warning_(std::move(warning))
{
}

std::unique_ptr<KeyringProtectedStorage> KeyringProtectedStorage::TryOpen(std::string scope, Warning warning)
{
    // Without a session bus libsecret would try to start one; there is no keyring then.
    if (g_getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
        return nullptr;
    }
    // A probe secret written, read back and cleared: a locked or missing default collection fails here rather than
    // at the first sign-in.
    const std::string probe = "probe";
    std::string failure;
    if (!Store(scope, probe, probe, failure) || Lookup(scope, probe, failure) != probe ||
        !Clear(scope, probe, failure)) {
        return nullptr;
    }
    return std::unique_ptr<KeyringProtectedStorage>(new KeyringProtectedStorage(std::move(scope), std::move(warning)));
}

std::optional<std::string> KeyringProtectedStorage::Get(const std::string& key) const
{
    if (const auto it = cache_.find(key); it != cache_.end()) {
        return it->second;
    }
    std::string failure;
    auto value = Lookup(scope_, key, failure);
    if (!failure.empty()) {
        if (warning_) {
            warning_("The desktop keyring could not be read: " + failure);
        }
        return std::nullopt; // asked again next time
    }
    cache_[key] = value;
    return value;
}

void KeyringProtectedStorage::Set(const std::string& key, const std::string& value)
{
    cache_[key] = value;
    std::string failure;
    if (!Store(scope_, key, value, failure) && warning_) {
        warning_("The desktop keyring refused a value; it is kept until the application ends: " + failure);
    }
}

void KeyringProtectedStorage::Remove(const std::string& key)
{
    cache_[key] = std::nullopt;
    std::string failure;
    if (!Clear(scope_, key, failure) && warning_) {
        warning_("The desktop keyring could not remove a value: " + failure);
    }
}

std::shared_ptr<IProtectedStorage> OpenProtectedStorage(const std::filesystem::path& file, bool* keyring,
                                                        KeyValueStore::Warning warning)
{
    // The file's path names the data folder, so two folders keep two sessions apart in one keyring.
    if (auto found = KeyringProtectedStorage::TryOpen(file.string(), warning)) {
        if (keyring != nullptr) {
            *keyring = true;
        }
        return found;
    }
    if (keyring != nullptr) {
        *keyring = false;
    }
    return std::make_shared<FileProtectedStorage>(file, std::move(warning));
}

} // namespace platform::storage
