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

Internal<NodesFetch> failed(std::string text) {
    return Internal<NodesFetch>(std::in_place, std::unexpect, std::move(text));
}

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
Internal<NodesFetch> accept_node_list(std::string_view text, const DiagnosticsState& diagnostics) {
    auto nodes = read_static_nodes_response(text);
    if (!nodes) {
        return failed(std::move(nodes.error().message));
    }
    if (auto recorded = record_fetch_api_status(diagnostics, nodes->status); !recorded) {
        return std::unexpected(std::move(recorded.error()));
    }
    if (nodes->status != 200) {
        return failed("Node list API status: " + std::to_string(nodes->status));
    }
    return Internal<NodesFetch>(std::in_place, std::move(*nodes));
}

// 304: the stored node list, unchanged on disk.
Internal<NodesFetch> use_cached_node_list(const std::filesystem::path& nodes_path,
                                          const DiagnosticsState& diagnostics) {
    write_line(ConsoleStream::output, nodes_not_modified_text);
    if (auto recorded = record_nodes_from_cache(diagnostics); !recorded) {
        return std::unexpected(std::move(recorded.error()));
    }
    auto text = read_utf8_file(nodes_path);
    if (!text) {
        return failed(std::move(text.error()));
    }
    if (auto recorded = record_cache_parse_stage(diagnostics); !recorded) {
        return std::unexpected(std::move(recorded.error()));
    }
    return accept_node_list(*text, diagnostics);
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
asio::awaitable<Internal<NodesFetch>> take_received_node_list(
    http::Response& response, const std::filesystem::path& etag_path,
    const std::filesystem::path& nodes_path, const DiagnosticsState& diagnostics) {
    if (auto recorded = record_nodes_from_network(diagnostics); !recorded) {
        co_return std::unexpected(std::move(recorded.error()));
    }
    std::optional<std::string> tag;
    if (const auto header = response.head().header("ETag")) {
        tag.emplace(*header);
    }
    const auto body = co_await http::read_body(response);
    if (!body) {
        co_return failed(body.error().message);
    }
    const std::string text = http::decode_body_text(*body, response.head().header("Content-Type"));
    if (auto recorded = record_response_parse_stage(diagnostics); !recorded) {
        co_return std::unexpected(std::move(recorded.error()));
    }
    auto list = accept_node_list(text, diagnostics);
    if (!list || !*list) {
        co_return list;
    }
    if (auto recorded = record_cache_write_stage(diagnostics); !recorded) {
        co_return std::unexpected(std::move(recorded.error()));
    }
    if (auto stored = store_node_list(text, tag, etag_path, nodes_path); !stored) {
        co_return failed(std::move(stored.error()));
    }
    co_return list;
}

}  // namespace

asio::awaitable<Internal<NodesFetch>> fetch_static_nodes(http::Client& client,
                                                         const std::filesystem::path& etag_path,
                                                         const std::filesystem::path& nodes_path,
                                                         const DiagnosticsState& diagnostics,
                                                         ServiceEndpoint service) {
    http::Request request("GET", service.origin + std::string(static_nodes_path));
    request.timeout = service.timeout;
    if (const auto tag = stored_tag(etag_path)) {
        if (!http::valid_header_value(*tag)) {
            co_return failed(invalid_stored_tag_text);
        }
        request.headers.push_back({"If-None-Match", *tag});
    }
    auto response = co_await client.send(std::move(request));
    if (!response) {
        co_return failed(std::move(response.error().message));
    }
    const auto status = response->head().status;
    if (auto recorded = record_fetch_http_status(diagnostics, status); !recorded) {
        co_return std::unexpected(std::move(recorded.error()));
    }
    if (status == 304) {
        co_return use_cached_node_list(nodes_path, diagnostics);
    }
    if (status >= 200 && status <= 299) {
        co_return co_await take_received_node_list(*response, etag_path, nodes_path, diagnostics);
    }
    if (auto recorded = record_http_status_stage(diagnostics); !recorded) {
        co_return std::unexpected(std::move(recorded.error()));
    }
    co_return failed("Failed to fetch nodes: HTTP " + http::status_with_reason(status));
}

}  // namespace tarnwell
