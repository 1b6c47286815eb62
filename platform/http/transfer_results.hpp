#pragma once
// What the transfer thread hands back to the awaiting side.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "http/error.hpp"
#include "http/response_head.hpp"

namespace tarnwell::http {

struct Started {
    std::uint64_t id = 0;
    ResponseHead head;
};

using StartResult = std::expected<Started, Error>;
using ChunkResult = std::expected<std::optional<std::string>, Error>;

}  // namespace tarnwell::http
