/*
 * Checks how command arguments are read from a JSON args value. decode_arg reads one key as a
 * given type and, on failure, reports "invalid args `key` for command `cmd`: " followed by a
 * reason. decode_args reads a whole record by walking the fields that its JsonRecord
 * specialization lists, in that order, and returns the first field's error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "shell/bridge/command_args.hpp"

namespace tarnwell::shell {
namespace {

using nlohmann::json;

// A record with a required string, a required 16-bit port and an optional string, enough to
// exercise each kind of field failure.
struct ProbeArgs {
    std::string ip;
    std::uint16_t port = 0;
    std::optional<std::string> with;
};

}  // namespace
}  // namespace tarnwell::shell

// The specialization gives decode_args the record's name and its fields in the order ip, port,
// with. That order, not the order of keys in the JSON, decides which error is reported.
template <>
struct tarnwell::json::JsonRecord<tarnwell::shell::ProbeArgs> {
    static constexpr std::string_view name = "ProbeArgs";
    static constexpr auto fields =
        std::tuple{Field{"ip", &shell::ProbeArgs::ip}, Field{"port", &shell::ProbeArgs::port},
                   Field{"with", &shell::ProbeArgs::with}};
};

namespace tarnwell::shell {
namespace {

TEST(CommandArg, ReadsTheKeyAsItsTypeAndIgnoresOthers) {
    // The largest uint64 value, 18446744073709551615, must come back unchanged. The keys that are
    // not asked for are left alone.
    const json args = {{"pings", 18446744073709551615u}, {"name", "x"}, {"other", {1, 2}}};
    EXPECT_EQ(decode_arg<std::uint64_t>(args, "set", "pings").value(), 18446744073709551615u);
    EXPECT_EQ(decode_arg<std::string>(args, "set", "name").value(), "x");
}

TEST(CommandArg, MissingKeysAndNonObjectArgumentsNameTheKeyAndCommand) {
    const auto expected =
        "invalid args `port` for command `direct_ping`: command direct_ping missing required key "
        "port";
    // A missing key, a null value, an array and a bare string all give the same "missing required
    // key" text. Any args value that is not an object counts as lacking the key.
    for (const auto& args :
         {json::parse(R"({"ip": "1.2.3.4"})"), json(), json::array({1, 2}), json("port")}) {
        EXPECT_EQ(decode_arg<std::uint16_t>(args, "direct_ping", "port").error(), expected)
            << args.dump();
    }
}

TEST(CommandArg, WrongValuesCarryTheJsonReadersDescription) {
    const auto wrong = decode_arg<std::uint64_t>(json{{"pings", -1}}, "set", "pings");
    EXPECT_EQ(wrong.error(),
              "invalid args `pings` for command `set`: invalid value: integer `-1`, expected u64");
    // For uint16: out of range (70000), negative, fractional (even 5.0), a string, a bool, null
    // and an array are each refused. The expected reason is taken from the JSON reader's own
    // message for the same value, so only the prefix is fixed here.
    for (const char* value : {"70000", "-1", "5.5", "5.0", R"("5")", "true", "null", "[]"}) {
        const auto parsed = json::parse(value);
        const auto reason = tarnwell::json::decode<std::uint16_t>(parsed).error().message;
        const auto args = json{{"pings", parsed}};
        EXPECT_EQ(decode_arg<std::uint16_t>(args, "set_concurrent_pings", "pings").error(),
                  "invalid args `pings` for command `set_concurrent_pings`: " + reason)
            << value;
    }
}

// An optional key that is absent or null yields nullopt. A value of the wrong type, such as 3, is
// still an error.
TEST(CommandArg, OptionalKeysMayBeAbsentOrNull) {
    EXPECT_EQ(decode_arg<std::optional<std::string>>(json::object(), "open", "with").value(),
              std::nullopt);
    EXPECT_EQ(
        decode_arg<std::optional<std::string>>(json{{"with", nullptr}}, "open", "with").value(),
        std::nullopt);
    EXPECT_FALSE(decode_arg<std::optional<std::string>>(json{{"with", 3}}, "open", "with"));
}

// Keys may come in any order, the unknown "extra" key is ignored, and the absent optional "with"
// stays nullopt.
TEST(CommandArgs, DecodesTheRecordFieldByField) {
    const auto args = decode_args<ProbeArgs>(
        json{{"port", 443}, {"ip", "1.2.3.4"}, {"extra", true}}, "direct_ping");
    ASSERT_TRUE(args) << args.error();
    EXPECT_EQ(args->ip, "1.2.3.4");
    EXPECT_EQ(args->port, 443);
    EXPECT_EQ(args->with, std::nullopt);
}

// The first field in the record's order that fails names the rejection, whatever else is wrong.
TEST(CommandArgs, RejectsWithTheFirstFieldThatFails) {
    // Each case has several faults. The expected error is always that of the earliest field in the
    // order ip, port, with that fails, whether it is missing or has the wrong type.
    const struct {
        const char* args;
        std::string error;
    } cases[] = {
        {R"({"port": "x", "with": 1})",
         "invalid args `ip` for command `probe`: command probe missing required key ip"},
        {R"({"ip": 1, "port": "x"})",
         decode_arg<std::string>(json{{"ip", 1}}, "probe", "ip").error()},
        {R"({"ip": "a", "with": 1})",
         "invalid args `port` for command `probe`: command probe missing required key port"},
        {R"({"ip": "a", "port": 1, "with": 1})",
         decode_arg<std::optional<std::string>>(json{{"with", 1}}, "probe", "with").error()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decode_args<ProbeArgs>(json::parse(c.args), "probe").error(), c.error) << c.args;
    }
}

}  // namespace
}  // namespace tarnwell::shell
