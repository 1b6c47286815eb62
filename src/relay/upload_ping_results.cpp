/*
 * Sends one round's results and turns the exchange into a success or a failure text. The request
 * is posted first; a non-2xx HTTP status ends the upload before the body is read. Otherwise the
 * body is read up to the size limit, parsed as JSON, and its status field must be exactly 200. The
 * HTTP status and the API status are both recorded as soon as they are known.
 */
#include "relay/upload_ping_results.hpp"

#include <optional>

#include "http/reason_phrase.hpp"
#include "relay/recorders.hpp"
#include "support/json_reader.hpp"
#include "support/json_writer.hpp"

namespace tarnwell {
namespace {

// The reply body, read as it arrives and abandoned once it would pass the limit.
asio::awaitable<std::expected<std::string, std::string>> read_limited_reply(
    http::Response& response) {
    std::string reply;
    for (;;) {
        // Each chunk is either a read error, an empty optional marking the end of the body, or the
        // next piece of text.
        auto chunk = co_await response.next_chunk();
        if (!chunk) {
            co_return std::unexpected(std::move(chunk.error().message));
        }
        const auto& piece = *chunk;
        if (!piece.has_value()) {
            co_return reply;
        }
        // The check comes before the append, so a reply of exactly 8192 bytes is accepted and one
        // of 8193 is not.
        if (reply.size() + piece->size() > max_upload_reply_bytes) {
            response.cancel();
            co_return std::unexpected(upload_reply_too_large_text);
        }
        reply += *piece;
    }
}

// `status` counts only as an unsigned integer: 200.0, "200" and -1 are no status.
std::optional<std::uint64_t> api_status(const nlohmann::json& reply) {
    if (!reply.is_object()) {
        return std::nullopt;
    }
    const auto status = reply.find("status");
    // nlohmann::json reports non-negative integers as unsigned, so 200 passes while 200.0 and -1
    // do not.
    if (status == reply.end() || !status->is_number_unsigned()) {
        return std::nullopt;
    }
    return status->get<std::uint64_t>();
}

std::string api_failure(const nlohmann::json& reply, std::optional<std::uint64_t> status) {
    std::string message = missing_api_status_text;
    if (reply.is_object()) {
        if (const auto error = reply.find("error"); error != reply.end() && error->is_string()) {
            message = error->get<std::string>();
        }
    }
    // Status 500 with error "busy" gives "API status Some(500): busy"; with no usable status and
    // no error string, the text is "API status None: Missing or unsuccessful status".
    const std::string status_part = status ? "Some(" + std::to_string(*status) + ")" : "None";
    return "API status " + status_part + ": " + message;
}

}  // namespace

asio::awaitable<UploadOutcome> upload_ping_results(http::Client& client,
                                                   const DiagnosticsState& diagnostics,
                                                   const std::vector<PingResult>& results,
                                                   ServiceEndpoint service) {
    http::Request request("POST", service.origin + std::string(rtt_update_path));
    request.headers.push_back({"Content-Type", "application/json"});
    request.body = json::write(results);
    request.timeout = service.timeout;
    auto response = co_await client.send(std::move(request));
    if (!response) {
        co_return std::unexpected(std::move(response.error().message));
    }
    const auto status = response->head().status;
    record_upload_http_status(diagnostics, status);
    // Outside 2xx, the body is left unread and no API status is recorded.
    if (status < 200 || status > 299) {
        co_return std::unexpected("HTTP " + http::status_with_reason(status));
    }
    const auto body = co_await read_limited_reply(*response);
    if (!body) {
        co_return std::unexpected(body.error());
    }
    const auto reply = json::read_any(*body);
    if (!reply) {
        co_return std::unexpected("Invalid upload response: " + reply.error().message);
    }
    const auto reply_status = api_status(*reply);
    record_upload_api_status(diagnostics, reply_status);
    // An absent status never equals 200, so it fails here as well.
    if (reply_status != 200U) {
        co_return std::unexpected(api_failure(*reply, reply_status));
    }
    co_return UploadOutcome{};
}

}  // namespace tarnwell
