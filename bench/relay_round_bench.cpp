// One relay round over n loopback nodes (127.x.y.z, all answered by one echo peer on the relay
// port) at an in-flight limit, printed as one line of figures. The ideal is ceil(n / N) round
// trips of one probe alone (measured first, one node at a time). The recorded samples' median
// and p99 stand next to the single probe's, and the round's CPU per node next to a C round of
// the same design (floor_client.c) on the same targets, run right after it:
//   relay_round_bench NODES LIMIT [OPEN_FILE_LIMIT]
// Run one configuration per process so that the peak memory is the round's own.

#include <arpa/inet.h>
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

#include "floor_client.h"
#include "loopback_echo.hpp"
#include "ping/relay_probe.hpp"
#include "relay/ping_round.hpp"
#include "relay/recorders.hpp"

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
    // increment(error) does not throw; on an error the iterator becomes the end iterator and the
    // count stops there. The count includes the descriptor the iterator itself holds, in the
    // baseline and in every peak alike.
    for (auto entry = begin(entries); entry != end(entries); entry.increment(error)) {
        ++count;
    }
    return count;
}

// Only the calling thread's CPU, so the echo thread's and the descriptor sampler's work stays out
// of the per-node figures.
double thread_cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// ru_maxrss is the process's peak resident size in KiB on Linux; being a peak it never falls, so a
// later difference shows only growth beyond the earlier peak.
long peak_rss_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Samples the number of open descriptors until stopped; keeps the highest.
class DescriptorPeak {
  public:
    // Sampling starts in the constructor and runs every 2 ms, so a peak shorter than that can be
    // missed.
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
    // Joins only once; a later call, such as the destructor's after an explicit stop, just returns
    // the stored peak.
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

// Holds the lock on the shared samples for the whole copy.
std::vector<double> all_samples(CycleSamples& samples) {
    std::vector<double> all;
    for (const auto& [sid, list] : **samples.lock()) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

// The value below which `share` of the values lie (0.5: the median); 0 without values.
double quantile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    // Rounds down with no interpolation: 0.99 over 200 values picks index 197, 0.5 picks index 99.
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at),
                     values.end());
    return values[at];
}

struct FloorRound {
    double cpu_us_per_node = 0;
    double median_ms = 0;
    double p99_ms = 0;
};

// Targets the same addresses at the relay port; CPU is divided over all nodes, while targets
// without a reply (-1) are left out of the quantiles.
FloorRound floor_round(const std::vector<StaticNode>& nodes, std::uint64_t limit) {
    std::vector<sockaddr_in> targets(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        targets[i].sin_family = AF_INET;
        targets[i].sin_port = htons(relay_probe_port);
        inet_pton(AF_INET, nodes[i].ip.c_str(), &targets[i].sin_addr);
    }
    std::vector<double> samples_us(nodes.size());
    const double cpu_start = thread_cpu_seconds();
    floor_udp_round(targets.data(), targets.size(), static_cast<std::size_t>(limit),
                    samples_us.data());
    const double cpu = thread_cpu_seconds() - cpu_start;
    std::vector<double> ms;
    for (const double us : samples_us) {
        if (us >= 0) {
            ms.push_back(us / 1000.0);
        }
    }
    return {.cpu_us_per_node = cpu * 1e6 / static_cast<double>(nodes.size()),
            .median_ms = quantile(ms, 0.5),
            .p99_ms = quantile(ms, 0.99)};
}

// restart is needed because run returned once the previous round ran out of work; the progress
// callback is ignored.
Internal<> run_round(asio::io_context& io, std::vector<StaticNode> nodes,
                     const std::shared_ptr<CycleSamples>& samples,
                     const DiagnosticsState& diagnostics, std::uint64_t limit) {
    Internal<> outcome;
    asio::co_spawn(
        io,
        run_ping_round(std::move(nodes), samples, diagnostics, limit,
                       [](std::uint64_t, std::uint64_t) {}),
        [&outcome](std::exception_ptr, Internal<> ended) { outcome = std::move(ended); });
    io.restart();
    io.run();
    return outcome;
}

