#pragma once
// What arrives of a response before its body.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "http/headers.hpp"

namespace tarnwell::http {

struct ResponseHead {
    std::uint16_t status = 0;
    std::string reason;  // the phrase of the status line as the server sent it
    std::string url;     // the URL that answered, after any redirects
    HeaderList headers;  // in the order received

    [[nodiscard]] std::optional<std::string_view> header(std::string_view name) const {
        return find_header(headers, name);
    }
};

}  // namespace tarnwell::http
