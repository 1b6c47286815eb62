#pragma once
// Reads the configuration folder (app.json, permissions/*.json, capabilities/*.json) into the one
// document that the program carries, with "${NAME}" in any text replaced by the build's value.

#include <expected>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tarnwell::tools {

using Variables = std::map<std::string, std::string, std::less<>>;

struct ConfigFiles {
    nlohmann::json document;                    // of the shape shell::config::Document
    std::vector<std::filesystem::path> inputs;  // every file read, for the build's dependencies
};

std::expected<ConfigFiles, std::string> read_config_files(const std::filesystem::path& folder,
                                                          const Variables& variables);

// Replaces "${NAME}" in every text of `value`; a name without a value is an error.
std::expected<void, std::string> substitute_variables(nlohmann::json& value,
                                                      const Variables& variables);

std::expected<std::string, std::string> read_file(const std::filesystem::path& file);

}  // namespace tarnwell::tools
