/*
 * Keeps secrets in the desktop keyring through libsecret's blocking calls, with a cache in memory
 * in front and a file as the fallback. OpenProtectedStorage asks TryOpen, which connects, checks
 * the default collection, sends a probe secret through it and moves the file's values over; a null
 * result from any of these steps makes the file storage take over. After that Get asks the cache
 * before the service, while Set and Remove change the cache first and the service second, so this
 * run sees the change even when the service refuses it.
 */
#include "platform/storage/keyring/keyring_storage.hpp"

#include <fmt/format.h>
#include <libsecret/secret.h>

#include <system_error>

namespace platform::storage {

namespace fs = std::filesystem;

namespace {

// Built once and kept for the whole run, as the calls take its address. The null name ends the
// attribute list. Without a flag to the contrary libsecret matches the schema's name too, so a
// changed name would no longer find the secrets stored before.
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
    // Copied before the free, since the message belongs to the error. A null error is allowed and
    // gives "unknown error", for calls that fail without saying why.
    std::string text = error != nullptr && error->message != nullptr ? error->message : "unknown error";
    if (error != nullptr) {
        g_error_free(error);
    }
    return text;
}

// One value's attributes, freed with the table.
struct Attributes
{
    Attributes(const std::string& scope, const std::string& key)
        : table(secret_attributes_build(&Schema(), "scope", scope.c_str(), "key", key.c_str(), nullptr))
    {
    }
    ~Attributes() { g_hash_table_unref(table); }
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;
    GHashTable* table;
};

// Owns a search result: the list and one reference to each item in it. A null list is valid and
// means that nothing was found.
struct Items
{
    ~Items() { g_list_free_full(list, g_object_unref); }
    GList* list = nullptr;
};

} // namespace

// The calls below are the ones of libsecret that never unlock: the password calls (secret_password_*) unlock a
// locked item or collection first, which shows the desktop's password prompt and holds the call until the player
// answers it.
struct KeyringProtectedStorage::Keyring
{
    // Takes over the caller's references to both objects, which must not be null; the destructor
    // drops them.
    Keyring(SecretService* s, SecretCollection* c, std::string scopeName)
        : service(s), collection(c), scope(std::move(scopeName))
    {
    }
    ~Keyring()
    {
        g_object_unref(collection);
        g_object_unref(service);
    }
    Keyring(const Keyring&) = delete;
    Keyring& operator=(const Keyring&) = delete;

    // The value, none when there is none; `locked` when only a locked secret holds it, `failure` the service's error.
    std::optional<std::string> Lookup(const std::string& key, bool& locked, std::string& failure) const
    {
        locked = false;
        GError* error = nullptr;
        const Attributes attributes(scope, key);
        Items items;
        // All matches are asked for, so that a locked one cannot hide a readable one. Without the
        // unlock flag the search shows no prompt.
        items.list = secret_service_search_sync(
            service, &Schema(), attributes.table,
            static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS), nullptr, &error);
        if (error != nullptr) {
            failure = Take(error);
            return std::nullopt;
        }
        for (GList* i = items.list; i != nullptr; i = i->next) {
            auto* item = static_cast<SecretItem*>(i->data);
            // A locked item's secret is not loaded.
            SecretValue* value = secret_item_get_locked(item) ? nullptr : secret_item_get_secret(item);
            if (value == nullptr) {
                // Only noted for now, as a later match may be readable and then clears the flag: a
                // locked item followed by an open one gives the open one's text with `locked`
                // false.
                locked = true;
                continue;
            }
            gsize length = 0;
            const gchar* bytes = secret_value_get(value, &length);
            // Copied by length, since the bytes need not end in a zero, and before the unref,
            // which may free them.
            std::string text(bytes, length);
            secret_value_unref(value);
            locked = false;
            return text;
        }
        return std::nullopt;
    }

    // Creates the key's secret, or replaces the one with the same attributes, so that setting a
    // key twice leaves one item. The item handed back only shows success and is released at once.
    bool Store(const std::string& key, const std::string& value, std::string& failure) const
    {
        GError* error = nullptr;
        const Attributes attributes(scope, key);
        // The label is for people who browse the keyring; lookups go by the attributes alone.
        const std::string label = "Brimholt " + key;
        SecretValue* secret = secret_value_new(value.data(), static_cast<gssize>(value.size()), "text/plain");
        SecretItem* item = secret_item_create_sync(collection, &Schema(), attributes.table, label.c_str(), secret,
                                                   SECRET_ITEM_CREATE_REPLACE, nullptr, &error);
        secret_value_unref(secret);
        if (item != nullptr) {
            g_object_unref(item);
        }
        if (error != nullptr || item == nullptr) {
            failure = Take(error);
            return false;
        }
        return true;
    }

    // Every secret of the key deleted; false at the first the service refuses (a locked one).
    bool Clear(const std::string& key, std::string& failure) const
    {
        GError* error = nullptr;
        const Attributes attributes(scope, key);
        Items items;
        items.list =
            secret_service_search_sync(service, &Schema(), attributes.table, SECRET_SEARCH_ALL, nullptr, &error);
        // A failed search leaves the error set and skips the loop. The loop must also stop at the
        // first failed delete, because GLib wants an empty error at the start of each call. No
        // match at all counts as success.
        for (GList* i = items.list; i != nullptr && error == nullptr; i = i->next) {
            secret_item_delete_sync(static_cast<SecretItem*>(i->data), nullptr, &error);
        }
        if (error != nullptr) {
            failure = Take(error);
            return false;
        }
        return true;
    }

    SecretService* service;
    SecretCollection* collection;
    std::string scope;
};

