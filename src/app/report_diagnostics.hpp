#pragma once
// The problem-report diagnostics object: identity, the setting, the latest relay results and the
// runtime diagnostics, taken at one moment.

#include <string>
#include <vector>

#include "diagnostics/diagnostics_state.hpp"
#include "relay/app_state.hpp"
#include "shell/app_handle.hpp"

namespace tarnwell {

// The system and processor the program was built for.
#if defined(_WIN32)
inline constexpr const char* build_os = "windows";
#elif defined(__APPLE__)
inline constexpr const char* build_os = "macos";
#else
inline constexpr const char* build_os = "linux";
#endif
#if defined(__x86_64__) || defined(_M_X64)
inline constexpr const char* build_architecture = "x86_64";
#elif defined(__aarch64__) || defined(_M_ARM64)
inline constexpr const char* build_architecture = "aarch64";
#else
inline constexpr const char* build_architecture = "unknown";
#endif

// Stable, by unsigned sid.
void sort_ping_results_by_sid(std::vector<PingResult>& results);

// The report object as JSON text. It reuses the sorted results of the latest round, which it
// keeps in the app state. Throws InternalFault when either lock is unusable; neither lock is
// poisoned by that.
std::string get_report_diagnostics(AppState& state, const DiagnosticsState& diagnostics,
                                   const shell::AppHandle& app);

}  // namespace tarnwell
