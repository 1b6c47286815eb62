/*
 * Reads whole files through a raw descriptor and removes files through std::filesystem, turning
 * each failure into an error text instead of an exception. The descriptor wrapper closes the file
 * on every return path, so read_utf8_file can return early from any failed read. The content is
 * checked as UTF-8 only after the last read, because a multi-byte sequence may straddle two
 * buffers.
 */
#include "lib/file_io.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "http/text_decoding.hpp"

namespace tarnwell {
namespace {

std::unexpected<std::string> os_error(int error) {
    return std::unexpected(std::string(std::strerror(error)));
}

// Owns one descriptor. Copying is deleted so that only one destructor closes it, and a negative
// value (a failed open) is never closed.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    [[nodiscard]] int get() const { return fd_; }
    // Closes now, reporting what close() says (a late write error shows there).
    int close() { return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; }

  private:
    int fd_;
};

}  // namespace

std::expected<std::string, std::string> read_utf8_file(const std::filesystem::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        return os_error(errno);
    }
    std::string content;
    char buffer[8192];
    // Reads until read returns 0 at end of file. A read interrupted by a signal (EINTR) is
    // retried; any other error ends the call with the system's text.
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return os_error(errno);
        }
        if (got == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    if (!http::is_valid_utf8(content)) {
        return std::unexpected(not_utf8_text);
    }
    return content;
}

std::expected<void, std::string> remove_file_if_present(const std::filesystem::path& path) {
    std::error_code error;
    // A failed existence check counts as absence, so the call succeeds without removing anything.
    if (!std::filesystem::exists(path, error) || error) {
        return {};
    }
    // remove gives false without an error when the file vanished in between; only a reported error
    // fails the call.
    if (!std::filesystem::remove(path, error) && error) {
        return std::unexpected(error.message());
    }
    return {};
}

}  // namespace tarnwell
