#include "icmp/reply_channel.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "run_on_this_thread.hpp"

namespace tarnwell::icmp {
namespace {

using testing::run_on_this_thread;

asio::awaitable<std::optional<EchoReply>> receive_after(std::function<void(ReplySender)> deliver) {
    auto [sender, receiver] = make_reply_channel(co_await asio::this_coro::executor);
    deliver(std::move(sender));
    co_return co_await receiver.receive();
}

TEST(ReplyChannel, CarriesOneReplyFromAnyThread) {
    const EchoReply reply{ReplyStatus::success, std::chrono::milliseconds(3)};
    std::thread sending;
    // The sending thread may let go of the channel after the reply has arrived: it is joined
    // while the io_context that the channel belongs to still exists.
    const auto received = run_on_this_thread([&]() -> asio::awaitable<std::optional<EchoReply>> {
        auto got = co_await receive_after([&](ReplySender sender) {
            sending = std::thread([&reply](ReplySender s) { s.send(reply); }, std::move(sender));
        });
        sending.join();
        co_return got;
    }());
    EXPECT_EQ(received, reply);
}

TEST(ReplyChannel, ASenderDroppedWithoutAReplyClosesIt) {
    EXPECT_EQ(run_on_this_thread(receive_after([](ReplySender) {})), std::nullopt);
}

}  // namespace
}  // namespace tarnwell::icmp
