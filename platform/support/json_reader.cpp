/*
 * Reads JSON into typed targets by turning it into events that drive a stack of ValueReader
 * objects. For text, nlohmann::json::sax_parse calls TextSax, which forwards each event to Driver;
 * TrackingIterator records how far the lexer has read, so errors can name a line and column. For
 * an already parsed value, walk replays the tree as the same Driver events, and its errors carry
 * no position. Driver opens containers on begin, pushes a child reader on key or array element,
 * and pops a frame when its value ends. Only the first error is kept, and any ValueReader event
 * not overridden is refused as an invalid type.
 */
#include "json_reader.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "utf8.hpp"

namespace tarnwell::json {
namespace detail {
namespace {

// Driver::begin raises the depth before it checks this limit, so 127 nested containers are read
// and the 128th opening brace or bracket fails. Containers inside skipped members count as well.
constexpr std::size_t max_depth = 128;

constexpr std::string_view found_map = "map";
constexpr std::string_view found_sequence = "sequence";

// Moves the step's error text into a ReadError and leaves a success unchanged.
std::expected<void, ReadError> as_read_result(Outcome outcome) {
    if (!outcome) {
        return std::unexpected(ReadError{std::move(outcome.error())});
    }
    return {};
}

// True when the number text has no fraction or exponent. For example, "18446744073709551616" is
// true and "1e3" is false; UnsignedReader uses this to choose between "invalid value" and "invalid
// type".
bool integer_notation(std::string_view raw) {
    return raw.find_first_of(".eE") == std::string_view::npos;
}

// Skips one value of any shape; depth is still counted by the parser driver.
class SkipReader final : public ValueReader {
  public:
    Outcome scalar(const Scalar&) override { return {}; }
    Outcome string(std::string&&) override { return {}; }
    Outcome begin_object() override { return {}; }
    Outcome begin_array() override { return {}; }
    // Every child of a skipped container is skipped too, so an unknown member's whole subtree is
    // consumed.
    std::expected<std::unique_ptr<ValueReader>, std::string> member(std::string_view) override {
        return std::make_unique<SkipReader>();
    }
    std::expected<std::unique_ptr<ValueReader>, std::string> element() override {
        return std::make_unique<SkipReader>();
    }
    Outcome end_object() override { return {}; }
    Outcome end_array() override { return {}; }

  private:
    [[nodiscard]] std::string expected_description() const override { return "any value"; }
};

// Writes each event into a referenced nlohmann::json node, building containers in place as their
// members and elements arrive.
class GenericValueReader final : public ValueReader {
  public:
    explicit GenericValueReader(nlohmann::json& target) : target_(target) {}
    Outcome scalar(const Scalar& value) override {
        switch (value.kind) {
            case Scalar::Kind::null:
                target_ = nullptr;
                break;
            case Scalar::Kind::boolean:
                target_ = value.boolean;
                break;
            case Scalar::Kind::integer:
                target_ = value.integer;
                break;
            case Scalar::Kind::unsigned_integer:
                target_ = value.unsigned_integer;
                break;
            case Scalar::Kind::floating:
                target_ = value.floating;
                break;
        }
        return {};
    }
    Outcome string(std::string&& value) override {
        target_ = std::move(value);
        return {};
    }
    Outcome begin_object() override {
        target_ = nlohmann::json::object();
        return {};
    }
    Outcome begin_array() override {
        target_ = nlohmann::json::array();
        return {};
    }
    std::expected<std::unique_ptr<ValueReader>, std::string> member(std::string_view key) override {
        // A repeated key keeps its last value, as a generic map does.
        return std::make_unique<GenericValueReader>(target_[std::string(key)]);
    }
    // When element() runs, the array's frame is on top of the Driver stack, so the previous
    // element's reader has already been popped. Only the new element's reader holds a reference
    // into this array.
    std::expected<std::unique_ptr<ValueReader>, std::string> element() override {
        target_.push_back(nullptr);
        return std::make_unique<GenericValueReader>(target_.back());
    }
    Outcome end_object() override { return {}; }
    Outcome end_array() override { return {}; }

