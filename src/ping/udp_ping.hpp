#pragma once
// One UDP round trip: the datagram "ping" from an IPv4 wildcard socket, and any datagram of at
// most 8 bytes that comes back within 1 s of the send.

#include <asio/awaitable.hpp>
#include <cstdint>
#include <string_view>

#include "ping/probe_outcome.hpp"
#include "support/recycling_pool.hpp"

namespace tarnwell {

// `ip` is read before the first suspension; it is used unchanged, never looked up. The waits take
// their memory from `allocator`.
asio::awaitable<ProbeOutcome> udp_ping(std::string_view ip, std::uint16_t port,
                                       PoolAllocator<void> allocator = {});

}  // namespace tarnwell