KeyringProtectedStorage::KeyringProtectedStorage(std::unique_ptr<Keyring> keyring, fs::path file, Warning warning)
    : keyring_(std::move(keyring)), file_(std::move(file)), warning_(std::move(warning))
{
}

// Defined here, where Keyring is a complete type, which the unique_ptr needs to delete it.
KeyringProtectedStorage::~KeyringProtectedStorage() = default;

void KeyringProtectedStorage::Warn(const std::string& message) const
{
    if (warning_) {
        warning_(message);
    }
}

std::unique_ptr<KeyringProtectedStorage> KeyringProtectedStorage::TryOpen(const fs::path& file, Warning warning)
{
    // Without a session bus libsecret would try to start one; there is no keyring then.
    if (g_getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
        return nullptr;
    }
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (service == nullptr || error != nullptr) {
        // No Secret Service on this desktop: the file, as without one.
        Take(error);
        if (service != nullptr) {
            g_object_unref(service);
        }
        return nullptr;
    }
    // Warns and gives the null that sends the caller to the file. It holds `warning` by reference,
    // so it must not be called once that has been moved into the storage further down.
    const auto fallBack = [&](const std::string& why) {
        if (warning) {
            warning(fmt::format("The desktop keyring {}; the tokens stay in the owner-only file", why));
        }
        return nullptr;
    };
    SecretCollection* collection =
        secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    // A null collection without an error means that no default is set, hence the two reasons
    // below.
    if (collection == nullptr || error != nullptr) {
        const std::string why = error != nullptr ? fmt::format("could not be read ({})", Take(error))
                                                 : "has no default collection, and making one asks for a password";
        if (collection != nullptr) {
            g_object_unref(collection);
        }
        g_object_unref(service);
        return fallBack(why);
    }
    if (secret_collection_get_locked(collection)) {
        g_object_unref(collection);
        g_object_unref(service);
        return fallBack("is locked, and is not asked to unlock");
    }
    // From here on the keyring object releases the service and the collection, so the later
    // returns need no unref. The scope is the path's text as given: a value is found again only
    // under the same spelling.
    auto keyring = std::make_unique<Keyring>(service, collection, file.string());
    // A probe secret written, read back and cleared: a collection that cannot take a secret fails here rather than
    // at the first sign-in.
    const std::string probe = "probe";
    std::string failure;
    bool locked = false;
    if (!keyring->Store(probe, probe, failure)) {
        return fallBack(fmt::format("could not take a secret ({})", failure));
    }
    // The comparison also fails when nothing came back. Clear runs only after a match, and a
    // refused delete counts as a failure too, since Remove would depend on it.
    if (keyring->Lookup(probe, locked, failure) != probe || !keyring->Clear(probe, failure)) {
        return fallBack(fmt::format("could not give a secret back ({})", failure.empty() ? "locked" : failure));
    }
    // Built with new, since make_unique cannot reach the private constructor.
    std::unique_ptr<KeyringProtectedStorage> storage(
        new KeyringProtectedStorage(std::move(keyring), file, std::move(warning)));
    if (!storage->MoveFromFile()) {
        return nullptr;
    }
    return storage;
}

