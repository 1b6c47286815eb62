/*
 * Builds the fixed method description added to every report. Only cycle_delay_ms comes from shared
 * code, and both URLs are built on the build-time API origin. The other figures are literals
 * written here, so nothing ties them to the values other code uses.
 */
#include "diagnostics/measurement_method.hpp"

#include <string>

#include "diagnostics/diagnostics_operations.hpp"
#include "tarnwell/build_config.hpp"

namespace tarnwell {

nlohmann::json measurement_method() {
    // Copied into a std::string so that + can append each path.
    const std::string origin(build_config::api_origin);
    return nlohmann::json{
        {"aggregation",
         "cumulative successful samples per node within each cycle; population standard "
         "deviation"},
        {"cycle_delay_ms", cycle_delay_ms},
        {"fallback", "TCP connect after UDP failure"},
        {"nodes_url", origin + "/static/staticnodes.json"},
        {"port", 10007},
        {"primary", "UDP echo"},
        {"request_timeout_ms", 30000},
        {"round_delay_ms", 100},
        {"rounds", 3},
        {"tcp_timeout_ms", 1000},
        {"udp_timeout_ms", 1000},
        {"upload_policy",
         "after each round when cumulative results are nonempty; no immediate retry"},
        {"upload_url", origin + "/api/rtt_update"},
    };
}

}  // namespace tarnwell
