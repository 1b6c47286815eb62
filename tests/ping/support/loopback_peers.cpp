/*
 * Builds loopback peers for probe tests from two socket helpers: bound_socket parses an address
 * text, opens a socket and binds it, and local_port reads back the port the kernel picked when
 * port 0 was asked for. UdpResponder gathers bound sockets before start(), then its serve thread
 * polls them together with an eventfd; the destructor writes that eventfd to end the loop, then
 * joins and closes. Replies wait in a queue of PendingReply records until the plan's delay has
 * passed. The thread shares only the atomics and the mutex-guarded arrival list with the test
 * thread. TcpListener and ClosedTcpPort each own one bound TCP socket, listening or not.
 */
#include "loopback_peers.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <deque>
#include <random>
#include <stdexcept>

namespace tarnwell::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Throws for any text inet_pton rejects, so a malformed address stops the test, while a taken
// address is reported by bound_socket returning -1.
sockaddr_in ipv4_address(const std::string& address, std::uint16_t port) {
    sockaddr_in raw{};
    raw.sin_family = AF_INET;
    raw.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &raw.sin_addr) != 1) {
        throw std::invalid_argument("not an IPv4 address: " + address);
    }
    return raw;
}

// IPv4 or, for a text with a colon, IPv6.
int bound_socket(int type, const std::string& address, std::uint16_t port) {
    // sockaddr_storage holds either family; size records how many of its bytes bind reads.
    sockaddr_storage raw{};
    socklen_t size = 0;
    int family = AF_INET;
    // Any colon picks IPv6, so "::1" binds the IPv6 loopback, while a bracketed "[::1]" fails
    // inet_pton and throws.
    if (address.find(':') != std::string::npos) {
        family = AF_INET6;
        auto& v6 = reinterpret_cast<sockaddr_in6&>(raw);
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        if (inet_pton(AF_INET6, address.c_str(), &v6.sin6_addr) != 1) {
            throw std::invalid_argument("not an IPv6 address: " + address);
        }
        size = sizeof v6;
    } else {
        reinterpret_cast<sockaddr_in&>(raw) = ipv4_address(address, port);
        size = sizeof(sockaddr_in);
    }
    // The type may already carry SOCK_NONBLOCK (TcpListener); SOCK_CLOEXEC keeps the descriptor
    // out of programs the tests spawn.
    const int fd = socket(family, type | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        throw std::runtime_error("socket failed");
    }
    // A failed bind returns -1 instead of throwing, so UdpResponder::bind can report false and
    // bind_random_loopback can draw another address.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&raw), size) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// With port 0 given at bind, this is how a test learns the port the kernel chose.
std::uint16_t local_port(int fd) {
    sockaddr_storage raw{};
    socklen_t size = sizeof raw;
    getsockname(fd, reinterpret_cast<sockaddr*>(&raw), &size);
    return ntohs(raw.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(raw).sin6_port
                                           : reinterpret_cast<sockaddr_in&>(raw).sin_port);
}

// One answer waiting to be sent: when it is due, which socket received the request, and the sender
// to answer.
struct PendingReply {
    Clock::time_point due;
    int socket;
    sockaddr_storage peer;
    socklen_t peer_size;
};

}  // namespace

UdpResponder::UdpResponder(UdpReplyPlan plan) : plan_(plan) {
    stop_event_ = eventfd(0, EFD_CLOEXEC);
    other_socket_ = bound_socket(SOCK_DGRAM, "127.0.0.1", 0);
}

// Writing to the eventfd makes it readable, which wakes poll in serve so it returns; the join must
// finish before the sockets the thread polls are closed.
UdpResponder::~UdpResponder() {
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        (void)!write(stop_event_, &one, sizeof one);
        thread_.join();
    }
    for (const int fd : sockets_) {
        close(fd);
    }
    close(other_socket_);
    close(stop_event_);
}

// serve copies sockets_ into its poll list once, so a socket added after start() is never read.
bool UdpResponder::bind(const std::string& address, std::uint16_t port) {
    const int fd = bound_socket(SOCK_DGRAM, address, port);
    if (fd < 0) {
        return false;
    }
    sockets_.push_back(fd);
    return true;
}

std::vector<std::string> UdpResponder::bind_random_loopback(std::size_t count, std::uint16_t port) {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> octet(1, 254);
    std::vector<std::string> addresses;
    while (addresses.size() < count) {
        const std::string address = "127." + std::to_string(octet(random)) + "." +
                                    std::to_string(octet(random)) + "." +
                                    std::to_string(octet(random));
        if (std::find(addresses.begin(), addresses.end(), address) == addresses.end() &&
            bind(address, port)) {
            addresses.push_back(address);
        }
    }
    return addresses;
}

void UdpResponder::start() {
    // The thread reads sockets_ and plan_ without a lock, which is why binding must be over before
    // this.
    thread_ = std::thread([this] { serve(); });
}

