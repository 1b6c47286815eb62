#include "relay/measure_nodes.hpp"

#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>
#include <memory>
#include <string>

#include "relay/cycle_samples.hpp"
#include "relay/ping_progress.hpp"
#include "relay/ping_round.hpp"
#include "relay/recorders.hpp"
#include "relay/upload_ping_results.hpp"
#include "support/console_lines.hpp"
#include "support/end_if_cancelled.hpp"
#include "support/json_writer.hpp"

namespace tarnwell {
namespace {

// The round's results replace AppState's, and are recorded while its lock is still held
// (AppState before DiagnosticsState). AppState is whole by then, so a fault of the recorder
// leaves its lock usable.
void publish_results(AppState& app_state, const DiagnosticsState& diagnostics,
                     const std::vector<PingResult>& results) {
    app_state.apply([&](AppStateFields& fields) {
        fields.replace_results(results);
        record_round_results(diagnostics, results);
    });
}

asio::awaitable<void> upload_round(http::Client& client, const DiagnosticsState& diagnostics,
                                   const std::vector<PingResult>& results,
                                   const RelaySettings& settings) {
    const auto uploaded =
        co_await upload_ping_results(client, diagnostics, results, settings.service);
    if (!uploaded) {
        co_await end_if_cancelled();
        write_line(ConsoleStream::error, "Error sending data to API: " + uploaded.error());
    }
    record_upload_result(diagnostics, uploaded);
}

// Sends "ping-progress" for each node that round `round` (1-based) finishes. Nobody need be
// listening; a failed send changes nothing here.
NodeDone announce_progress(shell::AppHandle app, std::uint32_t round) {
    return [app = std::move(app), round](std::uint64_t completed, std::uint64_t total) {
        const auto progress = make_ping_progress(completed, total, round, relay_rounds);
        [[maybe_unused]] const auto sent = app.emit(ping_progress_event, json::write(progress));
    };
}

}  // namespace

asio::awaitable<void> measure_nodes(shell::AppHandle app, AppState& app_state,
                                    const DiagnosticsState& diagnostics, http::Client& client,
                                    const std::vector<StaticNode>& nodes,
                                    const RelaySettings& settings) {
    const std::uint64_t limit = current_cycle_concurrent_pings(diagnostics);
    auto samples = std::make_shared<CycleSamples>();
    asio::steady_timer pause(co_await asio::this_coro::executor);
    for (std::uint32_t index = 0; index < relay_rounds; ++index) {
        record_round_started(diagnostics, index);
        co_await run_ping_round(clone_static_nodes(nodes), samples, diagnostics, limit,
                                announce_progress(app, index + 1));
        record_round_finished(diagnostics);
        const auto results = aggregate_ping_results(*samples);
        publish_results(app_state, diagnostics, results);
        if (!results.empty()) {
            co_await upload_round(client, diagnostics, results, settings);
        }
        pause.expires_after(settings.round_pause);
        co_await pause.async_wait(asio::use_awaitable);
    }
    // Nobody need be listening; a failed send changes nothing here.
    [[maybe_unused]] const auto sent = app.emit(ping_complete_event, "null");
}

}  // namespace tarnwell
