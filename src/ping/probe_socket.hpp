#pragma once
// Opening a probe's socket: non-blocking and close-on-exec in the one system call that creates it.

#include <sys/socket.h>
#include <unistd.h>

#include <expected>
#include <system_error>

#include "ping/os_error.hpp"

namespace tarnwell {

// Opens `socket` for `protocol`; asio only takes the descriptor over.
template <class Socket>
std::expected<void, std::error_code> open_probe_socket(
    Socket& socket, const typename Socket::protocol_type& protocol) {
    const int fd = ::socket(protocol.family(), protocol.type() | SOCK_NONBLOCK | SOCK_CLOEXEC,
                            protocol.protocol());
    if (fd < 0) {
        return std::unexpected(last_os_error());
    }
    std::error_code error;
    socket.assign(protocol, fd, error);
    if (error) {
        ::close(fd);
        return std::unexpected(error);
    }
    return {};
}

}  // namespace tarnwell
