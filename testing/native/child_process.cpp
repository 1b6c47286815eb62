/*
 * Starts a child program for tests and waits for the first line it writes to standard output,
 * which counts as its ready report. The child's standard output is the write end of a pipe, and
 * the parent reads from the other end. stop first asks the child to end with SIGTERM and then
 * forces it with SIGKILL, each followed by a bounded wait. stop runs from the destructor and when
 * the ready report fails, and may be called again without effect.
 */
#include "native/child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tarnwell::testing {
namespace {

std::runtime_error failure(const std::string& what, const std::vector<std::string>& argv) {
    return std::runtime_error(what + ": " + (argv.empty() ? std::string("?") : argv.front()));
}

bool reaped_within(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // A waitpid error other than EINTR, such as the child having been reaped already, also
        // counts as done.
        if (done == pid || (done < 0 && errno != EINTR)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The first line the child writes, unless it ends or stays silent until the deadline.
std::optional<std::string> read_first_line(int fd, std::chrono::steady_clock::time_point deadline) {
    std::string text;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{.fd = fd, .events = POLLIN, .revents = 0};
        // The wait is shortened on each pass, so the whole search for the line never goes past one
        // deadline.
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        char buffer[256];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // A read of zero bytes means the child closed its output before writing a full line.
        if (got <= 0) {
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    // Anything after the first newline is dropped.
    text.resize(text.find('\n'));
    return text;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           std::chrono::milliseconds ready_within) {
    int pipe_ends[2];
    // Both pipe ends close at exec; the copy that dup2 makes as the child's stdout does not, so
    // the child keeps only that copy.
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
        throw failure(std::string("pipe: ") + std::strerror(errno), argv);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    // posix_spawn does no PATH search, so the first argument must be a path to the program.
    const int spawned = posix_spawn(&pid_, args.front(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end so that a read sees end of file once the child's output
    // closes.
    close(pipe_ends[1]);
    output_ = pipe_ends[0];
    if (spawned != 0) {
        close(output_);
        throw failure(std::string("spawn: ") + std::strerror(spawned), argv);
    }

    auto line = read_first_line(output_, std::chrono::steady_clock::now() + ready_within);
    if (!line) {
        // The constructor is about to throw, so no destructor will run; stop here is the only
        // thing that ends the child and closes the pipe.
        stop();
        throw failure("did not report ready", argv);
    }
    first_line_ = std::move(*line);
}

ChildProcess::~ChildProcess() {
    stop();
}

void ChildProcess::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        if (!reaped_within(pid_, std::chrono::seconds(2))) {
            kill(pid_, SIGKILL);
            reaped_within(pid_, std::chrono::seconds(2));
        }
        // Clearing pid_ and output_ makes a second call to stop do nothing.
        pid_ = -1;
    }
    if (output_ >= 0) {
        close(output_);
        output_ = -1;
    }
}

}  // namespace tarnwell::testing