std::uint16_t UdpResponder::port(std::size_t socket) const {
    // at() throws std::out_of_range for an index past the bound sockets.
    return local_port(sockets_.at(socket));
}

std::vector<std::size_t> UdpResponder::arrivals() const {
    const std::lock_guard lock(arrivals_mutex_);
    return arrivals_;
}

void UdpResponder::serve() {
    // Slot 0 is always the stop eventfd, so slot i holds socket i-1 in bind order, the index
    // arrivals records.
    std::vector<pollfd> watched{{stop_event_, POLLIN, 0}};
    for (const int fd : sockets_) {
        watched.push_back({fd, POLLIN, 0});
    }
    std::deque<PendingReply> pending;  // in due order: every reply has the same delay
    // reply_size bytes of 'r'; a size of 0 sends an empty datagram.
    const std::vector<char> reply(plan_.reply_size, 'r');
    for (;;) {
        int timeout = -1;
        if (!pending.empty()) {
            // Rounding up keeps poll from waking just before the reply is due: 2.3 ms left gives
            // 3; an overdue reply clamps to 0. With nothing pending, -1 waits without limit.
            const auto wait =
                std::chrono::ceil<std::chrono::milliseconds>(pending.front().due - Clock::now());
            timeout = static_cast<int>(std::max<std::int64_t>(wait.count(), 0));
        }
        poll(watched.data(), watched.size(), timeout);
        // Stop is checked before any read, so replies still pending are dropped at shutdown.
        if ((watched[0].revents & POLLIN) != 0) {
            return;
        }
        for (std::size_t i = 1; i < watched.size(); ++i) {
            if ((watched[i].revents & POLLIN) == 0) {
                continue;
            }
            std::array<char, 2048> buffer{};
            sockaddr_storage peer{};
            socklen_t size = sizeof peer;
            // MSG_DONTWAIT makes a read with nothing to take skip this socket instead of stalling
            // the loop.
            if (recvfrom(watched[i].fd, buffer.data(), buffer.size(), MSG_DONTWAIT,
                         reinterpret_cast<sockaddr*>(&peer), &size) < 0) {
                continue;
            }
            // Counted even for a silent plan, so a test sees that a request arrived with no
            // answer.
            ++requests_;
            {
                const std::lock_guard lock(arrivals_mutex_);
                arrivals_.push_back(i - 1);
            }
            if (plan_.silent) {
                continue;
            }
            // The sender address is kept as received, so the answer goes back to whoever asked.
            pending.push_back({Clock::now() + plan_.delay, watched[i].fd, peer, size});
            const std::size_t waiting = pending.size();
            // Raises max_in_flight only upward: a failed compare_exchange_weak reloads `seen`, and
            // the loop ends once the stored value is at least `waiting`, e.g. seen 2, waiting 3
            // stores 3.
            std::size_t seen = max_in_flight_.load();
            while (waiting > seen && !max_in_flight_.compare_exchange_weak(seen, waiting)) {
            }
        }
        // Sends every reply already due, oldest first; sendto failures are not checked.
        while (!pending.empty() && pending.front().due <= Clock::now()) {
            const auto& next = pending.front();
            // The spare socket's port differs from the one the probe sent to, so the reply comes
            // from another sender.
            const int from = plan_.from_other_socket ? other_socket_ : next.socket;
            sendto(from, reply.data(), reply.size(), 0,
                   reinterpret_cast<const sockaddr*>(&next.peer), next.peer_size);
            pending.pop_front();
        }
    }
}

TcpListener::TcpListener(const std::string& address, std::uint16_t port) {
    // Non-blocking, so the accept loop in take_connections ends when the backlog is empty; a
    // failed bind or listen leaves fd_ at -1, which listening() reports.
    fd_ = bound_socket(SOCK_STREAM | SOCK_NONBLOCK, address, port);
    if (fd_ >= 0 && listen(fd_, 4096) != 0) {
        close(fd_);
        fd_ = -1;
    }
}

TcpListener::~TcpListener() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

std::uint16_t TcpListener::port() const {
    return local_port(fd_);
}

std::size_t TcpListener::take_connections() {
    std::size_t count = 0;
    // Each waiting connection is accepted and closed at once, only counted; the loop stops at the
    // first accept4 failure.
    for (int connection = 0; (connection = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        close(connection);
        ++count;
    }
    return count;
}

// Bound but never listening, so a connection to this port is refused.
ClosedTcpPort::ClosedTcpPort() : fd_(bound_socket(SOCK_STREAM, "127.0.0.1", 0)) {}
ClosedTcpPort::~ClosedTcpPort() {
    close(fd_);
}
std::uint16_t ClosedTcpPort::port() const {
    return local_port(fd_);
}

}  // namespace tarnwell::testing
