#include "shell/plugins/http/http_body_frame.hpp"

#include <charconv>

namespace tarnwell::shell {

std::string body_chunk_message(std::string_view chunk) {
    // Written directly: a chunk of 64 KiB would otherwise become a tree of 64 Ki JSON values.
    std::string message;
    message.reserve(chunk.size() * 4 + 4);
    message += '[';
    char digits[3];
    for (const char byte : chunk) {
        const auto end = std::to_chars(digits, digits + sizeof digits,
                                       static_cast<unsigned>(static_cast<unsigned char>(byte)))
                             .ptr;
        message.append(digits, end);
        message += ',';
    }
    message += "0]";
    return message;
}

std::string body_end_message() {
    return "[1]";
}

bool status_has_no_body(unsigned status) {
    return status == 101 || status == 103 || status == 204 || status == 205 || status == 304;
}

}  // namespace tarnwell::shell
