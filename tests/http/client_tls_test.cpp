// HTTPS against a loopback server whose certificate the test makes.

#include <gtest/gtest.h>

#include <asio/io_context.hpp>
#include <cstdlib>
#include <filesystem>

#include "http/client.hpp"
#include "native/fake_service.hpp"
#include "native/run_coroutine.hpp"
#include "testkit/temp_dir.hpp"

namespace tarnwell::http {
namespace {

using testing::FakeService;
using testing::run_coroutine;
using testing::TempDir;

// A self-signed certificate for 127.0.0.1, its own CA.
std::filesystem::path make_certificate(const TempDir& dir) {
    const auto cert = dir.path() / "cert.pem";
    const std::string command =
        "timeout 60 openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 -keyout " +
        (dir.path() / "key.pem").string() + " -out " + cert.string() + " >/dev/null 2>&1";
    // A non-zero exit throws, which fails the fixture before the test body runs.
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("openssl could not make a certificate");
    }
    return cert;
}

class ClientTls : public ::testing::Test {
  protected:
    std::expected<std::string, Error> fetch(const Client& client) {
        return run_coroutine([&]() -> asio::awaitable<std::expected<std::string, Error>> {
            Request request("GET", fake.origin() + "/static/a.txt");
            request.timeout = std::chrono::seconds(10);
            // Sends through a copy of the given client. The result is the body, or the first error
            // from send or from reading.
            auto response = co_await Client(client).send(std::move(request));
            if (!response) {
                co_return std::unexpected(response.error());
            }
            co_return co_await read_body(*response);
        }());
    }

    TempDir dir;
    // Members initialise in declaration order, so dir exists before the certificate is made in it,
    // and the certificate exists before fake starts with it.
    std::filesystem::path cert = make_certificate(dir);
    FakeService fake{{.tls_cert = cert, .tls_key = dir.path() / "key.pem"}};
    // Owns the HTTP engine the clients send through; it need not run.
    asio::io_context run_time;
};

TEST_F(ClientTls, RefusesACertificateItDoesNotTrust) {
    fake.set_file("a.txt", "secret");
    // With no extra CA, the self-signed certificate is not trusted, so the handshake fails with
    // curl's verification text.
    auto body = fetch(Client(run_time));
    ASSERT_FALSE(body);
    EXPECT_EQ(body.error().message, "SSL peer certificate or SSH remote key was not OK");
}

TEST_F(ClientTls, AcceptsACertificateFromTheExtraCaFile) {
    fake.set_file("a.txt", "secret");
    // Passing the certificate itself as the extra CA file makes it trusted, since it is its own
    // issuer.
    EXPECT_EQ(fetch(Client(run_time, {.extra_ca_file = cert})), "secret");
}

}  // namespace
}  // namespace tarnwell::http
