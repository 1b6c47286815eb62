/*
 * Tests write_line, which adds a line end to each text and sends it to standard output or standard
 * error. It also tests ConsoleCapture, which collects lines per stream instead of writing them
 * while it lives. StderrPipe redirects descriptor 2 into a pipe that a background thread drains,
 * so lines longer than one atomic pipe write can be checked for arriving whole and unmixed. When
 * captures nest, only the innermost live one takes lines, and writing returns to the console once
 * the outermost ends.
 */
#include "support/console_lines.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tarnwell {
namespace {

using ::testing::ElementsAre;

// Standard error goes into a pipe while this lives, as when the program's output is piped.
class StderrPipe {
  public:
    // saved_ is initialised before this body runs, so the original stderr is kept before dup2
    // points descriptor 2 at the pipe. Closing the separate write end leaves descriptor 2 as the
    // pipe's only writer.
    StderrPipe() {
        std::array<int, 2> ends{};
        if (::pipe(ends.data()) != 0) {
            throw std::runtime_error("no pipe");
        }
        read_end_ = ends[0];
        ::dup2(ends[1], STDERR_FILENO);
        ::close(ends[1]);
        // The loop ends when read returns zero, which happens once every write end is closed, or
        // on a read error.
        reader_ = std::thread([this] {
            std::array<char, 65536> buffer{};
            ssize_t got = 0;
            while ((got = ::read(read_end_, buffer.data(), buffer.size())) > 0) {
                text_.append(buffer.data(), static_cast<std::size_t>(got));
            }
        });
    }
    StderrPipe(const StderrPipe&) = delete;
    StderrPipe& operator=(const StderrPipe&) = delete;
    ~StderrPipe() { finish(); }

    // Puts standard error back and gives everything written meanwhile.
    std::string finish() {
        // Runs its body once: after the join the thread is no longer joinable, so the destructor's
        // later call only returns the text.
        if (reader_.joinable()) {
            ::dup2(saved_, STDERR_FILENO);  // the pipe's last write end: the reader sees its end
            reader_.join();
            ::close(saved_);
            ::close(read_end_);
        }
        // Read only after the join, so the reader thread no longer touches it.
        return text_;
    }

  private:
    // Duplicated before the constructor redirects descriptor 2, so finish can restore the real
    // stderr.
    int saved_ = ::dup(STDERR_FILENO);
    int read_end_ = -1;
    std::string text_;
    std::thread reader_;
};

// gtest's capture redirects the real descriptors, so this checks what write_line puts on each
// stream; an empty text still yields a lone line end.
TEST(ConsoleLines, WritesEachTextWithItsLineEndToItsStream) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    write_line(ConsoleStream::output, "Nodes not modified. Using cache.");
    write_line(ConsoleStream::error, "Error sending ping: ");
    write_line(ConsoleStream::error, "");
    const std::string error = ::testing::internal::GetCapturedStderr();
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(output, "Nodes not modified. Using cache.\n");
    EXPECT_EQ(error, "Error sending ping: \n\n");
}

TEST(ConsoleLines, LinesOfManyThreadsStayWholeInAPipe) {
    constexpr int threads = 8;
    constexpr int lines_each = 50;
    StderrPipe pipe;
    {
        // The jthreads join when this block ends, so every write is done before finish restores
        // stderr.
        std::vector<std::jthread> writers;
        for (int t = 0; t < threads; ++t) {
            writers.emplace_back([t] {
                // Longer than a pipe takes in one atomic write.
                const std::string text(10'000, static_cast<char>('a' + t));
                for (int i = 0; i < lines_each; ++i) {
                    write_line(ConsoleStream::error, text);
                }
            });
        }
    }
    std::istringstream written(pipe.finish());
    std::set<std::string> distinct;
    int count = 0;
    // Each line must be 10,000 copies of one letter; any other length or a mix of letters would
    // mean writes interleaved.
    for (std::string line; std::getline(written, line); ++count) {
        ASSERT_EQ(line.size(), 10'000U);
        ASSERT_EQ(line.find_first_not_of(line.front()), std::string::npos);
        distinct.insert(line);
    }
    EXPECT_EQ(count, threads * lines_each);
    // Eight distinct lines mean every thread's output arrived.
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(threads));
}

TEST(ConsoleLines, ACaptureTakesTheLinesInsteadOfTheConsoleUntilItEnds) {
    ::testing::internal::CaptureStderr();
    {
        const ConsoleCapture outer;
        {
            const ConsoleCapture inner;
            write_line(ConsoleStream::error, "to the inner one");
            EXPECT_THAT(inner.lines(ConsoleStream::error), ElementsAre("to the inner one"));
        }
        write_line(ConsoleStream::output, "first");
        write_line(ConsoleStream::error, "second");
        write_line(ConsoleStream::output, "third");
        EXPECT_THAT(outer.lines(ConsoleStream::output), ElementsAre("first", "third"));
        EXPECT_THAT(outer.lines(ConsoleStream::error), ElementsAre("second"));
    }
    // With both captures gone, the line reaches the real stderr, which gtest captures here.
    write_line(ConsoleStream::error, "after");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "after\n");
}

}  // namespace
}  // namespace tarnwell
