#include "relay/ping_result.hpp"

#include <cmath>

#include "relay/cycle_samples.hpp"
#include "support/json_writer.hpp"

namespace tarnwell {
namespace {

PingResult summarise(std::uint32_t sid, const std::vector<double>& samples) {
    const auto n = static_cast<double>(samples.size());
    double sum = 0;
    for (double sample : samples) {
        sum += sample;
    }
    const double mean = sum / n;
    double squares = 0;
    for (double sample : samples) {
        squares += (mean - sample) * (mean - sample);
    }
    return {.sid = sid,
            .rtt_count = static_cast<std::uint32_t>(samples.size()),
            .rtt_avg = mean,
            .rtt_stddev = std::sqrt(squares / n)};
}

nlohmann::ordered_json wire_object(const PingResult& result) {
    nlohmann::ordered_json object;
    object["sid"] = result.sid;
    object["rtt_count"] = result.rtt_count;
    object["rtt_avg"] = result.rtt_avg;
    object["rtt_stddev"] = result.rtt_stddev;
    return object;
}

}  // namespace

std::vector<PingResult> aggregate_ping_results(CycleSamples& samples) {
    auto map = samples.lock();
    std::vector<PingResult> results;
    results.reserve(map->size());
    for (const auto& [sid, values] : *map) {
        if (!values.empty()) {
            results.push_back(summarise(sid, values));
        }
    }
    return results;
}

std::string write_ping_result(const PingResult& result) {
    return json::to_compact_text(wire_object(result));
}

std::string write_ping_results(const std::vector<PingResult>& results) {
    std::string body = "[";
    for (const auto& result : results) {
        if (body.size() > 1) {
            body += ',';
        }
        body += write_ping_result(result);
    }
    body += ']';
    return body;
}

nlohmann::json ping_result_to_value(const PingResult& result) {
    const auto number = [](double value) {
        return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(nullptr);
    };
    return nlohmann::json::object({{"sid", result.sid},
                                   {"rtt_count", result.rtt_count},
                                   {"rtt_avg", number(result.rtt_avg)},
                                   {"rtt_stddev", number(result.rtt_stddev)}});
}

}  // namespace tarnwell
