#pragma once
// Peers on loopback for probe tests: UDP responders with a chosen reply, TCP listeners and ports
// where nothing listens. Every peer owns its sockets and closes them when destroyed.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarnwell::testing {

struct UdpReplyPlan {
    std::size_t reply_size = 4;
    bool from_other_socket = false;  // answer from a socket the probe never sent to
    bool silent = false;             // read and never answer
    std::chrono::milliseconds delay{0};
};

// Answers datagrams on one or more sockets from one thread; counts requests and the most that
// were waiting for their answer at the same time.
class UdpResponder {
  public:
    explicit UdpResponder(UdpReplyPlan plan);
    UdpResponder(const UdpResponder&) = delete;
    UdpResponder& operator=(const UdpResponder&) = delete;
    ~UdpResponder();

    // Adds a socket; false when the address and port are taken. Call before start().
    bool bind(const std::string& address, std::uint16_t port);
    // Adds sockets at `port` on `count` distinct random 127.x.y.z addresses; returns them.
    std::vector<std::string> bind_random_loopback(std::size_t count, std::uint16_t port);
    void start();

    [[nodiscard]] std::uint16_t port(std::size_t socket = 0) const;
    [[nodiscard]] std::size_t requests() const { return requests_.load(); }
    [[nodiscard]] std::size_t max_in_flight() const { return max_in_flight_.load(); }
    // The socket (in bind order) each request arrived at, in arrival order. Read after the
    // requests of interest have been answered.
    [[nodiscard]] std::vector<std::size_t> arrivals() const;

  private:
    void serve();

    UdpReplyPlan plan_;
    std::vector<int> sockets_;
    int other_socket_ = -1;
    int stop_event_ = -1;
    std::thread thread_;
    std::atomic<std::size_t> requests_{0};
    std::atomic<std::size_t> max_in_flight_{0};
    mutable std::mutex arrivals_mutex_;
    std::vector<std::size_t> arrivals_;
};

// A listening TCP socket; connections complete in its backlog without being accepted.
class TcpListener {
  public:
    TcpListener(const std::string& address, std::uint16_t port);
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;
    ~TcpListener();

    [[nodiscard]] bool listening() const { return fd_ >= 0; }
    [[nodiscard]] std::uint16_t port() const;
    // Accepts (and closes) every connection made so far; returns how many there were.
    std::size_t take_connections();

  private:
    int fd_ = -1;
};

// A TCP port on 127.0.0.1 kept bound without listening: connecting to it is refused.
class ClosedTcpPort {
  public:
    ClosedTcpPort();
    ClosedTcpPort(const ClosedTcpPort&) = delete;
    ClosedTcpPort& operator=(const ClosedTcpPort&) = delete;
    ~ClosedTcpPort();
    [[nodiscard]] std::uint16_t port() const;

  private:
    int fd_ = -1;
};

}  // namespace tarnwell::testing
