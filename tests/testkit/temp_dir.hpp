/*
 * Gives each test its own folder under the system's temporary directory, made with a unique random
 * suffix and removed with all its contents when the TempDir is destroyed, plus helpers that read
 * or write a whole file as raw bytes.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tarnwell::testing {

class TempDir {
  public:
    TempDir() {
        // mkdtemp rewrites the trailing XXXXXX in place, so the name must sit in a writable
        // buffer; the string's own data serves as one.
        std::string name =
            (std::filesystem::temp_directory_path() / "tarnwell-test-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = name;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        // Removal errors are dropped so the destructor never throws.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline std::string read_bytes(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace tarnwell::testing
