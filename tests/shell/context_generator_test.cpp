#include <gtest/gtest.h>

#include "config_files.hpp"
#include "page_assets.hpp"
#include "script_hash.hpp"
#include "shell/context/app_config.hpp"
#include "source_writer.hpp"
#include "support/json_writer.hpp"
#include "tarnwell/build_config.hpp"
#include "testkit/temp_dir.hpp"

namespace tarnwell::tools {
namespace {

const Variables service_variables{
    {"TARNWELL_IDENTIFIER", "com.orvanta.tarnwell"},
    {"TARNWELL_VERSION", std::string(build_config::version)},
    {"TARNWELL_API_ORIGIN", "https://api.orvanta.example"},
    {"TARNWELL_ROUTE_ORIGIN", "https://route.orvanta.example"},
    {"TARNWELL_REPORT_ORIGIN", "https://support.orvanta.example"},
};

TEST(ContextGenerator, SubstitutesBuildValuesInEveryText) {
    auto value = nlohmann::json::parse(
        R"({"url": "${A}/path", "list": ["${B}", 1, {"deep": "x${A}${B}y"}], "${A}": "$plain"})");
    ASSERT_TRUE(substitute_variables(value, {{"A", "https://a"}, {"B", "b"}}));
    EXPECT_EQ(value, nlohmann::json::parse(
                         R"({"url": "https://a/path", "list": ["b", 1, {"deep": "xhttps://aby"}],
                             "${A}": "$plain"})"));

    auto unknown = nlohmann::json::parse(R"(["${MISSING}"])");
    EXPECT_EQ(substitute_variables(unknown, {}).error(), "no value for ${MISSING}");
    auto open = nlohmann::json::parse(R"(["${A"])");
    EXPECT_EQ(substitute_variables(open, {{"A", "a"}}).error(), "unterminated ${ in \"${A\"");
}

// Compressed assets are any bytes: none may form a trigraph ("??(" and the like) in the source.
TEST(ContextGenerator, WritesQuestionMarksSoThatNoTrigraphCanForm) {
    EXPECT_EQ(string_literal("a?\?(b\"\\", ""), R"("a\?\?(b\"\\")");
    EXPECT_EQ(string_literal(std::string_view("\0\x7f?9", 4), ""), R"("\000\177\?9")");
}

TEST(ContextGenerator, ReadsTheProjectsConfigurationAsTheProgramWill) {
    const auto files = read_config_files(TARNWELL_SOURCE_DIR "/config", service_variables);
    ASSERT_TRUE(files) << files.error();
    const auto config = shell::read_shell_config(json::to_compact_text(files->document));
    ASSERT_TRUE(config) << config.error();
    EXPECT_EQ(config->page_dist, "../dist");
    EXPECT_EQ(config->dev_url, "http://localhost:1420/");
    ASSERT_FALSE(config->bundle_icons.empty());
    for (const auto& icon : config->bundle_icons) {
        EXPECT_TRUE(std::filesystem::is_regular_file(TARNWELL_SOURCE_DIR "/" + icon)) << icon;
    }

    Variables missing = service_variables;
    missing.erase("TARNWELL_REPORT_ORIGIN");
    const auto refused = read_config_files(TARNWELL_SOURCE_DIR "/config", missing);
    ASSERT_FALSE(refused);
    EXPECT_NE(
        refused.error().find("capabilities/main.json: no value for ${TARNWELL_REPORT_ORIGIN}"),
        std::string::npos)
        << refused.error();
}

TEST(ContextGenerator, RefusesAConfigurationTheProgramCouldNotUse) {
    const auto files = read_config_files(TARNWELL_SOURCE_DIR "/config", service_variables);
    ASSERT_TRUE(files) << files.error();
    const struct {
        const char* pointer;
        nlohmann::json value;
        const char* error_start;
    } cases[] = {
        {"/capabilities/0/permissions/0", "core:nothing",
         "configuration: capability `main`: unknown permission `core:nothing`"},
        {"/capabilities/0/local", false,
         "configuration: capability `main`: only the embedded page can be granted commands"},
        {"/app/windows/0/width", "wide", "configuration: invalid type: string"},
    };
    for (const auto& c : cases) {
        auto document = files->document;
        document[nlohmann::json::json_pointer(c.pointer)] = c.value;
        const auto config = shell::read_shell_config(json::to_compact_text(document));
        ASSERT_FALSE(config) << c.pointer;
        EXPECT_TRUE(config.error().starts_with(c.error_start)) << config.error();
    }
}

PageAsset asset(std::string path, std::string plain) {
    return {.path = std::move(path),
            .mime_type = "",
            .plain = std::move(plain),
            .compressed = "",
            .file = {}};
}

TEST(ContextGenerator, FindsTheScriptThePageDocumentLoads) {
    const auto script = asset("/assets/index-1.js", "console.log(1)");
    const struct {
        const char* document;
        std::string expected;
    } cases[] = {
        {R"(<html><head><script type="module" crossorigin src="/assets/index-1.js"></script>)",
         script.plain},
        {R"(<SCRIPT TYPE=module SRC='./assets/index-1.js'></SCRIPT>)", script.plain},
        {R"(<script src=assets/index-1.js defer></script>)", script.plain},
        {R"(<script>window.x = 1;</script><script src="/assets/index-1.js"></script>)",
         "window.x = 1;"},
        {"<html><body>no script</body></html>", ""},
    };
    for (const auto& c : cases) {
        const auto found = page_script({asset("/index.html", c.document), script});
        ASSERT_TRUE(found) << c.document << ": " << found.error();
        EXPECT_EQ(*found, c.expected) << c.document;
    }
    EXPECT_EQ(page_script({asset("/index.html", R"(<script src="/gone.js"></script>)")}).error(),
              "index.html loads /gone.js, which the page build lacks");
    EXPECT_EQ(csp_script_hash(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
}

TEST(ContextGenerator, NeedsAPageDocument) {
    testing::TempDir page;
    testing::write_bytes(page.path() / "assets" / "app.js", "1");
    const auto assets = read_page_assets(page.path());
    ASSERT_FALSE(assets);
    EXPECT_EQ(assets.error(), "the page build " + page.path().string() + " has no index.html");
}

}  // namespace
}  // namespace tarnwell::tools
