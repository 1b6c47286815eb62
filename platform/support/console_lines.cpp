#include "support/console_lines.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <mutex>
#include <utility>

namespace tarnwell {
namespace {

// Held for a whole line: a line too long for one write still never mixes with another.
std::mutex console_mutex;
ConsoleCapture* capture = nullptr;

void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;  // a console that cannot take the line loses it; nothing else can be done
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

void write_line(ConsoleStream stream, std::string_view text) {
    std::string line(text);
    const std::scoped_lock lock(console_mutex);
    if (capture != nullptr) {
        capture->lines_.push_back({stream, std::move(line)});
        return;
    }
    line += '\n';
    write_all(stream == ConsoleStream::output ? STDOUT_FILENO : STDERR_FILENO, line);
}

ConsoleCapture::ConsoleCapture() {
    const std::scoped_lock lock(console_mutex);
    previous_ = capture;
    capture = this;
}

ConsoleCapture::~ConsoleCapture() {
    const std::scoped_lock lock(console_mutex);
    capture = previous_;
}

std::vector<std::string> ConsoleCapture::lines(ConsoleStream stream) const {
    const std::scoped_lock lock(console_mutex);
    std::vector<std::string> texts;
    for (const Line& line : lines_) {
        if (line.stream == stream) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

}  // namespace tarnwell
