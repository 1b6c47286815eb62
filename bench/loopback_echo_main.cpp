// The loopback echo peer as a program of its own, for whole-program benchmarks: answers every
// relay probe to any 127.x.y.z on the port until standard input closes or it is stopped.
//   loopback_echo [PORT]   (10007 unless given; prints the port once it listens)

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "loopback_echo.hpp"

int main(int argc, char** argv) {
    const auto port = static_cast<std::uint16_t>(argc > 1 ? std::atoi(argv[1]) : 10007);
    const tarnwell::bench::LoopbackEcho echo(port);
    std::printf("%u\n", echo.port());
    std::fflush(stdout);
    // Ends with the parent: its end closes our standard input.
    char ignored = 0;
    while (read(STDIN_FILENO, &ignored, 1) > 0) {
    }
    return 0;
}
