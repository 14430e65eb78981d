#pragma once
// File-system helpers of the shell. Errors of the file system pass to the caller as exceptions.
#include <filesystem>
#include <string>
#include <string_view>

#include "app/essentials/date_time_utility.hpp"

namespace app {

class FileUtility
{
  public:
    static std::string CombinePath(const std::string& path1, const std::string& path2)
    {
        return (std::filesystem::path(path1) / path2).string();
    }
    static bool DirectoryExists(const std::string& path) { return std::filesystem::is_directory(path); }
    static bool FileExists(const std::string& path) { return std::filesystem::is_regular_file(path); }
    static void CreateDirectory(const std::string& path) { std::filesystem::create_directories(path); }
    static DateTime GetLastFileWriteTimeUtc(const std::string& path);
    static void DeleteFile(const std::string& path) { std::filesystem::remove(path); }
    // Whole-file text; a UTF-8 byte-order mark is dropped. Throws when the file cannot be read.
    static std::string ReadAllText(const std::string& path);
    // Appends the line and a line break, creating the file when missing.
    static void AppendLine(const std::string& path, std::string_view line);
};

} // namespace app
