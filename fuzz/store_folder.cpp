// Stores side by side in one folder, each opened by a fresh start as the page may name them: an
// open and a save change nothing but the store's own file and the leftovers of its own writes,
// and what every store saved is still there after the others have been opened and saved.
//
// Input: one name per line. A line that starts with "+" names a file of someone else's that lies
// in the folder from the start; every other line is a store, opened and saved in turn.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.hpp"
#include "shell/plugins/store/store_collection.hpp"
#include "shell/plugins/store/store_file.hpp"

namespace fs = std::filesystem;
using tarnwell::fuzz::require;

namespace {

constexpr std::size_t most_lines = 8;
constexpr std::size_t longest_name = 40;

const fs::path& scratch_folder() {
    static const fs::path folder = [] {
        std::string name = (fs::exists("/dev/shm") ? "/dev/shm" : "/tmp") +
                           std::string("/tarnwell-store-folder-XXXXXX");
        require(::mkdtemp(name.data()) != nullptr, "a scratch folder can be made");
        return fs::path(name);
    }();
    return folder;
}

// Every regular file under the folder with its content.
std::map<fs::path, std::string> files_under(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file()) {
            std::ifstream in(entry->path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            files[entry->path()] = content.str();
        }
    }
    return files;
}

// What an interrupted write of `file` may leave beside it: "." + its name + "." + six letters or
// digits, the form mkostemp fills in.
bool is_leftover_of(const fs::path& candidate, const fs::path& file) {
    const std::string name = candidate.filename().string();
    const std::string prefix = "." + file.filename().string() + ".";
    if (candidate.parent_path() != file.parent_path() || name.size() != prefix.size() + 6 ||
        !name.starts_with(prefix)) {
        return false;
    }
    for (const char c : name.substr(prefix.size())) {
        const bool alphanumeric =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alphanumeric) {
            return false;
        }
    }
    return true;
}

// A single name that can be made as a file of its own in the folder.
bool plain_file_name(std::string_view name) {
    return !name.empty() && name.size() <= longest_name && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::vector<std::string> lines_of(std::string_view input) {
    std::vector<std::string> lines;
    while (!input.empty() && lines.size() < most_lines) {
        const auto end = input.find('\n');
        lines.emplace_back(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = scratch_folder();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);

    const auto lines = lines_of(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const std::string& line : lines) {
        if (line.starts_with('+') && plain_file_name(line.substr(1))) {
            std::ofstream(folder / line.substr(1), std::ios::binary) << line;
        }
    }
    std::map<fs::path, std::string> saved;  // each store file with the value last saved to it
    int number = 0;
    for (const std::string& line : lines) {
        if (line.starts_with('+') || line.size() > longest_name) {
            continue;
        }
        const auto before = files_under(folder);
        tarnwell::shell::StoreCollection stores(folder);  // a start of its own
        auto store = stores.open(line);
        if (!store) {
            require(files_under(folder) == before, "a refused store changes nothing");
            continue;
        }
        const fs::path file = (*store)->file();
        (*store)->set("n", ++number);
        const bool written = (*store)->save().has_value();
        const auto after = files_under(folder);
        for (const auto& [path, content] : before) {
            const auto now = after.find(path);
            if (path == file || (now == after.end() && is_leftover_of(path, file))) {
                continue;
            }
            require(now != after.end() && now->second == content,
                    "an open and a save leave every other file as it was");
        }
        for (const auto& [path, content] : after) {
            require(before.contains(path) || path == file, "a save makes no file but its own");
        }
        if (written) {
            saved[file] = tarnwell::shell::store_file_text(nlohmann::json::object({{"n", number}}));
        }
    }
    const auto end = files_under(folder);
    for (const auto& [file, text] : saved) {
        const auto found = end.find(file);
        require(found != end.end() && found->second == text,
                "what a store saved outlives the opening of the others");
    }
    return 0;
}
