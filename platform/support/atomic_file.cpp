#include "support/atomic_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tarnwell {
namespace {

std::string failure(std::string_view what, const std::filesystem::path& path, int error) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// Owns the temporary file until it has taken the final name.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::filesystem::path& file)
        : path_(file.parent_path() / ("." + file.filename().string() + ".XXXXXX")),
          name_(path_.string()),
          fd_(mkostemp(name_.data(), O_CLOEXEC)) {
        path_ = name_;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        close_fd();
        if (!renamed_) {
            ::unlink(name_.c_str());
        }
    }

    [[nodiscard]] bool created() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }

    std::expected<void, std::string> write_all(std::string_view content) {
        while (!content.empty()) {
            const auto written = ::write(fd_, content.data(), content.size());
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return std::unexpected(failure("could not write", path_, errno));
            }
            content.remove_prefix(static_cast<std::size_t>(written));
        }
        if (::fsync(fd_) != 0) {
            return std::unexpected(failure("could not write", path_, errno));
        }
        if (close_fd() != 0) {
            return std::unexpected(failure("could not write", path_, errno));
        }
        return {};
    }

    std::expected<void, std::string> rename_to(const std::filesystem::path& file) {
        if (::rename(name_.c_str(), file.c_str()) != 0) {
            return std::unexpected(failure("could not replace", file, errno));
        }
        renamed_ = true;
        return {};
    }

  private:
    int close_fd() {
        const int result = fd_ >= 0 ? ::close(fd_) : 0;
        fd_ = -1;
        return result;
    }

    std::filesystem::path path_;
    std::string name_;
    int fd_;
    bool renamed_ = false;
};

}  // namespace

std::expected<void, std::string> write_file_atomically(const std::filesystem::path& file,
                                                       std::string_view content) {
    std::error_code error;
    if (!file.parent_path().empty()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    if (error) {
        return std::unexpected("could not create " + file.parent_path().string() + ": " +
                               error.message());
    }
    TemporaryFile temporary(file);
    if (!temporary.created()) {
        return std::unexpected(failure("could not create", temporary.path(), errno));
    }
    if (auto written = temporary.write_all(content); !written) {
        return written;
    }
    return temporary.rename_to(file);
}

}  // namespace tarnwell
