/*
 * Replaces a file through a temporary file in the same folder. TemporaryFile opens an unnamed
 * O_TMPFILE file, or a named mkostemp file where the filesystem offers no unnamed ones. It writes
 * and fsyncs the content, gives an unnamed file a name beside the target only once it is complete,
 * then renames it over the target. On any failure the destructor closes the file and unlinks a
 * named temporary that never took the final name, so the old file stays as it was. Temporaries are
 * named ".NAME." plus six letters or digits, the pattern the sweep and has_temporary_form
 * recognise.
 */
#include "support/atomic_file.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace tarnwell {
namespace {

constexpr std::size_t random_suffix_length = 6;  // mkostemp's "XXXXXX"

// The caller passes errno directly as the argument, so it is read before strerror or the string
// building can change it.
std::string failure(std::string_view what, const std::filesystem::path& path, int error) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// For "/data/settings.json" this gives ".settings.json.", which keeps temporaries hidden and lets
// the sweep find them by prefix.
std::string temporary_prefix(const std::filesystem::path& file) {
    return "." + file.filename().string() + ".";
}

// A bare file name has an empty parent, and open, mkostemp and directory_iterator need an actual
// folder.
std::filesystem::path folder_of(const std::filesystem::path& file) {
    return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

// Owns the temporary file until it has taken the final name.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::filesystem::path& file) : folder_(folder_of(file)) {
        fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            // Some filesystems have no unnamed files: a named one from the start.
            name_ = (folder_ / (temporary_prefix(file) + "XXXXXX")).string();
            // mkostemp fills in the six X's inside name_, so afterwards name_ holds the created
            // file's real name. If this also fails, fd_ stays negative and created() reports it.
            fd_ = mkostemp(name_.data(), O_CLOEXEC);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        close_fd();
        // An unnamed file vanishes with its descriptor. A named one is unlinked unless it already
        // carries the final name.
        if (!name_.empty() && !renamed_) {
            ::unlink(name_.c_str());
        }
    }

    [[nodiscard]] bool created() const { return fd_ >= 0; }

    std::expected<void, std::string> write_all(std::string_view content) {
        while (!content.empty()) {
            const auto written = ::write(fd_, content.data(), content.size());
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return std::unexpected(failure("could not write", folder_, errno));
            }
            // A short write leaves the rest of the content in the view for the next round.
            content.remove_prefix(static_cast<std::size_t>(written));
        }
        // The content must reach the disk before the rename. Otherwise a crash could leave the
        // final name on an empty or partial file.
        if (::fsync(fd_) != 0) {
            return std::unexpected(failure("could not write", folder_, errno));
        }
        return {};
    }

    // An unnamed file gets a name beside the file only now, complete; then the rename.
    std::expected<void, std::string> rename_to(const std::filesystem::path& file) {
        if (name_.empty()) {
            if (auto named = link_name(file); !named) {
                return named;
            }
        }
        // close can report errors of earlier writes, so its result is checked before the file
        // replaces the target.
        if (close_fd() != 0) {
            return std::unexpected(failure("could not write", name_, errno));
        }
        // Renaming within one folder replaces the target in a single step, so readers see either
        // the old content or the new.
        if (::rename(name_.c_str(), file.c_str()) != 0) {
            return std::unexpected(failure("could not replace", file, errno));
        }
        renamed_ = true;
        return {};
    }

  private:
    std::expected<void, std::string> link_name(const std::filesystem::path& file) {
        // Linking this path with AT_SYMLINK_FOLLOW gives the open unnamed file a directory entry.
        const std::string descriptor = "/proc/self/fd/" + std::to_string(fd_);
        // Another process can take the freed name between unlink and linkat; that fails with
        // EEXIST, and a fresh name is tried.
        for (int attempt = 0; attempt < 100; ++attempt) {
            // mkostemp picks a free name; the placeholder it creates is replaced by the link.
            std::string name = (folder_ / (temporary_prefix(file) + "XXXXXX")).string();
            const int placeholder = mkostemp(name.data(), O_CLOEXEC);
            if (placeholder < 0) {
                return std::unexpected(failure("could not create", name, errno));
            }
            ::close(placeholder);
            ::unlink(name.c_str());
            if (::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) ==
                0) {
                name_ = std::move(name);
                return {};
            }
            if (errno != EEXIST) {
                return std::unexpected(failure("could not create", name, errno));
            }
        }
        return std::unexpected(failure("could not create", folder_, EEXIST));
    }

    int close_fd() {
        // Repeated calls are harmless: a second call closes nothing and returns 0.
        const int result = fd_ >= 0 ? ::close(fd_) : 0;
        fd_ = -1;
        return result;
    }

    std::filesystem::path folder_;
    std::string name_;  // empty while the file has none
    int fd_ = -1;
    bool renamed_ = false;
};

// mkostemp's letters and digits.
bool is_random_suffix(std::string_view suffix) {
    // "a9Zq0B" passes; "a9-q0B" and "a9Zq0" do not.
    return suffix.size() == random_suffix_length && std::ranges::all_of(suffix, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

bool is_temporary_of(std::string_view name, std::string_view prefix) {
    // With prefix ".s.json." (8 characters), only names of exactly 14 characters can qualify.
    return name.size() == prefix.size() + random_suffix_length && name.starts_with(prefix) &&
           is_random_suffix(name.substr(prefix.size()));
}

}  // namespace

std::expected<void, std::string> write_file_atomically(const std::filesystem::path& file,
                                                       std::string_view content) {
    std::error_code error;
    if (!file.parent_path().empty()) {
        // Without a parent part the file lives in the current folder, and error stays clear.
        std::filesystem::create_directories(file.parent_path(), error);
    }
    if (error) {
        return std::unexpected("could not create " + file.parent_path().string() + ": " +
                               error.message());
    }
    TemporaryFile temporary(file);
    if (!temporary.created()) {
        // errno still holds the failure of the last attempt made in the constructor.
        return std::unexpected(failure("could not create", folder_of(file), errno));
    }
    if (auto written = temporary.write_all(content); !written) {
        return written;
    }
    return temporary.rename_to(file);
}

void remove_stale_temporaries(const std::filesystem::path& file) {
    const std::string prefix = temporary_prefix(file);
    std::error_code error;
    for (std::filesystem::directory_iterator entries(folder_of(file), error), end;
         !error && entries != end; entries.increment(error)) {
        std::error_code kind_unknown;
        if (is_temporary_of(entries->path().filename().string(), prefix) &&
            entries->symlink_status(kind_unknown).type() == std::filesystem::file_type::regular) {
            std::error_code ignored;
            std::filesystem::remove(entries->path(), ignored);
        }
    }
}

bool has_temporary_form(std::string_view file_name) {
    // "." + a file's name (at least one character) + "." + the random suffix.
    constexpr std::size_t shortest = 1 + 1 + 1 + random_suffix_length;
    if (file_name.size() < shortest || !file_name.starts_with('.')) {
        return false;
    }
    // For ".settings.json.Ab12Cd" (21 characters), dot is 21 - 6 - 1 = 14, the dot before the
    // suffix.
    const std::size_t dot = file_name.size() - random_suffix_length - 1;
    return file_name[dot] == '.' && is_random_suffix(file_name.substr(dot + 1));
}

}  // namespace tarnwell
