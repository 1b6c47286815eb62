/*
 * Decides whether an address lies in a scope: some allow entry must match it and no deny entry
 * may. HTTP checks parse both the request and each entry with parse_url and compare them part by
 * part. Opener checks bring the address to one spelling and glob-match each entry against it.
 * append_scope only concatenates entry lists.
 */
#include "shell/acl/url_scope.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "shell/acl/glob_pattern.hpp"
#include "shell/acl/parsed_url.hpp"

namespace tarnwell::shell {
namespace {

// An empty allow list refuses everything, and an empty deny list refuses nothing.
template <class Matches>
bool scope_allows(const UrlScope& scope, Matches matches) {
    return std::ranges::any_of(scope.allow, matches) && std::ranges::none_of(scope.deny, matches);
}

// The entry is parsed again on each check; an entry that cannot be parsed matches nothing, as an
// allow entry or as a deny entry.
bool http_entry_matches(const ScopeEntry& entry, const ParsedUrl& request) {
    const auto allowed = parse_url(entry.url);
    if (!allowed) {
        return false;
    }
    if (allowed->scheme != request.scheme || allowed->host != request.host ||
        allowed->port != request.port) {
        return false;
    }
    // The parser reports an absent or empty path as "/".
    if (allowed->path != "/" && allowed->path != request.path) {
        return false;
    }
    if (!allowed->query.empty() && allowed->query != request.query) {
        return false;
    }
    return allowed->fragment.empty() || allowed->fragment == request.fragment;
}

// An address with an authority ("https://host/…") is rebuilt by the URL parser; one without
// ("mailto:…", "tel:…") keeps its text after the lower-cased scheme. Blanks and control
// characters are never part of an address.
std::optional<std::string> normalised_address(std::string_view url) {
    // Rejects space, tab, the other control bytes and DEL.
    if (std::ranges::any_of(url, [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte <= 0x20 || byte == 0x7f;
        })) {
        return std::nullopt;
    }
    const std::size_t colon = scheme_length(url);
    if (colon == 0) {
        return std::nullopt;
    }
    const std::string_view rest = url.substr(colon + 1);
    if (rest.starts_with("//")) {
        const auto parsed = parse_url(url);
        if (!parsed) {
            return std::nullopt;
        }
        return parsed->text;
    }
    // "TEL:123" becomes "tel:123"; the text after the colon is kept as written.
    return ascii_lower(url.substr(0, colon)) + ":" + std::string(rest);
}

}  // namespace

// Entries are appended in order, and duplicates are kept.
void append_scope(UrlScope& into, const UrlScope& from) {
    into.allow.insert(into.allow.end(), from.allow.begin(), from.allow.end());
    into.deny.insert(into.deny.end(), from.deny.begin(), from.deny.end());
}

bool http_scope_allows(const UrlScope& scope, std::string_view url) {
    // A request URL that cannot be parsed is refused before any entry is tried.
    const auto request = parse_url(url);
    if (!request) {
        return false;
    }
    return scope_allows(
        scope, [&](const ScopeEntry& entry) { return http_entry_matches(entry, *request); });
}

bool opener_scope_allows(const UrlScope& scope, std::string_view url) {
    const auto address = normalised_address(url);
    if (!address) {
        return false;
    }
    return scope_allows(scope,
                        [&](const ScopeEntry& entry) { return glob_match(entry.url, *address); });
}

}  // namespace tarnwell::shell
