#pragma once
// A fake started as a child process: it prints one line (its port) when ready, and is stopped by
// its PID when the owner goes.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace tarnwell::testing {

class ChildProcess {
  public:
    // Starts the program and waits (at most `ready_within`) for its first line of output.
    // Throws std::runtime_error when it does not start or does not report in time.
    ChildProcess(const std::vector<std::string>& argv,
                 std::chrono::milliseconds ready_within = std::chrono::seconds(10));
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // SIGTERM, then SIGKILL if it has not ended within two seconds; always reaped.
    ~ChildProcess();

    [[nodiscard]] const std::string& first_line() const { return first_line_; }
    [[nodiscard]] pid_t pid() const { return pid_; }

  private:
    void stop();

    pid_t pid_ = -1;
    int output_ = -1;
    std::string first_line_;
};

}  // namespace tarnwell::testing
