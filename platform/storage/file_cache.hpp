#pragma once
// A folder of cached files by key, kept within a number of files and of bytes: the least recently used go first.
// Each file is named by a hash of its key and starts with the key itself, so a read never answers for another key.
// The order of use survives a restart through the files' modification times. Other files in the folder are strays
// (a write cut short) and are deleted when the cache opens. Any thread: one lock guards the folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform::storage {

class FileCache
{
  public:
    struct Limits
    {
        std::uintmax_t MaxBytes = 64u * 1024u * 1024u;
        std::size_t MaxFiles = 512;
    };

    // Creates the folder (mode 0700) when missing; std::system_error when it cannot.
    FileCache(std::filesystem::path folder, Limits limits);

    // The bytes stored under the key, marked as just used; none when absent, unreadable or another key's.
    std::optional<std::string> Read(std::string_view key);
    // Stores the bytes (replacing the key's old file) and drops the least recently used files beyond the limits.
    // An entry larger than the byte limit is not kept. False when the disk refused the write.
    bool Write(std::string_view key, std::string_view bytes);
    void Remove(std::string_view key);

    std::size_t FileCount() const;
    std::uintmax_t ByteCount() const;
    static std::string FileNameOf(std::string_view key);

  private:
    struct Entry
    {
        std::uintmax_t size = 0;
        std::uint64_t lastUse = 0;
    };
    void Scan();
    void Drop(const std::string& name);
    void Trim();

    std::filesystem::path folder_;
    Limits limits_;
    mutable std::mutex mutex_;
    std::map<std::string, Entry> entries_; // by file name
    std::uintmax_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};

} // namespace platform::storage
