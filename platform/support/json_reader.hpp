#pragma once
// Strict typed JSON reading: a document is read straight into a C++ record, with no generic tree
// in between.
//
//  - A record is described once by its JsonRecord<T> table (json_record.hpp). It reads from an
//    object (members in any order, unknown members skipped with their whole value, a repeated
//    member an error, a missing member named) or from an array (the field values in table order).
//  - Unsigned integers accept only integer notation within range; floats accept any number.
//  - Nesting of 128 levels or more is refused, also inside skipped members.
//  - Only whitespace may follow the document. Errors name line and column, and nothing partial is
//    returned.
//
// decode<T>() applies the same rules to an already parsed nlohmann::json value (used for command
// arguments, which arrive parsed); its errors carry no position.

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "json_record.hpp"

namespace tarnwell::json {

struct ReadError {
    std::string message;
};

namespace detail {

// One JSON scalar as the parser saw it.
struct Scalar {
    enum class Kind { null, boolean, integer, unsigned_integer, floating };
    Kind kind = Kind::null;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t unsigned_integer = 0;
    double floating = 0;
    std::string_view raw;  // number text as written (floats only)

    static Scalar of_null() { return {}; }
    static Scalar of_bool(bool value) {
        Scalar s;
        s.kind = Kind::boolean;
        s.boolean = value;
        return s;
    }
    static Scalar of_integer(std::int64_t value) {
        Scalar s;
        s.kind = Kind::integer;
        s.integer = value;
        return s;
    }
    static Scalar of_unsigned(std::uint64_t value) {
        Scalar s;
        s.kind = Kind::unsigned_integer;
        s.unsigned_integer = value;
        return s;
    }
    static Scalar of_float(double value, std::string_view raw) {
        Scalar s;
        s.kind = Kind::floating;
        s.floating = value;
        s.raw = raw;
        return s;
    }
};

// What one step of reading gives: nothing, or the error's description.
using Outcome = std::expected<void, std::string>;

// Reads one JSON value into its target. Containers stay active until their end event.
class ValueReader {
  public:
    virtual ~ValueReader() = default;
    virtual Outcome scalar(const Scalar& value);
    virtual Outcome string(std::string&& value);
    virtual Outcome begin_object();
    virtual Outcome begin_array();
    // The reader of an object member's value (a skipping reader for unknown keys).
    virtual std::expected<std::unique_ptr<ValueReader>, std::string> member(std::string_view key);
    // The reader of the next array element.
    virtual std::expected<std::unique_ptr<ValueReader>, std::string> element();
    virtual Outcome end_object();
    virtual Outcome end_array();

  protected:
    // What the reader expects, for "invalid type: …, expected <this>".
    [[nodiscard]] virtual std::string expected_description() const = 0;
    std::unexpected<std::string> invalid_type(std::string_view found) const;
};

std::string describe(const Scalar& value);
std::string describe_string(std::string_view value);

std::unique_ptr<ValueReader> make_skip_reader();

class StringReader final : public ValueReader {
  public:
    explicit StringReader(std::string& target) : target_(target) {}
    Outcome string(std::string&& value) override;

  private:
    [[nodiscard]] std::string expected_description() const override { return "a string"; }
    std::string& target_;
};

class BoolReader final : public ValueReader {
  public:
    explicit BoolReader(bool& target) : target_(target) {}
    Outcome scalar(const Scalar& value) override;

  private:
    [[nodiscard]] std::string expected_description() const override { return "a boolean"; }
    bool& target_;
};

// Unsigned integers of up to 64 bits; `bits` names the type in errors (u16, u32, u64).
class UnsignedReader final : public ValueReader {
  public:
    UnsignedReader(std::uint64_t& target, std::uint64_t max, int bits)
        : target_(target), max_(max), bits_(bits) {}
    Outcome scalar(const Scalar& value) override;

