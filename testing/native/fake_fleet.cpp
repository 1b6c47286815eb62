/*
 * Builds the python3 command line for fake_fleet.py, which holds the fixed flags, the port, and
 * then each node spec as an argument of its own. It hands that command to the ChildProcess member,
 * which starts the fake.
 */
#include "native/fake_fleet.hpp"

#include "native/fake_service.hpp"

namespace tarnwell::testing {
namespace {

std::vector<std::string> fleet_command(const std::vector<std::string>& nodes, std::uint16_t port) {
    std::vector<std::string> argv{"/usr/bin/python3", (fakes_dir() / "fake_fleet.py").string(),
                                  "--exit-with-parent", "--port", std::to_string(port)};
    argv.insert(argv.end(), nodes.begin(), nodes.end());
    return argv;
}

}  // namespace

FakeFleet::FakeFleet(const std::vector<std::string>& nodes, std::uint16_t port)
    : process_(fleet_command(nodes, port)) {}

}  // namespace tarnwell::testing
