#include "shell/context/mime_types.hpp"

#include <gtest/gtest.h>

namespace tarnwell::shell {
namespace {

TEST(MimeTypes, NamesTheTypeFromTheFileExtension) {
    const struct {
        const char* path;
        const char* type;
    } cases[] = {
        {"/index.html", "text/html"},
        {"/assets/index-a1b2.js", "text/javascript"},
        {"/assets/chunk.mjs", "text/javascript"},
        {"/assets/index-a1b2.css", "text/css"},
        {"/assets/app_icon-a1b2.svg", "image/svg+xml"},
        {"/icons/32x32.png", "image/png"},
        {"/ICON.PNG", "image/png"},
        {"/data/items.json", "application/json"},
        {"/assets/index.js.map", "application/json"},
        {"/fonts/inter.woff2", "font/woff2"},
        {"/fonts/inter.woff", "font/woff"},
        {"/fonts/noto.ttf", "font/ttf"},
        {"/favicon.ico", "image/vnd.microsoft.icon"},
        {"/photo.jpeg", "image/jpeg"},
        {"/README", "application/octet-stream"},
        {"/v1.2/README", "application/octet-stream"},
        {"/archive.tar.unknown", "application/octet-stream"},
        {"/trailing.", "application/octet-stream"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mime_type_for_path(c.path), c.type) << c.path;
    }
}

}  // namespace
}  // namespace tarnwell::shell
