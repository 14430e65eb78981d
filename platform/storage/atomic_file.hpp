#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to a temporary file beside the target, is flushed
// to disk and renamed over the target, so a reader sees either the old file or the new one, never a part.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::storage {

// Creates missing parent folders (mode 0700). The new file gets the given permission bits (default 0600).
// Throws std::system_error on failure; the target is then unchanged.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::filesystem::perms mode = std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_write);

// The whole file, or nothing when it does not exist. Throws std::system_error when it exists but cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Renames a damaged file to "<name><suffix>" beside it (replacing an older one) and returns the new path.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view suffix = ".corrupt");

} // namespace platform::storage
