#pragma once
// A record's JSON shape, described once: its name and its fields in declared order. The strict
// reader (json_reader.hpp) and the writer (json_writer.hpp) both walk this one table, so a
// record reads and writes the same members under the same names.

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tarnwell::json {

template <class T, class M>
struct Field {
    std::string_view name;
    M T::*member;
};

// Specialise with `static constexpr std::string_view name` and `static constexpr auto fields`
// (a tuple of Field) in declaration order.
template <class T>
struct JsonRecord;

template <class T>
concept Record = requires {
    JsonRecord<T>::name;
    JsonRecord<T>::fields;
};

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

}  // namespace tarnwell::json
