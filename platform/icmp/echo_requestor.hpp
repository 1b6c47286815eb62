#pragma once
// The ICMP echo client. A requestor is bound to one target and its address family and owns the
// system's ICMP handle until it is destroyed. The shape follows the system echo functions that
// other platforms offer (create for a target, send with a completion, parse the reply, close), so
// a backend over them can replace the Linux one without touching callers.

#include <asio/any_io_executor.hpp>
#include <asio/ip/address.hpp>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <system_error>

#include "icmp/reply_channel.hpp"

namespace tarnwell::icmp {

inline constexpr std::uint8_t default_time_to_live = 128;
inline constexpr std::size_t echo_payload_size = 32;  // all zero

struct RequestorOptions {
    std::optional<asio::ip::address> source;   // none: the system chooses
    std::optional<std::uint8_t> time_to_live;  // none: default_time_to_live
    std::chrono::milliseconds timeout{1000};
};

class EchoRequestor {
  public:
    EchoRequestor() = default;
    EchoRequestor(const EchoRequestor&) = delete;
    EchoRequestor& operator=(const EchoRequestor&) = delete;
    // Closes the system's handle; an echo still waiting closes its channel without a reply.
    virtual ~EchoRequestor() = default;

    // Sends one echo. On success exactly one reply arrives on the channel within the time-out,
    // or the channel closes without one. One echo at a time per requestor.
    virtual std::expected<void, std::error_code> send_echo(ReplySender reply) = 0;
};

// Use and destroy the requestor on `executor`, which also runs its completion work.
std::expected<std::unique_ptr<EchoRequestor>, std::error_code> create_requestor(
    const asio::any_io_executor& executor, const asio::ip::address& target,
    const RequestorOptions& options);

}  // namespace tarnwell::icmp
