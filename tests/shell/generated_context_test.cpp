#include "generated_context.hpp"

#include <gtest/gtest.h>

#include "shell/context/context.hpp"
#include "tarnwell/build_config.hpp"
#include "testkit/temp_dir.hpp"

namespace tarnwell::shell {
namespace {

using testing::generated_context;

TEST(GeneratedContext, CarriesTheApplicationsIdentity) {
    const Context& context = generated_context();
    EXPECT_EQ(context.info.name, "Tarnwell");
    EXPECT_EQ(context.info.version, build_config::version);
    EXPECT_EQ(context.info.identifier, build_config::identifier);
    EXPECT_EQ(context.description, "Tarnwell App");
}

// The configured title, size and page are seen in the real window by the end-to-end tests.
TEST(GeneratedContext, OpensOneMainWindowWithTheShellsDefaultsOtherwise) {
    const Context& context = generated_context();
    ASSERT_EQ(context.windows.size(), 1U);
    const WindowConfig& window = context.windows[0];
    EXPECT_EQ(window.label, "main");
    EXPECT_TRUE(window.resizable);
    EXPECT_FALSE(window.center);
    EXPECT_TRUE(window.decorated);
    EXPECT_TRUE(window.visible);
    EXPECT_FALSE(window.fullscreen);
    EXPECT_FALSE(window.maximized);
    EXPECT_FALSE(window.always_on_top);
}

TEST(GeneratedContext, LoadsTheDevelopmentServerOnlyInADevelopmentBuild) {
    const Context& context = generated_context();
    if (TARNWELL_DEV_SERVER_BUILD) {
        EXPECT_EQ(context.dev_url, "http://localhost:1420/");
    } else {
        EXPECT_EQ(context.dev_url, std::nullopt);
    }
}

TEST(GeneratedContext, EmbedsTheSmallBundleIconAsTheWindowIcon) {
    EXPECT_EQ(generated_context().window_icon_png,
              testing::read_bytes(TARNWELL_SOURCE_DIR "/icons/32x32.png"));
}

TEST(GeneratedContext, HashesThePageScriptForTheContentSecurityPolicy) {
    // openssl dgst -sha256 -binary fixtures/page/assets/index-Fx7a01.js | base64
    EXPECT_EQ(generated_context().csp_hash,
              "'sha256-vTcgEQ77nWnuVZ901+Y53wv38gSW/T2ra/36Ha9iElQ='");
}

}  // namespace
}  // namespace tarnwell::shell
