#pragma once
// The shell's page scripts, read from their folder as they stand: the program injects exactly
// these texts.

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnwell::tools {

struct BridgeScripts {
    std::string bridge;                        // page_bridge.js
    std::string relay;                         // page_relay.js
    std::vector<std::filesystem::path> files;  // for the build's dependencies
};

std::expected<BridgeScripts, std::string> read_bridge_scripts(const std::filesystem::path& folder);

}  // namespace tarnwell::tools
