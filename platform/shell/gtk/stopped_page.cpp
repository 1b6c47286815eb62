/*
 * Builds the stopped page by putting the page address between a fixed head and tail, making a
 * single Reload link back to the app.
 */
#include "shell/gtk/stopped_page.hpp"

namespace tarnwell::shell::gtk {
namespace {

// The head ends inside the link's opening href quote. The address goes in unescaped, so it must
// contain no quote or markup.
constexpr std::string_view head = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Tarnwell</title>
<meta name="color-scheme" content="light dark">
<style>
  body { margin: 0; min-height: 100vh; display: grid; place-items: center;
         font: 16px/1.5 system-ui, sans-serif; color: #1d2b22; background: #f5f8f6; }
  main { max-width: 28rem; padding: 24px; text-align: center; }
  h1 { font-size: 1.375rem; margin: 0 0 8px; }
  p { margin: 0 0 24px; color: #4a5a50; }
  a { display: inline-block; padding: 8px 22px; border-radius: 12px; color: #fff;
      background: #247652; text-decoration: none; font-weight: 600; }
  @media (prefers-color-scheme: dark) {
    body { color: #e5ece7; background: #111613; }
    p { color: #a9b7ae; }
  }
</style></head>
<body><main><h1>The view stopped</h1>
<p>The page stopped working several times in a row.</p>
<a href=")";
constexpr std::string_view tail = R"(">Reload</a></main></body></html>)";

}  // namespace

std::string stopped_page_html(std::string_view page_uri) {
    std::string html(head);
    html += page_uri;
    html += tail;
    return html;
}

}  // namespace tarnwell::shell::gtk
