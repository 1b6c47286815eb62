#pragma once
// Builds the generated application context on a thread of its own with a large stack: the
// generated code holds the whole embedded page and the permission set.

#include <cstddef>
#include <expected>
#include <string>

#include "shell/context/context.hpp"

namespace tarnwell {

inline constexpr std::size_t context_thread_stack = std::size_t{8} * 1024 * 1024;

struct ContextThreadFailure {
    std::string reason;  // why the thread could not be started
};

// The thread's result: the context or the build's own error.
using ContextBuild = std::expected<shell::Context, std::string>;

std::expected<ContextBuild, ContextThreadFailure> build_context_on_thread();

}  // namespace tarnwell
