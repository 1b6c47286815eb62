#include "app/command_dispatcher.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/report_diagnostics.hpp"
#include "app/settings_commands.hpp"
#include "diagnostics/diagnostics_state.hpp"
#include "ping/direct_ping.hpp"
#include "ping/direct_ping_result.hpp"
#include "relay/app_state.hpp"
#include "shell/bridge/command_table.hpp"
#include "support/async_runtime.hpp"

namespace tarnwell {

struct PingsArgs {
    std::uint64_t pings = 0;
};

}  // namespace tarnwell

template <>
struct tarnwell::json::JsonRecord<tarnwell::PingsArgs> {
    static constexpr std::string_view name = "PingsArgs";
    static constexpr auto fields = std::tuple{Field{"pings", &PingsArgs::pings}};
};

template <>
struct tarnwell::json::JsonRecord<tarnwell::DirectPingRequest> {
    static constexpr std::string_view name = "DirectPingRequest";
    static constexpr auto fields =
        std::tuple{Field{"ip", &DirectPingRequest::ip}, Field{"port", &DirectPingRequest::port},
                   Field{"protocol", &DirectPingRequest::protocol}};
};

namespace tarnwell {
namespace {

using Command = shell::Command<const shell::AppHandle&>;

// A parameter filled from the shell's managed state.
template <class T>
std::expected<std::shared_ptr<T>, std::string> managed(const shell::AppHandle& app,
                                                       std::string_view parameter,
                                                       std::string_view command) {
    if (auto state = app.state<T>()) {
        return state;
    }
    return std::unexpected("state not managed for parameter `" + std::string(parameter) +
                           "` of command `" + std::string(command) + "`");
}

void answer(shell::Invocation& invocation,
            const std::expected<nlohmann::json, std::string>& result) {
    if (result) {
        invocation.resolve(*result);
    } else {
        invocation.reject(result.error());
    }
}

void report_diagnostics(const shell::AppHandle& app, shell::Invocation& invocation) {
    constexpr std::string_view command = "get_report_diagnostics";
    auto state = managed<AppState>(app, "state", command);
    if (!state) {
        return invocation.reject(state.error());
    }
    auto diagnostics = managed<DiagnosticsState>(app, "diagnostics", command);
    if (!diagnostics) {
        return invocation.reject(diagnostics.error());
    }
    // Built on the run time: the locks it takes are the relay's too, and the main thread must
    // never wait for them nor for a report of 10,000 results.
    auto task = [call = std::move(invocation), state = std::move(*state),
                 diagnostics = std::move(*diagnostics), app]() mutable -> asio::awaitable<void> {
        auto report = get_report_diagnostics(*state, *diagnostics, app);
        if (report) {
            call.resolve_json_text(std::move(*report));
        } else {
            call.reject(report.error());
        }
        co_return;
    };
    asio::co_spawn(app.runtime().executor(), std::move(task), asio::detached);
}

void read_setting(const shell::AppHandle& app, shell::Invocation& invocation) {
    auto state = managed<AppState>(app, "state", "get_concurrent_pings");
    if (!state) {
        return invocation.reject(state.error());
    }
    answer(invocation, get_concurrent_pings(**state));
}

void write_setting(const shell::AppHandle& app, const PingsArgs& args,
                   shell::Invocation& invocation) {
    auto state = managed<AppState>(app, "state", "set_concurrent_pings");
    if (!state) {
        return invocation.reject(state.error());
    }
    auto stored = set_concurrent_pings(args.pings, **state, app);
    answer(invocation, stored ? std::expected<nlohmann::json, std::string>(nullptr)
                              : std::unexpected(stored.error()));
}

// The arguments travel undecoded into the task, which decodes them and answers when the probe
// ends. Each call runs on a strand of its own: its socket and its timer complete on the run
// time's threads and must never run in parallel.
void spawn_direct_ping(const shell::AppHandle& app, shell::Invocation& invocation) {
    auto task = [call = std::move(invocation)]() mutable -> asio::awaitable<void> {
        auto request = shell::decode_args<DirectPingRequest>(call.args(), "direct_ping");
        if (!request) {
            co_return call.reject(std::move(request.error()));
        }
        auto result = co_await direct_ping(std::move(*request));
        if (result) {
            call.resolve_json_text(write_direct_ping_result(*result));
        } else {
            call.reject(result.error());
        }
    };
    app.runtime().spawn_detached(std::move(task));
}

constexpr std::array commands{
    Command::of<&report_diagnostics>("get_report_diagnostics"),
    Command::of<&read_setting>("get_concurrent_pings"),
    Command::of<&write_setting>("set_concurrent_pings"),
    Command::of<&spawn_direct_ping>("direct_ping"),
};

}  // namespace

bool dispatch_command(shell::Invocation& invocation, const shell::AppHandle& app) {
    return shell::run_command(commands, invocation.command(), invocation, app);
}

}  // namespace tarnwell
