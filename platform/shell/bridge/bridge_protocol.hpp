#pragma once
// The messages between the page's bridge script and the shell.
//
// Page to shell: one JSON object {"id": N, "cmd": "...", "args": {...}}.
// Shell to page: a compact JSON header, a line end, then the body:
//   {"kind":"reply","id":N,"ok":true}\n<result JSON>
//   {"kind":"reply","id":N,"ok":false}\n<error text>
//   {"kind":"event","handler":H,"event":"...","id":E}\n<payload JSON>
// Compact JSON never holds a raw line end, so the first one ends the header. The body travels
// as it is: no second round of escaping for large results, and a broken result can still be
// told apart from its header and rejected by the page.

#include <cstdint>
#include <expected>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "shell/bridge/invocation.hpp"

namespace tarnwell::shell {

struct BridgeRequest {
    std::uint64_t id = 0;
    std::string cmd;
    nlohmann::json args;
};

std::expected<BridgeRequest, std::string> decode_bridge_request(std::string_view text);

std::string encode_reply(std::uint64_t request_id, const Reply& reply);

std::string encode_event(std::uint64_t handler, std::string_view event, std::uint32_t event_id,
                         std::string_view payload_json);

}  // namespace tarnwell::shell
