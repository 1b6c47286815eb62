/*
 * Reads the bridge and relay page scripts from one folder, stopping at the first file that cannot
 * be read and passing its error through unchanged; both paths are kept so the build can depend on
 * them.
 */
#include "bridge_scripts.hpp"

#include "config_files.hpp"

namespace tarnwell::tools {

std::expected<BridgeScripts, std::string> read_bridge_scripts(const std::filesystem::path& folder) {
    BridgeScripts scripts{.files = {folder / "page_bridge.js", folder / "page_relay.js"}};
    auto bridge = read_file(scripts.files[0]);
    if (!bridge) {
        return std::unexpected(bridge.error());
    }
    auto relay = read_file(scripts.files[1]);
    if (!relay) {
        return std::unexpected(relay.error());
    }
    scripts.bridge = std::move(*bridge);
    scripts.relay = std::move(*relay);
    return scripts;
}

}  // namespace tarnwell::tools
