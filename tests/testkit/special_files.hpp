#pragma once
// What a file the program reads can turn out to be instead of a regular file. A FIFO blocks a
// plain open for reading until some writer comes; a folder fails only once it is read.

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <stdexcept>

namespace tarnwell::testing {

struct SpecialFile {
    const char* kind;
    void (*make)(const std::filesystem::path& at);
};

inline const std::array<SpecialFile, 3> special_files{{
    {"folder", [](const std::filesystem::path& at) { std::filesystem::create_directories(at); }},
    {"FIFO",
     [](const std::filesystem::path& at) {
         std::filesystem::create_directories(at.parent_path());
         if (::mkfifo(at.c_str(), 0600) != 0) {
             throw std::runtime_error("mkfifo failed");
         }
     }},
    {"character device",
     [](const std::filesystem::path& at) {
         std::filesystem::create_directories(at.parent_path());
         std::filesystem::create_symlink("/dev/zero", at);
     }},
}};

}  // namespace tarnwell::testing
