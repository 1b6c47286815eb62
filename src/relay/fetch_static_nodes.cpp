#include "relay/fetch_static_nodes.hpp"

#include <algorithm>
#include <optional>

#include "http/reason_phrase.hpp"
#include "http/text_decoding.hpp"
#include "relay/file_io.hpp"
#include "relay/recorders.hpp"
#include "support/atomic_file.hpp"
#include "support/console_lines.hpp"

namespace tarnwell {
namespace {

// What an ETag header may hold to be stored: visible ASCII and TAB.
bool storable_tag(std::string_view tag) {
    return std::ranges::all_of(tag, [](char c) { return c == '\t' || (c >= 0x20 && c <= 0x7E); });
}

// The stored tag, when it can be read as UTF-8 text and is not empty.
std::optional<std::string> stored_tag(const std::filesystem::path& etag_path) {
    auto tag = read_utf8_file(etag_path);
    if (!tag || tag->empty()) {
        return std::nullopt;
    }
    return std::move(*tag);
}

// Parses a node list text, then requires its status to be 200.
NodesFetch accept_node_list(std::string_view text, const DiagnosticsState& diagnostics) {
    auto nodes = read_static_nodes_response(text);
    if (!nodes) {
        return std::unexpected(std::move(nodes.error().message));
    }
    record_fetch_api_status(diagnostics, nodes->status);
    if (nodes->status != 200) {
        return std::unexpected("Node list API status: " + std::to_string(nodes->status));
    }
    return std::move(*nodes);
}

// A stored tag that leads nowhere goes, so that the next request is unconditional: otherwise
// every cycle would fail the same way until the service's node list changes. The cycle's own
// outcome stays as it was; a tag that cannot be removed only keeps the old behaviour.
void forget_stored_tag(const std::filesystem::path& etag_path) {
    std::error_code ignored;
    std::filesystem::remove(etag_path, ignored);
}

// 304: the stored node list, unchanged on disk. One that cannot be used loses its tag.
NodesFetch use_cached_node_list(const std::filesystem::path& etag_path,
                                const std::filesystem::path& nodes_path,
                                const DiagnosticsState& diagnostics) {
    write_line(ConsoleStream::output, nodes_not_modified_text);
    record_nodes_from_cache(diagnostics);
    auto text = read_utf8_file(nodes_path);
    if (!text) {
        return std::unexpected(std::move(text.error()));
    }
    record_fetch_stage(diagnostics, RequestStage::cache_parse);
    auto list = accept_node_list(*text, diagnostics);
    if (!list) {
        forget_stored_tag(etag_path);
    }
    return list;
}

// The node list file first, then the tag file made to match it.
std::expected<void, std::string> store_node_list(const std::string& text,
                                                 const std::optional<std::string>& tag,
                                                 const std::filesystem::path& etag_path,
                                                 const std::filesystem::path& nodes_path) {
    if (auto written = write_file_atomically(nodes_path, text); !written) {
        return written;
    }
    if (!tag) {
        return remove_file_if_present(etag_path);
    }
    if (!storable_tag(*tag)) {
        return std::unexpected(invalid_received_tag_text);
    }
    return write_file_atomically(etag_path, *tag);
}

// 2xx: the received node list, stored once it proved valid.
asio::awaitable<NodesFetch> take_received_node_list(http::Response& response,
                                                    const std::filesystem::path& etag_path,
                                                    const std::filesystem::path& nodes_path,
                                                    const DiagnosticsState& diagnostics) {
    record_nodes_from_network(diagnostics);
    std::optional<std::string> tag;
    if (const auto header = response.head().header("ETag")) {
        tag.emplace(*header);
    }
    const auto body = co_await http::read_body(response);
    if (!body) {
        co_return std::unexpected(body.error().message);
    }
    const std::string text = http::decode_body_text(*body, response.head().header("Content-Type"));
    record_fetch_stage(diagnostics, RequestStage::response_parse);
    auto list = accept_node_list(text, diagnostics);
    if (!list) {
        co_return list;
    }
    record_fetch_stage(diagnostics, RequestStage::cache_write);
    if (auto stored = store_node_list(text, tag, etag_path, nodes_path); !stored) {
        co_return std::unexpected(std::move(stored.error()));
    }
    co_return list;
}

}  // namespace

asio::awaitable<NodesFetch> fetch_static_nodes(http::Client& client,
                                               const std::filesystem::path& etag_path,
                                               const std::filesystem::path& nodes_path,
                                               const DiagnosticsState& diagnostics,
                                               ServiceEndpoint service) {
    http::Request request("GET", service.origin + std::string(static_nodes_path));
    request.timeout = service.timeout;
    if (const auto tag = stored_tag(etag_path)) {
        if (!http::valid_header_value(*tag)) {
            forget_stored_tag(etag_path);
            co_return std::unexpected(invalid_stored_tag_text);
        }
        request.headers.push_back({"If-None-Match", *tag});
    }
    auto response = co_await client.send(std::move(request));
    if (!response) {
        co_return std::unexpected(std::move(response.error().message));
    }
    const auto status = response->head().status;
    record_fetch_http_status(diagnostics, status);
    if (status == 304) {
        co_return use_cached_node_list(etag_path, nodes_path, diagnostics);
    }
    if (status >= 200 && status <= 299) {
        co_return co_await take_received_node_list(*response, etag_path, nodes_path, diagnostics);
    }
    record_fetch_stage(diagnostics, RequestStage::http_status);
    co_return std::unexpected("Failed to fetch nodes: HTTP " + http::status_with_reason(status));
}

}  // namespace tarnwell