// The round trip of one probe alone: the median of a round of 200 nodes one at a time.
double uncontended_rtt_ms(asio::io_context& io) {
    // run_round is reached only after both records succeed. Limit 1 keeps one probe in flight at a
    // time; a 0 result later makes ideal_ms 0 and the printed ratio 0.
    const auto diagnostics = new_diagnostics_state();
    auto samples = std::make_shared<CycleSamples>();
    if (!record_cycle_started(diagnostics, 1) || !record_round_started(diagnostics, 0) ||
        !run_round(io, loopback_nodes(200), samples, diagnostics, 1)) {
        return 0;
    }
    return quantile(all_samples(*samples), 0.5);
}

int run(std::uint32_t node_count, std::uint64_t limit, std::optional<rlim_t> open_file_limit) {
    // Both the program's round and the C round target this port; construction throws if it is
    // taken.
    const LoopbackEcho echo(relay_probe_port);
    asio::io_context io;
    const double rtt_alone = uncontended_rtt_ms(io);
    const auto diagnostics = new_diagnostics_state();
    if (!record_cycle_started(diagnostics, limit) || !record_round_started(diagnostics, 0)) {
        return 1;
    }
    auto samples = std::make_shared<CycleSamples>();
    auto nodes = loopback_nodes(node_count);
    // A copy for the C round, since the nodes are moved into the program's round.
    const auto floor_nodes = nodes;
    // Baselines are taken before the file limit is lowered and before sampling starts, so
    // peak_open_sockets is the rise above them.
    const std::size_t descriptors_before = open_descriptors();
    const long rss_before = peak_rss_kib();
    if (open_file_limit) {
        // Soft and hard limits alike, so the C round after the program's runs under the same
        // limit.
        const rlimit lowered{*open_file_limit, *open_file_limit};
        setrlimit(RLIMIT_NOFILE, &lowered);
    }

    // Starts just before the round and is stopped right after it, so the peak is the program's
    // round alone, not the C round's.
    DescriptorPeak peak;
    const double cpu_start = thread_cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    const auto outcome = run_round(io, std::move(nodes), samples, diagnostics, limit);
    const auto wall = std::chrono::steady_clock::now() - start;
    const double cpu = thread_cpu_seconds() - cpu_start;
    const std::size_t peak_descriptors = peak.stop();

    const FloorRound floor = floor_round(floor_nodes, limit);
    // Mirrors the C round's width: 1000 nodes at limit 300 give ceil(1000/300) = 4 round trips of
    // rtt_alone.
    const std::uint64_t width =
        limit == 0 ? node_count : std::min<std::uint64_t>(limit, node_count);
    const double ideal_ms =
        std::ceil(static_cast<double>(node_count) / static_cast<double>(width)) * rtt_alone;
    const auto recorded = all_samples(*samples);
    const double median = quantile(recorded, 0.5);
    const double cpu_per_node = cpu * 1e6 / node_count;
    const auto state = diagnostics.lock();
    // The round just run is the last round of the last cycle, added by the two record calls above;
    // the lock stays held through the printf.
    const auto& record = (*state)->relay.recent_cycles.back().rounds.back();
    std::printf(
        "nodes=%u limit=%llu%s ok=%d wall_ms=%.1f ideal_ms=%.1f rtt_alone_ms=%.3f "
        "sample_median_ms=%.3f sample_p99_ms=%.3f median_vs_alone=%.2f "
        "cpu_us_per_node=%.1f c_cpu_us_per_node=%.1f cpu_vs_c=%.2f "
        "c_sample_median_ms=%.3f c_sample_p99_ms=%.3f "
        "peak_open_sockets=%zu peak_rss_delta_mib=%.1f completed=%llu "
        "udp_ok=%llu udp_failed=%llu tcp_ok=%llu tcp_failed=%llu\n",
        node_count, static_cast<unsigned long long>(limit),
        open_file_limit ? (" nofile=" + std::to_string(*open_file_limit)).c_str() : "",
        outcome.has_value() ? 1 : 0, std::chrono::duration<double, std::milli>(wall).count(),
        ideal_ms, rtt_alone, median, quantile(recorded, 0.99),
        rtt_alone > 0 ? median / rtt_alone : 0.0, cpu_per_node, floor.cpu_us_per_node,
        floor.cpu_us_per_node > 0 ? cpu_per_node / floor.cpu_us_per_node : 0.0, floor.median_ms,
        floor.p99_ms,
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
    // LIMIT 0 puts every node in flight at once, as width shows.
    return tarnwell::bench::run(static_cast<std::uint32_t>(std::stoul(argv[1])),
                                std::stoull(argv[2]), open_file_limit);
}
