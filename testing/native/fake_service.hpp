#pragma once
// The product's web service fake (fake_service.py) as a child process, with its control
// interface. Faults are JSON objects as described in testing/README.md.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "native/child_process.hpp"

namespace tarnwell::testing {

struct FakeServiceOptions {
    std::optional<std::filesystem::path> data_dir;
    // HTTPS with this certificate and key instead of plain HTTP.
    std::optional<std::filesystem::path> tls_cert;
    std::optional<std::filesystem::path> tls_key;
};

// Where the fake scripts live.
std::filesystem::path fakes_dir();

class FakeService {
  public:
    explicit FakeService(const FakeServiceOptions& options = {});

    [[nodiscard]] std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:PORT" (https with a certificate).
    [[nodiscard]] std::string origin() const;

    // Serves `content` as /static/<name>; etag: absent = derived from the content, null = none.
    void set_file(const std::string& name, const std::string& content,
                  const nlohmann::json& etag = "auto") const;
    // Adds a fault for `path` (applied in order; "times" limits how often).
    void add_fault(const std::string& path, nlohmann::json fault) const;
    void reset() const;

    // Every request received (method, path, headers, body), oldest first.
    [[nodiscard]] nlohmann::json requests() const;
    // Every body POSTed to /api/rtt_update, oldest first.
    [[nodiscard]] std::vector<std::string> uploads() const;

  private:
    nlohmann::json control(const std::string& method, const std::string& command,
                           const nlohmann::json& body = nullptr) const;

    bool tls_;
    ChildProcess process_;
    std::uint16_t port_ = 0;
    std::uint16_t control_port_ = 0;
};

}  // namespace tarnwell::testing
