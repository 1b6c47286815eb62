#pragma once
// Small helpers for the shell tests: invocations whose answer the test can read.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "shell/bridge/invocation.hpp"

namespace tarnwell::shell::testing {

struct Answer {
    std::shared_ptr<std::optional<Reply>> reply = std::make_shared<std::optional<Reply>>();

    Invocation invocation(std::string command, nlohmann::json args = nlohmann::json::object()) {
        return Invocation(std::move(command), std::move(args),
                          [slot = reply](Reply answer) { *slot = std::move(answer); });
    }
    bool answered() const { return reply->has_value(); }
    bool ok() const { return (*reply)->ok; }
    const std::string& body() const { return (*reply)->body; }
};

}  // namespace tarnwell::shell::testing
