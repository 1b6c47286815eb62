#pragma once
// The files of the built page, each under its URL path, brotli-compressed for embedding.

#include <cstddef>
#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnwell::tools {

struct PageAsset {
    std::string path;  // "/index.html", "/assets/index-….js"
    std::string mime_type;
    std::string plain;
    std::string compressed;
    std::filesystem::path file;
};

// Every regular file below `folder`, sorted by URL path. The folder must hold "index.html".
std::expected<std::vector<PageAsset>, std::string> read_page_assets(
    const std::filesystem::path& folder);

// Brotli at its best quality: the page is compressed once, at build time.
std::expected<std::string, std::string> brotli_compress(const std::string& plain);

}  // namespace tarnwell::tools
