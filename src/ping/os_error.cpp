#include "ping/os_error.hpp"

namespace tarnwell {

std::string os_error_text(const std::error_code& error) {
    return std::system_category().message(error.value()) + " (os error " +
           std::to_string(error.value()) + ")";
}

}  // namespace tarnwell