  private:
    [[nodiscard]] std::string expected_description() const override;
    std::uint64_t& target_;
    std::uint64_t max_;
    int bits_;
};

class FloatReader final : public ValueReader {
  public:
    explicit FloatReader(double& target) : target_(target) {}
    Outcome scalar(const Scalar& value) override;

  private:
    [[nodiscard]] std::string expected_description() const override { return "f64"; }
    double& target_;
};

// Any JSON value, kept as a generic tree.
std::unique_ptr<ValueReader> make_value_reader(nlohmann::json& target);

template <class T>
std::unique_ptr<ValueReader> make_reader(T& target);

// Unsigned integer of a narrower type: read as 64 bits, stored on success.
template <class U>
class NarrowUnsignedReader final : public ValueReader {
  public:
    explicit NarrowUnsignedReader(U& target)
        : target_(target), inner_(wide_, std::numeric_limits<U>::max(), sizeof(U) * 8) {}
    Outcome scalar(const Scalar& value) override {
        auto read = inner_.scalar(value);
        if (read) {
            target_ = static_cast<U>(wide_);
        }
        return read;
    }
    Outcome string(std::string&& value) override { return inner_.string(std::move(value)); }
    Outcome begin_object() override { return inner_.begin_object(); }
    Outcome begin_array() override { return inner_.begin_array(); }

  private:
    [[nodiscard]] std::string expected_description() const override {
        return "u" + std::to_string(sizeof(U) * 8);
    }
    U& target_;
    std::uint64_t wide_ = 0;
    UnsignedReader inner_;
};

template <class E>
class VectorReader final : public ValueReader {
  public:
    explicit VectorReader(std::vector<E>& target) : target_(target) {}
    Outcome begin_array() override {
        target_.clear();
        return {};
    }
    std::expected<std::unique_ptr<ValueReader>, std::string> element() override {
        return make_reader(target_.emplace_back());
    }
    Outcome end_array() override { return {}; }

  private:
    [[nodiscard]] std::string expected_description() const override { return "a sequence"; }
    std::vector<E>& target_;
};

template <class E>
class OptionalReader final : public ValueReader {
  public:
    explicit OptionalReader(std::optional<E>& target) : target_(target) {}
    Outcome scalar(const Scalar& value) override {
        if (value.kind == Scalar::Kind::null) {
            target_.reset();
            return {};
        }
        return inner().scalar(value);
    }
    Outcome string(std::string&& value) override { return inner().string(std::move(value)); }
    Outcome begin_object() override { return inner().begin_object(); }
    Outcome begin_array() override { return inner().begin_array(); }
    std::expected<std::unique_ptr<ValueReader>, std::string> member(std::string_view key) override {
        return inner().member(key);
    }
    std::expected<std::unique_ptr<ValueReader>, std::string> element() override {
        return inner().element();
    }
    Outcome end_object() override { return inner().end_object(); }
    Outcome end_array() override { return inner().end_array(); }

  private:
    [[nodiscard]] std::string expected_description() const override { return "option"; }
    ValueReader& inner() {
        if (!inner_) {
            inner_ = make_reader(target_.emplace());
        }
        return *inner_;
    }
    std::optional<E>& target_;
    std::unique_ptr<ValueReader> inner_;
};

template <Record T>
class RecordReader final : public ValueReader {
    static constexpr auto& fields = JsonRecord<T>::fields;
    static constexpr std::size_t field_count = std::tuple_size_v<std::decay_t<decltype(fields)>>;
    using Factory = std::unique_ptr<ValueReader> (*)(T&);

    template <std::size_t... I>
    static constexpr std::array<Factory, field_count> factories(std::index_sequence<I...>) {
        return {+[](T& record) -> std::unique_ptr<ValueReader> {
            return make_reader(record.*(std::get<I>(fields).member));
        }...};
    }
    template <std::size_t... I>
    static constexpr std::array<std::string_view, field_count> names(std::index_sequence<I...>) {
        return {std::get<I>(fields).name...};
    }
    static constexpr auto field_factories = factories(std::make_index_sequence<field_count>{});
    static constexpr auto field_names = names(std::make_index_sequence<field_count>{});

