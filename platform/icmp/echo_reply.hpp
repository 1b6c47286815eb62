#pragma once
// What one ICMP echo comes back with.

#include <chrono>

namespace tarnwell::icmp {

enum class ReplyStatus { success, timed_out, unreachable, other };

struct EchoReply {
    ReplyStatus status = ReplyStatus::other;
    // Whole milliseconds from the send to the answer; the time-out itself when none came.
    std::chrono::milliseconds round_trip{0};

    bool operator==(const EchoReply&) const = default;
};

}  // namespace tarnwell::icmp
