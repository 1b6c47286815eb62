/*
 * Reads a whole file only if the opened descriptor is a regular file: the path is opened
 * non-blocking, fstat checks the type, and the content is read to end of file in 8 KiB chunks.
 * Descriptor closes the file on every return path, and each failure becomes a FileReadError of one
 * kind.
 */
#include "support/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarnwell {
namespace {

// Only ENOENT counts as missing; any other error, such as EACCES, is failed with its strerror
// text.
std::unexpected<FileReadError> os_failure(int error) {
    return std::unexpected(FileReadError{
        .kind = error == ENOENT ? FileReadError::Kind::missing : FileReadError::Kind::failed,
        .message = std::strerror(error)});
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    [[nodiscard]] int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

std::expected<std::string, FileReadError> read_regular_file(const std::filesystem::path& path) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        return os_failure(errno);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        return os_failure(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return std::unexpected(FileReadError{.kind = FileReadError::Kind::not_regular,
                                             .message = not_regular_file_text});
    }
    std::string content;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        // An interrupted read is retried; zero bytes means end of file, so an empty file yields an
        // empty string.
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return os_failure(errno);
        }
        if (got == 0) {
            return content;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace tarnwell