  private:
    [[nodiscard]] std::string expected_description() const override { return "any value"; }
    nlohmann::json& target_;
};

// Drives a tree of readers from parser events. Each frame is a reader waiting for its value, or
// an open object or array.
class Driver {
  public:
    // The root frame starts in the value state, waiting for the document's single value.
    explicit Driver(std::unique_ptr<ValueReader> root) { stack_.push_back({std::move(root)}); }

    // A scalar completes the frame's value, so the frame is popped. For an array element,
    // value_reader first pushes a child frame, so the pop leaves the array frame on top.
    bool scalar(const Scalar& value) {
        ValueReader* reader = value_reader();
        if (reader == nullptr) {
            return false;
        }
        if (auto step = reader->scalar(value); !step) {
            return fail(std::move(step.error()));
        }
        stack_.pop_back();
        return true;
    }

    bool string(std::string&& value) {
        ValueReader* reader = value_reader();
        if (reader == nullptr) {
            return false;
        }
        if (auto step = reader->string(std::move(value)); !step) {
            return fail(std::move(step.error()));
        }
        stack_.pop_back();
        return true;
    }

    // The depth rises before the check, even on failure. On success the frame stays on the stack,
    // now open, and is popped by end().
    bool begin(bool object) {
        if (++depth_ >= max_depth) {
            return fail("recursion limit exceeded");
        }
        ValueReader* reader = value_reader();
        if (reader == nullptr) {
            return false;
        }
        if (auto step = object ? reader->begin_object() : reader->begin_array(); !step) {
            return fail(std::move(step.error()));
        }
        stack_.back().state = object ? State::object : State::array;
        return true;
    }

    // The top frame is the open object. The member's reader is pushed and is popped again once its
    // value has been read.
    bool key(std::string_view name) {
        auto child = stack_.back().reader->member(name);
        if (!child) {
            return fail(std::move(child.error()));
        }
        stack_.push_back({std::move(*child)});
        return true;
    }

    // All children have been popped by now, so the top frame is the container that is closing.
    bool end(bool object) {
        --depth_;
        ValueReader& reader = *stack_.back().reader;
        if (auto step = object ? reader.end_object() : reader.end_array(); !step) {
            return fail(std::move(step.error()));
        }
        stack_.pop_back();
        return true;
    }

    // Only the first error is kept, so a later failure caused by it cannot replace the real cause.
    // Returning false makes each callback stop the parse.
    bool fail(std::string message) {
        if (!error_) {
            error_ = std::move(message);
        }
        return false;
    }

    [[nodiscard]] Outcome outcome() const {
        if (error_) {
            return std::unexpected(*error_);
        }
        return {};
    }

  private:
    enum class State { value, object, array };
    struct Frame {
        std::unique_ptr<ValueReader> reader;
        State state = State::value;
    };

    // The reader that takes the next value: the waiting one, or a new element of an open array.
    ValueReader* value_reader() {
        if (stack_.empty()) {
            fail("trailing characters");
            return nullptr;
        }
        if (stack_.back().state == State::array) {
            auto child = stack_.back().reader->element();
            if (!child) {
                fail(std::move(child.error()));
                return nullptr;
            }
            stack_.push_back({std::move(*child)});
        }
        return stack_.back().reader.get();
    }

    std::vector<Frame> stack_;
    // Counts open containers only. The stack size cannot serve for this, because the stack also
    // holds frames that are waiting for a value.
    std::size_t depth_ = 0;
    std::optional<std::string> error_;
};

// Counts how far the parser has read, so that errors can name their place.
class TrackingIterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // Every increment writes the new position through cursor, so the error callbacks can see how
    // far the lexer has read.
    TrackingIterator(const char* position, const char** cursor)
        : position_(position), cursor_(cursor) {}
    reference operator*() const { return *position_; }
    TrackingIterator& operator++() {
        *cursor_ = ++position_;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++*this;
        return before;
    }
    // Only positions are compared; two iterators over the same text share one cursor.
    bool operator==(const TrackingIterator& other) const { return position_ == other.position_; }

