#include "relay/measure_nodes.hpp"

#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>
#include <cstdio>
#include <memory>
#include <string>

#include "relay/cycle_samples.hpp"
#include "relay/ping_progress.hpp"
#include "relay/ping_round.hpp"
#include "relay/recorders.hpp"
#include "relay/upload_ping_results.hpp"
#include "support/end_if_cancelled.hpp"

namespace tarnwell {
namespace {

std::unexpected<InternalError> unusable_lock() {
    return std::unexpected(InternalError{UnusableLock::message});
}

// The round's results replace AppState's, and are recorded while its lock is still held
// (AppState before DiagnosticsState).
Internal<> publish_results(AppState& app_state, const DiagnosticsState& diagnostics,
                           const std::vector<PingResult>& results) {
    auto fields = app_state.lock();
    if (!fields) {
        return unusable_lock();
    }
    (*fields)->replace_results(results);
    return record_round_results(diagnostics, results);
}

asio::awaitable<Internal<>> upload_round(http::Client& client, const DiagnosticsState& diagnostics,
                                         const std::vector<PingResult>& results,
                                         const RelaySettings& settings) {
    auto uploaded = co_await upload_ping_results(client, diagnostics, results, settings.service);
    if (!uploaded) {
        co_return std::unexpected(std::move(uploaded.error()));
    }
    if (!*uploaded) {
        co_await end_if_cancelled();
        const std::string line = "Error sending data to API: " + uploaded->error() + "\n";
        std::fputs(line.c_str(), stderr);
    }
    co_return record_upload_result(diagnostics, *uploaded);
}

// Sends "ping-progress" for each node that round `round` (1-based) finishes. Nobody need be
// listening; a failed send changes nothing here.
NodeDone announce_progress(shell::AppHandle app, std::uint32_t round) {
    return [app = std::move(app), round](std::uint64_t completed, std::uint64_t total) {
        const auto progress = make_ping_progress(completed, total, round, relay_rounds);
        [[maybe_unused]] const auto sent =
            app.emit(ping_progress_event, write_ping_progress(progress));
    };
}

}  // namespace

asio::awaitable<Internal<>> measure_nodes(shell::AppHandle app, AppState& app_state,
                                          const DiagnosticsState& diagnostics, http::Client& client,
                                          const std::vector<StaticNode>& nodes,
                                          const RelaySettings& settings) {
    const auto limit = current_cycle_concurrent_pings(diagnostics);
    if (!limit) {
        co_return std::unexpected(limit.error());
    }
    auto samples = std::make_shared<CycleSamples>();
    asio::steady_timer pause(co_await asio::this_coro::executor);
    for (std::uint32_t index = 0; index < relay_rounds; ++index) {
        if (auto started = record_round_started(diagnostics, index); !started) {
            co_return started;
        }
        auto round = co_await run_ping_round(clone_static_nodes(nodes), samples, diagnostics,
                                             *limit, announce_progress(app, index + 1));
        if (!round) {
            co_return round;
        }
        if (auto finished = record_round_finished(diagnostics); !finished) {
            co_return finished;
        }
        const auto results = aggregate_ping_results(*samples);
        if (!results) {
            co_return unusable_lock();
        }
        if (auto published = publish_results(app_state, diagnostics, *results); !published) {
            co_return published;
        }
        if (!results->empty()) {
            if (auto uploaded = co_await upload_round(client, diagnostics, *results, settings);
                !uploaded) {
                co_return uploaded;
            }
        }
        pause.expires_after(settings.round_pause);
        co_await pause.async_wait(asio::use_awaitable);
    }
    // Nobody need be listening; a failed send changes nothing here.
    [[maybe_unused]] const auto sent = app.emit(ping_complete_event, "null");
    co_return Internal<>{};
}

}  // namespace tarnwell
