#pragma once
// What the relay tests share: a fake web service, a data folder, diagnostics with an open cycle,
// and a look at what the diagnostics recorded.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "diagnostics/diagnostics_state.hpp"
#include "http/client.hpp"
#include "native/fake_service.hpp"
#include "relay/recorders.hpp"
#include "relay/service_endpoint.hpp"
#include "testkit/temp_dir.hpp"

namespace tarnwell {

// A node list document with the given nodes (JSON objects), as the service writes it.
inline std::string node_list_text(
    const std::string& nodes = R"({"hostname":"h1","ip":"127.0.0.1",)"
                               R"("location":"Zürich","orvmeshd_pktloss_hiccup":0,)"
                               R"("orvmeshd_pktloss_rate":0.5,"orvrttd_pktloss_rate":0,"sid":7})",
    int status = 200) {
    return R"({"orvrttd_pktloss_rate_min":0.25,"staticnodes":[)" + nodes + R"(],"status":)" +
           std::to_string(status) + "}";
}

inline RelayDiagnostics relay_record(const DiagnosticsState& diagnostics) {
    return diagnostics.lock()->relay;
}

inline CycleDiagnostics current_cycle(const DiagnosticsState& diagnostics) {
    auto relay = relay_record(diagnostics);
    EXPECT_FALSE(relay.recent_cycles.empty());
    return relay.recent_cycles.empty() ? CycleDiagnostics{} : relay.recent_cycles.back();
}

// The values of every If-None-Match header the fake received, one entry per request ("" when
// the request had none).
inline std::vector<std::string> sent_tags(const testing::FakeService& fake) {
    std::vector<std::string> tags;
    for (const auto& request : fake.requests()) {
        std::string tag;
        for (const auto& header : request["headers"]) {
            if (header[0] == "If-None-Match") {
                tag = header[1];
            }
        }
        tags.push_back(tag);
    }
    return tags;
}

// An origin nothing listens on.
inline std::string closed_origin() {
    std::uint16_t port = 0;
    {
        testing::FakeService gone;
        port = gone.port();
    }
    return "http://127.0.0.1:" + std::to_string(port);
}

}  // namespace tarnwell
