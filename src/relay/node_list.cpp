/*
 * Parses node list text through the header's JSON record descriptions and copies node lists by
 * value.
 */
#include "relay/node_list.hpp"

namespace tarnwell {

std::expected<StaticNodesResponse, json::ReadError> read_static_nodes_response(
    std::string_view text) {
    return json::read<StaticNodesResponse>(text);
}

std::vector<StaticNode> clone_static_nodes(const std::vector<StaticNode>& nodes) {
    return nodes;
}

}  // namespace tarnwell
