/*
 * Sends a direct ping to the UDP, TCP or ICMP probe chosen by the protocol text, and turns the
 * probe's outcome into the command's result.
 */
#include "ping/direct_ping.hpp"

#include "ping/icmp_ping.hpp"
#include "ping/tcp_ping.hpp"
#include "ping/udp_ping.hpp"

namespace tarnwell {
namespace {

// A failed probe still gives a result rather than an error: rtt is 1000 and error holds the
// failure text. A success of 12 345 678 ns gives an rtt of 12.345.
DirectPingResult to_result(const ProbeOutcome& outcome) {
    if (outcome) {
        return {.rtt = sample_milliseconds(*outcome), .error = std::nullopt};
    }
    return {.rtt = failed_direct_ping_rtt, .error = outcome.error()};
}

}  // namespace

asio::awaitable<std::expected<DirectPingResult, std::string>> direct_ping(
    DirectPingRequest request) {
    if (request.protocol == "UDP") {
        co_return to_result(co_await udp_ping(request.ip, request.port));
    }
    if (request.protocol == "TCP") {
        co_return to_result(co_await tcp_ping(request.ip, request.port));
    }
    if (request.protocol == "ICMP") {
        co_return to_result(co_await icmp_ping(request.ip));
    }
    // Matching is exact and case-sensitive, so "udp" ends here.
    co_return std::unexpected(std::string(unsupported_protocol));
}

}  // namespace tarnwell
