/*
 * Formats a system error code as its description followed by "(os error N)", and captures errno as
 * such a code.
 */
#include "ping/os_error.hpp"

#include <cerrno>

namespace tarnwell {

std::string os_error_text(const std::error_code& error) {
    return std::system_category().message(error.value()) + " (os error " +
           std::to_string(error.value()) + ")";
}

// Must be called right after the failing call, before anything else can change errno.
std::error_code last_os_error() {
    return {errno, std::system_category()};
}

}  // namespace tarnwell
