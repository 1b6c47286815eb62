#include "source_writer.hpp"

#include <cstddef>

namespace tarnwell::tools {
namespace {

constexpr std::size_t line_width = 96;

std::string array_view(std::string_view name) {
    return "std::string_view(" + std::string(name) + ", sizeof(" + std::string(name) + ") - 1)";
}

void append_escaped(std::string& out, unsigned char byte) {
    // A question mark is escaped too: two of them before certain characters would be read as a
    // trigraph, which the compiler warns about.
    if (byte == '"' || byte == '\\' || byte == '?') {
        out += '\\';
        out += static_cast<char>(byte);
    } else if (byte >= 0x20 && byte < 0x7f) {
        out += static_cast<char>(byte);
    } else {
        // Always three octal digits, so that a following digit can never join the escape.
        out += '\\';
        out += static_cast<char>('0' + ((byte >> 6U) & 7U));
        out += static_cast<char>('0' + ((byte >> 3U) & 7U));
        out += static_cast<char>('0' + (byte & 7U));
    }
}

}  // namespace

std::string string_literal(std::string_view bytes, std::string_view indent) {
    if (bytes.empty()) {
        return "\"\"";
    }
    std::string out;
    std::string line;
    for (const char c : bytes) {
        append_escaped(line, static_cast<unsigned char>(c));
        if (line.size() >= line_width) {
            out += (out.empty() ? "" : "\n" + std::string(indent)) + "\"" + line + "\"";
            line.clear();
        }
    }
    if (!line.empty()) {
        out += (out.empty() ? "" : "\n" + std::string(indent)) + "\"" + line + "\"";
    }
    return out;
}

std::string context_source(const GeneratedSource& parts) {
    std::string out =
        "// Generated at build time from the configuration and the page build; do not edit.\n"
        "#include <array>\n"
        "#include <string_view>\n"
        "\n"
        "#include \"shell/context/context_builder.hpp\"\n"
        "\n"
        "namespace {\n"
        "\n"
        "constexpr char config_document[] =\n    " +
        string_literal(parts.config_document, "    ") + ";\n\n";
    for (std::size_t i = 0; i < parts.assets.size(); ++i) {
        out += "constexpr char asset_" + std::to_string(i) + "[] =\n    " +
               string_literal(parts.assets[i].compressed, "    ") + ";\n\n";
    }
    out += "constexpr std::array<tarnwell::shell::EmbeddedAsset, " +
           std::to_string(parts.assets.size()) + "> assets{{\n";
    for (std::size_t i = 0; i < parts.assets.size(); ++i) {
        const PageAsset& asset = parts.assets[i];
        out += "    {" + string_literal(asset.path, "") + ", " +
               string_literal(asset.mime_type, "") + ", " +
               array_view("asset_" + std::to_string(i)) + ", " +
               std::to_string(asset.plain.size()) + "},\n";
    }
    out += "}};\n\n";
    out += "constexpr char window_icon_png[] =\n    " +
           string_literal(parts.window_icon_png, "    ") + ";\n\n";
    out += "constexpr char page_bridge_script[] =\n    " +
           string_literal(parts.bridge_script, "    ") + ";\n\n";
    out += "constexpr char page_relay_script[] =\n    " +
           string_literal(parts.relay_script, "    ") + ";\n\n";
    out += "}  // namespace\n\n";
    out +=
        "std::expected<tarnwell::shell::Context, std::string> "
        "tarnwell::shell::make_generated_context() {\n"
        "    return build_context({\n"
        "        .config_document = " +
        array_view("config_document") +
        ",\n"
        "        .assets = assets,\n"
        "        .csp_hash = " +
        string_literal(parts.csp_hash, "") +
        ",\n"
        "        .window_icon_png = " +
        array_view("window_icon_png") +
        ",\n"
        "        .page_scripts = {.bridge = " +
        array_view("page_bridge_script") + ", .relay = " + array_view("page_relay_script") +
        "},\n"
        "        .dev_server = " +
        (parts.dev_server ? "true" : "false") +
        ",\n"
        "    });\n"
        "}\n";
    return out;
}

}  // namespace tarnwell::tools
