#pragma once
// One ICMP echo to an IP address (no brackets, no port), limited by the echo client's 1 s
// time-out. Failures to create the requestor or to send the echo are also written to standard
// error, as "Error creating pinger: …" and "Error sending ping: …".

#include <asio/awaitable.hpp>
#include <string_view>

#include "ping/probe_outcome.hpp"

namespace tarnwell {

inline constexpr const char* reply_channel_closed = "reply channel closed unexpectedly";

// `ip` is read before the first suspension.
asio::awaitable<ProbeOutcome> icmp_ping(std::string_view ip);

}  // namespace tarnwell
