/*
 * Tests serve_asset over the generated embedded assets and over small hand-built EmbeddedAsset
 * arrays. Each page file is served decompressed with its media type, and any other path gets
 * index.html. A missing document gives 404, while data that fails to decode, or decodes to a size
 * other than the recorded one, gives 500.
 */
#include "shell/context/asset_server.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "generated_context.hpp"
#include "page_assets.hpp"
#include "testkit/temp_dir.hpp"

namespace tarnwell::shell {
namespace {

using testing::generated_context;

const std::filesystem::path fixture_page = TARNWELL_FIXTURE_PAGE;

TEST(AssetServer, ServesEveryPageFileDecompressedWithItsMediaType) {
    const struct {
        const char* path;
        const char* mime_type;
    } cases[] = {
        {"/index.html", "text/html"},
        {"/assets/index-Fx7a01.js", "text/javascript"},
        {"/assets/index-Fx7a01.css", "text/css"},
        {"/assets/app_icon-Fx7a01.svg", "image/svg+xml"},
    };
    // Requiring equal counts makes the case table cover every embedded asset.
    EXPECT_EQ(generated_context().assets.size(), std::size(cases));
    for (const auto& c : cases) {
        const auto response = serve_asset(generated_context().assets, c.path);
        EXPECT_EQ(response.status, 200) << c.path;
        EXPECT_EQ(response.mime_type, c.mime_type) << c.path;
        // c.path + 1 skips the leading '/', so the path joins under fixture_page as a relative
        // path.
        EXPECT_EQ(response.body, testing::read_bytes(fixture_page / (c.path + 1))) << c.path;
    }
}

TEST(AssetServer, AnswersTheRootAndEveryOtherPathWithThePageDocument) {
    const std::string document = testing::read_bytes(fixture_page / "index.html");
    // Unknown, traversal, trailing-slash and slash-less paths all get the document rather than a
    // file or an error.
    for (const char* path : {"/", "", "/settings", "/games/12/servers", "/assets/missing.js",
                             "/index.html/", "index.html", "/assets/../index.html"}) {
        const auto response = serve_asset(generated_context().assets, path);
        EXPECT_EQ(response.status, 200) << path;
        EXPECT_EQ(response.mime_type, "text/html") << path;
        EXPECT_EQ(response.body, document) << path;
    }
}

TEST(AssetServer, ReportsAMissingDocumentOrDamagedDataAsServerFaults) {
    // With no "/index.html" entry, the fallback has no document to serve.
    const std::array<EmbeddedAsset, 1> other{{{"/app.js", "text/javascript", "", 0}}};
    EXPECT_EQ(serve_asset(other, "/").status, 404);

    const std::array<EmbeddedAsset, 1> damaged{{{"/index.html", "text/html", "not brotli", 10}}};
    EXPECT_EQ(serve_asset(damaged, "/index.html").status, 500);

    // Data that decodes to another size than the one recorded is damaged too.
    const auto hi = tools::brotli_compress("hi").value();
    for (const std::size_t size : {1U, 5U}) {
        const std::array<EmbeddedAsset, 1> wrong{{{"/index.html", "text/html", hi, size}}};
        EXPECT_EQ(serve_asset(wrong, "/").status, 500) << size;
    }
    const std::array<EmbeddedAsset, 1> right{{{"/index.html", "text/html", hi, 2}}};
    EXPECT_EQ(serve_asset(right, "/").body, "hi");
}

}  // namespace
}  // namespace tarnwell::shell
