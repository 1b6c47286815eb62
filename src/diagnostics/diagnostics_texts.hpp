#pragma once
// The fixed texts by which status, stage, source and protocol values are shown.

#include <string_view>

#include "diagnostics/diagnostics_records.hpp"

namespace tarnwell {

std::string_view text_of(RelayStatus status);
std::string_view text_of(CycleStatus status);
std::string_view text_of(NodesSource source);
std::string_view text_of(RequestStatus status);
std::string_view text_of(RequestStage stage);
std::string_view text_of(UploadStatus status);
std::string_view text_of(ProbeProtocol protocol);

}  // namespace tarnwell
