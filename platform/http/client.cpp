/*
 * Implements Client::send and the Response body reading on top of the run time's shared Engine.
 * send checks the request, takes a fresh id from the engine and awaits the engine's start
 * operation for it. The resulting Response owns that id together with the head. next_chunk awaits
 * engine reads on the id until a read fails or returns no piece. cancel, the destructor and move
 * assignment abandon a transfer that has not ended. engine_operation turns the engine's completion
 * callbacks into awaitable operations and ties asio cancellation to Engine::abandon.
 */
#include "http/client.hpp"

#include <algorithm>
#include <asio/async_result.hpp>
#include <asio/cancellation_type.hpp>
#include <asio/use_awaitable.hpp>
#include <utility>

#include "http/engine.hpp"
#include "http/engine_service.hpp"

namespace tarnwell::http {
namespace {

// Starts one engine operation and awaits its result; cancelling the awaiting coroutine abandons
// the transfer, which completes the operation as cancelled.
template <class Result, class Begin>
asio::awaitable<Result> engine_operation(Engine& engine, std::uint64_t id, Begin begin) {
    co_return co_await asio::async_initiate<const asio::use_awaitable_t<>&, void(Result)>(
        [&engine, id, begin = std::move(begin)](auto handler) mutable {
            auto slot = asio::get_associated_cancellation_slot(handler);
            if (slot.is_connected()) {
                // The completion clears this slot before the awaiting code resumes, so the handler
                // can only abandon the transfer while this operation is still pending.
                slot.assign([&engine, id](asio::cancellation_type) { engine.abandon(id); });
            }
            begin(make_completion<Result>(std::move(handler)));
        },
        asio::use_awaitable);
}

std::optional<Error> invalid_request(const Request& request) {
    const auto invalid = [](const char* text) {
        return Error{.kind = ErrorKind::request, .message = text};
    };
    // The method goes through the same check as a header name.
    if (!valid_header_name(request.method)) {
        return invalid(invalid_method_text);
    }
    for (const auto& header : request.headers) {
        if (!valid_header_name(header.name)) {
            return invalid(invalid_header_name_text);
        }
        if (!valid_header_value(header.value)) {
            return invalid(invalid_header_value_text);
        }
    }
    // No check failed, so send goes on to start the transfer.
    return std::nullopt;
}

}  // namespace

Client::Client(asio::execution_context& run_time, ClientOptions options)
    : engine_(asio::use_service<EngineService>(run_time).engine()), options_(std::move(options)) {}

asio::awaitable<std::expected<Response, Error>> Client::send(Request request) {
    if (auto error = invalid_request(request)) {
        co_return std::unexpected(std::move(*error));
    }
    // These local copies are read after the coroutine suspends, so they do not go through `this`.
    // The shared_ptr keeps the engine alive for the whole operation.
    const auto engine = engine_;
    const auto options = options_;
    const auto id = engine->new_id();
    // By reference only: g++ 12 may destroy a lambda's by-value captures twice when it is a
    // coroutine's argument inside co_await.
    auto started = co_await engine_operation<StartResult>(
        *engine, id, [&engine, id, &request, &options](CompletionPtr<StartResult> completion) {
            engine->start(id, std::move(request), options, std::move(completion));
        });
    // A failed start never yields a Response, so nothing is left for a destructor to abandon.
    if (!started) {
        co_return std::unexpected(std::move(started.error()));
    }
    co_return Response(engine, started->id, std::move(started->head));
}

Response::Response(std::shared_ptr<Engine> engine, std::uint64_t id, ResponseHead head)
    : engine_(std::move(engine)), id_(id), head_(std::move(head)) {}

Response::Response(Response&& other) noexcept
    : engine_(std::move(other.engine_)),
      id_(std::exchange(other.id_, 0)),
      head_(std::move(other.head_)),
      ended_(std::exchange(other.ended_, true)),
      abandoned_(other.abandoned_) {}

Response& Response::operator=(Response&& other) noexcept {
    if (this != &other) {
        // The transfer this object held until now is abandoned before it is replaced.
        cancel();
        engine_ = std::move(other.engine_);
        id_ = std::exchange(other.id_, 0);
        head_ = std::move(other.head_);
        ended_ = std::exchange(other.ended_, true);
        abandoned_ = other.abandoned_;
    }
    return *this;
}

Response::~Response() {
    cancel();
}

void Response::cancel() {
    if (engine_ && !ended_) {
        engine_->abandon(id_);
        ended_ = true;
        abandoned_ = true;
    }
}

asio::awaitable<std::expected<std::optional<std::string>, Error>> Response::next_chunk() {
    // cancel() sets both flags, so this is tested first: a cancelled response reports an error
    // rather than the end of its body.
    if (abandoned_) {
        co_return std::unexpected(Error{.kind = ErrorKind::cancelled, .message = cancelled_text});
    }
    if (ended_) {
        co_return std::optional<std::string>();
    }
    auto chunk = co_await engine_operation<ChunkResult>(
        *engine_, id_, [this](CompletionPtr<ChunkResult> completion) {
            engine_->read(id_, std::move(completion));
        });
    // Either an error or the end marker sets ended_. After that, calls return an empty piece
    // without asking the engine.
    if (!chunk || !*chunk) {
        ended_ = true;
    }
    co_return chunk;
}

asio::awaitable<std::expected<std::string, Error>> read_body(Response& response) {
    std::string body;
    for (;;) {
        auto chunk = co_await response.next_chunk();
        if (!chunk) {
            co_return std::unexpected(std::move(chunk.error()));
        }
        const auto& piece = *chunk;
        // For example, pieces "ab" and "c" followed by none give "abc".
        if (!piece.has_value()) {
            co_return body;
        }
        body += *piece;
    }
}

}  // namespace tarnwell::http
