// Message truncation: the stored text is valid UTF-8 of at most the limit in scalar values, and
// valid text is only ever cut at its end.

#include "diagnostics/truncate_message.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "support/utf8.hpp"

using tarnwell::fuzz::require;

namespace {

std::size_t scalar_values(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string kept = tarnwell::truncate_message(text);
    require(tarnwell::is_valid_utf8(kept), "the stored text is UTF-8");
    require(scalar_values(kept) <= tarnwell::max_message_chars, "the stored text is in its limit");
    if (tarnwell::is_valid_utf8(text)) {
        require(text.starts_with(kept), "valid text is cut only at its end");
        require(scalar_values(text) > tarnwell::max_message_chars || kept == text,
                "text within the limit is kept whole");
    }
    return 0;
}
