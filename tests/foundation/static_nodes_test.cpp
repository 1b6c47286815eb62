/*
 * Checks read_static_nodes_response, which parses a relay node list into StaticNodesResponse, and
 * clone_static_nodes. The response and each node may come either as a JSON object with named
 * members or as a positional array, and one list may mix both forms. The failing cases pin down
 * parts of the parser's error texts: wrong types, values outside u32, missing fields, arrays of
 * the wrong length, content after the document, and duplicate keys. The helpers node_object,
 * node_array and document build the inputs, so each case changes only one part.
 */
#include <gtest/gtest.h>

#include "relay/node_list.hpp"

namespace tarnwell {
namespace {

// One node in object form. The array form must give the same seven fields in this order: hostname,
// ip, location, the three pktloss values, then sid.
constexpr const char* node_object =
    R"({"hostname":"r1","ip":"10.0.0.1","location":"Seoul","orvmeshd_pktloss_hiccup":2,)"
    R"("orvmeshd_pktloss_rate":0.5,"orvrttd_pktloss_rate":0.25,"sid":7})";
// The same seven fields by position. sid is 4294967295, the largest u32, so the reader must keep
// it whole rather than fail or wrap it.
constexpr const char* node_array = R"(["r2","10.0.0.2","Tokyo",0,0,0,4294967295])";

// Wraps a comma-joined node list in a full object-form response. status is spliced in as raw text,
// so a caller can pass "200.0" or "\"200\"" to test the type checks.
std::string document(const std::string& nodes, const std::string& status = "200") {
    return R"({"orvrttd_pktloss_rate_min":1,"staticnodes":[)" + nodes + R"(],"status":)" + status +
           "}";
}

TEST(StaticNodes, ReadsDocumentsInObjectAndArrayForm) {
    auto empty = read_static_nodes_response(
        R"({"orvrttd_pktloss_rate_min": 1, "staticnodes": [], "status": 200})");
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, (StaticNodesResponse{
                          .orvrttd_pktloss_rate_min = 1.0, .staticnodes = {}, .status = 200}));
    // A whole response in array form. Its three values are taken by position, rate_min first, then
    // the nodes, then status.
    auto array_form = read_static_nodes_response("[0.5, [], 200]");
    ASSERT_TRUE(array_form);
    EXPECT_EQ(array_form->orvrttd_pktloss_rate_min, 0.5);

    // An object-form node and an array-form node in one list, followed by a trailing newline that
    // the reader must accept as whitespace.
    auto both =
        read_static_nodes_response(document(std::string(node_object) + "," + node_array) + "\n");
    ASSERT_TRUE(both) << both.error().message;
    ASSERT_EQ(both->staticnodes.size(), 2U);
    EXPECT_EQ(both->staticnodes[0], (StaticNode{.hostname = "r1",
                                                .ip = "10.0.0.1",
                                                .location = "Seoul",
                                                .orvmeshd_pktloss_hiccup = 2,
                                                .orvmeshd_pktloss_rate = 0.5,
                                                .orvrttd_pktloss_rate = 0.25,
                                                .sid = 7}));
    EXPECT_EQ(both->staticnodes[1].sid, 4294967295U);
}

TEST(StaticNodes, SkipsUnknownMembersAtEitherLevel) {
    std::string node = node_object;
    // Inserted at index 1, just after the opening brace, so the unknown member comes first and
    // holds a nested object and array that must be skipped whole.
    node.insert(1, R"("owner":{"name":["x"]},)");
    // substr(1) drops the document's opening brace, so an unknown top-level member can lead the
    // object.
    auto read = read_static_nodes_response(R"({"note":"hi",)" + document(node).substr(1));
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->staticnodes.at(0).sid, 7U);
}

TEST(StaticNodes, RefusesWhatIsNotANodeList) {
    struct Case {
        std::string text;
        std::string contains;
    };
    std::string without_hostname = node_object;
    // Erasing this span at index 1 removes the first member, which leaves a node with every field
    // except hostname.
    without_hostname.erase(1, std::string(R"("hostname":"r1",)").size());
    const Case cases[] = {
        {document("", "200.0"), "invalid type: floating point `200.0`, expected u32"},
        {document("", "\"200\""), "invalid type: string \"200\", expected u32"},
        {document("", "-1"), "invalid value: integer `-1`, expected u32"},
        {document(R"(["r","1.1.1.1","x",0,0,0,4294967296])"),
         "invalid value: integer `4294967296`"},
        {document(without_hostname), "missing field `hostname`"},
        {document(R"(["r","1.1.1.1","x",0,0,0])"),
         "invalid length 6, expected struct StaticNode with 7 elements"},
        {"[0.5, []]", "invalid length 2, expected struct StaticNodesResponse with 3 elements"},
        {document("") + document(""), "line 1"},
        {document("") + "x", "line 1"},
        {"200", "expected struct StaticNodesResponse"},
        {document(node_array).insert(1, R"("status":200,)"), "duplicate field `status`"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = read_static_nodes_response(c.text);
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().message.find(c.contains), std::string::npos) << read.error().message;
    }
}

TEST(StaticNodes, CloneIsIndependent) {
    // Only hostname, ip and sid are set; the other fields keep their defaults.
    std::vector<StaticNode> nodes{{.hostname = "a", .ip = "1.2.3.4", .sid = 1}};
    auto copy = clone_static_nodes(nodes);
    // Changing the copy must leave the source vector unchanged.
    copy[0].ip = "5.6.7.8";
    EXPECT_EQ(nodes[0].ip, "1.2.3.4");
}

}  // namespace
}  // namespace tarnwell
