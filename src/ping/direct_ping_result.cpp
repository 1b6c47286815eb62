/*
 * Writes a DirectPingResult as compact JSON with "rtt" before "error". ordered_json keeps that
 * insertion order, and an empty optional becomes null.
 */
#include "ping/direct_ping_result.hpp"

#include <nlohmann/json.hpp>

#include "support/json_writer.hpp"

namespace tarnwell {

std::string write_direct_ping_result(const DirectPingResult& result) {
    nlohmann::ordered_json object;
    object["rtt"] = result.rtt ? nlohmann::ordered_json(*result.rtt) : nullptr;
    object["error"] = result.error ? nlohmann::ordered_json(*result.error) : nullptr;
    return json::to_compact_text(object);
}

}  // namespace tarnwell
