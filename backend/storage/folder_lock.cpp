/*
 * Keeps a data folder to one user and one running process, through owner-only rights and a lock on
 * a file inside it. The folder must exist before the lock is taken.
 */
#include "backend/storage/folder_lock.hpp"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backend::storage {

namespace {

std::string Reason()
{
    return std::strerror(errno);
}

} // namespace

void MakeOwnerOnlyFolder(const std::filesystem::path& folder)
{
    // An existing folder keeps the rights it has.
    if (std::filesystem::exists(folder)) {
        return;
    }
    if (folder.has_parent_path()) {
        std::filesystem::create_directories(folder.parent_path());
    }
    // Only the last folder gets 0700; missing parents get default rights. EEXIST means another
    // process made it since the check.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw std::runtime_error("The data folder " + folder.string() + " cannot be made: " + Reason());
    }
}

void MakeOwnerOnlyFile(const std::filesystem::path& file)
{
    // Existing content is kept, as nothing truncates it. A symbolic link at this name is refused.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        throw std::runtime_error("The file " + file.string() + " cannot be opened: " + Reason());
    }
    struct stat info
    {
    };
    // The mode given to open counts only for a new file. An existing 0644 has 0644 & 077 = 044, so
    // it is changed to 0600.
    const bool tightened = ::fstat(fd, &info) == 0 && ((info.st_mode & 077) == 0 || ::fchmod(fd, 0600) == 0);
    ::close(fd);
    if (!tightened) {
        throw std::runtime_error("The file " + file.string() + " cannot be made owner-only: " + Reason());
    }
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
{
    const auto file = folder / "backend.lock";
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        throw std::runtime_error("The lock file " + file.string() + " cannot be opened: " + Reason());
    }
    // Fails at once instead of waiting. The system drops the lock when its holder dies, so a
    // leftover file does not block a start.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        // Saved now because the calls below may change errno.
        const auto reason = Reason();
        char holder[32] = {};
        const auto length = ::pread(fd_, holder, sizeof holder - 1, 0);
        ::close(fd_);
        fd_ = -1;
        if (!held) {
            throw std::runtime_error("The lock file " + file.string() + " cannot be locked: " + reason);
        }
        std::string pid = length > 0 ? std::string(holder, static_cast<std::size_t>(length)) : std::string();
        // Cuts at the first non-digit: "4711\n" gives "4711".
        pid = pid.substr(0, pid.find_first_not_of("0123456789"));
        throw std::runtime_error("The data folder " + folder.string() + " is in use by another brimholt-backend" +
                                 (pid.empty() ? std::string() : " (process " + pid + ")") +
                                 "; stop that one first or give this one another --data folder");
    }
    // The holder's process id, for the message of the next one that tries.
    const auto pid = std::to_string(::getpid()) + "\n";
    // Written only with the lock held, so a refused process never overwrites the holder's id.
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) < 0) {
        // The lock holds without the id; only the message of a second back end is poorer.
    }
}

DataFolderLock::~DataFolderLock()
{
    // Closing releases the lock; the file itself stays.
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

} // namespace backend::storage
