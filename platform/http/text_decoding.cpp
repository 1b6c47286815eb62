#include "http/text_decoding.hpp"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include "http/headers.hpp"

namespace tarnwell::http {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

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

// Converts with iconv; false when iconv has no such encoding. An invalid sequence becomes one
// U+FFFD for the smallest unit of the encoding, and decoding resumes after it.
bool decode_with_iconv(std::string_view body, const std::string& encoding, std::string& out) {
    iconv_t converter = iconv_open("UTF-8", encoding.c_str());
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's documented failure value
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    const std::size_t unit = encoding.starts_with("UTF-16") ? 2 : 1;
    std::array<char, 4096> buffer{};
    char* in = const_cast<char*>(body.data());
    std::size_t in_left = body.size();
    while (in_left > 0) {
        char* next = buffer.data();
        std::size_t room = buffer.size();
        const std::size_t converted = iconv(converter, &in, &in_left, &next, &room);
        out.append(buffer.data(), static_cast<std::size_t>(next - buffer.data()));
        if (converted != static_cast<std::size_t>(-1) || errno == E2BIG) {
            continue;
        }
        out += replacement;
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
    out.append(buffer.data(), static_cast<std::size_t>(next - buffer.data()));
    iconv_close(converter);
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

std::string decode_utf8_lossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        std::size_t needed = 0;
        std::uint8_t lower = 0x80;
        std::uint8_t upper_bound = 0xBF;
        if (lead <= 0x7F) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            needed = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            needed = 2;
            lower = lead == 0xE0 ? 0xA0 : 0x80;
            upper_bound = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            needed = 3;
            lower = lead == 0xF0 ? 0x90 : 0x80;
            upper_bound = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            out += replacement;
            ++i;
            continue;
        }
        // Only the first continuation byte has the narrowed range; the rest take 80..BF.
        std::size_t seen = 0;
        while (seen < needed && i + 1 + seen < bytes.size()) {
            const auto byte = static_cast<std::uint8_t>(bytes[i + 1 + seen]);
            if (byte < lower || byte > upper_bound) {
                break;
            }
            lower = 0x80;
            upper_bound = 0xBF;
            ++seen;
        }
        if (seen == needed) {
            out.append(bytes.substr(i, needed + 1));
        } else {
            out += replacement;  // the lead byte and the valid continuations so far
        }
        i += seen + 1;
    }
    return out;
}

bool is_valid_utf8(std::string_view bytes) {
    return decode_utf8_lossy(bytes) == bytes;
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
