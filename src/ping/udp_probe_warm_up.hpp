#pragma once
// The first UDP probe of a process is the first to run its code, to read the clocks from it, to
// send a datagram and to arm a timer and a socket wait on the run time. Those first times cost
// far more than later ones, and they fall between the probe's send instant and the reply: they
// inflate the first sample of the first live test. One probe of a socket of our own on loopback,
// made at start-up, pays them instead; nothing leaves the machine.

#include <asio/awaitable.hpp>

#include "ping/probe_outcome.hpp"

namespace tarnwell {

// Probes a loopback socket of its own that answers once; its outcome matters to tests only.
asio::awaitable<ProbeOutcome> warm_up_udp_probe();

}  // namespace tarnwell
