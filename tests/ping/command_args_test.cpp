/*
 * Tests decode_arg, which reads one key from a command's JSON arguments as a given type. Its
 * errors name both the key and the command.
 */
#include "shell/bridge/command_args.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace tarnwell::shell {
namespace {

TEST(CommandArgs, DecodesThePresentKeyAndIgnoresOthers) {
    const auto args = nlohmann::json::parse(R"({"port": 443, "other": [1, 2]})");
    EXPECT_EQ(decode_arg<std::uint16_t>(args, "direct_ping", "port"), 443);
}

// A missing key, null, an array or a plain string all count as a missing key and give the same
// message.
TEST(CommandArgs, MissingKeysAndNonObjectArgumentsNameTheKeyAndCommand) {
    const auto expected =
        "invalid args `port` for command `direct_ping`: command direct_ping missing required key "
        "port";
    for (const auto& args : {nlohmann::json::parse(R"({"ip": "1.2.3.4"})"), nlohmann::json(),
                             nlohmann::json::array({1, 2}), nlohmann::json("port")}) {
        EXPECT_EQ(decode_arg<std::uint16_t>(args, "direct_ping", "port").error(), expected)
            << args.dump();
    }
}

// Each value is no valid 16-bit unsigned number, even 5.0. The expected text adds the reader's own
// message, taken from json::decode on the same value, so the test does not fix that wording.
TEST(CommandArgs, WrongValuesCarryTheJsonReadersDescription) {
    for (const char* value : {"70000", "-1", "5.5", "5.0", R"("5")", "true", "null", "[]"}) {
        const auto parsed = nlohmann::json::parse(value);
        const auto reason = json::decode<std::uint16_t>(parsed).error().message;
        const auto args = nlohmann::json{{"pings", parsed}};
        EXPECT_EQ(decode_arg<std::uint16_t>(args, "set_concurrent_pings", "pings").error(),
                  "invalid args `pings` for command `set_concurrent_pings`: " + reason)
            << value;
    }
}

}  // namespace
}  // namespace tarnwell::shell
