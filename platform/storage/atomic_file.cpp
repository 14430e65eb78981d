/*
 * Works directly on POSIX calls and reports their errno as std::system_error. A write creates the
 * temporary, sets its mode, fills it, flushes it, closes it and renames it, in that order; a
 * failure after the creation removes the temporary before throwing. Descriptors are owned by a
 * small class that closes them on every way out.
 */
#include "platform/storage/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

namespace platform::storage {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

class FileDescriptor
{
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int Get() const { return fd_; }
    // Leaves -1 behind, so the destructor does not close a number that may by then belong to
    // another file.
    int Release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

std::string TemporaryName(const std::filesystem::path& target)
{
    // One generator per thread needs no lock. Should two names still clash, O_EXCL makes the open
    // fail instead of sharing the file.
    static thread_local std::mt19937_64 random{std::random_device{}()};
    return target.filename().string() + ".tmp-" + std::to_string(random() & 0xffffffffu);
}

} // namespace

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::filesystem::perms mode)
{
    // A bare name such as "a.txt" has no parent path. The temporary must lie in the target's own
    // folder, because rename cannot move a file across file systems.
    const auto folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::exists(folder)) {
        std::filesystem::create_directories(folder);
        // Reached only for a folder made here; one that already existed keeps its mode.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    const auto temporary = folder / TemporaryName(target);
    // O_EXCL with the final mode: the temporary is never readable by others, not even for a moment.
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode)));
    if (fd.Get() < 0) {
        ThrowErrno("Cannot create " + temporary.string());
    }
    auto fail = [&](const std::string& what) {
        // close and unlink may overwrite errno, so the original error is kept for the exception.
        const int error = errno;
        ::close(fd.Release());
        ::unlink(temporary.c_str());
        errno = error;
        ThrowErrno(what);
    };
    // The umask may have cleared bits of the requested mode; set them exactly.
    if (::fchmod(fd.Get(), static_cast<mode_t>(mode)) != 0) {
        fail("Cannot set the mode of " + temporary.string());
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const auto n = ::write(fd.Get(), bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("Cannot write " + temporary.string());
        }
        // write may take fewer bytes than asked: if 4 of 10 are taken, the next call offers the
        // remaining 6 from offset 4.
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.Get()) != 0) {
        fail("Cannot flush " + temporary.string());
    }
    // close can still report a failed write, so it has to succeed before the rename exposes the
    // file.
    if (::close(fd.Release()) != 0) {
        ::unlink(temporary.c_str());
        ThrowErrno("Cannot close " + temporary.string());
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        ThrowErrno("Cannot replace " + target.string());
    }
    // Make the rename itself durable.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The target is already replaced at this point, so a folder that cannot be opened or flushed
    // raises no error.
    if (dir.Get() >= 0) {
        ::fsync(dir.Get());
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file)
{
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        ThrowErrno("Cannot open " + file.string());
    }
    std::string content;
    char buffer[16384];
    for (;;) {
        const auto n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno("Cannot read " + file.string());
        }
        if (n == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return content;
}

std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view suffix)
{
    // += extends the file name itself, where / would add a path component: "a.json" becomes
    // "a.json.corrupt".
    auto aside = file;
    aside += std::string(suffix);
    std::filesystem::rename(file, aside);
    return aside;
}

} // namespace platform::storage
