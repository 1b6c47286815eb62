#pragma once
// One upload of a round's results to the product's web service: one attempt, no retry.

#include <asio/awaitable.hpp>
#include <cstddef>
#include <expected>
#include <string>
#include <vector>

#include "diagnostics/diagnostics_state.hpp"
#include "http/client.hpp"
#include "relay/ping_result.hpp"
#include "relay/service_endpoint.hpp"

namespace tarnwell {

// The largest reply that is read; anything longer is abandoned unread.
inline constexpr std::size_t max_upload_reply_bytes = 8192;
inline constexpr const char* upload_reply_too_large_text = "Upload response exceeds 8 KiB";
inline constexpr const char* missing_api_status_text = "Missing or unsuccessful status";

using UploadOutcome = std::expected<void, std::string>;

// POSTs the results as one JSON array and requires a JSON reply whose `status` is 200. A
// recorder's InternalFault goes through.
asio::awaitable<UploadOutcome> upload_ping_results(http::Client& client,
                                                   const DiagnosticsState& diagnostics,
                                                   const std::vector<PingResult>& results,
                                                   ServiceEndpoint service = ServiceEndpoint());

}  // namespace tarnwell
