#pragma once
// The shell's configuration as the program uses it, read from the merged configuration document.

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "shell/acl/permission_set.hpp"
#include "shell/app_handle.hpp"
#include "shell/context/context.hpp"

namespace tarnwell::shell {

struct ShellConfig {
    AppInfo info;
    std::string description;
    std::vector<WindowConfig> windows;
    std::string dev_url;
    std::string page_dist;                  // relative to the configuration folder
    std::vector<std::string> bundle_icons;  // relative to the project folder
    PermissionSet permissions;
};

// The document of config::Document's shape; every error names what is wrong.
std::expected<ShellConfig, std::string> read_shell_config(std::string_view document);

}  // namespace tarnwell::shell
