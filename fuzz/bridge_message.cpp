// A message from the page: the bridge request, then the arguments of the commands that decode
// them (the native ones by key, the HTTP plug-in's whole request description). Nothing may
// crash, and every error text the page gets back is valid UTF-8.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.hpp"
#include "shell/bridge/bridge_protocol.hpp"
#include "shell/bridge/command_args.hpp"
#include "shell/plugins/http/http_fetch_config.hpp"
#include "support/utf8.hpp"

namespace {

using tarnwell::fuzz::require;

template <class T>
void decode(const nlohmann::json& args, std::string_view command, std::string_view key) {
    const auto value = tarnwell::shell::decode_arg<T>(args, command, key);
    if (!value) {
        require(tarnwell::is_valid_utf8(value.error()), "an argument error text is UTF-8");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto request = tarnwell::shell::decode_bridge_request(text);
    if (!request) {
        require(tarnwell::is_valid_utf8(request.error()), "a bridge error text is UTF-8");
        return 0;
    }
    const nlohmann::json& args = request->args;
    decode<std::uint64_t>(args, "set_concurrent_pings", "pings");
    decode<std::string>(args, "direct_ping", "ip");
    decode<std::uint16_t>(args, "direct_ping", "port");
    decode<std::string>(args, "direct_ping", "protocol");
    decode<std::uint32_t>(args, "fetch_send", "rid");
    decode<std::optional<std::vector<std::uint8_t>>>(args, "fetch", "data");
    if (const auto fetch = tarnwell::shell::read_fetch_config(args); !fetch) {
        require(tarnwell::is_valid_utf8(fetch.error()), "a fetch error text is UTF-8");
    }
    return 0;
}