  public:
    explicit RecordReader(T& target) : target_(target) {}

    Outcome begin_object() override { return {}; }
    Outcome begin_array() override { return {}; }

    std::expected<std::unique_ptr<ValueReader>, std::string> member(std::string_view key) override {
        for (std::size_t i = 0; i < field_count; ++i) {
            if (field_names[i] == key) {
                if (seen_[i]) {
                    return std::unexpected("duplicate field `" + std::string(key) + "`");
                }
                seen_[i] = true;
                return field_factories[i](target_);
            }
        }
        return make_skip_reader();
    }

    Outcome end_object() override {
        for (std::size_t i = 0; i < field_count; ++i) {
            if (!seen_[i]) {
                return std::unexpected("missing field `" + std::string(field_names[i]) + "`");
            }
        }
        return {};
    }

    std::expected<std::unique_ptr<ValueReader>, std::string> element() override {
        if (read_ == field_count) {
            return std::unexpected("trailing characters: " + record_name() + " takes " +
                                   std::to_string(field_count) + " elements");
        }
        return field_factories[read_++](target_);
    }

    Outcome end_array() override {
        if (read_ < field_count) {
            return std::unexpected("invalid length " + std::to_string(read_) + ", expected " +
                                   record_name() + " with " + std::to_string(field_count) +
                                   " elements");
        }
        return {};
    }

  private:
    static std::string record_name() { return "struct " + std::string(JsonRecord<T>::name); }
    [[nodiscard]] std::string expected_description() const override { return record_name(); }

    T& target_;
    std::array<bool, field_count> seen_{};
    std::size_t read_ = 0;
};

template <class T>
std::unique_ptr<ValueReader> make_reader(T& target) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::make_unique<StringReader>(target);
    } else if constexpr (std::is_same_v<T, bool>) {
        return std::make_unique<BoolReader>(target);
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        return std::make_unique<UnsignedReader>(target, std::numeric_limits<std::uint64_t>::max(),
                                                64);
    } else if constexpr (std::is_unsigned_v<T>) {
        return std::make_unique<NarrowUnsignedReader<T>>(target);
    } else if constexpr (std::is_same_v<T, double>) {
        return std::make_unique<FloatReader>(target);
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        return make_value_reader(target);
    } else if constexpr (IsVector<T>::value) {
        return std::make_unique<VectorReader<typename T::value_type>>(target);
    } else if constexpr (IsOptional<T>::value) {
        return std::make_unique<OptionalReader<typename T::value_type>>(target);
    } else {
        static_assert(Record<T>, "no JSON reader for this type: specialise JsonRecord");
        return std::make_unique<RecordReader<T>>(target);
    }
}

std::expected<void, ReadError> read_text(std::string_view text, std::unique_ptr<ValueReader> root);
std::expected<void, ReadError> read_value(const nlohmann::json& value,
                                          std::unique_ptr<ValueReader> root);

}  // namespace detail

// Reads a whole document into a T.
template <class T>
std::expected<T, ReadError> read(std::string_view text) {
    T result{};
    if (auto read = detail::read_text(text, detail::make_reader(result)); !read) {
        return std::unexpected(std::move(read.error()));
    }
    return result;
}

// Reads an already parsed value into a T, by the same rules.
template <class T>
std::expected<T, ReadError> decode(const nlohmann::json& value) {
    T result{};
    if (auto read = detail::read_value(value, detail::make_reader(result)); !read) {
        return std::unexpected(std::move(read.error()));
    }
    return result;
}

// Reads a document as a generic value (objects with sorted keys), with the same depth limit,
// trailing-data rule and error positions.
std::expected<nlohmann::json, ReadError> read_any(std::string_view text);

}  // namespace tarnwell::json
