#include "ping/direct_ping.hpp"

#include <cstdint>

#include "ping/icmp_ping.hpp"
#include "ping/tcp_ping.hpp"
#include "ping/udp_ping.hpp"
#include "shell/bridge/command_args.hpp"

namespace tarnwell {
namespace {

DirectPingResult to_result(const ProbeOutcome& outcome) {
    if (outcome) {
        return {.rtt = sample_milliseconds(*outcome), .error = std::nullopt};
    }
    return {.rtt = failed_direct_ping_rtt, .error = outcome.error()};
}

}  // namespace

asio::awaitable<std::expected<DirectPingResult, std::string>> direct_ping(nlohmann::json args) {
    const auto ip = shell::decode_arg<std::string>(args, direct_ping_command, "ip");
    if (!ip) {
        co_return std::unexpected(ip.error());
    }
    const auto port = shell::decode_arg<std::uint16_t>(args, direct_ping_command, "port");
    if (!port) {
        co_return std::unexpected(port.error());
    }
    const auto protocol = shell::decode_arg<std::string>(args, direct_ping_command, "protocol");
    if (!protocol) {
        co_return std::unexpected(protocol.error());
    }

    if (*protocol == "UDP") {
        co_return to_result(co_await udp_ping(*ip, *port));
    }
    if (*protocol == "TCP") {
        co_return to_result(co_await tcp_ping(*ip, *port));
    }
    if (*protocol == "ICMP") {
        co_return to_result(co_await icmp_ping(*ip));
    }
    co_return std::unexpected(std::string(unsupported_protocol));
}

}  // namespace tarnwell
