// Build-time tool: turns the configuration folder, the built page and the shell's page scripts
// into the C++ source that defines make_generated_context(), so that the program reads nothing of
// it from disk.
//
//   tarnwell_context_gen --config-dir DIR --project-dir DIR --scripts-dir DIR --output FILE
//                        --depfile FILE [--page-dir DIR] [--define NAME=VALUE]... [--dev-server]

#include <algorithm>
#include <expected>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge_scripts.hpp"
#include "config_files.hpp"
#include "page_assets.hpp"
#include "script_hash.hpp"
#include "shell/context/app_config.hpp"
#include "source_writer.hpp"
#include "support/atomic_file.hpp"
#include "support/json_writer.hpp"
#include "window_icon.hpp"

namespace {

using namespace tarnwell;

// Holds the parsed command line; page_dir stays empty unless --page-dir is given, and the five
// paths without defaults are checked after parsing.
struct Options {
    std::filesystem::path config_dir;
    std::filesystem::path project_dir;
    std::filesystem::path scripts_dir;              // the shell's page scripts
    std::optional<std::filesystem::path> page_dir;  // the configuration's page_dist otherwise
    std::filesystem::path output;
    std::filesystem::path depfile;
    tools::Variables variables;
    bool dev_server = false;
};

// Every option except --dev-server takes the next argument as its value, so a value may itself
// begin with --. A repeated option overwrites the earlier value, and a repeated --define NAME
// replaces that name's value.
std::expected<Options, std::string> parse_options(const std::vector<std::string_view>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--dev-server") {
            options.dev_server = true;
            continue;
        }
        if (i + 1 == args.size()) {
            return std::unexpected("missing value after " + std::string(arg));
        }
        const std::string value(args[++i]);
        if (arg == "--config-dir") {
            options.config_dir = value;
        } else if (arg == "--project-dir") {
            options.project_dir = value;
        } else if (arg == "--scripts-dir") {
            options.scripts_dir = value;
        } else if (arg == "--page-dir") {
            options.page_dir = value;
        } else if (arg == "--output") {
            options.output = value;
        } else if (arg == "--depfile") {
            options.depfile = value;
        } else if (arg == "--define") {
            // The split is at the first '=', so "A=b=c" defines A as "b=c" and "A=" defines A with
            // an empty value.
            const auto equals = value.find('=');
            if (equals == std::string::npos) {
                return std::unexpected("--define takes NAME=VALUE, not " + value);
            }
            options.variables[value.substr(0, equals)] = value.substr(equals + 1);
        } else {
            return std::unexpected("unknown option " + std::string(arg));
        }
    }
    if (options.config_dir.empty() || options.project_dir.empty() || options.scripts_dir.empty() ||
        options.output.empty() || options.depfile.empty()) {
        return std::unexpected(
            "--config-dir, --project-dir, --scripts-dir, --output and --depfile are required");
    }
    return options;
}

// Make's rule syntax, which Ninja reads too: blanks in a path are escaped.
std::string depfile_text(const std::filesystem::path& output,
                         const std::vector<std::filesystem::path>& inputs) {
    const auto escaped = [](const std::filesystem::path& path) {
        std::string text;
        for (const char c : std::filesystem::absolute(path).string()) {
            if (c == ' ' || c == '#' || c == '\\') {
                text += '\\';
            } else if (c == '$') {
                text += '$';
            }
            text += c;
        }
        return text;
    };
    // One rule, the output followed by each input on its own continued line.
    std::string text = escaped(output) + ":";
    for (const auto& input : inputs) {
        text += " \\\n  " + escaped(input);
    }
    return text + "\n";
}

std::expected<void, std::string> generate(const Options& options) {
    // Steps run in order and the first failure ends generation with its message; nothing is
    // written until every step has succeeded.
    auto files = tools::read_config_files(options.config_dir, options.variables);
    if (!files) {
        return std::unexpected(files.error());
    }
    // This compact text is both what gets checked below and what gets embedded, so the program
    // reads exactly the text that passed.
    const std::string document = json::to_compact_text(files->document);
    // The same reading the program does at start-up: a configuration it would refuse fails the
    // build instead.
    auto config = shell::read_shell_config(document);
    if (!config) {
        return std::unexpected(config.error());
    }
    // Without --page-dir, the configuration's page_dist is taken relative to the configuration
    // folder.
    const auto page_dir = options.page_dir.value_or(options.config_dir / config->page_dist);
    auto assets = tools::read_page_assets(page_dir);
    if (!assets) {
        return std::unexpected(assets.error());
    }
    auto script = tools::page_script(*assets);
    if (!script) {
        return std::unexpected(script.error());
    }
    auto icon = tools::find_window_icon(options.project_dir, config->bundle_icons);
    if (!icon) {
        return std::unexpected(icon.error());
    }
    auto scripts = tools::read_bridge_scripts(options.scripts_dir);
    if (!scripts) {
        return std::unexpected(scripts.error());
    }

    // Listing the folders themselves as well as their files lets the build notice files added to
    // or removed from them.
    std::vector<std::filesystem::path> inputs = files->inputs;
    inputs.push_back(options.config_dir / "permissions");
    inputs.push_back(options.config_dir / "capabilities");
    inputs.push_back(page_dir);
    for (const auto& asset : *assets) {
        inputs.push_back(asset.file);
        // Subfolders of the page build are listed for the same reason; the top folder is already
        // in the list.
        if (asset.file.parent_path() != page_dir) {
            inputs.push_back(asset.file.parent_path());
        }
    }
    // An empty icon path means no icon file was read, so none is listed.
    if (!icon->file.empty()) {
        inputs.push_back(icon->file);
    }
    inputs.insert(inputs.end(), scripts->files.begin(), scripts->files.end());
    // Sorting and then erasing what unique moves to the tail drops duplicates, such as a subfolder
    // reached through several of its assets.
    std::ranges::sort(inputs);
    const auto repeated = std::ranges::unique(inputs);
    inputs.erase(repeated.begin(), repeated.end());

    const tools::GeneratedSource source{
        .config_document = document,
        .assets = std::move(*assets),
        .csp_hash = script->empty() ? std::string() : tools::csp_script_hash(*script),
        .window_icon_png = std::move(icon->png),
        .bridge_script = std::move(scripts->bridge),
        .relay_script = std::move(scripts->relay),
        .dev_server = options.dev_server,
    };
    // The output is written before the depfile, so a failed source write leaves the depfile
    // untouched.
    if (auto written = write_file_atomically(options.output, tools::context_source(source));
        !written) {
        return written;
    }
    return write_file_atomically(options.depfile, depfile_text(options.output, inputs));
}

}  // namespace

int main(int argc, char** argv) {
    // argv[0], the program's name, is skipped.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto options = parse_options(args);
    if (!options) {
        std::cerr << "tarnwell_context_gen: " << options.error() << '\n';
        // Exit code 2 marks a bad command line, 1 a failed generation.
        return 2;
    }
    if (auto generated = generate(*options); !generated) {
        std::cerr << "tarnwell_context_gen: " << generated.error() << '\n';
        return 1;
    }
    return 0;
}
