/*
 * Creates a unique directory under the system's temporary folder with mkdtemp and deletes it with
 * all its contents on destruction. Errors on removal are swallowed, so the destructor never
 * throws.
 */
#pragma once
// A fresh directory under the system's temporary folder, removed with everything in it.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tarnwell::testing {

class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tarnwell-test-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX inside the string's own buffer, so on success
        // `pattern` holds the created path.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("could not create a temporary directory");
        }
        path_ = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace tarnwell::testing
