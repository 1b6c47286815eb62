#pragma once
// One HTTP request as a caller describes it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "http/headers.hpp"

namespace tarnwell::http {

// Redirects followed when a request sets no limit of its own.
inline constexpr std::uint32_t default_redirect_limit = 10;

// Not an aggregate on purpose: g++ 12 miscompiles a braced aggregate temporary inside a co_await
// expression (its strings end up pointing into the wrong frame), so `co_await send({...})` must
// go through a constructor.
struct Request {
    Request() = default;
    Request(std::string method_name, std::string target)
        : method(std::move(method_name)), url(std::move(target)) {}

    std::string method = "GET";
    std::string url;
    HeaderList headers;  // sent in this order, after none of the client's own of the same name
    std::string body;
    // The whole exchange, from name resolution and connecting to the last byte of the body.
    std::optional<std::chrono::milliseconds> timeout;
    std::optional<std::chrono::milliseconds> connect_timeout;
    // 0: a redirect is itself the answer; otherwise more redirects than this fail the request.
    std::optional<std::uint32_t> redirect_limit;
};

}  // namespace tarnwell::http
