/*
 * Performs one blocking HTTP/1.0 exchange with a server on the loopback address. A local Socket
 * owns the descriptor and gives it ten-second send and receive limits. control_request writes the
 * whole request and reads until the peer closes the connection. It then splits what arrived into a
 * numeric status and a body, and every failure on the way becomes a std::runtime_error.
 */
#include "native/control_request.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace tarnwell::testing {
namespace {

// Owns one TCP descriptor for a single request; copying is deleted, so only this object closes the
// descriptor.
class Socket {
  public:
    Socket() : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (fd_ < 0) {
            throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
        }
        // With these limits, a fake that stops answering makes send or recv fail instead of
        // blocking for ever, and that failure surfaces below as a runtime_error; the results of
        // setsockopt are not checked.
        const timeval limit{.tv_sec = 10, .tv_usec = 0};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { close(fd_); }
    [[nodiscard]] int fd() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

ControlReply control_request(std::uint16_t port, const std::string& method, const std::string& path,
                             const std::string& body) {
    Socket sock;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(sock.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error(std::string("control connect: ") + std::strerror(errno));
    }
    const std::string request = method + " " + path +
                                " HTTP/1.0\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\n\r\n" + body;
    // send may write only part of the buffer, so the loop resumes from `sent`; MSG_NOSIGNAL turns
    // a peer that has gone into an error return rather than a SIGPIPE for the test process.
    for (std::size_t sent = 0; sent < request.size();) {
        const auto n = send(sock.fd(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            throw std::runtime_error(std::string("control send: ") + std::strerror(errno));
        }
        sent += static_cast<std::size_t>(n);
    }
    std::string reply;
    char buffer[4096];
    for (;;) {
        const auto n = recv(sock.fd(), buffer, sizeof buffer, 0);
        if (n < 0) {
            throw std::runtime_error(std::string("control receive: ") + std::strerror(errno));
        }
        // A zero-byte read means the fake closed the connection, which is the only end of the
        // reply this reader recognises.
        if (n == 0) {
            break;
        }
        reply.append(buffer, static_cast<std::size_t>(n));
    }
    const auto head_end = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/") || head_end == std::string::npos) {
        throw std::runtime_error("control reply is not HTTP");
    }
    // The status is the three characters after the first space, so "HTTP/1.0 200 OK" gives 200.
    // The body is everything after the blank line, and any Content-Length header is ignored.
    // std::stoi throws if those characters are not digits.
    return {.status = std::stoi(reply.substr(reply.find(' ') + 1, 3)),
            .body = reply.substr(head_end + 4)};
}

}  // namespace tarnwell::testing
