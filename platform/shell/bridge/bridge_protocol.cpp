/*
 * Converts between bridge message text and values. A request is decoded through a JsonRecord table
 * over BridgeRequest's three fields, with any failure becoming one error text. Replies and events
 * are written as a compact JSON header, a line end, and the body exactly as given.
 */
#include "shell/bridge/bridge_protocol.hpp"

#include "support/json_reader.hpp"
#include "support/json_writer.hpp"

// Maps the keys "id", "cmd" and "args" to BridgeRequest's members, in that order.
template <>
struct tarnwell::json::JsonRecord<tarnwell::shell::BridgeRequest> {
    static constexpr std::string_view name = "BridgeRequest";
    static constexpr auto fields = std::tuple{
        Field{"id", &shell::BridgeRequest::id},
        Field{"cmd", &shell::BridgeRequest::cmd},
        Field{"args", &shell::BridgeRequest::args},
    };
};

namespace tarnwell::shell {
namespace {

// The body is appended without escaping; only the header goes through the JSON writer.
std::string with_body(const nlohmann::ordered_json& header, std::string_view body) {
    std::string message = json::to_compact_text(header);
    message += '\n';
    message += body;
    return message;
}

}  // namespace

std::expected<BridgeRequest, std::string> decode_bridge_request(std::string_view text) {
    auto request = json::read<BridgeRequest>(text);
    if (!request) {
        // The page gets the reader's message after a fixed prefix.
        return std::unexpected("malformed bridge message: " + request.error().message);
    }
    return std::move(*request);
}

std::string encode_reply(std::uint64_t request_id, const Reply& reply) {
    // For id 7, ok true and body "[1]", the header holds kind "reply", id 7 and ok true, followed
    // by a line end and "[1]".
    return with_body({{"kind", "reply"}, {"id", request_id}, {"ok", reply.ok}}, reply.body);
}

std::string encode_event(std::uint64_t handler, std::string_view event, std::uint32_t event_id,
                         std::string_view payload_json) {
    return with_body({{"kind", "event"}, {"handler", handler}, {"event", event}, {"id", event_id}},
                     payload_json);
}

}  // namespace tarnwell::shell
