#include "app/essentials/file_utility.hpp"

#include <cerrno>
#include <sstream>
#include <system_error>

namespace app {

namespace {

[[noreturn]] void ThrowOpenError(const std::string& path)
{
    // The stream keeps no error of its own: errno holds the one its open failed with.
    const int error = errno != 0 ? errno : static_cast<int>(std::errc::io_error);
    throw std::system_error(error, std::generic_category(), "Cannot open " + path);
}

} // namespace

std::ifstream FileUtility::OpenTextFile(const std::string& path)
{
    auto in = OpenFile(path);
    char mark[3] = {};
    if (!in.read(mark, 3) || std::string_view(mark, 3) != "\xEF\xBB\xBF") {
        in.clear();
        in.seekg(0);
    }
    return in;
}

std::ifstream FileUtility::OpenFile(const std::string& path)
{
    if (std::filesystem::is_directory(path)) {
        // A directory opens as a stream that fails on its first read: refused here, as the file system would.
        throw std::system_error(std::make_error_code(std::errc::is_a_directory), "Cannot open " + path);
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        ThrowOpenError(path);
    }
    return in;
}

std::ofstream FileUtility::CreateOrRewriteFile(const std::string& path)
{
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        ThrowOpenError(path);
    }
    return out;
}

DateTime FileUtility::GetLastFileWriteTimeUtc(const std::string& path)
{
    // g++ 12 has no clock_cast: shift by the distance between the two clocks' "now".
    const auto written = std::filesystem::last_write_time(path);
    const auto fileNow = std::filesystem::file_time_type::clock::now();
    const auto systemNow = std::chrono::system_clock::now();
    return systemNow + std::chrono::duration_cast<std::chrono::system_clock::duration>(written - fileNow);
}

std::string FileUtility::ReadAllText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), path);
    }
    std::stringstream text;
    text << in.rdbuf();
    auto content = text.str();
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) {
        content.erase(0, 3);
    }
    return content;
}

void FileUtility::AppendLine(const std::string& path, std::string_view line)
{
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        throw std::system_error(std::make_error_code(std::errc::permission_denied), "Cannot open " + path);
    }
    out << line << '\n';
    out.flush();
    if (!out) {
        throw std::system_error(std::make_error_code(std::errc::io_error), "Cannot write " + path);
    }
}

} // namespace app
