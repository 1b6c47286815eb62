// The program's probes next to the floor, in one run and on the same loopback targets: a
// minimal C client (a new socket per probe) for UDP and TCP, fping for ICMP. Blocks of each kind
// are interleaved, so that the machine's changing load falls on all alike; the figures are medians
// over every probe of a kind, printed with their ratios.
//   probe_floor_bench [BLOCKS [PROBES_PER_BLOCK]]
// `call` is the wall time of a whole probe call (socket to release); `sample` is the round trip
// the probe reports (for the C client: send to the return of its receive).

#include <arpa/inet.h>

#include <algorithm>
#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "floor_client.h"
#include "loopback_echo.hpp"
#include "ping/icmp_ping.hpp"
#include "ping/tcp_ping.hpp"
#include "ping/udp_ping.hpp"

namespace tarnwell::bench {
namespace {

using Figures = std::map<std::string, std::vector<double>>;  // name → microseconds

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double micros(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Runs one probe of the program to its end; records the call's wall time and its sample.
void program_probe(asio::io_context& io,
                   const std::function<asio::awaitable<ProbeOutcome>()>& probe,
                   std::vector<double>& calls, std::vector<double>& samples) {
    ProbeOutcome outcome = std::unexpected(std::string("not run"));
    const auto start = std::chrono::steady_clock::now();
    asio::co_spawn(io, probe(),
                   [&outcome](std::exception_ptr, ProbeOutcome o) { outcome = std::move(o); });
    io.restart();
    io.run();
    calls.push_back(micros(std::chrono::steady_clock::now() - start));
    if (outcome) {
        samples.push_back(micros(*outcome));
    }
}

void floor_probe(int (*probe)(const sockaddr_in*, double*), const sockaddr_in& target,
                 std::vector<double>& calls, std::vector<double>& samples) {
    double rtt = 0;
    const auto start = std::chrono::steady_clock::now();
    const int result = probe(&target, &rtt);
    calls.push_back(micros(std::chrono::steady_clock::now() - start));
    if (result == 0) {
        samples.push_back(rtt);
    }
}

// fping's own round trips of `count` echoes to 127.0.0.1, one per millisecond.
void fping_block(int count, std::vector<double>& samples) {
    const std::string command =
        "fping -q -C " + std::to_string(count) + " -p 1 127.0.0.1 2>&1 >/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return;
    }
    char word[64];
    while (std::fscanf(pipe.get(), "%63s", word) == 1) {
        char* end = nullptr;
        const double ms = std::strtod(word, &end);
        if (end != word && *end == '\0') {
            samples.push_back(ms * 1000.0);
        }
    }
}

void print_ratio(const Figures& f, const char* what, const std::string& ours,
                 const std::string& floor) {
    const double a = median(f.at(ours));
    const double b = median(f.at(floor));
    std::printf("%-34s %9.1f us  vs %-22s %9.1f us  ratio %.2f\n", (what + (" " + ours)).c_str(), a,
                floor.c_str(), b, b > 0 ? a / b : 0.0);
}

int run(int blocks, int per_block) {
    const LoopbackEcho echo(0);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(echo.port());
    target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto port = echo.port();

    asio::io_context io;
    Figures f;
    for (int block = 0; block < blocks; ++block) {
        for (int i = 0; i < per_block; ++i) {
            floor_probe(floor_udp_probe, target, f["c_udp_call"], f["c_udp_sample"]);
        }
        for (int i = 0; i < per_block; ++i) {
            program_probe(
                io, [port] { return udp_ping("127.0.0.1", port); }, f["udp_call"], f["udp_sample"]);
        }
        for (int i = 0; i < per_block; ++i) {
            floor_probe(floor_tcp_probe, target, f["c_tcp_call"], f["c_tcp_sample"]);
        }
        for (int i = 0; i < per_block; ++i) {
            program_probe(
                io, [port] { return tcp_ping("127.0.0.1", port); }, f["tcp_call"], f["tcp_sample"]);
        }
        fping_block(per_block, f["fping_sample"]);
        std::vector<double> whole_ms;  // the ICMP answer is in whole milliseconds
        for (int i = 0; i < per_block; ++i) {
            program_probe(
                io, [] { return icmp_ping("127.0.0.1"); }, f["icmp_call"], whole_ms);
        }
    }
    std::printf("blocks=%d probes_per_block=%d (medians over all probes of a kind)\n", blocks,
                per_block);
    print_ratio(f, "UDP", "udp_call", "c_udp_call");
    print_ratio(f, "UDP", "udp_sample", "c_udp_sample");
    print_ratio(f, "TCP", "tcp_call", "c_tcp_call");
    print_ratio(f, "TCP", "tcp_sample", "c_tcp_sample");
    print_ratio(f, "ICMP", "icmp_call", "fping_sample");
    return f["fping_sample"].empty() ? 1 : 0;
}

}  // namespace
}  // namespace tarnwell::bench

int main(int argc, char** argv) {
    const int blocks = argc > 1 ? std::stoi(argv[1]) : 10;
    const int per_block = argc > 2 ? std::stoi(argv[2]) : 200;
    return tarnwell::bench::run(blocks, per_block);
}
