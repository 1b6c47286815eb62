// The cost of one direct_ping call, per protocol, against loopback peers: the whole probe (socket
// or echo requestor, the round trip, release) as the page's command pays it once its arguments
// are decoded. `reported_rtt_ms` is the round-trip time the call answered with; ICMP answers in
// whole milliseconds. Compare with the system's own ping on 127.0.0.1 (see run_probe_benchmarks).

#include <benchmark/benchmark.h>

#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>

#include "loopback_echo.hpp"
#include "ping/direct_ping.hpp"

namespace tarnwell::bench {
namespace {

void measure(benchmark::State& state, const DirectPingRequest& request) {
    asio::io_context io;
    double rtt_sum = 0;
    std::int64_t failures = 0;
    for (auto _ : state) {
        std::expected<DirectPingResult, std::string> answer;
        asio::co_spawn(
            io, direct_ping(request),
            [&answer](std::exception_ptr, std::expected<DirectPingResult, std::string> a) {
                answer = std::move(a);
            });
        io.restart();
        io.run();
        if (!answer || answer->error) {
            ++failures;
        } else {
            rtt_sum += *answer->rtt;
        }
    }
    state.counters["reported_rtt_ms"] =
        benchmark::Counter(rtt_sum / static_cast<double>(state.iterations()));
    state.counters["failures"] = benchmark::Counter(static_cast<double>(failures));
}

void icmp(benchmark::State& state) {
    measure(state, {.ip = "127.0.0.1", .port = 0, .protocol = "ICMP"});
}

void udp(benchmark::State& state) {
    const LoopbackEcho echo(0);
    measure(state, {.ip = "127.0.0.1", .port = echo.port(), .protocol = "UDP"});
}

void tcp(benchmark::State& state) {
    const LoopbackEcho echo(0);
    measure(state, {.ip = "127.0.0.1", .port = echo.port(), .protocol = "TCP"});
}

BENCHMARK(icmp)->Name("direct_ping/ICMP/127.0.0.1")->UseRealTime();
BENCHMARK(udp)->Name("direct_ping/UDP/127.0.0.1")->UseRealTime();
BENCHMARK(tcp)->Name("direct_ping/TCP/127.0.0.1")->UseRealTime();

}  // namespace
}  // namespace tarnwell::bench

BENCHMARK_MAIN();
