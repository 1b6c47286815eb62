// The store file reader on a real file descriptor: a file it reads holds a JSON object, and
// the text the store writes for that object reads back as the same object.

#include "shell/plugins/store/store_file.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.hpp"
#include "support/utf8.hpp"

using tarnwell::fuzz::require;

namespace {

// One in-memory regular file for the whole run, rewritten for each input.
const std::string& scratch_file() {
    static const std::string path = [] {
        const int fd = ::memfd_create("store-file", MFD_CLOEXEC);
        require(fd >= 0, "memfd_create works");
        return "/proc/self/fd/" + std::to_string(fd);
    }();
    return path;
}

int scratch_descriptor() {
    return std::stoi(scratch_file().substr(std::string("/proc/self/fd/").size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int fd = scratch_descriptor();
    require(::ftruncate(fd, 0) == 0 && ::pwrite(fd, data, size, 0) == static_cast<ssize_t>(size),
            "the scratch file takes the input");
    const auto entries = tarnwell::shell::read_store_file(scratch_file());
    if (!entries) {
        require(tarnwell::is_valid_utf8(entries.error().message), "the error text is UTF-8");
        return 0;
    }
    require(entries->is_object(), "a store file holds an object");
    const std::string written = tarnwell::shell::store_file_text(*entries);
    require(::ftruncate(fd, 0) == 0 && ::pwrite(fd, written.data(), written.size(), 0) ==
                                           static_cast<ssize_t>(written.size()),
            "the scratch file takes the written text");
    const auto again = tarnwell::shell::read_store_file(scratch_file());
    require(again.has_value() && *again == *entries, "what the store writes reads back the same");
    return 0;
}
