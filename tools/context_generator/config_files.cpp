/*
 * Loads app.json and every JSON file in the permissions and capabilities folders, replaces ${NAME}
 * in their strings with the given variables, and assembles one document keyed app, plugins and
 * capabilities. read_config_files drives the work: read_json_folder lists a folder in sorted order
 * and calls read_json_file for each file, which reads, parses and substitutes. Each file that
 * reads successfully is appended to the inputs list in read order. The first failure ends the
 * whole read with an error that names its file.
 */
#include "config_files.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "support/json_reader.hpp"

namespace tarnwell::tools {
namespace {

std::expected<std::string, std::string> substitute_text(const std::string& text,
                                                        const Variables& variables) {
    // Copies the text between placeholders plus each variable's value, scanning on from `from`; an
    // inserted value is never rescanned, so a value holding ${ stays as it is. Example: "a${X}b"
    // with X=1 gives start 1, end 4, name "X", result "a1", then the tail "b" is added to give
    // "a1b".
    std::string result;
    std::size_t from = 0;
    while (true) {
        const auto start = text.find("${", from);
        if (start == std::string::npos) {
            return result + text.substr(from);
        }
        // The first } after ${ closes it, so a name can never contain }.
        const auto end = text.find('}', start);
        if (end == std::string::npos) {
            return std::unexpected("unterminated ${ in \"" + text + "\"");
        }
        const auto name = std::string_view(text).substr(start + 2, end - start - 2);
        // Variables compares with std::less<>, so the lookup takes the string_view without
        // building a string.
        const auto value = variables.find(name);
        if (value == variables.end()) {
            return std::unexpected("no value for ${" + std::string(name) + "}");
        }
        result += text.substr(from, start - from);
        result += value->second;
        from = end + 1;
    }
}

std::expected<nlohmann::json, std::string> read_json_file(const std::filesystem::path& file,
                                                          const Variables& variables) {
    auto text = read_file(file);
    if (!text) {
        return std::unexpected(text.error());
    }
    auto value = json::read_any(*text);
    if (!value) {
        // The parser's message is prefixed with the file path so the build log points at the
        // failing file.
        return std::unexpected(file.string() + ": " + value.error().message);
    }
    if (auto substituted = substitute_variables(*value, variables); !substituted) {
        return std::unexpected(file.string() + ": " + substituted.error());
    }
    // Substitution edits the parsed value in place, so the substituted value is what gets
    // returned.
    return std::move(*value);
}

// The folder's JSON files in name order, so the document does not depend on the file system.
std::expected<std::vector<std::filesystem::path>, std::string> json_files(
    const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // If the folder cannot be opened, the iterator starts at its end and sets the error, so the
    // loop does not run and the listing error is reported below; a missing folder is therefore an
    // error too.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    if (error) {
        return std::unexpected("could not list " + folder.string() + ": " + error.message());
    }
    // Sorting by path fixes the order of the array whatever order the directory yields.
    std::ranges::sort(files);
    return files;
}

std::expected<nlohmann::json, std::string> read_json_folder(
    const std::filesystem::path& folder, const Variables& variables,
    std::vector<std::filesystem::path>& inputs) {
    auto files = json_files(folder);
    if (!files) {
        return std::unexpected(files.error());
    }
    auto values = nlohmann::json::array();
    for (const auto& file : *files) {
        auto value = read_json_file(file, variables);
        if (!value) {
            return std::unexpected(value.error());
        }
        values.push_back(std::move(*value));
        // A file joins the inputs only after it has been read, parsed and substituted.
        inputs.push_back(file);
    }
    return values;
}

}  // namespace

std::expected<std::string, std::string> read_file(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they stand; bad() below reports a read failure, while
    // reaching the end of the file is the normal way the copy stops.
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        return std::unexpected("could not open " + file.string());
    }
    std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    if (input.bad()) {
        return std::unexpected("could not read " + file.string());
    }
    return text;
}

std::expected<void, std::string> substitute_variables(nlohmann::json& value,
                                                      const Variables& variables) {
    // Strings are rewritten, arrays and objects are recursed into, and numbers, booleans and null
    // are left alone. Iterating an object visits its values only, so object keys are never
    // substituted. The first error stops the walk, leaving strings already visited substituted.
    if (value.is_string()) {
        auto text = substitute_text(value.get<std::string>(), variables);
        if (!text) {
            return std::unexpected(text.error());
        }
        value = std::move(*text);
        return {};
    }
    if (value.is_structured()) {
        for (auto& element : value) {
            if (auto done = substitute_variables(element, variables); !done) {
                return done;
            }
        }
    }
    return {};
}

std::expected<ConfigFiles, std::string> read_config_files(const std::filesystem::path& folder,
                                                          const Variables& variables) {
    ConfigFiles files;
    // app.json is required; its absence fails the whole read before either folder is listed.
    auto app = read_json_file(folder / "app.json", variables);
    if (!app) {
        return std::unexpected(app.error());
    }
    files.inputs.push_back(folder / "app.json");
    auto plugins = read_json_folder(folder / "permissions", variables, files.inputs);
    if (!plugins) {
        return std::unexpected(plugins.error());
    }
    auto capabilities = read_json_folder(folder / "capabilities", variables, files.inputs);
    if (!capabilities) {
        return std::unexpected(capabilities.error());
    }
    // The three parts keep their read order: app first, then the permission files, then the
    // capability files.
    files.document = {{"app", std::move(*app)},
                      {"plugins", std::move(*plugins)},
                      {"capabilities", std::move(*capabilities)}};
    return files;
}

}  // namespace tarnwell::tools