// The file is deleted only after its last value is stored, so a refusal half way loses nothing.
// Values already stored stay in the keyring as copies, and the file's values replace them at the
// next successful open.
bool KeyringProtectedStorage::MoveFromFile()
{
    std::error_code error;
    if (!fs::exists(file_, error)) {
        return true;
    }
    KeyValueStore file(file_, warning_);
    file.Load();
    for (const auto& [key, value] : file.Values()) {
        std::string failure;
        if (!keyring_->Store(key, value, failure)) {
            Warn(fmt::format("The desktop keyring refused a value of the owner-only file ({}); the tokens stay in "
                             "the file",
                             failure));
            return false;
        }
        // Spares the first Get of this key a round trip.
        cache_[key] = value;
    }
    // False without an error means the file was already gone, as after Load has set an unreadable
    // one aside; only a real error is worth a warning.
    if (!fs::remove(file_, error) && error) {
        Warn(fmt::format("The owner-only file {} could not be deleted after its values moved into the desktop "
                         "keyring: {}",
                         file_.string(), error.message()));
    }
    return true;
}

std::optional<std::string> KeyringProtectedStorage::Get(const std::string& key) const
{
    // The cache knows three states: no entry means not asked yet, an empty entry means known to be
    // absent or removed, and a filled one holds the value. The first alone leads to the service,
    // so a secret that another program adds after an empty answer is not seen in this run.
    if (const auto it = cache_.find(key); it != cache_.end()) {
        return it->second;
    }
    std::string failure;
    bool locked = false;
    auto value = keyring_->Lookup(key, locked, failure);
    if (!failure.empty() || locked) {
        Warn(fmt::format("The desktop keyring could not be read: {}", locked ? "it is locked" : failure));
        return std::nullopt; // asked again next time
    }
    cache_[key] = value;
    return value;
}

void KeyringProtectedStorage::Set(const std::string& key, const std::string& value)
{
    cache_[key] = value;
    std::string failure;
    if (!keyring_->Store(key, value, failure)) {
        Warn("The desktop keyring refused a value; it is kept until the application ends: " + failure);
    }
}

void KeyringProtectedStorage::Remove(const std::string& key)
{
    // Kept as an empty entry rather than erased: without an entry the next Get would ask the
    // service, which may still hold the secret if it refuses the delete.
    cache_[key] = std::nullopt;
    std::string failure;
    if (!keyring_->Clear(key, failure)) {
        Warn("The desktop keyring could not remove a value, which may come back at the next start: " + failure);
    }
    // A copy the file may still hold (a start whose keyring was away wrote it) would come back as well.
    std::error_code error;
    if (!fs::exists(file_, error)) {
        return;
    }
    KeyValueStore file(file_, warning_);
    file.Load();
    // A file without the key is not rewritten.
    if (!file.HasKey(key)) {
        return;
    }
    file.DeleteKey(key);
    // Both the remove without an error code and Save can throw; the removal from the cache stands
    // either way.
    try {
        // With its last value gone the file goes too, which leaves the next start nothing to move.
        if (file.Values().empty()) {
            fs::remove(file_);
        } else {
            file.Save();
        }
    } catch (const std::exception& failed) {
        Warn(fmt::format("The owner-only file could not drop a removed value: {}", failed.what()));
    }
}

std::shared_ptr<IProtectedStorage> OpenProtectedStorage(const fs::path& file, bool* keyring,
                                                        KeyValueStore::Warning warning)
{
    // The warning is passed as a copy, so it is still whole for the file storage below.
    if (auto found = KeyringProtectedStorage::TryOpen(file, warning)) {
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
