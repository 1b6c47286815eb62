/*
 * Works out how many probe sockets a round may open: the process's soft limit on open files, less
 * the descriptors open now and the fixed reserve. With a soft limit of 1024, 10 open descriptors
 * and the reserve of 64, the budget is 950. When the limit cannot be read or has no bound, the
 * budget has no bound either.
 */
#include "relay/probe_descriptors.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

namespace tarnwell {
namespace {

// The directory listing itself takes one descriptor, which it gives back.
std::size_t open_descriptors() {
    std::error_code error;
    std::filesystem::directory_iterator entries("/proc/self/fd", error);
    std::size_t count = 0;
    // The count stops at the first error, so an unreadable directory gives a count of zero or only
    // part of the list.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        ++count;
    }
    return count;
}

}  // namespace

std::size_t probe_descriptor_budget() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::numeric_limits<std::size_t>::max();
    }
    const auto allowed = static_cast<std::size_t>(limit.rlim_cur);
    const std::size_t taken = open_descriptors() + descriptor_reserve;
    // When the limit is already used up, the result is still 1, so a round can keep one node in
    // progress.
    return allowed > taken ? allowed - taken : 1;
}

}  // namespace tarnwell
