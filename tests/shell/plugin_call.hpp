#pragma once
// Calls a plug-in command the way the shell's router does and hands back the answer.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "shell/plugins/plugin.hpp"

namespace tarnwell::testing {

inline shell::Reply call_plugin(shell::Plugin& plugin, const shell::AppHandle& app,
                                std::string_view command,
                                nlohmann::json args = nlohmann::json::object()) {
    std::optional<shell::Reply> reply;
    shell::Invocation invocation(
        "plugin:" + std::string(plugin.name()) + "|" + std::string(command), std::move(args),
        [&reply](shell::Reply answer) { reply = std::move(answer); });
    plugin.invoke(command, std::move(invocation), shell::CallSite{app, "main"});
    EXPECT_TRUE(reply.has_value()) << command << " was not answered at once";
    return reply.value_or(shell::Reply{});
}

// The JSON value of a successful answer; fails the test on an error answer.
inline nlohmann::json result_of(const shell::Reply& reply) {
    EXPECT_TRUE(reply.ok) << reply.body;
    return reply.ok ? nlohmann::json::parse(reply.body) : nlohmann::json();
}

}  // namespace tarnwell::testing
