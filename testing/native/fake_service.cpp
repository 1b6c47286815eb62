/*
 * Runs fake_service.py as a child process and drives it through its control port. The constructor
 * builds the command line from the options and reads the service and control ports from the
 * child's first line. Every helper goes through control, which sends method and JSON body to
 * /__control/<command>. control throws unless the answer is 200, and otherwise returns the parsed
 * JSON body.
 */
#include "native/fake_service.hpp"

#include <stdexcept>

#include "native/control_request.hpp"

namespace tarnwell::testing {
namespace {

std::vector<std::string> service_command(const FakeServiceOptions& options) {
    std::vector<std::string> argv{"/usr/bin/python3", (fakes_dir() / "fake_service.py").string(),
                                  "--exit-with-parent"};
    if (options.data_dir) {
        argv.insert(argv.end(), {"--data", options.data_dir->string()});
    }
    if (options.tls_cert) {
        argv.insert(argv.end(), {"--tls-cert", options.tls_cert->string()});
        // Without a separate key path, the certificate path is passed as the key as well, so the
        // key is read from the certificate file.
        argv.insert(argv.end(),
                    {"--tls-key", options.tls_key.value_or(*options.tls_cert).string()});
    }
    return argv;
}

}  // namespace

// The directory is a macro value fixed when this file is compiled.
std::filesystem::path fakes_dir() {
    return TARNWELL_FAKES_DIR;
}

FakeService::FakeService(const FakeServiceOptions& options)
    : tls_(options.tls_cert.has_value()), process_(service_command(options)) {
    // "PORT" or, with HTTPS, "PORT CONTROL_PORT".
    const auto& line = process_.first_line();
    // std::stoi stops at the first non-digit, so "8443 8444" gives port_ 8443 and control_port_
    // 8444, while a lone "8080" gives 8080 for both.
    port_ = static_cast<std::uint16_t>(std::stoi(line));
    const auto blank = line.find(' ');
    control_port_ = blank == std::string::npos
                        ? port_
                        : static_cast<std::uint16_t>(std::stoi(line.substr(blank + 1)));
}

std::string FakeService::origin() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

nlohmann::json FakeService::control(const std::string& method, const std::string& command,
                                    const nlohmann::json& body) const {
    // A null body, which is the default, is sent as an empty body with Content-Length 0.
    const auto reply = control_request(control_port_, method, "/__control/" + command,
                                       body.is_null() ? std::string() : body.dump());
    if (reply.status != 200) {
        throw std::runtime_error("control " + command + " answered " +
                                 std::to_string(reply.status));
    }
    return nlohmann::json::parse(reply.body);
}

void FakeService::set_file(const std::string& name, const std::string& content,
                           const nlohmann::json& etag) const {
    nlohmann::json spec{{"name", name}, {"body", content}};
    // The string "auto" is the marker for an ETag derived from the content; any other value, JSON
    // null included, is sent as given.
    if (etag != "auto") {
        spec["etag"] = etag;
    }
    control("POST", "file", spec);
}

void FakeService::add_fault(const std::string& path, nlohmann::json fault) const {
    // The path argument overwrites any "path" member already in the fault object.
    fault["path"] = path;
    control("POST", "fault", fault);
}

void FakeService::reset() const {
    control("POST", "reset");
}

nlohmann::json FakeService::requests() const {
    return control("GET", "requests");
}

std::vector<std::string> FakeService::uploads() const {
    return control("GET", "uploads").get<std::vector<std::string>>();
}

}  // namespace tarnwell::testing
