#pragma once
// Serves the embedded page assets, decompressed on request.

#include <span>
#include <string>
#include <string_view>

#include "shell/context/context.hpp"

namespace tarnwell::shell {

struct AssetResponse {
    int status = 200;
    std::string mime_type;
    std::string body;
};

// "/" and every path that names no asset answer "/index.html".
AssetResponse serve_asset(std::span<const EmbeddedAsset> assets, std::string_view path);

}  // namespace tarnwell::shell
