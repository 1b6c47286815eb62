#pragma once
// The media type the web view is told for each page asset, from its file name. Module scripts
// load only with a JavaScript type, so the table has to be exact.

#include <string_view>

namespace tarnwell::shell {

// "application/octet-stream" for an extension the table does not know.
std::string_view mime_type_for_path(std::string_view path);

}  // namespace tarnwell::shell
