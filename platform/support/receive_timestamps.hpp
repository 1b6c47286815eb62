#pragma once
// Round trips timed by the kernel: a probe reads the clocks just before its send, and its socket
// has the kernel stamp each datagram as it arrives (SO_TIMESTAMPNS), so neither the program's
// own queueing nor a late read enters the time.

#include <sys/socket.h>

#include <chrono>
#include <ctime>
#include <expected>
#include <optional>
#include <system_error>

namespace tarnwell {

// Room for the stamp's control message beside a read.
inline constexpr std::size_t receive_stamp_space = CMSG_SPACE(sizeof(timespec));

// The instant just before a send, on both clocks: the stamps are wall-clock times.
struct SendInstant {
    std::chrono::steady_clock::time_point monotonic;
    timespec wall{};

    static SendInstant now();
};

// Keeps one stamping socket open for the rest of the process. The kernel turns stamping on lazily
// once a socket asks for it, and off again when none does; a datagram that arrives while it is
// off is stamped when it is read. Call it early; later calls do nothing.
void keep_receive_stamping_on();

// Asks the kernel to stamp every datagram that arrives at `fd` (and keeps stamping on).
std::expected<void, std::error_code> stamp_arrivals(int fd);

// The stamp of a datagram read with recvmsg, if the kernel attached one.
std::optional<timespec> arrival_stamp(const msghdr& message);

// The round trip from `sent` to `arrival`; the time until now on the monotonic clock when there is
// no stamp, or when the wall clock moved so that the stamp does not fit between the two.
std::chrono::nanoseconds round_trip(const SendInstant& sent,
                                    const std::optional<timespec>& arrival);

}  // namespace tarnwell
