// The echo client over Linux ICMP sockets: the request goes out at once; a coroutine on the
// requestor's executor then reads the socket until a packet settles the echo or the time-out
// passes, and hands the outcome to the reply channel. The round trip runs from just before the
// send to the kernel's arrival stamp of the reply.

#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/experimental/as_tuple.hpp>
#include <asio/ip/udp.hpp>
#include <asio/use_awaitable.hpp>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <span>

#include "icmp/echo_requestor.hpp"
#include "icmp/linux/echo_packets.hpp"
#include "icmp/linux/echo_socket.hpp"
#include "support/receive_timestamps.hpp"
#include "support/socket_deadline.hpp"

namespace tarnwell::icmp {
namespace linux_backend {
namespace {

// Awaited operations hand back their error code in a tuple instead of throwing.
constexpr auto as_result = asio::experimental::as_tuple(asio::use_awaitable);
// Room for an ICMP error quoting our request behind two IPv4 headers with options.
constexpr std::size_t receive_buffer_size = 512;

// Distinct identifiers for the requestors of this process: raw sockets see each other's replies.
std::uint16_t next_identifier() {
    // Starts at a random value and counts up from it, wrapping from 65535 to 0; each call takes
    // the next value.
    static std::atomic<std::uint16_t> next{static_cast<std::uint16_t>(std::random_device{}())};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Shared between the requestor and its awaiting coroutine, so the socket outlives the requestor
// until the coroutine ends.
struct SharedSocket {
    explicit SharedSocket(EchoSocket opened) : socket(std::move(opened)) {}
    EchoSocket socket;
    bool waiting = false;  // an echo's reply is still being awaited
};

// Reads records from the ping socket's error queue until one settles the echo; records about other
// packets are consumed and dropped. Any recvmsg failure, an empty queue included, ends the loop
// with none.
std::optional<ReplyStatus> read_error_queue(int fd, const EchoMatch& match) {
    for (;;) {
        // The error queue returns the packet as it was sent, which classify_queued_error compares
        // with the request.
        std::array<std::uint8_t, receive_buffer_size> sent{};
        alignas(cmsghdr) std::array<char, 512> control{};
        iovec part{.iov_base = sent.data(), .iov_len = sent.size()};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control.data();
        message.msg_controllen = control.size();
        // MSG_DONTWAIT keeps this from blocking even when the queue empties between the readiness
        // wait and the call.
        const auto size = ::recvmsg(fd, &message, MSG_ERRQUEUE | MSG_DONTWAIT);
        if (size < 0) {
            return std::nullopt;  // drained
        }
        // One record may carry several control messages; only the IPv4 or IPv6 extended error is
        // read.
        for (auto* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
            const bool queued_error = (c->cmsg_level == SOL_IP && c->cmsg_type == IP_RECVERR) ||
                                      (c->cmsg_level == SOL_IPV6 && c->cmsg_type == IPV6_RECVERR);
            if (!queued_error) {
                continue;
            }
            QueuedError error{};
            // Copies only the fixed head of the extended error into an aligned local; any data
            // after it in the control message is not read.
            std::memcpy(&error, CMSG_DATA(c), sizeof error);
            const std::span<const std::uint8_t> packet(sent.data(), static_cast<std::size_t>(size));
            if (auto status = classify_queued_error(match, error, packet)) {
                return status;
            }
        }
    }
}

// What settled the echo, with the kernel's arrival stamp of the packet that did.
struct Settled {
    ReplyStatus status;
    std::optional<timespec> arrival;
};

// Reads ordinary packets until one settles the echo, and returns its status with the kernel's
// arrival stamp from the control data.
std::optional<Settled> read_packets(int fd, const EchoMatch& match) {
    for (;;) {
        std::array<std::uint8_t, receive_buffer_size> packet{};
        alignas(cmsghdr) std::array<char, receive_stamp_space> control{};
        asio::ip::udp::endpoint source;
        iovec part{.iov_base = packet.data(), .iov_len = packet.size()};
        msghdr message{};
        message.msg_name = source.data();
        // capacity() leaves room for either family's address; recvmsg shrinks msg_namelen to what
        // it wrote.
        message.msg_namelen = static_cast<socklen_t>(source.capacity());
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control.data();
        message.msg_controllen = control.size();
        const auto size = ::recvmsg(fd, &message, MSG_DONTWAIT);
        if (size < 0) {
            if (errno == EINTR) {
                // An interrupted read is retried at once instead of waiting for the next
                // readiness.
                continue;
            }
            // Drained, or an error the error queue reports in detail: wait for more.
            return std::nullopt;
        }
        // Sets the endpoint's size to the address the kernel wrote, so address() reads the right
        // family.
        source.resize(message.msg_namelen);
        const std::span<const std::uint8_t> received(packet.data(), static_cast<std::size_t>(size));
        if (auto status = classify_packet(match, received, source.address())) {
            return Settled{*status, arrival_stamp(message)};
        }
    }
}

std::optional<Settled> read_queued(EchoSocket& socket, const EchoMatch& match) {
    const int fd = socket.descriptor.native_handle();
    // Ping sockets check the error queue first; an error settled there has no arrival stamp.
    if (socket.kind == EchoSocketKind::ping) {
        if (auto status = read_error_queue(fd, match)) {
            return Settled{*status, std::nullopt};
        }
    }
    return read_packets(fd, match);
}

// Runs on the requestor's executor for one echo. It either sends exactly one reply, or returns
// without one so that the dropped sender closes the channel.
asio::awaitable<void> await_reply(std::shared_ptr<SharedSocket> shared, EchoMatch match,
                                  SendInstant sent, std::chrono::milliseconds timeout,
                                  ReplySender reply) {
    auto& descriptor = shared->socket.descriptor;
    // The limit counts from the send instant, so any delay before the coroutine starts is part of
    // the time-out.
    const SocketDeadline limit(descriptor, sent.monotonic + timeout);
    // Checked before each wait: a wait begun after the limit passed would not be cancelled.
    while (!limit.expired()) {
        const auto [error] =
            co_await descriptor.async_wait(asio::posix::descriptor_base::wait_read, as_result);
        // An error after the limit has passed is not taken as a release: the reads below still
        // run, then the loop ends and reports the time-out.
        if (error && !limit.expired()) {
            co_return;  // the requestor was released: the channel closes without a reply
        }
        // A readiness wake-up may bring only unrelated packets; the loop then waits again.
        if (const auto settled = read_queued(shared->socket, match)) {
            // Cleared before the reply is sent, so a caller reacting to the reply can start the
            // next echo.
            shared->waiting = false;
            reply.send({settled->status, std::chrono::duration_cast<std::chrono::milliseconds>(
                                             round_trip(sent, settled->arrival))});
            co_return;
        }
    }
    shared->waiting = false;
    // When nothing settled the echo, the time-out itself stands as the round trip.
    reply.send({ReplyStatus::timed_out, timeout});
}

// Keeps one socket, one target and one identifier for its whole life; each echo takes the next
// sequence number.
class LinuxEchoRequestor final : public EchoRequestor {
  public:
    LinuxEchoRequestor(asio::any_io_executor executor, EchoSocket socket,
                       const asio::ip::address& target, std::chrono::milliseconds timeout)
        : executor_(std::move(executor)),
          shared_(std::make_shared<SharedSocket>(std::move(socket))),
          target_(target),
          timeout_(timeout),
          identifier_(next_identifier()) {}

    LinuxEchoRequestor(const LinuxEchoRequestor&) = delete;
    LinuxEchoRequestor& operator=(const LinuxEchoRequestor&) = delete;

    // Closing cancels the coroutine's pending wait, which then returns without a reply; the
    // SharedSocket lives on until that coroutine drops it.
    ~LinuxEchoRequestor() override {
        std::error_code ignored;
        shared_->socket.descriptor.close(ignored);
    }

    std::expected<void, std::error_code> send_echo(ReplySender reply) override {
        // Allows one echo at a time: a send while an earlier echo is still awaited is refused.
        if (shared_->waiting) {
            return std::unexpected(std::make_error_code(std::errc::operation_in_progress));
        }
        // Starts at 1 and wraps after 65535.
        const std::uint16_t sequence = next_sequence_++;
        const auto request = make_echo_request(target_.is_v6(), identifier_, sequence);
        const asio::ip::udp::endpoint destination(target_, 0);
        // Taken just before sendto, so the round trip includes the send itself.
        const auto sent = SendInstant::now();
        // On a send failure the error is returned and no coroutine is spawned; the reply sender is
        // dropped on return, which closes the channel.
        if (::sendto(shared_->socket.descriptor.native_handle(), request.data(), request.size(),
                     MSG_DONTWAIT, destination.data(),
                     static_cast<socklen_t>(destination.size())) < 0) {
            return std::unexpected(std::error_code(errno, std::system_category()));
        }
        // Ping sockets rewrite the identifier and filter by it, so only raw sockets match on it;
        // only raw IPv4 sockets deliver the IP header.
        const bool raw = shared_->socket.kind == EchoSocketKind::raw;
        EchoMatch match{.target = target_,
                        .identifier = raw ? std::optional(identifier_) : std::nullopt,
                        .sequence = sequence,
                        .with_ip_header = raw && target_.is_v4()};
        // Set before spawning, so a send_echo that runs before the coroutine starts is still
        // refused.
        shared_->waiting = true;
        asio::co_spawn(executor_,
                       await_reply(shared_, std::move(match), sent, timeout_, std::move(reply)),
                       asio::detached);
        return {};
    }

  private:
    asio::any_io_executor executor_;
    std::shared_ptr<SharedSocket> shared_;
    asio::ip::address target_;
    std::chrono::milliseconds timeout_;
    std::uint16_t identifier_;
    std::uint16_t next_sequence_ = 1;
};

}  // namespace
}  // namespace linux_backend

// The target's family chooses the socket family; the time-out is the only option kept after the
// socket is configured.
std::expected<std::unique_ptr<EchoRequestor>, std::error_code> create_requestor(
    const asio::any_io_executor& executor, const asio::ip::address& target,
    const RequestorOptions& options) {
    auto socket =
        linux_backend::open_echo_socket(executor, target.is_v6() ? AF_INET6 : AF_INET, options);
    if (!socket) {
        return std::unexpected(socket.error());
    }
    return std::make_unique<linux_backend::LinuxEchoRequestor>(executor, std::move(*socket), target,
                                                               options.timeout);
}

}  // namespace tarnwell::icmp
