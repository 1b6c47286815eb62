/*
 * Walks the built page folder recursively and turns each regular file into a PageAsset holding its
 * URL path, a MIME type chosen from that path, the raw bytes and a brotli-compressed copy. The
 * result is sorted by URL path and must contain /index.html. Any listing, reading or compression
 * error ends the walk with a message.
 */
#include "page_assets.hpp"

#include <brotli/encode.h>

#include <algorithm>
#include <cstdint>

#include "config_files.hpp"
#include "shell/context/mime_types.hpp"

namespace tarnwell::tools {

std::expected<std::string, std::string> brotli_compress(const std::string& plain) {
    // The buffer is sized to the encoder's worst-case bound so the output always fits; size goes
    // in as the capacity and comes back as the bytes written, which resize then trims to.
    std::string compressed(BrotliEncoderMaxCompressedSize(plain.size()), '\0');
    std::size_t size = compressed.size();
    if (BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                              plain.size(), reinterpret_cast<const std::uint8_t*>(plain.data()),
                              &size,
                              reinterpret_cast<std::uint8_t*>(compressed.data())) != BROTLI_TRUE) {
        return std::unexpected("brotli could not compress " + std::to_string(plain.size()) +
                               " bytes");
    }
    compressed.resize(size);
    return compressed;
}

std::expected<std::vector<PageAsset>, std::string> read_page_assets(
    const std::filesystem::path& folder) {
    std::vector<PageAsset> assets;
    std::error_code error;
    // Advancing with an error code stops the loop at the first failure, which is reported after
    // it.
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end;
         !error && entry != end; entry.increment(error)) {
        if (!entry->is_regular_file()) {
            continue;
        }
        PageAsset asset;
        asset.file = entry->path();
        // Example: folder/assets/app.js gives "/assets/app.js"; generic_string always uses forward
        // slashes.
        asset.path = "/" + entry->path().lexically_relative(folder).generic_string();
        asset.mime_type = std::string(shell::mime_type_for_path(asset.path));
        auto plain = read_file(asset.file);
        if (!plain) {
            return std::unexpected(plain.error());
        }
        asset.plain = std::move(*plain);
        auto compressed = brotli_compress(asset.plain);
        if (!compressed) {
            return std::unexpected(asset.file.string() + ": " + compressed.error());
        }
        asset.compressed = std::move(*compressed);
        assets.push_back(std::move(asset));
    }
    if (error) {
        return std::unexpected("could not read the page build " + folder.string() + ": " +
                               error.message());
    }
    // Sorting makes the generated source independent of the order the traversal visits files.
    std::ranges::sort(assets, {}, &PageAsset::path);
    if (std::ranges::find(assets, "/index.html", &PageAsset::path) == assets.end()) {
        return std::unexpected("the page build " + folder.string() + " has no index.html");
    }
    return assets;
}

}  // namespace tarnwell::tools
