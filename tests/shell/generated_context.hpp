#pragma once
// The context generated from config/ and the fixture page, built once for all tests.

#include <stdexcept>

#include "shell/context/context.hpp"

namespace tarnwell::testing {

inline const shell::Context& generated_context() {
    static const shell::Context context = [] {
        auto built = shell::make_generated_context();
        if (!built) {
            throw std::runtime_error(built.error());
        }
        return std::move(*built);
    }();
    return context;
}

}  // namespace tarnwell::testing
