/*
 * Every answer path goes through answer(), which gives up the responder on first use. The first
 * resolve or reject reaches the page and later ones are dropped. The destructor uses the same path
 * to reject an invocation that still holds its responder.
 */
#include "shell/bridge/invocation.hpp"

#include <utility>

#include "support/json_writer.hpp"

namespace tarnwell::shell {

Invocation::Invocation(std::string command, nlohmann::json args, Responder responder)
    : command_(std::move(command)), args_(std::move(args)), responder_(std::move(responder)) {}

Invocation::~Invocation() {
    if (responder_) {
        // For command "save" the page gets "command save ended without an answer".
        answer({.ok = false, .body = "command " + command_ + " ended without an answer"});
    }
}

void Invocation::resolve(const nlohmann::json& value) {
    answer({.ok = true, .body = json::to_compact_text(value)});
}

void Invocation::resolve(const nlohmann::ordered_json& value) {
    answer({.ok = true, .body = json::to_compact_text(value)});
}

// The text is passed through unchecked. If it is not JSON, the page bridge rejects with "malformed
// answer".
void Invocation::resolve_json_text(std::string json_text) {
    answer({.ok = true, .body = std::move(json_text)});
}

void Invocation::reject(std::string error_text) {
    answer({.ok = false, .body = std::move(error_text)});
}

void Invocation::answer(Reply reply) {
    // The responder is cleared before it runs, so answered() is already true during the call and
    // an answer given from inside it is ignored.
    if (auto responder = std::exchange(responder_, nullptr)) {
        responder(std::move(reply));
    }
}

}  // namespace tarnwell::shell
