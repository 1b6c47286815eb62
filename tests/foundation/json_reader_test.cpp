/*
 * Tests the field-list JSON reader. A JsonRecord specialisation names a struct and lists its
 * fields in order, and read accepts either an object with those keys in any order or an array with
 * exactly that many elements in that order. Errors end with a line and column, numbers are checked
 * against the target type's range, and unknown object members are skipped but still count toward
 * the nesting limit. decode applies the same rules to an already parsed nlohmann::json, and
 * read_any parses to a generic value whose object keys come out sorted.
 */
#include "support/json_reader.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/utf8.hpp"

namespace {

// Test record with a string, an unsigned 32-bit count and a double.
struct Probe {
    std::string name;
    std::uint32_t count = 0;
    double ratio = 0;
};

// Nests a list of records and an optional 16-bit port; JSON null leaves the optional empty.
struct Holder {
    std::vector<Probe> probes;
    std::optional<std::uint16_t> port;
};

}  // namespace

// The field order here is also the array form's element order, and its size gives the 3 in the
// length messages.
template <>
struct tarnwell::json::JsonRecord<Probe> {
    static constexpr std::string_view name = "Probe";
    static constexpr auto fields = std::tuple{
        Field{"name", &Probe::name}, Field{"count", &Probe::count}, Field{"ratio", &Probe::ratio}};
};

template <>
struct tarnwell::json::JsonRecord<Holder> {
    static constexpr std::string_view name = "Holder";
    static constexpr auto fields =
        std::tuple{Field{"probes", &Holder::probes}, Field{"port", &Holder::port}};
};

