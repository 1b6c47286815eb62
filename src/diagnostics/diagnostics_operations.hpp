#pragma once
// The changes the recorders make to the relay record, one function per step of the lifecycle.
// Each checks what it requires (a current cycle, round or upload) before it changes anything and
// throws InternalFault when it is missing, so a broken precondition leaves the record as it was.

#include <cstdint>
#include <optional>
#include <string_view>

#include "diagnostics/diagnostics_records.hpp"
#include "support/clocks.hpp"
#include "support/internal_fault.hpp"

namespace tarnwell {

// None means success; a text means failure with that text.
using FailureText = std::optional<std::string_view>;

inline constexpr std::string_view no_cycle_error = "a relay cycle is running";
inline constexpr std::string_view no_round_error = "a relay round is running";

// The pause between the end of one cycle and the start of the next.
inline constexpr std::uint64_t cycle_delay_ms = 3'600'000;

CycleDiagnostics& current_cycle(RelayDiagnostics& relay);
RoundDiagnostics& current_round(RelayDiagnostics& relay);
// The current round's upload; a missing one counts as a missing round.
RequestDiagnostics& current_upload(RelayDiagnostics& relay);

Timing start_timing(const Clocks& clocks);
void finish_timing(Timing& timing, const Clocks& clocks);

RequestDiagnostics new_request(const Clocks& clocks);
void finish_request(RequestDiagnostics& request, FailureText failure, const Clocks& clocks);

void begin_cycle(RelayDiagnostics& relay, std::uint64_t concurrent_pings, const Clocks& clocks);
void finish_cycle(RelayDiagnostics& relay, FailureText failure, const Clocks& clocks);

void begin_round(RelayDiagnostics& relay, std::uint32_t round, const Clocks& clocks);
void finish_round_timing(RelayDiagnostics& relay, const Clocks& clocks);

void record_probe_result(RelayDiagnostics& relay, std::uint32_t sid, ProbeProtocol protocol,
                         FailureText error, const Clocks& clocks);

// Records the round's results, with or without records: they are the latest results now.
void begin_upload(RelayDiagnostics& relay, std::uint64_t result_count, std::uint64_t sample_count,
                  const Clocks& clocks);
void finish_upload(RelayDiagnostics& relay, FailureText failure, const Clocks& clocks);

// The relay measurement could not start; nothing else is recorded afterwards.
void fail_relay(RelayDiagnostics& relay, std::string_view error);

}  // namespace tarnwell
