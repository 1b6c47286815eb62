#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "shell/bridge/command_args.hpp"

namespace tarnwell::shell {
namespace {

using nlohmann::json;

TEST(CommandArg, ReadsTheKeyAsItsType) {
    const json args = {{"pings", 18446744073709551615u}, {"name", "x"}};
    EXPECT_EQ(decode_arg<std::uint64_t>(args, "set", "pings").value(), 18446744073709551615u);
    EXPECT_EQ(decode_arg<std::string>(args, "set", "name").value(), "x");
}

TEST(CommandArg, NamesKeyAndCommandInItsErrors) {
    EXPECT_EQ(decode_arg<std::uint64_t>(json::object(), "set_concurrent_pings", "pings").error(),
              "invalid args `pings` for command `set_concurrent_pings`: command "
              "set_concurrent_pings missing required key pings");
    // Arguments that are no object lack every key.
    EXPECT_EQ(decode_arg<std::uint64_t>(json::array(), "set", "pings").error(),
              "invalid args `pings` for command `set`: command set missing required key pings");
    const auto wrong = decode_arg<std::uint64_t>(json{{"pings", -1}}, "set", "pings");
    EXPECT_EQ(wrong.error(),
              "invalid args `pings` for command `set`: invalid value: integer `-1`, expected u64");
}

TEST(CommandArg, OptionalKeysMayBeAbsentOrNull) {
    EXPECT_EQ(decode_arg<std::optional<std::string>>(json::object(), "open", "with").value(),
              std::nullopt);
    EXPECT_EQ(
        decode_arg<std::optional<std::string>>(json{{"with", nullptr}}, "open", "with").value(),
        std::nullopt);
    EXPECT_FALSE(decode_arg<std::optional<std::string>>(json{{"with", 3}}, "open", "with"));
}

}  // namespace
}  // namespace tarnwell::shell
