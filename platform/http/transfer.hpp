#pragma once
// One request on the transfer thread: its curl easy handle, the callbacks that assemble the
// response head and hand body data to the reader, and the operations waiting on it. Used only by
// the Engine, on its thread.

#include <curl/curl.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "http/client.hpp"
#include "http/completion.hpp"
#include "http/response_head_line.hpp"
#include "http/transfer_results.hpp"

namespace tarnwell::http {

class Transfer {
  public:
    Transfer(std::uint64_t id, Request request, CompletionPtr<StartResult> on_head);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    [[nodiscard]] std::uint64_t id() const { return id_; }
    [[nodiscard]] CURL* easy() const { return easy_; }

    // Configures the easy handle; false when curl refused the request (the head waiter has then
    // been told).
    bool prepare(const ClientOptions& options);

    // A reader asks for the next piece of the body. The caller resumes the transfer afterwards.
    void read(CompletionPtr<ChunkResult> reader);
    // curl has finished with the transfer, successfully or not.
    void finished(CURLcode code);
    // The transfer is given up: whoever waits is told it was cancelled.
    void abandon();

    // Nothing is left to hand to anyone.
    [[nodiscard]] bool settled() const { return settled_; }

  private:
    static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t on_write(char* data, std::size_t size, std::size_t count, void* self);

    [[nodiscard]] bool sends_body() const;
    [[nodiscard]] std::vector<std::string> header_lines() const;
    void header_line(std::string_view line);
    [[nodiscard]] bool head_is_final() const;
    void deliver_head();
    void deliver_end();

    std::uint64_t id_;
    Request request_;
    CURL* easy_;
    curl_slist* header_lines_ = nullptr;
    bool follows_redirects_ = false;

    HeadReading reading_;  // the head being read; the latest one is delivered
    CompletionPtr<StartResult> on_head_;
    CompletionPtr<ChunkResult> reader_;
    bool done_ = false;
    std::optional<Error> failure_;
    bool settled_ = false;
};

Error error_from_curl(CURLcode code);

}  // namespace tarnwell::http
