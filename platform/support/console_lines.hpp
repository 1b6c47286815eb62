#pragma once
// The program's console output, whole lines only. Each line goes out with its line end in one
// write, and one line at a time, so that lines of different threads never interleave. While a
// ConsoleCapture exists (tests), lines go to it instead.

#include <string>
#include <string_view>
#include <vector>

namespace tarnwell {

enum class ConsoleStream { output, error };

// Writes `text` and a line end to standard output or standard error.
void write_line(ConsoleStream stream, std::string_view text);

class ConsoleCapture {
  public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // The texts written to one stream so far, without their line ends, in order.
    std::vector<std::string> lines(ConsoleStream stream) const;

  private:
    friend void write_line(ConsoleStream stream, std::string_view text);

    struct Line {
        ConsoleStream stream;
        std::string text;
    };

    ConsoleCapture* previous_;
    std::vector<Line> lines_;  // under the console's mutex
};

}  // namespace tarnwell
