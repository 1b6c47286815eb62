// The strict JSON reader, through the node list's reader and the generic one: whatever the
// strict reader accepts, a plain JSON parse accepts too, and every error text is valid UTF-8.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "fuzz_check.hpp"
#include "relay/node_list.hpp"
#include "support/json_reader.hpp"
#include "support/utf8.hpp"

using tarnwell::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool plain = nlohmann::json::accept(text);

    const auto list = tarnwell::read_static_nodes_response(text);
    if (list) {
        require(plain, "a node list the strict reader takes is plain JSON");
    } else {
        require(tarnwell::is_valid_utf8(list.error().message),
                "the node list reader's error text is UTF-8");
    }
    const auto any = tarnwell::json::read_any(text);
    if (any) {
        require(plain, "a value the strict reader takes is plain JSON");
        require(*any == nlohmann::json::parse(text), "both readers read the same value");
    } else {
        require(tarnwell::is_valid_utf8(any.error().message), "the reader's error text is UTF-8");
    }
    return 0;
}