namespace tarnwell::json {
namespace {

// nested(3) gives [[[]]]: the given number of array levels, used to probe the nesting limit.
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// One accepted input with the three field values it must produce.
struct Accepted {
    const char* text;
    std::string name;
    std::uint32_t count;
    double ratio;
};

TEST(JsonReader, ReadsBothFormsWithTheValueRules) {
    // These rows show that integers convert to double, the u32 maximum fits, escapes decode,
    // unknown members of any shape are skipped, and whitespace may surround the document.
    const Accepted cases[] = {
        {R"({"name":"a","count":1,"ratio":0.5})", "a", 1, 0.5},
        {R"({"ratio":2,"count":0,"name":""})", "", 0, 2.0},  // any order; integer as float
        {R"(["b",4294967295,-1.5])", "b", 4294967295U, -1.5},
        {" \t\r\n{\"name\":\"\\u00e9\\n\",\"count\":7,\"ratio\":1e2}\n", "\u00e9\n", 7, 100.0},
        {R"({"extra":{"deep":[1,{"x":null}]},"name":"c","count":2,"ratio":3,"more":"x"})", "c", 2,
         3.0},
        {R"(["d",-0,-0])", "d", 0, 0.0},  // minus zero is zero, for unsigned fields too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto probe = read<Probe>(c.text);
        ASSERT_TRUE(probe) << probe.error().message;
        EXPECT_EQ(probe->name, c.name);
        EXPECT_EQ(probe->count, c.count);
        EXPECT_EQ(probe->ratio, c.ratio);
    }
}

struct Refused {
    const char* text;
    const char* message;
};

TEST(JsonReader, RefusesWithAPositionedError) {
    // Columns point at the last character read when the fault is seen. The duplicate name ends at
    // column 28 with the second key's closing quote, and a missing field is reported at the
    // closing brace, column 22. The fourth array element is refused at its own column, 10.
    // Integers outside the u32 range are refused, as are floats even when integral, strings, null
    // and booleans, each with the found value quoted.
    const Refused cases[] = {
        {R"({"name":"a","count":1,"name":"b","ratio":0})",
         "duplicate field `name` at line 1 column 28"},
        {R"({"name":"a","ratio":0})", "missing field `count` at line 1 column 22"},
        {"{\n\"count\":1\n}", "missing field `name` at line 3 column 1"},
        {R"(["a",1])",
         "invalid length 2, expected struct Probe with 3 elements at line 1 column 7"},
        {R"(["a",1,2,3])",
         "trailing characters: struct Probe takes 3 elements at line 1 column 10"},
        {R"({"name":"a","count":-1,"ratio":0})",
         "invalid value: integer `-1`, expected u32 at line 1 column 22"},
        {R"({"name":"a","count":4294967296,"ratio":0})",
         "invalid value: integer `4294967296`, expected u32 at line 1 column 30"},
        {R"({"name":"a","count":99999999999999999999,"ratio":0})",
         "invalid value: integer `99999999999999999999`, expected u32 at line 1 column 40"},
        {R"({"name":"a","count":1.0,"ratio":0})",
         "invalid type: floating point `1.0`, expected u32 at line 1 column 23"},
        {R"({"name":"a","count":1e2,"ratio":0})",
         "invalid type: floating point `1e2`, expected u32 at line 1 column 23"},
        {R"({"name":"a","count":"1","ratio":0})",
         "invalid type: string \"1\", expected u32 at line 1 column 23"},
        {R"({"name":null,"count":1,"ratio":0})",
         "invalid type: null, expected a string at line 1 column 12"},
        {R"({"name":"a","count":1,"ratio":true})",
         "invalid type: boolean `true`, expected f64 at line 1 column 34"},
        {"5", "invalid type: integer `5`, expected struct Probe at line 1 column 1"},
        {R"("x")", "invalid type: string \"x\", expected struct Probe at line 1 column 3"},
        {R"({"name":"a","count":1,"ratio":1e400})",
         "number overflow parsing '1e400' at line 1 column 35"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto probe = read<Probe>(c.text);
        ASSERT_FALSE(probe);
        EXPECT_EQ(probe.error().message, c.message);
    }
}

// Anything but whitespace after the value fails, as does empty input or a leading byte-order mark.
TEST(JsonReader, OnlyWhitespaceMayFollowTheDocument) {
    EXPECT_TRUE(read<Probe>("[\"a\",1,2]\r\n\t "));
    for (const char* text : {"[\"a\",1,2]x", "[\"a\",1,2][\"a\",1,2]", "[\"a\",1,2],", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(read<Probe>(text));
    }
    EXPECT_FALSE(read<Probe>("\xEF\xBB\xBF[\"a\",1,2]")) << "a byte-order mark is not whitespace";
}

TEST(JsonReader, SyntaxErrorsNameTheirPlace) {
    auto probe = read<Probe>("{\"name\":\"a\",\n  \"count\": 1x}");
    ASSERT_FALSE(probe);
    EXPECT_NE(probe.error().message.find("line 2 column"), std::string::npos)
        << probe.error().message;
}

TEST(JsonReader, ErrorTextsAreValidUtf8) {
    // What the parser quotes as last read may stop inside a character or be no UTF-8 at all.
    for (const char* text :
         {"{\"id\":1\xC3\xA9}", "{\"id\":\xE6\x97\xA5}", "[\"a\",1,\xF0\x9F\x98\x80",
          "{\"name\":\"\xFF\"}", "[\"a\xC3\", 1, 2]", "\xC3"}) {
        const auto probe = read<Probe>(text);
        ASSERT_FALSE(probe) << text;
        EXPECT_TRUE(is_valid_utf8(probe.error().message)) << probe.error().message;
        // read_any takes the same inputs and must also give valid UTF-8 messages.
        const auto any = read_any(text);
        ASSERT_FALSE(any) << text;
        EXPECT_TRUE(is_valid_utf8(any.error().message)) << any.error().message;
    }
}

// The outer object plus nested(126) is read, but one more level is refused even though that member
// is skipped. read_any has the same limit: 127 levels pass and 128 fail.
TEST(JsonReader, NestingOf128LevelsIsRefusedEvenInsideSkippedMembers) {
    const std::string ok = R"({"skip":)" + nested(126) + R"(,"name":"a","count":1,"ratio":0})";
    EXPECT_TRUE(read<Probe>(ok)) << "127 levels including the document";
    const std::string deep = R"({"skip":)" + nested(127) + R"(,"name":"a","count":1,"ratio":0})";
    auto refused = read<Probe>(deep);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("recursion limit exceeded"), std::string::npos);
    EXPECT_TRUE(read_any(nested(127)));
    EXPECT_FALSE(read_any(nested(128)));
}

// The first list element uses the array form and the second the object form; a null port yields an
// empty optional.
TEST(JsonReader, ReadsNestedListsOptionalsAndNarrowIntegers) {
    auto holder =
        read<Holder>(R"({"probes":[["a",1,2],{"name":"b","count":3,"ratio":4}],"port":null})");
    ASSERT_TRUE(holder) << holder.error().message;
    ASSERT_EQ(holder->probes.size(), 2U);
    EXPECT_EQ(holder->probes[1].name, "b");
    EXPECT_FALSE(holder->port);

    auto with_port = read<Holder>(R"({"probes":[],"port":65535})");
    ASSERT_TRUE(with_port);
    EXPECT_EQ(with_port->port, 65535);
    // 65536 is one past the u16 maximum, so the range check applies inside the optional too.
    auto too_big = read<Holder>(R"({"probes":[],"port":65536})");
    ASSERT_FALSE(too_big);
    EXPECT_EQ(too_big.error().message,
              "invalid value: integer `65536`, expected u16 at line 1 column 25");
}

TEST(JsonReader, DecodesParsedValuesByTheSameRules) {
    using nlohmann::json;
    // The u64 maximum is accepted from an unsigned value, and a signed value converts when it is
    // non-negative and in range.
    EXPECT_EQ(decode<std::uint64_t>(json(18446744073709551615ULL)).value(),
              18446744073709551615ULL);
    EXPECT_EQ(decode<std::uint32_t>(json(999)).value(), 999U) << "a signed value built in code";
    // 70000 exceeds the u16 maximum.
    EXPECT_FALSE(decode<std::uint16_t>(json(70000)));
    // The messages match read's without a position; arrays and objects are reported as sequence
    // and map.
    const std::pair<json, const char*> refused[] = {
        {json(-1), "invalid value: integer `-1`, expected u64"},
        {json(5.5), "invalid type: floating point `5.5`, expected u64"},
        {json(5.0), "invalid type: floating point `5.0`, expected u64"},
        {json("5"), "invalid type: string \"5\", expected u64"},
        {json(true), "invalid type: boolean `true`, expected u64"},
        {json(nullptr), "invalid type: null, expected u64"},
        {json::array(), "invalid type: sequence, expected u64"},
        {json::object(), "invalid type: map, expected u64"},
    };
    for (const auto& [value, message] : refused) {
        SCOPED_TRACE(value.dump());
        auto decoded = decode<std::uint64_t>(value);
        ASSERT_FALSE(decoded);
        EXPECT_EQ(decoded.error().message, message);
    }
    // An unknown member is ignored by decode as it is by read.
    auto probe = decode<Probe>(json::parse(R"({"name":"a","count":2,"ratio":1,"x":[1]})"));
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->count, 2U);
}

TEST(JsonReader, ReadsGenericValuesWithSortedKeys) {
    // The keys b and a come back sorted as a and b, while array order and value types are kept.
    auto value = read_any(R"({"b":1,"a":[true,null,"x",-2,2.5]})");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->dump(), R"({"a":[true,null,"x",-2,2.5],"b":1})");
}

}  // namespace
}  // namespace tarnwell::json
