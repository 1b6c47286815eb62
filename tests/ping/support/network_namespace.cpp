/*
 * Creates and deletes Linux network namespaces by running the ip tool and nft as child processes
 * through run_command, never through a shell. NetworkNamespace names each after a prefix, the
 * process id and a role, and its first construction in a process deletes prefixed namespaces whose
 * owning process is gone. PeerNetwork builds two namespaces joined by a veth pair, then adds the
 * peer's addresses and nftables rules. EnteredNamespace moves the calling thread in with setns and
 * back on destruction. InsidePeerNetwork runs these steps in order: check availability, build,
 * optionally open ping sockets, enter.
 */
#include "network_namespace.hpp"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string_view>

extern char** environ;

namespace tarnwell::testing {

bool run_command(const std::vector<std::string>& argv) {
    // The c_str pointers stay valid while argv lives; the list ends with nullptr as posix_spawnp
    // requires.
    std::vector<char*> args;
    for (const auto& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout and stderr go to /dev/null; stdin is inherited.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // posix_spawnp searches PATH, so "ip" and "nft" need no full path; it returns an error number
    // instead of setting errno.
    const int spawned = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return false;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        return false;
    }
    // A child killed by a signal counts as failure, like any nonzero exit.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string namespace_unavailable_reason() {
    // Only the effective user id is checked, not individual capabilities.
    if (geteuid() != 0) {
        return "network namespaces need root";
    }
    // Listing namespaces shows whether the ip tool exists and can manage them at all.
    if (!run_command({"ip", "netns", "list"})) {
        return "the ip tool cannot manage network namespaces here";
    }
    return {};
}

namespace {

constexpr std::string_view name_prefix = "tw-probes-";

// Namespaces left by a test process that died before deleting them.
void remove_abandoned_namespaces() {
    // The error_code overload turns a missing /run/netns into an empty loop instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/run/netns", error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(name_prefix)) {
            continue;
        }
        // strtol stops at the next '-', so "tw-probes-4021-client" gives 4021; text without digits
        // gives 0 and is skipped.
        const auto owner = std::strtol(name.c_str() + name_prefix.size(), nullptr, 10);
        // Signal 0 only checks the process exists; only ESRCH deletes, so namespaces of a living
        // process, or of one we may not signal, are kept.
        if (owner > 0 && kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH) {
            run_command({"ip", "netns", "delete", name});
        }
    }
}

}  // namespace

NetworkNamespace::NetworkNamespace(const std::string& role)
    : name_(std::string(name_prefix) + std::to_string(getpid()) + "-" + role) {
    static std::once_flag cleaned;
    // call_once runs the cleanup once per process, however many namespaces or threads follow.
    std::call_once(cleaned, remove_abandoned_namespaces);
    // && stops at the first failure, leaving ready_ false; the destructor still tries the delete.
    ready_ = run_command({"ip", "netns", "add", name_}) &&
             run_command({"ip", "-n", name_, "link", "set", "lo", "up"});
}

NetworkNamespace::~NetworkNamespace() {
    // Runs even when creation failed; a failed delete is ignored.
    run_command({"ip", "netns", "delete", name_});
}

bool NetworkNamespace::exec(const std::vector<std::string>& argv) const {
    // Prefixes argv, so exec({"sysctl", ...}) runs "ip netns exec <name> sysctl ...".
    std::vector<std::string> full{"ip", "netns", "exec", name_};
    full.insert(full.end(), argv.begin(), argv.end());
    return run_command(full);
}

bool NetworkNamespace::allow_ping_sockets() const {
    // The range 0..2147483647 covers every group id.
    return exec({"sysctl", "-q", "-w", "net.ipv4.ping_group_range=0 2147483647"});
}

EnteredNamespace::EnteredNamespace(const NetworkNamespace& target) {
    // /proc/thread-self gives this thread's namespace, not the main thread's; it is saved before
    // moving so the destructor can return.
    original_ = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const int fd = open(("/run/netns/" + target.name()).c_str(), O_RDONLY | O_CLOEXEC);
    // True only when both files opened and setns succeeded; otherwise the thread stays where it
    // was.
    entered_ = original_ >= 0 && fd >= 0 && setns(fd, CLONE_NEWNET) == 0;
    // setns has already taken effect, so the target descriptor is not kept.
    if (fd >= 0) {
        close(fd);
    }
}

EnteredNamespace::~EnteredNamespace() {
    if (entered_) {
        setns(original_, CLONE_NEWNET);
    }
    if (original_ >= 0) {
        close(original_);
    }
}

// client_ and peer_ are built in declaration order; a failed one leaves ready_ false.
PeerNetwork::PeerNetwork() : client_("client"), peer_("peer") {
    if (!client_.ready() || !peer_.ready()) {
        return;
    }
    const std::string& peer = peer_.name();
    // Each step runs only after the previous succeeded. veth1 is created straight into the peer
    // namespace. Traffic to the silent address is dropped, so nothing comes back; the rejecting
    // address answers with ICMP host-unreachable; all else passes by the accept policy.
    ready_ =
        client_.exec({"ip", "link", "add", "veth0", "type", "veth", "peer", "name", "veth1",
                      "netns", peer}) &&
        client_.exec({"ip", "addr", "add", std::string(client_address) + "/24", "dev", "veth0"}) &&
        client_.exec({"ip", "link", "set", "veth0", "up"}) &&
        peer_.exec({"ip", "addr", "add", std::string(answering_address) + "/24", "dev", "veth1"}) &&
        peer_.exec({"ip", "addr", "add", std::string(silent_address) + "/24", "dev", "veth1"}) &&
        peer_.exec({"ip", "addr", "add", std::string(rejecting_address) + "/24", "dev", "veth1"}) &&
        peer_.exec({"ip", "link", "set", "veth1", "up"}) &&
        peer_.exec({"nft", "add", "table", "inet", "probe_test"}) &&
        peer_.exec({"nft", "add", "chain", "inet", "probe_test", "input",
                    "{ type filter hook input priority 0; policy accept; }"}) &&
        peer_.exec({"nft", "add", "rule", "inet", "probe_test", "input", "ip", "daddr",
                    silent_address, "drop"}) &&
        peer_.exec({"nft", "add", "rule", "inet", "probe_test", "input", "ip", "daddr",
                    rejecting_address, "reject", "with", "icmp", "type", "host-unreachable"});
}

// Order matters: the sysctl runs in the client namespace through ip netns exec before this thread
// moves in. A later step's failure leaves network_ built; it is removed when this object goes.
std::string InsidePeerNetwork::enter(bool ping_sockets) {
    if (auto reason = namespace_unavailable_reason(); !reason.empty()) {
        return reason;
    }
    network_ = std::make_unique<PeerNetwork>();
    if (!network_->ready()) {
        return "could not build the test network (veth pair, nftables)";
    }
    if (ping_sockets && !network_->client().allow_ping_sockets()) {
        return "could not open ping sockets in the namespace";
    }
    // Whether setns succeeded is not checked here; entered() reports it.
    entered_ = std::make_unique<EnteredNamespace>(network_->client());
    return {};
}

}  // namespace tarnwell::testing
