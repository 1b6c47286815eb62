/*
 * Builds a FetchConfig from the fetch command's arguments, field by field. It stops at the first
 * field that fails to decode and returns that error text. method, url and headers are required;
 * data, maxRedirections and connectTimeout are optional; proxy and danger must be absent.
 */
#include "shell/plugins/http/http_fetch_config.hpp"

#include <string_view>

#include "shell/bridge/command_args.hpp"

namespace tarnwell::shell {
namespace {

// The command name used in every error message.
constexpr std::string_view command = "fetch";

// Example: [["Accept","text/html"]] gives one pair, while ["Accept"] is an array of strings and
// fails to decode. Duplicate names are kept, in order.
std::expected<std::vector<std::pair<std::string, std::string>>, std::string> read_headers(
    const nlohmann::json& config) {
    auto pairs = decode_arg<std::vector<std::vector<std::string>>>(config, command, "headers");
    if (!pairs) {
        return std::unexpected(std::move(pairs.error()));
    }
    std::vector<std::pair<std::string, std::string>> headers;
    for (auto& pair : *pairs) {
        // A pair of one or three strings rejects the whole call.
        if (pair.size() != 2) {
            return std::unexpected(
                invalid_args_text("headers", command, "each header is a [name, value] pair"));
        }
        headers.emplace_back(std::move(pair[0]), std::move(pair[1]));
    }
    return headers;
}

// Settings this shell does not carry out: refused rather than silently ignored.
std::expected<void, std::string> refuse_if_set(const nlohmann::json& config, std::string_view key) {
    // Decoded as optional, so an absent key passes, while a key that decodes to a value is
    // refused.
    auto value = decode_arg<std::optional<nlohmann::json>>(config, command, key);
    if (!value) {
        return std::unexpected(std::move(value.error()));
    }
    if (value->has_value()) {
        return std::unexpected(invalid_args_text(key, command, "not supported by this shell"));
    }
    return {};
}

}  // namespace

std::expected<FetchConfig, std::string> read_fetch_config(const nlohmann::json& args) {
    auto config = decode_arg<nlohmann::json>(args, command, "clientConfig");
    if (!config) {
        return std::unexpected(std::move(config.error()));
    }
    FetchConfig fetch;
    auto method = decode_arg<std::string>(*config, command, "method");
    if (!method) {
        return std::unexpected(std::move(method.error()));
    }
    fetch.method = std::move(*method);
    auto url = decode_arg<std::string>(*config, command, "url");
    if (!url) {
        return std::unexpected(std::move(url.error()));
    }
    fetch.url = std::move(*url);
    auto headers = read_headers(*config);
    if (!headers) {
        return std::unexpected(std::move(headers.error()));
    }
    fetch.headers = std::move(*headers);
    // data is a list of byte values, copied byte for byte into the string body. Absent data leaves
    // the body empty.
    auto data = decode_arg<std::optional<std::vector<std::uint8_t>>>(*config, command, "data");
    if (!data) {
        return std::unexpected(std::move(data.error()));
    }
    if (const auto& bytes = *data; bytes) {
        fetch.body.assign(bytes->begin(), bytes->end());
    }
    auto redirections =
        decode_arg<std::optional<std::uint32_t>>(*config, command, "maxRedirections");
    if (!redirections) {
        return std::unexpected(std::move(redirections.error()));
    }
    // Left empty when absent, and the plug-in then uses the client's default limit.
    fetch.max_redirections = *redirections;
    auto connect_timeout =
        decode_arg<std::optional<std::uint64_t>>(*config, command, "connectTimeout");
    if (!connect_timeout) {
        return std::unexpected(std::move(connect_timeout.error()));
    }
    fetch.connect_timeout_ms = *connect_timeout;
    // Checked last, so an error in an earlier field is the one reported.
    for (std::string_view key : {"proxy", "danger"}) {
        if (auto refused = refuse_if_set(*config, key); !refused) {
            return std::unexpected(std::move(refused.error()));
        }
    }
    return fetch;
}

}  // namespace tarnwell::shell