  private:
    const char* position_;
    const char** cursor_;
};

std::string with_position(std::string_view text, std::size_t offset, const std::string& message) {
    offset = std::min(offset, text.size());
    const std::string_view read = text.substr(0, offset);
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(read.begin(), read.end(), '\n'));
    const std::size_t line_start =
        read.rfind('\n') == std::string_view::npos ? 0 : read.rfind('\n') + 1;
    // The parser quotes what it last read, which can stop inside a character or hold bytes that
    // are no UTF-8 at all: the text goes to the page and to logs, so it is made valid here.
    return decode_utf8_lossy(message) + " at line " + std::to_string(line) + " column " +
           std::to_string(offset - line_start);
}

// The parser's own wording without its exception prefix ("[json.exception.…] ") and position.
std::string parser_message(const std::string& what) {
    // Everything up to the first ": " is cut away; later colons inside the message are kept.
    if (const auto colon = what.find(": "); colon != std::string::npos) {
        return what.substr(colon + 2);
    }
    const auto prefix_end = what.find("] ");
    return prefix_end == std::string::npos ? what : what.substr(prefix_end + 2);
}

// The parser gives -0 as signed, and a value built in code may hold a non-negative number as
// signed: both are read like the unsigned number they equal.
Scalar integer_scalar(std::int64_t value) {
    // For example, -0 becomes unsigned 0 and -5 stays a signed integer. As a result,
    // UnsignedReader only ever sees negatives as Kind::integer.
    return value >= 0 ? Scalar::of_unsigned(static_cast<std::uint64_t>(value))
                      : Scalar::of_integer(value);
}

// Provides the callback set that sax_parse expects. Returning false from any callback ends the
// parse.
class TextSax {
  public:
    TextSax(Driver& driver, std::string_view text, const char** cursor)
        : driver_(driver), text_(text), cursor_(cursor) {}

    bool null() { return driver_.scalar(Scalar::of_null()); }
    bool boolean(bool value) { return driver_.scalar(Scalar::of_bool(value)); }
    bool number_integer(std::int64_t value) {
        return after_number(driver_.scalar(integer_scalar(value)));
    }
    bool number_unsigned(std::uint64_t value) {
        return after_number(driver_.scalar(Scalar::of_unsigned(value)));
    }
    bool number_float(double value, const std::string& raw) {
        return after_number(driver_.scalar(Scalar::of_float(value, raw)));
    }
    bool string(std::string& value) { return driver_.string(std::move(value)); }
    // A text parse is not expected to produce binary values; they are refused with the same
    // wording walk uses.
    bool binary(std::vector<std::uint8_t>&) { return driver_.fail("unexpected binary value"); }
    // The element count from the parser is not used; readers count for themselves.
    bool start_object(std::size_t) { return driver_.begin(true); }
    bool key(std::string& name) { return driver_.key(name); }
    bool end_object() { return driver_.end(true); }
    bool start_array(std::size_t) { return driver_.begin(false); }
    bool end_array() { return driver_.end(false); }
    // The parser's own position is used here instead of the cursor. The stored message takes
    // precedence over any reader error in outcome().
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::json::exception& ex) {
        parse_error_ = with_position(text_, position, parser_message(ex.what()));
        return false;
    }

    // The lexer reads one character past a number to see where it ends; an error about the
    // number names the number's own last character.
    bool after_number(bool accepted) {
        // The cursor is moved only when the number was rejected and the last character read lies
        // outside number syntax. For "[300]" read as u8, the cursor stands after ']' at 5 and
        // moves back to 4, just past the digits.
        if (!accepted && *cursor_ > text_.begin() &&
            std::string_view("0123456789.eE+-").find((*cursor_)[-1]) == std::string_view::npos) {
            --*cursor_;
        }
        return accepted;
    }

