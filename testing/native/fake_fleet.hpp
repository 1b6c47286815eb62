#pragma once
// The relay-node fleet fake (fake_fleet.py) as a child process.

#include <cstdint>
#include <string>
#include <vector>

#include "native/child_process.hpp"

namespace tarnwell::testing {

// Nodes as fake_fleet.py takes them: "udp:127.77.0.1", "udp:127.77.0.2:from=3",
// "tcp:127.77.0.3", "silent:127.77.0.4".
class FakeFleet {
  public:
    explicit FakeFleet(const std::vector<std::string>& nodes, std::uint16_t port = 10007);

  private:
    ChildProcess process_;
};

}  // namespace tarnwell::testing
