#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "shell/command_args.hpp"

namespace tarnwell::shell {
namespace {

using nlohmann::json;

TEST(CommandArg, ReadsTheKeyAsItsType) {
    const json args = {{"pings", 18446744073709551615u}, {"name", "x"}};
    EXPECT_EQ(command_arg<std::uint64_t>(args, "pings", "set").value(), 18446744073709551615u);
    EXPECT_EQ(command_arg<std::string>(args, "name", "set").value(), "x");
}

TEST(CommandArg, NamesKeyAndCommandInItsErrors) {
    EXPECT_EQ(command_arg<std::uint64_t>(json::object(), "pings", "set_concurrent_pings").error(),
              "invalid args `pings` for command `set_concurrent_pings`: command "
              "set_concurrent_pings missing required key pings");
    // Arguments that are no object lack every key.
    EXPECT_EQ(command_arg<std::uint64_t>(json::array(), "pings", "set").error(),
              "invalid args `pings` for command `set`: command set missing required key pings");
    const auto wrong = command_arg<std::uint64_t>(json{{"pings", -1}}, "pings", "set");
    EXPECT_EQ(wrong.error(),
              "invalid args `pings` for command `set`: invalid value: integer `-1`, expected u64");
}

TEST(CommandArg, OptionalKeysMayBeAbsentOrNull) {
    EXPECT_EQ(command_arg<std::optional<std::string>>(json::object(), "with", "open").value(),
              std::nullopt);
    EXPECT_EQ(
        command_arg<std::optional<std::string>>(json{{"with", nullptr}}, "with", "open").value(),
        std::nullopt);
    EXPECT_FALSE(command_arg<std::optional<std::string>>(json{{"with", 3}}, "with", "open"));
}

}  // namespace
}  // namespace tarnwell::shell
