#pragma once
// The plain page a view shows in place of the app's page once that page's web process has died
// too often to bring it back by itself.

#include <string>
#include <string_view>

namespace tarnwell::shell::gtk {

// The page, whose one link opens `page_uri` (an address of the app's own, no markup in it).
std::string stopped_page_html(std::string_view page_uri);

}  // namespace tarnwell::shell::gtk
