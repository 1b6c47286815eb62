#include "relay/ping_round.hpp"

#include <malloc.h>

#include <algorithm>
#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/co_spawn.hpp>
#include <asio/dispatch.hpp>
#include <asio/steady_timer.hpp>
#include <asio/strand.hpp>
#include <exception>
#include <memory>
#include <system_error>

#include "ping/completion_token.hpp"
#include "relay/ping_node.hpp"
#include "relay/probe_descriptors.hpp"

namespace tarnwell {
namespace {

// One worker per node in progress: the limit (0: every node at once), but never more than the
// descriptors the process can spare, since each node in progress holds one probe socket.
std::size_t worker_count(std::size_t nodes, std::uint64_t limit) {
    std::size_t workers = limit == 0 || limit > nodes ? nodes : static_cast<std::size_t>(limit);
    if (workers > 1) {
        workers = std::min(workers, probe_descriptor_budget());
    }
    return workers;
}

// Blocks of one size that the round's pool carves at a time, at most.
constexpr std::size_t largest_pool_slab = 1024;

// The state of one round, shared by its workers on one strand. It lives in the round's frame,
// which waits for every worker to end, so no worker outlives it.
class RoundRun {
  public:
    RoundRun(const asio::any_io_executor& executor, std::vector<StaticNode> nodes, NodeProbe common,
             std::uint64_t limit)
        : nodes_(std::move(nodes)),
          common_(std::move(common)),
          workers_(worker_count(nodes_.size(), limit)),
          all_ended_(executor, std::chrono::steady_clock::time_point::max()) {
        // One slab of a size serves every worker at once, up to a bound on its size.
        common_.allocator = PoolAllocator<void>(
            std::make_shared<RecyclingPool>(std::min(workers_.size(), largest_pool_slab)));
    }

    // Each worker probes the next node of the list until none is left, so at most one node per
    // worker is in progress and nodes start in list order.
    asio::awaitable<void> work() {
        co_await asio::this_coro::throw_if_cancelled(false);
        while (!stopping_ && next_ < nodes_.size()) {
            NodeProbe probe = common_;
            probe.node = std::move(nodes_[next_++]);
            co_await ping_node(std::move(probe), stopping_);
        }
    }

    asio::awaitable<void> run() {
        co_await asio::this_coro::throw_if_cancelled(false);
        const auto executor = co_await asio::this_coro::executor;
        for (auto& signal : workers_) {
            ++running_;
            asio::co_spawn(
                executor, work(),
                asio::bind_cancellation_slot(
                    signal.slot(), [this](std::exception_ptr e) { ended(std::move(e)); }));
        }
        if (running_ > 0) {
            co_await all_ended_.async_wait(as_result);
        }
        if (running_ > 0) {
            // The round itself was cancelled: its probes use its state, so they stop and are
            // waited for (out of reach of that cancellation) before it ends as cancelled.
            stop();
            co_await all_ended_.async_wait(
                asio::bind_cancellation_slot(asio::cancellation_slot(), as_result));
            throw std::system_error(asio::error::operation_aborted);
        }
        if (fault_) {
            std::rethrow_exception(fault_);
        }
    }

  private:
    // Probes still waiting are cancelled; each then ends without touching shared state.
    void stop() {
        if (stopping_) {
            return;
        }
        stopping_ = true;
        for (auto& signal : workers_) {
            signal.emit(asio::cancellation_type::terminal);
        }
    }

    void ended(std::exception_ptr fault) {
        if (fault) {
            if (!fault_) {
                fault_ = std::move(fault);
            }
            stop();
        }
        if (--running_ == 0) {
            all_ended_.cancel();
        }
    }

    std::vector<StaticNode> nodes_;
    std::size_t next_ = 0;
    NodeProbe common_;
    std::vector<asio::cancellation_signal> workers_;  // one per worker; never resized
    std::size_t running_ = 0;
    bool stopping_ = false;
    std::exception_ptr fault_;
    asio::steady_timer all_ended_;
};

asio::awaitable<void> drive_round(std::vector<StaticNode> nodes, NodeProbe common,
                                  std::uint64_t limit) {
    RoundRun run(co_await asio::this_coro::executor, std::move(nodes), std::move(common), limit);
    co_await run.run();
}

}  // namespace

asio::awaitable<void> run_ping_round(std::vector<StaticNode> nodes,
                                     std::shared_ptr<CycleSamples> samples,
                                     const DiagnosticsState& diagnostics, std::uint64_t limit,
                                     NodeDone node_done) {
    NodeProbe common{.node = {},
                     .samples = std::move(samples),
                     .counter = std::make_shared<RoundCounter>(),
                     .node_done = std::make_shared<const NodeDone>(std::move(node_done)),
                     .total = nodes.size(),
                     .diagnostics = &diagnostics};
    // Its own strand, so that the probes of the round never run in parallel whatever executor
    // the caller runs on.
    const auto strand = asio::make_strand(co_await asio::this_coro::executor);
    // The caller's cancellation is emitted on the caller's strand, but the round's state may be
    // touched only on the round's: it is handed over there.
    const auto cancel = std::make_shared<asio::cancellation_signal>();
    asio::cancellation_slot caller = (co_await asio::this_coro::cancellation_state).slot();
    if (caller.is_connected()) {
        caller.assign([cancel, strand](asio::cancellation_type type) {
            asio::dispatch(strand, [cancel, type] { cancel->emit(type); });
        });
    }
    const auto [fault] =
        co_await asio::co_spawn(strand, drive_round(std::move(nodes), std::move(common), limit),
                                asio::bind_cancellation_slot(cancel->slot(), as_result));
    if (caller.is_connected()) {
        caller.clear();
    }
    if (fault) {
        std::rethrow_exception(fault);
    }
    // A large round leaves its probes' memory in the allocator's free lists: give it back.
    ::malloc_trim(0);
}

}  // namespace tarnwell
