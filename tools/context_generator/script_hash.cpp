/*
 * Finds the script that the page's index.html runs first and produces the sha256 source expression
 * a content security policy uses to allow it. page_script searches a lowercased copy of the
 * document for the first <script tag, then returns either the asset its src attribute names or the
 * inline text up to </script, cut from the original text so case is kept. attribute is a small
 * tolerant scan over the attributes of that tag. csp_script_hash digests the chosen bytes with
 * SHA-256 and base64-encodes the digest.
 */
#include "script_hash.hpp"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <optional>

#include "shell/acl/parsed_url.hpp"

namespace tarnwell::tools {
namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The value of one attribute in the text of a start tag (after its name, up to its '>').
std::optional<std::string> attribute(std::string_view tag, std::string_view wanted) {
    // Each round skips blanks and slashes, reads a name up to a blank, '=' or '/', lowercases it,
    // then takes an optional quoted or unquoted value. Example: tag ` type="module" src=./main.js`
    // with wanted "src" yields "type"/"module", then "src"/"./main.js".
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && (is_space(tag[i]) || tag[i] == '/')) {
            ++i;
        }
        const std::size_t name_start = i;
        while (i < tag.size() && !is_space(tag[i]) && tag[i] != '=' && tag[i] != '/') {
            ++i;
        }
        const std::string name = shell::ascii_lower(tag.substr(name_start, i - name_start));
        while (i < tag.size() && is_space(tag[i])) {
            ++i;
        }
        std::string value;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && is_space(tag[i])) {
                ++i;
            }
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const char quote = tag[i++];
                // A missing closing quote makes the value run to the end of the tag, and i then
                // passes the end, which ends the loop.
                const auto end = std::min(tag.find(quote, i), tag.size());
                value = tag.substr(i, end - i);
                i = end + 1;
            } else {
                const std::size_t value_start = i;
                // The tag text stops before '>', so an unquoted value ends at a blank or at the
                // end of the tag.
                while (i < tag.size() && !is_space(tag[i])) {
                    ++i;
                }
                value = tag.substr(value_start, i - value_start);
            }
        }
        if (!name.empty() && name == wanted) {
            return value;
        }
        // A nameless entry, such as a stray '=', is skipped by one extra character so the scan
        // always moves forward.
        if (name.empty()) {
            ++i;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string csp_script_hash(std::string_view script) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(script.data()), script.size(), digest.data());
    // Base64 needs 4 characters per 3 bytes, rounded up, and EVP_EncodeBlock adds a NUL: 4 * 11 +
    // 1 = 45 bytes for a 32-byte digest, of which it reports 44.
    std::array<unsigned char, 4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1> encoded{};
    const int length = EVP_EncodeBlock(encoded.data(), digest.data(), SHA256_DIGEST_LENGTH);
    return "'sha256-" +
           std::string(reinterpret_cast<const char*>(encoded.data()),
                       static_cast<std::size_t>(length)) +
           "'";
}

std::expected<std::string, std::string> page_script(const std::vector<PageAsset>& assets) {
    const auto document = std::ranges::find(assets, "/index.html", &PageAsset::path);
    if (document == assets.end()) {
        return std::unexpected("the page build has no index.html");
    }
    // Only the lowercased copy is searched, so <SCRIPT and </Script match; the offsets found are
    // then used on the original text.
    const std::string html = shell::ascii_lower(document->plain);
    const auto open = html.find("<script");
    if (open == std::string::npos) {
        return std::string();
    }
    const auto tag_end = html.find('>', open);
    if (tag_end == std::string::npos) {
        return std::unexpected("index.html: unterminated <script> tag");
    }
    const std::string_view original(document->plain);
    // The 7 skips "<script"; the tag text is everything from there up to, not including, '>'.
    const auto tag = original.substr(open + 7, tag_end - open - 7);
    if (auto source = attribute(tag, "src")) {
        // A src is mapped onto the page root: "/x.js" stays, "./x.js" and "x.js" both become
        // "/x.js".
        const std::string path = source->starts_with('/')    ? *source
                                 : source->starts_with("./") ? source->substr(1)
                                                             : "/" + *source;
        const auto script = std::ranges::find(assets, path, &PageAsset::path);
        if (script == assets.end()) {
            return std::unexpected("index.html loads " + *source + ", which the page build lacks");
        }
        return script->plain;
    }
    // Without a closing </script the inline text runs to the end of the document.
    const auto close = html.find("</script", tag_end);
    return std::string(original.substr(
        tag_end + 1, close == std::string::npos ? std::string::npos : close - tag_end - 1));
}

}  // namespace tarnwell::tools
