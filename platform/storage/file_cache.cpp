/*
 * Keeps byte strings on disk, one file per key, and evicts the least recently used ones when a
 * file or byte limit is exceeded. An index of sizes and use numbers is built from the folder at
 * construction, and lookups consult it before any file is opened. The public methods guard it with
 * one mutex; Scan, Drop and Trim take no lock themselves and rely on the caller holding it.
 */
#include "platform/storage/file_cache.hpp"

#include "platform/storage/atomic_file.hpp"

#include <algorithm>
#include <system_error>
#include <vector>

namespace platform::storage {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Extension = ".cache";

// Accepts the form FileNameOf produces, 16 lowercase hex digits and the extension, 22 characters
// in all.
bool IsCacheName(const std::string& name)
{
    if (name.size() != 16 + Extension.size() || !name.ends_with(Extension)) {
        return false;
    }
    return std::all_of(name.begin(), name.begin() + 16,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Each file begins with its key and a newline, which lets Read tell apart two keys that hash to
// the same name.
std::string Header(std::string_view key)
{
    std::string header(key);
    header.push_back('\n');
    return header;
}

} // namespace

std::string FileCache::FileNameOf(std::string_view key)
{
    // FNV-1a, 64 bits: stable across builds and machines, unlike std::hash.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : key) {
        // Where plain char is signed, a byte above 0x7F would be sign-extended without the cast
        // and change the file name.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string name(16, '0');
    // Fills the name from its end, four bits at a time: a hash of 0x2a gives fourteen zeros and
    // then "2a".
    for (int i = 15; i >= 0; --i) {
        name[static_cast<std::size_t>(i)] = digits[hash & 0xF];
        hash >>= 4;
    }
    return name + std::string(Extension);
}

FileCache::FileCache(fs::path folder, Limits limits) : folder_(std::move(folder)), limits_(limits)
{
    fs::create_directories(folder_);
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace);
    std::lock_guard lock(mutex_);
    Scan();
    Trim();
}

void FileCache::Scan()
{
    struct Found
    {
        std::string name;
        std::uintmax_t size;
        fs::file_time_type time;
    };
    std::vector<Found> found;
    std::error_code error;
    for (const auto& item : fs::directory_iterator(folder_, error)) {
        const std::string name = item.path().filename().string();
        std::error_code itemError;
        if (!item.is_regular_file(itemError) || !IsCacheName(name)) {
            // The cache treats the folder as its own: whatever fails the test is deleted,
            // subfolders and leftover temporaries included.
            fs::remove_all(item.path(), itemError);
            continue;
        }
        const auto size = item.file_size(itemError);
        const auto time = item.last_write_time(itemError);
        if (!itemError) {
            found.push_back({name, size, time});
        }
    }
    // Oldest first, so the rising clock values given out below carry the order of use over from
    // earlier runs.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.time < b.time; });
    for (const auto& file : found) {
        entries_[file.name] = {file.size, ++clock_};
        bytes_ += file.size;
    }
}

std::optional<std::string> FileCache::Read(std::string_view key)
{
    std::lock_guard lock(mutex_);
    const std::string name = FileNameOf(key);
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    try {
        bytes = ReadWholeFile(folder_ / name);
    } catch (const std::system_error&) {
    }
    const std::string header = Header(key);
    // A file that is gone, unreadable or written for another key counts as a miss, and its entry
    // goes too, so the byte total stays in step.
    if (!bytes || !bytes->starts_with(header)) {
        Drop(name);
        return std::nullopt;
    }
    it->second.lastUse = ++clock_;
    std::error_code ignored;
    // The next Scan ranks files by this time; failing to set it costs only that ranking, not the
    // read.
    fs::last_write_time(folder_ / name, fs::file_time_type::clock::now(), ignored);
    bytes->erase(0, header.size());
    return bytes;
}

bool FileCache::Write(std::string_view key, std::string_view bytes)
{
    std::lock_guard lock(mutex_);
    const std::string name = FileNameOf(key);
    // Dropping first keeps the old size from being counted twice, and leaves no outdated value
    // behind if the new one is not stored.
    Drop(name);
    const std::string header = Header(key);
    const std::uintmax_t size = header.size() + bytes.size();
    // A value that could never fit is skipped and still reported as success. The header counts as
    // well: with a limit of 100 bytes, a 3-byte key and 97 bytes of data come to 101.
    if (size > limits_.MaxBytes || limits_.MaxFiles == 0) {
        return true;
    }
    std::string content = header;
    content.append(bytes);
    try {
        WriteFileAtomically(folder_ / name, content);
    } catch (const std::system_error&) {
        return false;
    }
    entries_[name] = {size, ++clock_};
    bytes_ += size;
    Trim();
    return true;
}

void FileCache::Remove(std::string_view key)
{
    std::lock_guard lock(mutex_);
    Drop(FileNameOf(key));
}

void FileCache::Drop(const std::string& name)
{
    auto it = entries_.find(name);
    if (it != entries_.end()) {
        bytes_ -= it->second.size;
        entries_.erase(it);
    }
    std::error_code ignored;
    fs::remove(folder_ / name, ignored);
}

void FileCache::Trim()
{
    // An entry just written has the highest use number and fits the limits alone, so it outlasts
    // this loop.
    while (!entries_.empty() && (entries_.size() > limits_.MaxFiles || bytes_ > limits_.MaxBytes)) {
        const auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        const std::string name = oldest->first; // Drop erases the entry that holds it
        Drop(name);
    }
}

std::size_t FileCache::FileCount() const
{
    std::lock_guard lock(mutex_);
    return entries_.size();
}

std::uintmax_t FileCache::ByteCount() const
{
    std::lock_guard lock(mutex_);
    return bytes_;
}

} // namespace platform::storage
