#pragma once
// An HTTP client for asio coroutines, on libcurl.
//
// The clients of one run time share its HTTP engine (EngineService): connections are kept alive
// and reused between requests. Transfers run on the engine's own thread, so no asio worker ever
// waits on the network; every operation completes on the executor of the coroutine that awaits
// it. Cancelling an awaiting coroutine (asio's per-operation cancellation) abandons the transfer
// it waits on. A client is cheap to make and to copy.

#include <asio/awaitable.hpp>
#include <asio/execution_context.hpp>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "http/error.hpp"
#include "http/request.hpp"
#include "http/response_head.hpp"

namespace tarnwell::http {

struct ClientOptions {
    // A file of CA certificates trusted in addition to the system's.
    std::optional<std::filesystem::path> extra_ca_file;
};

class Engine;

// A response whose head has arrived; its body is read piece by piece as it arrives. The transfer
// holds back further data until the next piece is asked for.
class Response {
  public:
    Response(Response&& other) noexcept;
    Response& operator=(Response&& other) noexcept;
    Response(const Response&) = delete;
    Response& operator=(const Response&) = delete;
    // Abandons a body that has not been read to its end.
    ~Response();

    [[nodiscard]] const ResponseHead& head() const { return head_; }

    // The next piece of the body, or none once the body has ended.
    asio::awaitable<std::expected<std::optional<std::string>, Error>> next_chunk();

    // Abandons the transfer; the rest of the body is not read, and reading on gives a cancelled
    // error.
    void cancel();

  private:
    friend class Client;
    Response(std::shared_ptr<Engine> engine, std::uint64_t id, ResponseHead head);

    std::shared_ptr<Engine> engine_;
    std::uint64_t id_ = 0;
    ResponseHead head_;
    bool ended_ = false;      // the body has ended, failed or been abandoned
    bool abandoned_ = false;  // ... abandoned by cancel()
};

class Client {
  public:
    // Sends through the engine of `run_time`; what awaits a transfer when that run time shuts
    // down is told it was cancelled.
    explicit Client(asio::execution_context& run_time, ClientOptions options = {});

    // Sends the request; completes once the head of the final response has arrived (after any
    // redirects it follows), or with the failure.
    asio::awaitable<std::expected<Response, Error>> send(Request request);

  private:
    std::shared_ptr<Engine> engine_;
    ClientOptions options_;
};

// Reads the rest of a body into one buffer.
asio::awaitable<std::expected<std::string, Error>> read_body(Response& response);

}  // namespace tarnwell::http
