#pragma once
// URL scopes: which addresses a plug-in command may reach. An address is in the scope when some
// allow entry matches it and no deny entry does.

#include <string>
#include <string_view>
#include <vector>

namespace tarnwell::shell {

struct ScopeEntry {
    std::string url;

    bool operator==(const ScopeEntry&) const = default;
};

struct UrlScope {
    std::vector<ScopeEntry> allow;
    std::vector<ScopeEntry> deny;

    bool operator==(const UrlScope&) const = default;
};

// Adds the other scope's entries to this one.
void append_scope(UrlScope& into, const UrlScope& from);

// Entries are URLs: scheme, host and port must be those of the entry; an entry whose path is
// absent, empty or "/" takes every path, otherwise the path must be the entry's; an entry's query
// or fragment, when it has one, must be matched exactly too.
bool http_scope_allows(const UrlScope& scope, std::string_view url);

// Entries are glob patterns over the whole address ("mailto:*", "https://*"), matched against
// the address in its normalised spelling (lower-case scheme and host, dot segments removed).
bool opener_scope_allows(const UrlScope& scope, std::string_view url);

}  // namespace tarnwell::shell
