#pragma once
// A one-shot channel carrying one echo reply from whoever completes the echo (a reactor task, or
// a system wait thread) to the coroutine that waits for it. A sender dropped without sending
// closes the channel, so the receiver never waits for a reply that cannot come.

#include <asio/any_io_executor.hpp>
#include <asio/awaitable.hpp>
#include <memory>
#include <optional>
#include <utility>

#include "icmp/echo_reply.hpp"

namespace tarnwell::icmp {

struct ReplyChannelState;

class ReplySender {
  public:
    explicit ReplySender(std::shared_ptr<ReplyChannelState> state) : state_(std::move(state)) {}
    ReplySender(ReplySender&&) noexcept = default;
    ReplySender& operator=(ReplySender&&) = delete;
    ReplySender(const ReplySender&) = delete;
    ReplySender& operator=(const ReplySender&) = delete;
    ~ReplySender();

    // Delivers the reply; callable from any thread, at most once.
    void send(const EchoReply& reply);

  private:
    std::shared_ptr<ReplyChannelState> state_;
};

class ReplyReceiver {
  public:
    explicit ReplyReceiver(std::shared_ptr<ReplyChannelState> state) : state_(std::move(state)) {}

    // The reply, or none when the sender was dropped without one.
    asio::awaitable<std::optional<EchoReply>> receive();

  private:
    std::shared_ptr<ReplyChannelState> state_;
};

// The receiver completes on `executor`.
std::pair<ReplySender, ReplyReceiver> make_reply_channel(const asio::any_io_executor& executor);

}  // namespace tarnwell::icmp