    [[nodiscard]] Outcome outcome() const {
        if (parse_error_) {
            return std::unexpected(*parse_error_);
        }
        if (auto read = driver_.outcome(); !read) {
            // Reader errors are placed at the cursor, that is, where the lexer stopped reading.
            const auto offset = static_cast<std::size_t>(*cursor_ - text_.begin());
            return std::unexpected(with_position(text_, offset, read.error()));
        }
        return {};
    }

  private:
    Driver& driver_;
    std::string_view text_;
    const char** cursor_;
    std::optional<std::string> parse_error_;
};

// Stops at the first false. The Driver keeps the error, so the return value is only used to cut
// the recursion short.
bool walk(Driver& driver, const nlohmann::json& value) {
    using Type = nlohmann::json::value_t;
    switch (value.type()) {
        case Type::null:
            return driver.scalar(Scalar::of_null());
        case Type::boolean:
            return driver.scalar(Scalar::of_bool(value.get<bool>()));
        case Type::number_integer:
            return driver.scalar(integer_scalar(value.get<std::int64_t>()));
        case Type::number_unsigned:
            return driver.scalar(Scalar::of_unsigned(value.get<std::uint64_t>()));
        case Type::number_float: {
            // The raw text comes from dump(), so UnsignedReader's notation check sees the value in
            // its serialized form.
            const std::string raw = value.dump();
            return driver.scalar(Scalar::of_float(value.get<double>(), raw));
        }
        case Type::string:
            return driver.string(value.get<std::string>());
        case Type::object:
            if (!driver.begin(true)) {
                return false;
            }
            // Members are replayed in the container's own key order.
            for (const auto& [name, member] : value.items()) {
                if (!driver.key(name) || !walk(driver, member)) {
                    return false;
                }
            }
            return driver.end(true);
        case Type::array:
            if (!driver.begin(false)) {
                return false;
            }
            for (const auto& element : value) {
                if (!walk(driver, element)) {
                    return false;
                }
            }
            return driver.end(false);
        case Type::binary:
        case Type::discarded:
            return driver.fail("unexpected binary value");
    }
    return driver.fail("unexpected value");
}

}  // namespace

// Signed and unsigned integers are worded alike, so "integer `5`" reads the same whichever kind
// the parser chose.
std::string describe(const Scalar& value) {
    switch (value.kind) {
        case Scalar::Kind::null:
            return "null";
        case Scalar::Kind::boolean:
            return value.boolean ? "boolean `true`" : "boolean `false`";
        case Scalar::Kind::integer:
            return "integer `" + std::to_string(value.integer) + "`";
        case Scalar::Kind::unsigned_integer:
            return "integer `" + std::to_string(value.unsigned_integer) + "`";
        case Scalar::Kind::floating:
            return "floating point `" + std::string(value.raw) + "`";
    }
    return "value";
}

