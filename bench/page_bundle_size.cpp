// The embedded page's size: every file of a page build, plain and as the program embeds it
// (brotli at its best quality), and the totals. Prints figures; never pass/fail.
//   page_bundle_size DIST_DIR
#include <cstdio>
#include <filesystem>

#include "page_assets.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: page_bundle_size DIST_DIR\n", stderr);
        return 2;
    }
    const auto assets = tarnwell::tools::read_page_assets(std::filesystem::path(argv[1]));
    if (!assets) {
        std::fprintf(stderr, "page_bundle_size: %s\n", assets.error().c_str());
        return 1;
    }
    std::size_t plain = 0;
    std::size_t compressed = 0;
    for (const auto& asset : *assets) {
        std::printf("%10zu %10zu  %s\n", asset.plain.size(), asset.compressed.size(),
                    asset.path.c_str());
        plain += asset.plain.size();
        compressed += asset.compressed.size();
    }
    std::printf("%10zu %10zu  total (plain, brotli)\n", plain, compressed);
    return 0;
}
