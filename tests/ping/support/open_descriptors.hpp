#pragma once
// How many file descriptors the process has open: probes must leave none behind.

#include <cstddef>
#include <filesystem>
#include <iterator>

namespace tarnwell::testing {

inline std::size_t open_descriptor_count() {
    const std::filesystem::directory_iterator entries("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

}  // namespace tarnwell::testing
