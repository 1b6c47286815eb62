#include "receive_timestamps.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarnwell {
namespace {

std::chrono::nanoseconds since_epoch(const timespec& t) {
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

bool ask_for_stamps(int fd) {
    const int on = 1;
    return ::setsockopt(fd, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on) == 0;
}

}  // namespace

// The socket is never closed: while one socket asks for stamps, the kernel keeps stamping on.
void keep_receive_stamping_on() {
    static const int keeper = [] {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd >= 0) {
            ask_for_stamps(fd);
        }
        return fd;
    }();
    (void)keeper;
}

// The wall clock last: the stamp is compared with it, so nothing else may run between its read
// and the send.
SendInstant SendInstant::now() {
    SendInstant instant;
    instant.monotonic = std::chrono::steady_clock::now();
    ::clock_gettime(CLOCK_REALTIME, &instant.wall);
    return instant;
}

std::expected<void, std::error_code> stamp_arrivals(int fd) {
    keep_receive_stamping_on();
    if (!ask_for_stamps(fd)) {
        return std::unexpected(std::error_code(errno, std::system_category()));
    }
    return {};
}

std::optional<timespec> arrival_stamp(const msghdr& message) {
    for (const cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr;
         c = CMSG_NXTHDR(const_cast<msghdr*>(&message), const_cast<cmsghdr*>(c))) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
            timespec stamp{};
            std::memcpy(&stamp, CMSG_DATA(c), sizeof stamp);
            return stamp;
        }
    }
    return std::nullopt;
}

std::chrono::nanoseconds round_trip(const SendInstant& sent,
                                    const std::optional<timespec>& arrival) {
    const auto until_now = std::chrono::steady_clock::now() - sent.monotonic;
    if (arrival) {
        const auto stamped = since_epoch(*arrival) - since_epoch(sent.wall);
        if (stamped.count() >= 0 && stamped <= until_now) {
            return stamped;
        }
    }
    return until_now;
}

}  // namespace tarnwell
