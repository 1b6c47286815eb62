#pragma once
// The probes' sockets: created non-blocking and close-on-exec in the one system call that makes
// them, and opened by asio itself. asio treats a descriptor it was handed as possibly duplicated
// and takes it off its epoll set with a call of its own before closing it; one it opened leaves
// the set with its close.

#include <sys/socket.h>

#include <asio/basic_datagram_socket.hpp>
#include <asio/basic_stream_socket.hpp>
#include <asio/ip/basic_endpoint.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>

namespace tarnwell {

// `Base` (asio's udp or tcp) with the creation flags in its socket type. asio sees no plain
// datagram or stream type then, which only changes its own reads and writes: the probes send,
// connect and read with system calls of their own.
template <class Base>
class ProbeProtocol {
  public:
    using endpoint = asio::ip::basic_endpoint<ProbeProtocol>;

    static ProbeProtocol v4() { return ProbeProtocol(Base::v4()); }
    static ProbeProtocol v6() { return ProbeProtocol(Base::v6()); }

    int type() const { return base_.type() | SOCK_NONBLOCK | SOCK_CLOEXEC; }
    int protocol() const { return base_.protocol(); }
    int family() const { return base_.family(); }

    friend bool operator==(const ProbeProtocol& a, const ProbeProtocol& b) {
        return a.base_ == b.base_;
    }

  private:
    explicit ProbeProtocol(Base base) : base_(base) {}

    Base base_;
};

using ProbeUdp = ProbeProtocol<asio::ip::udp>;
using ProbeTcp = ProbeProtocol<asio::ip::tcp>;
using ProbeUdpSocket = asio::basic_datagram_socket<ProbeUdp>;
using ProbeTcpSocket = asio::basic_stream_socket<ProbeTcp>;

}  // namespace tarnwell
