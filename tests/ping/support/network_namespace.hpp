#pragma once
// Network namespaces made by a test and always deleted by it. They need root; a test that cannot
// have them skips. Names carry the process id, so parallel tests never share one.

#include <memory>
#include <string>
#include <vector>

namespace tarnwell::testing {

// Runs a program with arguments (no shell), its output discarded; true when it exits with 0.
bool run_command(const std::vector<std::string>& argv);

// Why namespace tests cannot run here, or empty when they can.
std::string namespace_unavailable_reason();

class NetworkNamespace {
  public:
    // `role` becomes part of the name; the namespace starts with its loopback up.
    explicit NetworkNamespace(const std::string& role);
    NetworkNamespace(const NetworkNamespace&) = delete;
    NetworkNamespace& operator=(const NetworkNamespace&) = delete;
    ~NetworkNamespace();

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] bool ready() const { return ready_; }

    // Runs a program inside the namespace.
    bool exec(const std::vector<std::string>& argv) const;
    // Lets every group open ping sockets here (closed by default in a new namespace).
    bool allow_ping_sockets() const;

  private:
    std::string name_;
    bool ready_ = false;
};

// Moves the calling thread into a namespace until destroyed. Sockets it opens meanwhile belong
// to that namespace.
class EnteredNamespace {
  public:
    explicit EnteredNamespace(const NetworkNamespace& target);
    EnteredNamespace(const EnteredNamespace&) = delete;
    EnteredNamespace& operator=(const EnteredNamespace&) = delete;
    ~EnteredNamespace();

    [[nodiscard]] bool entered() const { return entered_; }

  private:
    int original_ = -1;
    bool entered_ = false;
};

// A client namespace joined by a veth pair to a peer namespace. The peer owns three addresses:
// one that answers, one whose traffic it drops (silent) and one it rejects with ICMP "host
// unreachable".
class PeerNetwork {
  public:
    static constexpr const char* client_address = "10.77.0.1";
    static constexpr const char* answering_address = "10.77.0.2";
    static constexpr const char* silent_address = "10.77.0.3";
    static constexpr const char* rejecting_address = "10.77.0.4";
    // Not on any attached network: sending there fails at once.
    static constexpr const char* unroutable_address = "192.0.2.1";

    PeerNetwork();
    [[nodiscard]] bool ready() const { return ready_; }
    NetworkNamespace& client() { return client_; }

  private:
    NetworkNamespace client_;
    NetworkNamespace peer_;
    bool ready_ = false;
};

// A test network with the calling thread moved into its client side, for as long as it lives.
class InsidePeerNetwork {
  public:
    // Empty when the thread is inside; otherwise why the test cannot run here (skip it).
    std::string enter(bool ping_sockets);
    [[nodiscard]] bool entered() const { return entered_ && entered_->entered(); }
    // Back to the namespace the thread came from, then the network is removed.
    void leave() {
        entered_.reset();
        network_.reset();
    }

  private:
    // Declared in this order so that, when destroyed, the thread leaves before the network goes.
    std::unique_ptr<PeerNetwork> network_;
    std::unique_ptr<EnteredNamespace> entered_;
};

}  // namespace tarnwell::testing
