/*
 * Maps each diagnostics enum to the text the reports show, with one switch per enum. The texts are
 * the enumerator names, except the protocols, which are upper case. Each function ends with an
 * empty view after its switch, reached only by a value outside the enum's named cases.
 */
#include "diagnostics/diagnostics_texts.hpp"

namespace tarnwell {

// Covers all six relay statuses; the serializers use it for the relay's status field.
std::string_view text_of(RelayStatus status) {
    switch (status) {
        case RelayStatus::not_started:
            return "not_started";
        case RelayStatus::fetching_nodes:
            return "fetching_nodes";
        case RelayStatus::pinging:
            return "pinging";
        case RelayStatus::uploading:
            return "uploading";
        case RelayStatus::waiting:
            return "waiting";
        case RelayStatus::failed:
            return "failed";
    }
    return {};
}

// Five cycle statuses; the relay's waiting and not_started have no counterpart here.
std::string_view text_of(CycleStatus status) {
    switch (status) {
        case CycleStatus::fetching_nodes:
            return "fetching_nodes";
        case CycleStatus::pinging:
            return "pinging";
        case CycleStatus::uploading:
            return "uploading";
        case CycleStatus::completed:
            return "completed";
        case CycleStatus::failed:
            return "failed";
    }
    return {};
}

// Used through optional_text, which writes null when the cycle has no source yet.
std::string_view text_of(NodesSource source) {
    switch (source) {
        case NodesSource::cache:
            return "cache";
        case NodesSource::network:
            return "network";
    }
    return {};
}

// Shared by the node list fetch and every upload request.
std::string_view text_of(RequestStatus status) {
    switch (status) {
        case RequestStatus::in_progress:
            return "in_progress";
        case RequestStatus::succeeded:
            return "succeeded";
        case RequestStatus::failed:
            return "failed";
    }
    return {};
}

// Eight stages, each spelled as its enumerator.
std::string_view text_of(RequestStage stage) {
    switch (stage) {
        case RequestStage::request:
            return "request";
        case RequestStage::http_status:
            return "http_status";
        case RequestStage::cache_read:
            return "cache_read";
        case RequestStage::cache_parse:
            return "cache_parse";
        case RequestStage::response_read:
            return "response_read";
        case RequestStage::response_parse:
            return "response_parse";
        case RequestStage::cache_write:
            return "cache_write";
        case RequestStage::response:
            return "response";
    }
    return {};
}

// not_started is the text of a round whose upload step has not begun.
std::string_view text_of(UploadStatus status) {
    switch (status) {
        case UploadStatus::not_started:
            return "not_started";
        case UploadStatus::in_progress:
            return "in_progress";
        case UploadStatus::succeeded:
            return "succeeded";
        case UploadStatus::failed:
            return "failed";
        case UploadStatus::skipped_no_results:
            return "skipped_no_results";
    }
    return {};
}

// The only upper-case texts, as they appear in probe error entries.
std::string_view text_of(ProbeProtocol protocol) {
    switch (protocol) {
        case ProbeProtocol::udp:
            return "UDP";
        case ProbeProtocol::tcp:
            return "TCP";
    }
    return {};
}

}  // namespace tarnwell
