#include "app/context_thread.hpp"

#include <pthread.h>

#include <cstring>
#include <optional>

namespace tarnwell {
namespace {

constexpr char context_thread_name[] = "tarnwell-ctx";
static_assert(sizeof context_thread_name <= 16, "the system's limit for a thread name");

void* build(void* slot) {
    // A thread without its name works the same; the name only helps whoever inspects it.
    pthread_setname_np(pthread_self(), context_thread_name);
    // Failures of the build are values; anything thrown is a failure of the build too.
    auto& result = *static_cast<std::optional<ContextBuild>*>(slot);
    try {
        result = shell::make_generated_context();
    } catch (const std::exception& error) {
        result = std::unexpected(std::string(error.what()));
    }
    return nullptr;
}

}  // namespace

std::expected<ContextBuild, ContextThreadFailure> build_context_on_thread() {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    int status = pthread_attr_setstacksize(&attributes, context_thread_stack);
    std::optional<ContextBuild> result;
    pthread_t thread{};
    if (status == 0) {
        status = pthread_create(&thread, &attributes, build, &result);
    }
    pthread_attr_destroy(&attributes);
    if (status != 0) {
        return std::unexpected(ContextThreadFailure{std::strerror(status)});
    }
    pthread_join(thread, nullptr);
    if (!result) {
        return std::unexpected(ContextThreadFailure{"the context thread ended without a result"});
    }
    return std::move(*result);
}

}  // namespace tarnwell
