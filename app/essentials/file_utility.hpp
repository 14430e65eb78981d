#pragma once
// File-system helpers of the shell. Errors of the file system pass to the caller as exceptions.
#include <filesystem>
#include <fstream>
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
    // Streams on a file; each throws the file system's error when the file cannot be opened.
    // A UTF-8 text reader on an existing file (a byte-order mark is passed over).
    static std::ifstream OpenTextFile(const std::string& path);
    // A read-only byte stream on an existing file.
    static std::ifstream OpenFile(const std::string& path);
    // A write-only byte stream: an existing file is cut to length 0, a missing one is created.
    static std::ofstream CreateOrRewriteFile(const std::string& path);
    // Whole-file text; a UTF-8 byte-order mark is dropped. Throws when the file cannot be read.
    static std::string ReadAllText(const std::string& path);
    // Appends the line and a line break, creating the file when missing.
    static void AppendLine(const std::string& path, std::string_view line);
};

} // namespace app
