#pragma once
// Writes the C++ source that defines make_generated_context() with everything compiled in.

#include <string>
#include <string_view>
#include <vector>

#include "page_assets.hpp"

namespace tarnwell::tools {

struct GeneratedSource {
    std::string config_document;  // compact JSON text
    std::vector<PageAsset> assets;
    std::string csp_hash;
    std::string window_icon_png;
    std::string bridge_script;
    std::string relay_script;
    bool dev_server = false;
};

std::string context_source(const GeneratedSource& parts);

// A C++ string literal holding exactly these bytes, split over lines.
std::string string_literal(std::string_view bytes, std::string_view indent);

}  // namespace tarnwell::tools
