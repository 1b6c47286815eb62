#include "lib/file_io.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

#include "http/text_decoding.hpp"

namespace tarnwell {
namespace {

std::unexpected<std::string> os_error(int error) {
    return std::unexpected(std::string(std::strerror(error)));
}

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

int write_all(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// A name beside the target that no other writer picks.
std::filesystem::path temporary_beside(const std::filesystem::path& path) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    return path.parent_path() /
           ("." + path.filename().string() + "." + std::to_string(random()) + ".tmp");
}

}  // namespace

std::expected<std::string, std::string> read_utf8_file(const std::filesystem::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        return os_error(errno);
    }
    std::string content;
    char buffer[8192];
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

std::expected<void, std::string> write_file_atomically(const std::filesystem::path& path,
                                                       std::string_view content) {
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 8; ++attempt) {
        temporary = temporary_beside(path);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return os_error(errno);
        }
    }
    if (fd < 0) {
        return os_error(EEXIST);
    }
    FileDescriptor file(fd);
    int error = write_all(file.get(), content);
    if (error == 0 && ::fsync(file.get()) != 0) {
        error = errno;
    }
    const int closed = file.close();
    error = error != 0 ? error : closed;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return os_error(error);
    }
    return {};
}

std::expected<void, std::string> remove_file_if_present(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) || error) {
        return {};
    }
    if (!std::filesystem::remove(path, error) && error) {
        return std::unexpected(error.message());
    }
    return {};
}

}  // namespace tarnwell
