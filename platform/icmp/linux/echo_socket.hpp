#pragma once
// The socket an echo goes through on Linux: an unprivileged ping socket where the system allows
// one (net.ipv4.ping_group_range), otherwise a raw socket, which needs CAP_NET_RAW.

#include <asio/any_io_executor.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <expected>
#include <system_error>

#include "icmp/echo_requestor.hpp"

namespace tarnwell::icmp::linux_backend {

enum class EchoSocketKind {
    ping,  // the system matches replies to the socket and reports ICMP errors in its error queue
    raw,   // every ICMP packet of the host arrives; the caller matches
};

struct EchoSocket {
    asio::posix::stream_descriptor descriptor;
    EchoSocketKind kind;
    int family;  // AF_INET or AF_INET6
};

// Opens and configures (time to live, source address, error reporting, arrival stamps) a socket
// for `family`. The error is the raw socket's when neither kind can be opened. Once the system
// has refused a ping socket for a family, later calls open the raw socket straight away.
std::expected<EchoSocket, std::error_code> open_echo_socket(const asio::any_io_executor& executor,
                                                            int family,
                                                            const RequestorOptions& options);

}  // namespace tarnwell::icmp::linux_backend
