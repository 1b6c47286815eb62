/*
 * Declares the node and response records and the JSON record specializations that map each field
 * to a key of the same name; the parse and copy functions use these descriptions.
 */
#pragma once
// The relay node list as the product's web service serves it.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "support/json_reader.hpp"

namespace tarnwell {

// One relay node: probes target its ip unchanged, and its sid keys the cycle's samples and
// results, so nodes that share a sid pool their samples. Numeric fields default to zero.
struct StaticNode {
    std::string hostname;
    std::string ip;
    std::string location;
    std::uint32_t orvmeshd_pktloss_hiccup = 0;
    double orvmeshd_pktloss_rate = 0;
    double orvrttd_pktloss_rate = 0;
    std::uint32_t sid = 0;

    bool operator==(const StaticNode&) const = default;
};

// The whole node list document: the fetch accepts it only when status is 200, and each round
// probes every entry of staticnodes.
struct StaticNodesResponse {
    double orvrttd_pktloss_rate_min = 0;
    std::vector<StaticNode> staticnodes;
    std::uint32_t status = 0;

    bool operator==(const StaticNodesResponse&) const = default;
};

// Reads a node list document (received or cached); nothing partial on error.
std::expected<StaticNodesResponse, json::ReadError> read_static_nodes_response(
    std::string_view text);

// An independent copy of the node list, one per round.
std::vector<StaticNode> clone_static_nodes(const std::vector<StaticNode>& nodes);

}  // namespace tarnwell

// Keys are spelled exactly as the member names, so the document's keys and these members must stay
// in step.
template <>
struct tarnwell::json::JsonRecord<tarnwell::StaticNode> {
    static constexpr std::string_view name = "StaticNode";
    static constexpr auto fields = std::tuple{
        Field{"hostname", &StaticNode::hostname},
        Field{"ip", &StaticNode::ip},
        Field{"location", &StaticNode::location},
        Field{"orvmeshd_pktloss_hiccup", &StaticNode::orvmeshd_pktloss_hiccup},
        Field{"orvmeshd_pktloss_rate", &StaticNode::orvmeshd_pktloss_rate},
        Field{"orvrttd_pktloss_rate", &StaticNode::orvrttd_pktloss_rate},
        Field{"sid", &StaticNode::sid},
    };
};

// Tells the JSON reader how to read the outer document, with staticnodes read as a list of
// StaticNode records.
template <>
struct tarnwell::json::JsonRecord<tarnwell::StaticNodesResponse> {
    static constexpr std::string_view name = "StaticNodesResponse";
    static constexpr auto fields = std::tuple{
        Field{"orvrttd_pktloss_rate_min", &StaticNodesResponse::orvrttd_pktloss_rate_min},
        Field{"staticnodes", &StaticNodesResponse::staticnodes},
        Field{"status", &StaticNodesResponse::status},
    };
};
