#pragma once
// How an operating-system refusal reads in probe failures: the system's own description, then its
// number, e.g. "Connection refused (os error 111)".

#include <string>
#include <system_error>

namespace tarnwell {

std::string os_error_text(const std::error_code& error);

// The error of the system call that just failed (errno).
std::error_code last_os_error();

}  // namespace tarnwell
