// One relay round over n loopback nodes (127.x.y.z, all answered by one echo peer on the relay
// port) at an in-flight limit, printed as one line of figures. The ideal is ceil(n / N) round
// trips of one probe alone (measured first, one node at a time):
//   relay_round_bench NODES LIMIT [OPEN_FILE_LIMIT]
// Run one configuration per process so that the peak memory is the round's own.

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>

#include "diagnostics/recorders.hpp"
#include "loopback_echo.hpp"
#include "ping/ping_round.hpp"
#include "ping/relay_probe.hpp"

namespace tarnwell::bench {
namespace {

std::vector<StaticNode> loopback_nodes(std::uint32_t count) {
    std::vector<StaticNode> nodes;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string ip = "127." + std::to_string(1 + i / (254 * 256)) + "." +
                               std::to_string(i / 254 % 256) + "." + std::to_string(1 + i % 254);
        nodes.push_back({.hostname = "n" + std::to_string(i),
                         .ip = ip,
                         .location = "bench",
                         .orvmeshd_pktloss_hiccup = 0,
                         .orvmeshd_pktloss_rate = 0,
                         .orvrttd_pktloss_rate = 0,
                         .sid = i});
    }
    return nodes;
}

// Zero when the directory cannot be opened (no descriptor left to open it with).
std::size_t open_descriptors() {
    std::error_code error;
    const std::filesystem::directory_iterator entries("/proc/self/fd", error);
    if (error) {
        return 0;
    }
    std::size_t count = 0;
    for (auto entry = begin(entries); entry != end(entries); entry.increment(error)) {
        ++count;
    }
    return count;
}

double thread_cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

long peak_rss_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Samples the number of open descriptors until stopped; keeps the highest.
class DescriptorPeak {
  public:
    DescriptorPeak()
        : thread_([this] {
              while (!stop_) {
                  peak_ = std::max(peak_.load(), open_descriptors());
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          }) {}
    DescriptorPeak(const DescriptorPeak&) = delete;
    DescriptorPeak& operator=(const DescriptorPeak&) = delete;
    ~DescriptorPeak() { stop(); }
    std::size_t stop() {
        if (thread_.joinable()) {
            stop_ = true;
            thread_.join();
        }
        return peak_;
    }

  private:
    std::atomic<bool> stop_{false};
    std::atomic<std::size_t> peak_{0};
    std::thread thread_;
};

double mean_sample(CycleSamples& samples) {
    double sum = 0;
    std::size_t count = 0;
    for (const auto& [sid, list] : **samples.lock()) {
        for (const double rtt : list) {
            sum += rtt;
            ++count;
        }
    }
    return count == 0 ? 0 : sum / static_cast<double>(count);
}

Internal<> run_round(asio::io_context& io, std::vector<StaticNode> nodes,
                     const std::shared_ptr<CycleSamples>& samples,
                     const DiagnosticsState& diagnostics, std::uint64_t limit) {
    Internal<> outcome;
    asio::co_spawn(
        io, run_ping_round(std::move(nodes), samples, diagnostics, limit, std::nullopt, 1, 3),
        [&outcome](std::exception_ptr, Internal<> ended) { outcome = std::move(ended); });
    io.restart();
    io.run();
    return outcome;
}

// The round trip of one probe alone: a round of 200 nodes one at a time.
double uncontended_rtt_ms(asio::io_context& io) {
    const auto diagnostics = new_diagnostics_state();
    auto samples = std::make_shared<CycleSamples>();
    if (!record_cycle_started(diagnostics, 1) || !record_round_started(diagnostics, 0) ||
        !run_round(io, loopback_nodes(200), samples, diagnostics, 1)) {
        return 0;
    }
    return mean_sample(*samples);
}

int run(std::uint32_t node_count, std::uint64_t limit, std::optional<rlim_t> open_file_limit) {
    const LoopbackEcho echo(relay_probe_port);
    asio::io_context io;
    const double rtt_alone = uncontended_rtt_ms(io);
    const auto diagnostics = new_diagnostics_state();
    if (!record_cycle_started(diagnostics, limit) || !record_round_started(diagnostics, 0)) {
        return 1;
    }
    auto samples = std::make_shared<CycleSamples>();
    auto nodes = loopback_nodes(node_count);
    const std::size_t descriptors_before = open_descriptors();
    const long rss_before = peak_rss_kib();
    if (open_file_limit) {
        const rlimit lowered{*open_file_limit, *open_file_limit};
        setrlimit(RLIMIT_NOFILE, &lowered);
    }

    DescriptorPeak peak;
    const double cpu_start = thread_cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    const auto outcome = run_round(io, std::move(nodes), samples, diagnostics, limit);
    const auto wall = std::chrono::steady_clock::now() - start;
    const double cpu = thread_cpu_seconds() - cpu_start;
    const std::size_t peak_descriptors = peak.stop();

    const std::uint64_t width =
        limit == 0 ? node_count : std::min<std::uint64_t>(limit, node_count);
    const double ideal_ms =
        std::ceil(static_cast<double>(node_count) / static_cast<double>(width)) * rtt_alone;
    const auto state = diagnostics.lock();
    const auto& record = (*state)->relay.recent_cycles.back().rounds.back();
    std::printf(
        "nodes=%u limit=%llu%s ok=%d wall_ms=%.1f ideal_ms=%.1f rtt_alone_ms=%.3f "
        "mean_rtt_in_round_ms=%.3f "
        "cpu_us_per_node=%.1f peak_open_sockets=%zu peak_rss_delta_mib=%.1f completed=%llu "
        "udp_ok=%llu udp_failed=%llu tcp_ok=%llu tcp_failed=%llu\n",
        node_count, static_cast<unsigned long long>(limit),
        open_file_limit ? (" nofile=" + std::to_string(*open_file_limit)).c_str() : "",
        outcome.has_value() ? 1 : 0, std::chrono::duration<double, std::milli>(wall).count(),
        ideal_ms, rtt_alone, mean_sample(*samples), cpu * 1e6 / node_count,
        peak_descriptors > descriptors_before ? peak_descriptors - descriptors_before : 0,
        static_cast<double>(peak_rss_kib() - rss_before) / 1024.0,
        static_cast<unsigned long long>(record.completed_nodes),
        static_cast<unsigned long long>(record.udp_successes),
        static_cast<unsigned long long>(record.udp_failures),
        static_cast<unsigned long long>(record.tcp_successes),
        static_cast<unsigned long long>(record.tcp_failures));
    return outcome ? 0 : 1;
}

}  // namespace
}  // namespace tarnwell::bench

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s NODES LIMIT [OPEN_FILE_LIMIT]\n", argv[0]);
        return 2;
    }
    std::optional<rlim_t> open_file_limit;
    if (argc > 3) {
        open_file_limit = std::stoul(argv[3]);
    }
    return tarnwell::bench::run(static_cast<std::uint32_t>(std::stoul(argv[1])),
                                std::stoull(argv[2]), open_file_limit);
}
