#pragma once
// Header lists as HTTP carries them: ordered name/value pairs, names compared without regard to
// case, and the checks that keep a request's header lines well-formed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwell::http {

struct Header {
    std::string name;
    std::string value;

    bool operator==(const Header&) const = default;
};

using HeaderList = std::vector<Header>;

// The value of the first header of that name, compared case-insensitively.
std::optional<std::string_view> find_header(const HeaderList& headers, std::string_view name);

bool header_names_equal(std::string_view a, std::string_view b);

// A header name is a non-empty token (letters, digits and !#$%&'*+-.^_`|~).
bool valid_header_name(std::string_view name);

// A header value may hold any byte but the controls: TAB is allowed, other bytes below 0x20 and
// DEL are not (a line end inside a value would start a new header line).
bool valid_header_value(std::string_view value);

}  // namespace tarnwell::http
