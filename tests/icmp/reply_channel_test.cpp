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
    EXPECT_EQ(
        run_on_this_thread(receive_after([&](ReplySender sender) {
            std::thread([&reply](ReplySender s) { s.send(reply); }, std::move(sender)).detach();
        })),
        reply);
}

TEST(ReplyChannel, ASenderDroppedWithoutAReplyClosesIt) {
    EXPECT_EQ(run_on_this_thread(receive_after([](ReplySender) {})), std::nullopt);
}

}  // namespace
}  // namespace tarnwell::icmp
