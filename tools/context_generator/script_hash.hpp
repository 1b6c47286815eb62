#pragma once
// The content-security hash of the page's script.

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "page_assets.hpp"

namespace tarnwell::tools {

// "'sha256-<base64 of the digest>'", the quoted form a policy names a script by.
std::string csp_script_hash(std::string_view script);

// The script the page document loads first: the asset its first <script src="…"> names, or
// the text of its first inline script; an empty text when the document has no script.
std::expected<std::string, std::string> page_script(const std::vector<PageAsset>& assets);

}  // namespace tarnwell::tools
