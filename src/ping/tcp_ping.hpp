#pragma once
// One TCP connect, limited to 1 s from the start; the connection is closed as soon as it is up.

#include <asio/awaitable.hpp>
#include <cstdint>
#include <string_view>

#include "ping/probe_outcome.hpp"
#include "support/recycling_pool.hpp"

namespace tarnwell {

// `ip` is read before the first suspension; it is used unchanged, never looked up. The waits take
// their memory from `allocator`.
asio::awaitable<ProbeOutcome> tcp_ping(std::string_view ip, std::uint16_t port,
                                       PoolAllocator<void> allocator = {});

}  // namespace tarnwell
