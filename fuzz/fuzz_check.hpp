#pragma once
// A property that must hold for every input: when it does not, the harness stops with the
// input's finding (libFuzzer keeps the input as a crash artifact).

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tarnwell::fuzz {

inline void require(bool holds, std::string_view property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(property.size()),
                     property.data());
        std::abort();
    }
}

}  // namespace tarnwell::fuzz
