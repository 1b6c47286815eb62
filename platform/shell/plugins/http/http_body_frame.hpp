#pragma once
// The answers of "plugin:http|fetch_read_body": a JSON list of byte values, the chunk read
// followed by a last byte 0, or [1] alone once the body has ended.

#include <string>
#include <string_view>

namespace tarnwell::shell {

std::string body_chunk_message(std::string_view chunk);
std::string body_end_message();

// Statuses whose responses never carry a body.
bool status_has_no_body(unsigned status);

}  // namespace tarnwell::shell
