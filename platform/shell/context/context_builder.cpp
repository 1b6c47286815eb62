/*
 * Turns the build tool's parts into a Context. The configuration text is parsed first, and on
 * failure the reader's message is returned unchanged. Its fields are then moved into the context
 * beside the compiled-in views, which keep pointing at the parts' data.
 */
#include "shell/context/context_builder.hpp"

#include <utility>

#include "shell/context/app_config.hpp"

namespace tarnwell::shell {

std::expected<Context, std::string> build_context(const GeneratedContextParts& parts) {
    auto config = read_shell_config(parts.config_document);
    if (!config) {
        return std::unexpected(config.error());
    }
    Context context;
    context.info = std::move(config->info);
    context.description = std::move(config->description);
    context.windows = std::move(config->windows);
    context.assets = parts.assets;
    context.csp_hash = std::string(parts.csp_hash);
    context.window_icon_png = parts.window_icon_png;
    context.page_scripts = parts.page_scripts;
    context.permissions = std::move(config->permissions);
    // Without dev_server the configured URL is dropped and dev_url stays empty. With dev_server,
    // even an empty configured string is stored.
    if (parts.dev_server) {
        context.dev_url = std::move(config->dev_url);
    }
    return context;
}

}  // namespace tarnwell::shell
