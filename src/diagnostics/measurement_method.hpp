#pragma once
// A fixed description of how the relay measurement works, carried in every problem report.

#include <nlohmann/json.hpp>

namespace tarnwell {

nlohmann::json measurement_method();

}  // namespace tarnwell