std::string describe_string(std::string_view value) {
    // The value is quoted and escaped as JSON. The replace handler substitutes invalid UTF-8 bytes
    // instead of throwing, so the message stays printable.
    return "string " + nlohmann::json(std::string(value))
                           .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// For example, "invalid type: map, expected struct Foo".
std::unexpected<std::string> ValueReader::invalid_type(std::string_view found) const {
    return std::unexpected("invalid type: " + std::string(found) + ", expected " +
                           expected_description());
}

// Each default refuses its event with the kind of value found. A reader accepts a shape only by
// overriding that shape's events.
Outcome ValueReader::scalar(const Scalar& value) {
    return invalid_type(describe(value));
}
Outcome ValueReader::string(std::string&& value) {
    return invalid_type(describe_string(value));
}
Outcome ValueReader::begin_object() {
    return invalid_type(found_map);
}
Outcome ValueReader::begin_array() {
    return invalid_type(found_sequence);
}
std::expected<std::unique_ptr<ValueReader>, std::string> ValueReader::member(std::string_view) {
    return invalid_type(found_map);
}
std::expected<std::unique_ptr<ValueReader>, std::string> ValueReader::element() {
    return invalid_type(found_sequence);
}
Outcome ValueReader::end_object() {
    return invalid_type(found_map);
}
Outcome ValueReader::end_array() {
    return invalid_type(found_sequence);
}

std::unique_ptr<ValueReader> make_skip_reader() {
    return std::make_unique<SkipReader>();
}

std::unique_ptr<ValueReader> make_value_reader(nlohmann::json& target) {
    return std::make_unique<GenericValueReader>(target);
}

Outcome StringReader::string(std::string&& value) {
    target_ = std::move(value);
    return {};
}

Outcome BoolReader::scalar(const Scalar& value) {
    if (value.kind != Scalar::Kind::boolean) {
        return invalid_type(describe(value));
    }
    target_ = value.boolean;
    return {};
}

// For example, 32 bits gives "u32".
std::string UnsignedReader::expected_description() const {
    return "u" + std::to_string(bits_);
}

// A negative number, or an unsigned number above max_, is an invalid value. For example, 300 read
// into a u8 gives "invalid value: integer `300`, expected u8". Other kinds are invalid types.
Outcome UnsignedReader::scalar(const Scalar& value) {
    const auto invalid_value = [&](std::string_view integer) {
        return std::unexpected("invalid value: integer `" + std::string(integer) + "`, expected " +
                               expected_description());
    };
    switch (value.kind) {
        case Scalar::Kind::unsigned_integer:
            if (value.unsigned_integer > max_) {
                return invalid_value(std::to_string(value.unsigned_integer));
            }
            target_ = value.unsigned_integer;
            return {};
        case Scalar::Kind::integer:
            return invalid_value(std::to_string(value.integer));
        case Scalar::Kind::floating:
            // An integer too large for 64 bits arrives as a float but is still written as one.
            if (integer_notation(value.raw)) {
                return invalid_value(value.raw);
            }
            // A number with a fraction or exponent, such as 1.5, is reported as a floating point
            // value of the wrong type.
            return invalid_type(describe(value));
        default:
            return invalid_type(describe(value));
    }
}

// Integers of either sign are converted to double. Float values must be finite.
Outcome FloatReader::scalar(const Scalar& value) {
    switch (value.kind) {
        case Scalar::Kind::unsigned_integer:
            target_ = static_cast<double>(value.unsigned_integer);
            return {};
        case Scalar::Kind::integer:
            target_ = static_cast<double>(value.integer);
            return {};
        case Scalar::Kind::floating:
            if (!std::isfinite(value.floating)) {
                return std::unexpected("number out of range");
            }
            target_ = value.floating;
            return {};
        default:
            return invalid_type(describe(value));
    }
}

// The cursor starts at the text's beginning and advances with the lexer. sax_parse's return value
// is not used; the outcome is taken from the parser error or the Driver's recorded error.
std::expected<void, ReadError> read_text(std::string_view text, std::unique_ptr<ValueReader> root) {
    // The parser would skip a byte-order mark; a document here must start with its value.
    if (text.starts_with("\xEF\xBB\xBF")) {
        return std::unexpected(ReadError{"expected value at line 1 column 1"});
    }
    Driver driver(std::move(root));
    const char* cursor = text.begin();
    TextSax sax(driver, text, &cursor);
    nlohmann::json::sax_parse(TrackingIterator(text.begin(), &cursor),
                              TrackingIterator(text.end(), &cursor), &sax);
    return as_read_result(sax.outcome());
}

// walk's result is not needed; the Driver keeps the first error, with no position attached.
std::expected<void, ReadError> read_value(const nlohmann::json& value,
                                          std::unique_ptr<ValueReader> root) {
    Driver driver(std::move(root));
    walk(driver, value);
    return as_read_result(driver.outcome());
}

}  // namespace detail

// The generic reader fills result in place; result is returned only when the whole document has
// been read without error.
std::expected<nlohmann::json, ReadError> read_any(std::string_view text) {
    nlohmann::json result;
    if (auto read = detail::read_text(text, detail::make_value_reader(result)); !read) {
        return std::unexpected(std::move(read.error()));
    }
    return result;
}

}  // namespace tarnwell::json
