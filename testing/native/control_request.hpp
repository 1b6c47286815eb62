#pragma once
// A minimal blocking HTTP/1.0 exchange with a fake's control interface. Deliberately independent
// of the product's HTTP client, which the fakes are there to test.

#include <cstdint>
#include <string>

namespace tarnwell::testing {

struct ControlReply {
    int status = 0;
    std::string body;
};

// Throws std::runtime_error when the fake cannot be reached or does not answer within 10 s.
ControlReply control_request(std::uint16_t port, const std::string& method, const std::string& path,
                             const std::string& body = {});

}  // namespace tarnwell::testing
