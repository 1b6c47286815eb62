#pragma once
// The node list fetch: a conditional GET revalidated with the stored entity tag, the two
// cache files, and every stage reported to the runtime diagnostics.

#include <asio/awaitable.hpp>
#include <expected>
#include <filesystem>
#include <string>

#include "diagnostics/diagnostics_state.hpp"
#include "http/client.hpp"
#include "relay/node_list.hpp"
#include "relay/service_endpoint.hpp"

namespace tarnwell {

inline constexpr const char* invalid_stored_tag_text = "failed to parse header value";
inline constexpr const char* invalid_received_tag_text = "failed to convert header to a str";
inline constexpr const char* nodes_not_modified_text = "Nodes not modified. Using cache.";

// The node list (status 200), or the text of why it could not be had.
using NodesFetch = std::expected<StaticNodesResponse, std::string>;

// A 304 answer is served from `nodes_path`; a 2xx answer that holds a valid node list replaces
// both files. Any other outcome is a failure: the stored node list never stands in for it. A
// failure that the stored tag would repeat at every cycle (a tag that is no header value, or a
// 304 for a stored node list that cannot be used) removes the tag file, so the next fetch asks
// unconditionally. A recorder's InternalFault goes through.
asio::awaitable<NodesFetch> fetch_static_nodes(http::Client& client,
                                               const std::filesystem::path& etag_path,
                                               const std::filesystem::path& nodes_path,
                                               const DiagnosticsState& diagnostics,
                                               ServiceEndpoint service = ServiceEndpoint());

}  // namespace tarnwell
