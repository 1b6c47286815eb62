#pragma once
// What the page may call: the resolved grants of the window "main" and the URL scopes of the
// HTTP and opener plug-ins. Every plug-in command is checked when it arrives.

#include <expected>
#include <memory>
#include <string>
#include <string_view>

namespace tarnwell::shell {

class PermissionSet {
  public:
    struct Data;  // the resolved grants and scopes, built by the generated context
    PermissionSet();
    explicit PermissionSet(std::shared_ptr<const Data> data);

    // A plug-in command ("plugin:NAME|CMD") from a window; only the embedded page has grants.
    // Refused with "Command <id> not allowed by ACL".
    std::expected<void, std::string> allow_command(std::string_view command_id,
                                                   std::string_view window_label,
                                                   bool from_embedded_page) const;
    // The scope of the HTTP plug-in's commands.
    // Refused with "url not allowed on the configured scope: <url>".
    std::expected<void, std::string> allow_http_url(std::string_view url) const;
    // The opener plug-in's scope. Refused with "Not allowed to open url <url>".
    std::expected<void, std::string> allow_opener_url(std::string_view url) const;

    // The definitions and resolved rules behind the checks above.
    const Data& data() const;

  private:
    std::shared_ptr<const Data> data_;
};

}  // namespace tarnwell::shell
