/*
 * Answers a URL path from the compiled-in asset list. An exact path match is served, and any other
 * path gets the page document. The chosen asset is Brotli-decoded into a fresh string on every
 * request, so nothing decoded is kept between requests.
 */
#include "shell/context/asset_server.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <cstdint>

namespace tarnwell::shell {
namespace {

constexpr std::string_view page_document = "/index.html";

const EmbeddedAsset* find_asset(std::span<const EmbeddedAsset> assets, std::string_view path) {
    const auto found = std::ranges::find(assets, path, &EmbeddedAsset::path);
    return found == assets.end() ? nullptr : &*found;
}

}  // namespace

AssetResponse serve_asset(std::span<const EmbeddedAsset> assets, std::string_view path) {
    // The page routes in the browser: a reloaded route ("/settings") has to get the document.
    const EmbeddedAsset* asset = find_asset(assets, path);
    // Example: "/settings" matches no asset, so "/index.html" is looked up instead and served with
    // status 200; "/" takes the same route.
    if (asset == nullptr) {
        asset = find_asset(assets, page_document);
    }
    if (asset == nullptr) {
        return {.status = 404, .mime_type = "text/plain", .body = "no page document"};
    }
    std::string body(asset->plain_size, '\0');
    std::size_t decoded_size = body.size();
    const auto result = BrotliDecoderDecompress(
        asset->brotli_data.size(), reinterpret_cast<const std::uint8_t*>(asset->brotli_data.data()),
        &decoded_size, reinterpret_cast<std::uint8_t*>(body.data()));
    // The output has to fill exactly plain_size bytes, so a successful decode that comes out
    // shorter is also answered as damaged.
    if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded_size != asset->plain_size) {
        return {.status = 500, .mime_type = "text/plain", .body = "damaged asset"};
    }
    return {.status = 200, .mime_type = std::string(asset->mime_type), .body = std::move(body)};
}

}  // namespace tarnwell::shell
