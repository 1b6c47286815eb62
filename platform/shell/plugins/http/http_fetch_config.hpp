#pragma once
// The request a page describes in "plugin:http|fetch" ({clientConfig: {...}}), read and checked
// before anything is sent. The URL's scope is checked by the plug-in.

#include <cstdint>
#include <expected>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarnwell::shell {

struct FetchConfig {
    std::string method;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // empty for a null `data`
    std::optional<std::uint32_t> max_redirections;
    std::optional<std::uint64_t> connect_timeout_ms;
};

// Methods and headers are checked by the HTTP client when the request is sent.
std::expected<FetchConfig, std::string> read_fetch_config(const nlohmann::json& args);

}  // namespace tarnwell::shell
