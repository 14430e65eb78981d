#include "app/essentials/file_utility.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

namespace app {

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
