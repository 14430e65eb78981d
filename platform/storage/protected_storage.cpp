/*
 * Answers reads from a KeyValueStore loaded once at construction, and saves the whole file after
 * each change.
 */
#include "platform/storage/protected_storage.hpp"

namespace platform::storage {

namespace fs = std::filesystem;

FileProtectedStorage::FileProtectedStorage(fs::path file, KeyValueStore::Warning warning)
    : store_(std::move(file), std::move(warning), fs::perms::owner_read | fs::perms::owner_write)
{
    // Narrowed before the content is read. The error code keeps a failed check or a refused change
    // of mode from throwing, so loading goes on either way.
    std::error_code error;
    if (fs::exists(store_.File(), error)) {
        fs::permissions(store_.File(), fs::perms::owner_read | fs::perms::owner_write, error);
    }
    store_.Load();
}

std::optional<std::string> FileProtectedStorage::Get(const std::string& key) const
{
    return store_.GetString(key);
}

void FileProtectedStorage::Set(const std::string& key, const std::string& value)
{
    store_.SetString(key, value);
    store_.Save();
}

void FileProtectedStorage::Remove(const std::string& key)
{
    if (!store_.HasKey(key)) {
        return;
    }
    store_.DeleteKey(key);
    store_.Save();
}

} // namespace platform::storage
