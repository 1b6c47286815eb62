#pragma once
// The relay measurement's runtime record: the relay as a whole, its recent cycles, their rounds,
// HTTP exchanges and latest failed probes. Kept in memory only, bounded in size.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwell {

inline constexpr std::size_t max_recent_cycles = 3;
inline constexpr std::size_t max_recent_errors = 10;

enum class RelayStatus { not_started, fetching_nodes, pinging, uploading, waiting, failed };
enum class CycleStatus { fetching_nodes, pinging, uploading, completed, failed };
enum class NodesSource { cache, network };
enum class RequestStatus { in_progress, succeeded, failed };
enum class RequestStage {
    request,
    http_status,
    cache_read,
    cache_parse,
    response_read,
    response_parse,
    cache_write,
    response,
};
enum class UploadStatus { not_started, in_progress, succeeded, failed, skipped_no_results };
enum class ProbeProtocol { udp, tcp };

struct Timing {
    std::uint64_t started_at_unix_ms = 0;
    std::optional<std::uint64_t> finished_at_unix_ms;
    std::uint64_t elapsed_ms = 0;  // 0 while the timing runs
    // Present exactly while the timing runs; never written out.
    std::optional<std::chrono::steady_clock::time_point> start_instant;
    bool operator==(const Timing&) const = default;
};

struct ProbeError {
    std::uint32_t sid = 0;
    ProbeProtocol protocol = ProbeProtocol::udp;
    std::uint64_t time_unix_ms = 0;
    std::string message;

    bool operator==(const ProbeError&) const = default;
};

// One HTTP exchange: a node list fetch or an upload.
struct RequestDiagnostics {
    RequestStatus status = RequestStatus::in_progress;
    RequestStage stage = RequestStage::request;
    std::optional<std::uint16_t> http_status;
    std::optional<std::uint64_t> api_status;
    std::optional<std::string> error;
    Timing timing;

    bool operator==(const RequestDiagnostics&) const = default;
};

struct RoundDiagnostics {
    std::uint32_t round = 0;  // 1 to 3
    Timing timing;
    std::uint64_t completed_nodes = 0;
    std::uint64_t udp_successes = 0;
    std::uint64_t udp_failures = 0;
    std::uint64_t tcp_successes = 0;
    std::uint64_t tcp_failures = 0;
    std::vector<ProbeError> recent_errors;  // oldest first
    UploadStatus upload_status = UploadStatus::not_started;
    std::uint64_t upload_result_count = 0;
    std::uint64_t upload_sample_count = 0;
    std::optional<RequestDiagnostics> upload;

    bool operator==(const RoundDiagnostics&) const = default;
};

struct CycleDiagnostics {
    std::uint64_t id = 0;
    CycleStatus status = CycleStatus::fetching_nodes;
    Timing timing;
    std::uint64_t concurrent_pings = 0;  // the in-flight limit of all three rounds
    std::uint64_t node_count = 0;
    std::optional<NodesSource> nodes_source;
    RequestDiagnostics fetch;
    std::vector<RoundDiagnostics> rounds;

    bool operator==(const CycleDiagnostics&) const = default;
};

struct RelayDiagnostics {
    RelayStatus status = RelayStatus::not_started;
    std::uint64_t cycles_started = 0;  // also the id of the latest cycle
    std::uint64_t cycles_completed = 0;
    std::optional<std::uint64_t> next_cycle_at_unix_ms;
    std::optional<std::uint64_t> results_cycle_id;
    std::optional<std::string> fatal_error;
    std::vector<CycleDiagnostics> recent_cycles;  // oldest first; the last is the current cycle

    bool operator==(const RelayDiagnostics&) const = default;
};

}  // namespace tarnwell
