#pragma once
// The completion token of the probes' asynchronous steps.

#include <asio/experimental/as_tuple.hpp>
#include <asio/use_awaitable.hpp>

namespace tarnwell {

// Hands errors back as values: co_await gives a tuple (error_code, …).
inline constexpr auto as_result = asio::experimental::as_tuple(asio::use_awaitable);

}  // namespace tarnwell
