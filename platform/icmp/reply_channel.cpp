/*
 * Implements the one-shot reply channel over an asio concurrent channel whose state the sender and
 * receiver share.
 */
#include "icmp/reply_channel.hpp"

#include <asio/experimental/as_tuple.hpp>
#include <asio/experimental/concurrent_channel.hpp>
#include <asio/use_awaitable.hpp>

namespace tarnwell::icmp {

struct ReplyChannelState {
    // Room for one buffered message, so try_send succeeds even when no receiver is waiting yet.
    explicit ReplyChannelState(const asio::any_io_executor& executor) : channel(executor, 1) {}
    asio::experimental::concurrent_channel<void(std::error_code, EchoReply)> channel;
};

ReplySender::~ReplySender() {
    if (state_) {
        state_->channel.close();
    }
}

void ReplySender::send(const EchoReply& reply) {
    // Clearing state_ first makes any later send do nothing and keeps the destructor from closing
    // the channel after a reply.
    if (const auto state = std::exchange(state_, nullptr)) {
        state->channel.try_send(std::error_code{}, reply);
    }
}

asio::awaitable<std::optional<EchoReply>> ReplyReceiver::receive() {
    const auto [error, reply] =
        co_await state_->channel.async_receive(asio::experimental::as_tuple(asio::use_awaitable));
    // A closed channel with nothing buffered yields an error, which is reported as no reply.
    if (error) {
        co_return std::nullopt;
    }
    co_return reply;
}

std::pair<ReplySender, ReplyReceiver> make_reply_channel(const asio::any_io_executor& executor) {
    auto state = std::make_shared<ReplyChannelState>(executor);
    return {ReplySender(state), ReplyReceiver(state)};
}

}  // namespace tarnwell::icmp
