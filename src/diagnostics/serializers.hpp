#pragma once
// The JSON form of the diagnostics records: generic objects (keys sorted ascending), every field
// present, an absent optional as null. A timing's start instant is not written.

#include <nlohmann/json.hpp>
#include <vector>

#include "diagnostics/diagnostics_records.hpp"

namespace tarnwell {

nlohmann::json serialize_relay_diagnostics(const RelayDiagnostics& relay);
nlohmann::json serialize_cycle_diagnostics(const CycleDiagnostics& cycle);
nlohmann::json serialize_round_diagnostics(const RoundDiagnostics& round);
nlohmann::json serialize_request_diagnostics(const RequestDiagnostics& request);
nlohmann::json serialize_timing(const Timing& timing);
nlohmann::json serialize_probe_error(const ProbeError& error);

}  // namespace tarnwell
