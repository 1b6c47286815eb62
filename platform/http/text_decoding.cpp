#include "http/text_decoding.hpp"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include "http/headers.hpp"
#include "support/utf8.hpp"

namespace tarnwell::http {
namespace {

struct Bom {
    std::string_view bytes;
    std::string_view encoding;
};
constexpr std::array<Bom, 3> boms{{
    {"\xEF\xBB\xBF", "UTF-8"},
    {"\xFF\xFE", "UTF-16LE"},
    {"\xFE\xFF", "UTF-16BE"},
}};

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Names as iconv knows them. Only plain label characters pass: iconv would read "//" suffixes
// as conversion options.
std::optional<std::string> encoding_name(std::string_view label) {
    if (label.empty() || label.size() > 40 || !std::ranges::all_of(label, [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   std::string_view("-_.:+").find(c) != std::string_view::npos;
        })) {
        return std::nullopt;
    }
    std::string name(label);
    std::ranges::transform(name, name.begin(), upper);
    if (name == "UTF8" || name == "UNICODE-1-1-UTF-8") {
        return "UTF-8";
    }
    // Without a byte-order mark, text labelled UTF-16 on the web is little-endian.
    if (name == "UTF-16") {
        return "UTF-16LE";
    }
    return name;
}

// Bytes per code unit of an encoding: what one more character adds to its text (a byte-order
// mark that some encoders write first cancels out).
std::size_t unit_size(const std::string& encoding) {
    iconv_t converter = iconv_open(encoding.c_str(), "UTF-8");
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's documented failure value
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return 1;
    }
    const auto encoded_size = [converter](std::string_view text) {
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        std::array<char, 32> buffer{};
        char* in = const_cast<char*>(text.data());
        std::size_t in_left = text.size();
        char* next = buffer.data();
        std::size_t room = buffer.size();
        iconv(converter, &in, &in_left, &next, &room);
        return static_cast<std::size_t>(next - buffer.data());
    };
    const std::size_t one = encoded_size("a");
    const std::size_t two = encoded_size("aa");
    iconv_close(converter);
    return two > one && two - one <= 4 ? two - one : 1;
}

// glibc writes code points beyond U+10FFFF and surrogates (which the UCS-4 family lets through)
// in the old long forms of UTF-8; each such sequence becomes one U+FFFD.
std::string replace_long_forms(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[at]);
        const std::size_t longest = lead < 0xC0   ? 1
                                    : lead < 0xE0 ? 2
                                    : lead < 0xF0 ? 3
                                    : lead < 0xF8 ? 4
                                    : lead < 0xFC ? 5
                                                  : 6;
        std::size_t length = 1;
        while (length < longest && at + length < text.size() &&
               (static_cast<std::uint8_t>(text[at + length]) & 0xC0) == 0x80) {
            ++length;
        }
        const std::string_view sequence = text.substr(at, length);
        out += is_valid_utf8(sequence) ? sequence : replacement_character_utf8;
        at += length;
    }
    return out;
}

// Converts with iconv; false when iconv has no such encoding. An invalid sequence becomes one
// U+FFFD for the smallest unit of the encoding, and decoding resumes after it.
bool decode_with_iconv(std::string_view body, const std::string& encoding, std::string& out) {
    iconv_t converter = iconv_open("UTF-8", encoding.c_str());
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's documented failure value
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    const std::size_t unit = unit_size(encoding);
    std::string converted_text;
    std::array<char, 4096> buffer{};
    char* in = const_cast<char*>(body.data());
    std::size_t in_left = body.size();
    while (in_left > 0) {
        char* next = buffer.data();
        std::size_t room = buffer.size();
        const std::size_t converted = iconv(converter, &in, &in_left, &next, &room);
        converted_text.append(buffer.data(), static_cast<std::size_t>(next - buffer.data()));
        if (converted != static_cast<std::size_t>(-1) || errno == E2BIG) {
            continue;
        }
        converted_text += replacement_character_utf8;
        if (errno == EINVAL) {
            break;  // an incomplete sequence at the end
        }
        const std::size_t skip = std::min(unit, in_left);
        in += skip;
        in_left -= skip;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    char* next = buffer.data();
    std::size_t room = buffer.size();
    iconv(converter, nullptr, nullptr, &next, &room);
    converted_text.append(buffer.data(), static_cast<std::size_t>(next - buffer.data()));
    iconv_close(converter);
    out = replace_long_forms(converted_text);
    return true;
}

}  // namespace

std::optional<std::string> charset_of(std::string_view content_type) {
    std::size_t start = content_type.find(';');
    while (start != std::string_view::npos) {
        const std::size_t end = content_type.find(';', start + 1);
        const auto parameter =
            content_type.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
        const auto equals = parameter.find('=');
        if (equals != std::string_view::npos &&
            header_names_equal(trim(parameter.substr(0, equals)), "charset")) {
            auto value = trim(parameter.substr(equals + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return std::string(value);
        }
        start = end;
    }
    return std::nullopt;
}

std::string decode_body_text(std::string_view body, std::optional<std::string_view> content_type) {
    std::optional<std::string> encoding;
    for (const auto& bom : boms) {
        if (body.starts_with(bom.bytes)) {
            body.remove_prefix(bom.bytes.size());
            encoding = std::string(bom.encoding);
            break;
        }
    }
    if (!encoding && content_type) {
        if (const auto charset = charset_of(*content_type)) {
            encoding = encoding_name(*charset);
        }
    }
    std::string text;
    if (encoding && *encoding != "UTF-8" && decode_with_iconv(body, *encoding, text)) {
        return text;
    }
    return decode_utf8_lossy(body);
}

}  // namespace tarnwell::http
