#pragma once
// Where the product's web service is and how long one exchange with it may take.

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "tarnwell/build_config.hpp"

namespace tarnwell {

inline constexpr std::string_view static_nodes_path = "/static/staticnodes.json";
inline constexpr std::string_view rtt_update_path = "/api/rtt_update";

// A class rather than an aggregate: g++ 12 miscompiles a braced aggregate temporary (a `= {}`
// default argument among them) inside a co_await expression.
struct ServiceEndpoint {
    explicit ServiceEndpoint(std::string service_origin = std::string(build_config::api_origin),
                             std::chrono::milliseconds exchange_timeout = std::chrono::seconds(30))
        : origin(std::move(service_origin)), timeout(exchange_timeout) {}

    std::string origin;
    // The whole exchange, from connecting until the reply body has been read.
    std::chrono::milliseconds timeout;
};

}  // namespace tarnwell
