#pragma once
// The identity a test gives its application: the product's name, the build's version, and an
// identifier that names the test's data folders.

#include <string>
#include <utility>

#include "shell/app_handle.hpp"
#include "tarnwell/build_config.hpp"

namespace tarnwell::testing {

inline shell::AppInfo test_app_info(std::string identifier = "com.orvanta.tarnwell") {
    return {.name = "Tarnwell",
            .version = std::string(build_config::version),
            .identifier = std::move(identifier)};
}

}  // namespace tarnwell::testing
