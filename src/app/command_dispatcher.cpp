#include "app/command_dispatcher.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/report_diagnostics.hpp"
#include "app/settings_commands.hpp"
#include "diagnostics/diagnostics_state.hpp"
#include "ping/direct_ping.hpp"
#include "ping/direct_ping_result.hpp"
#include "relay/app_state.hpp"
#include "shell/bridge/command_table.hpp"
#include "support/async_runtime.hpp"
#include "support/internal_fault.hpp"
#include "support/json_writer.hpp"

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

// What a command answers when a lock it needs is unusable.
constexpr const char* app_settings_unreadable = "Could not read app settings";
constexpr const char* app_settings_unwritable = "Could not write app settings";
constexpr const char* diagnostics_unreadable = "Could not read runtime diagnostics";

using Answer = std::expected<nlohmann::json, std::string>;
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

void answer(shell::Invocation& invocation, const Answer& result) {
    if (result) {
        invocation.resolve(*result);
    } else {
        invocation.reject(result.error());
    }
}

// The body's answer, or `fault_text` when the body meets an internal fault (an unusable lock).
template <class Body>
Answer unless_faulted(Body&& body, const char* fault_text) {
    try {
        return std::forward<Body>(body)();
    } catch (const InternalFault&) {
        return std::unexpected(fault_text);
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
        std::string report;
        try {
            report = get_report_diagnostics(*state, *diagnostics, app);
        } catch (const InternalFault&) {
            // AppState is locked first: when it is usable, the diagnostics were not.
            call.reject(state->poisoned() ? app_settings_unreadable : diagnostics_unreadable);
            co_return;
        }
        call.resolve_json_text(std::move(report));
    };
    app.runtime().spawn_detached(std::move(task));
}

void read_setting(const shell::AppHandle& app, shell::Invocation& invocation) {
    auto state = managed<AppState>(app, "state", "get_concurrent_pings");
    if (!state) {
        return invocation.reject(state.error());
    }
    answer(invocation, unless_faulted([&] { return Answer(get_concurrent_pings(**state)); },
                                      app_settings_unreadable));
}

void write_setting(const shell::AppHandle& app, const PingsArgs& args,
                   shell::Invocation& invocation) {
    auto state = managed<AppState>(app, "state", "set_concurrent_pings");
    if (!state) {
        return invocation.reject(state.error());
    }
    answer(invocation, unless_faulted(
                           [&]() -> Answer {
                               auto stored = set_concurrent_pings(args.pings, **state, app);
                               return stored ? Answer(nullptr) : std::unexpected(stored.error());
                           },
                           app_settings_unwritable));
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
            call.resolve_json_text(json::write(*result));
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
