#pragma once
// Builds the application context from what the build tool compiled into the program.

#include <expected>
#include <span>
#include <string>
#include <string_view>

#include "shell/context/context.hpp"

namespace tarnwell::shell {

struct GeneratedContextParts {
    std::string_view config_document;  // the merged configuration (config::Document)
    std::span<const EmbeddedAsset> assets;
    std::string_view csp_hash;
    std::string_view window_icon_png;
    PageScripts page_scripts;
    bool dev_server = false;  // load the page from the configured development server
};

std::expected<Context, std::string> build_context(const GeneratedContextParts& parts);

}  // namespace tarnwell::shell
