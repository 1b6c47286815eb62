#pragma once
// A fast loopback peer for benchmarks: one UDP socket on 0.0.0.0 at a port answers every datagram
// at once with 4 bytes (every 127.x.y.z address reaches it), and a TCP listener on the same port
// takes the fallback connections in its backlog.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <thread>

namespace tarnwell::bench {

class LoopbackEcho {
  public:
    // Port 0: a port the system chooses.
    explicit LoopbackEcho(std::uint16_t port) {
        udp_ = bound(SOCK_DGRAM, port);
        sockaddr_in chosen{};
        socklen_t size = sizeof chosen;
        getsockname(udp_, reinterpret_cast<sockaddr*>(&chosen), &size);
        port_ = ntohs(chosen.sin_port);
        tcp_ = bound(SOCK_STREAM | SOCK_NONBLOCK, port_);
        // Large enough for a whole round's datagrams arriving at once.
        const int buffer = 64 << 20;
        setsockopt(udp_, SOL_SOCKET, SO_RCVBUFFORCE, &buffer, sizeof buffer);
        listen(tcp_, 65535);
        thread_ = std::thread([this] { serve(); });
    }
    LoopbackEcho(const LoopbackEcho&) = delete;
    LoopbackEcho& operator=(const LoopbackEcho&) = delete;
    ~LoopbackEcho() {
        stop_ = true;
        thread_.join();
        close(udp_);
        close(tcp_);
    }

    [[nodiscard]] std::uint16_t port() const { return port_; }
    [[nodiscard]] std::uint64_t answered() const { return answered_.load(); }

  private:
    static int bound(int type, std::uint16_t port) {
        const int fd = socket(AF_INET, type | SOCK_CLOEXEC, 0);
        const int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot bind the loopback echo port (in use?)");
        }
        return fd;
    }

    void serve() {
        std::array<pollfd, 2> watched{{{udp_, POLLIN, 0}, {tcp_, POLLIN, 0}}};
        while (!stop_) {
            if (poll(watched.data(), watched.size(), 20) <= 0) {
                continue;
            }
            answer_datagrams();
            // Accepted and closed at once, so the backlog never fills.
            for (int connection = 0;
                 (connection = accept4(tcp_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
                close(connection);
            }
        }
    }

    void answer_datagrams() {
        for (;;) {
            std::array<char, 64> buffer{};
            sockaddr_in peer{};
            socklen_t size = sizeof peer;
            if (recvfrom(udp_, buffer.data(), buffer.size(), MSG_DONTWAIT,
                         reinterpret_cast<sockaddr*>(&peer), &size) < 0) {
                return;
            }
            sendto(udp_, "pong", 4, 0, reinterpret_cast<const sockaddr*>(&peer), size);
            ++answered_;
        }
    }

    int udp_ = -1;
    int tcp_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> answered_{0};
    std::thread thread_;
};

}  // namespace tarnwell::bench
