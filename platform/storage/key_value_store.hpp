#pragma once
// The persistent key-value store (player preferences): text values under text keys, kept in memory and written
// whole, atomically, to one JSON file on Save. A file that cannot be parsed is set aside as "<name>.corrupt" and the
// store starts empty; the warning callback hears of it. Main thread only.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform::storage {

class KeyValueStore
{
  public:
    using Warning = std::function<void(const std::string& message)>;

    explicit KeyValueStore(std::filesystem::path file, Warning warning = {},
                           std::filesystem::perms mode = std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_write);

    // Reads the file; a missing file is an empty store.
    void Load();
    // Writes every value (atomic replace). Throws std::system_error when the file cannot be written.
    void Save() const;

    std::optional<std::string> GetString(const std::string& key) const;
    void SetString(const std::string& key, std::string value);
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }
    const std::map<std::string, std::string>& Values() const { return values_; }

    const std::filesystem::path& File() const { return file_; }

  private:
    std::filesystem::path file_;
    Warning warning_;
    std::filesystem::perms mode_;
    std::map<std::string, std::string> values_;
};

} // namespace platform::storage
