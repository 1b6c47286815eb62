#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "native/fake_service.hpp"
#include "shell/acl/permission_data.hpp"
#include "shell/builder.hpp"
#include "shell/plugins/http/http_plugin.hpp"

namespace tarnwell::shell {
namespace {

using nlohmann::json;

PermissionSet scope_of(const std::string& origin) {
    auto data = std::make_shared<PermissionSet::Data>();
    data->allowed.push_back({.command = "plugin:http|fetch",
                             .windows = {"main"},
                             .scope = UrlScope{.allow = {{origin}}}});
    return PermissionSet(std::move(data));
}

// Calls a plug-in command on the main thread; `then` gets the answer there too.
void call_on_main(const AppHandle& app, Plugin& plugin, std::string command, json args,
                  std::function<void(Reply)> then) {
    Invocation invocation("plugin:http|" + command, std::move(args),
                          [app, then = std::move(then)](Reply reply) {
                              app.post_to_main([then, reply = std::move(reply)] { then(reply); });
                          });
    plugin.invoke(command, std::move(invocation), CallSite{.app = app, .window_label = "main"});
}

// A normal exit while a plug-in still holds work of the run time: a response whose body was never
// read. Under AddressSanitizer this catches the exit freeing things in the wrong order.
TEST(ShellExit, EndsCleanlyWithAResponseBodyNeverRead) {
    // No accessibility bus: its client keeps allocations for the process's lifetime.
    ::setenv("NO_AT_BRIDGE", "1", 1);
    testing::FakeService service;
    service.set_file("unread.json", std::string(256 * 1024, 'x'));
    Context context;
    context.permissions = scope_of(service.origin());
    auto plugin = std::make_unique<HttpPlugin>();
    HttpPlugin& http = *plugin;
    std::string head;

    const json config = {{"clientConfig",
                          {{"method", "GET"},
                           {"url", service.origin() + "/static/unread.json"},
                           {"headers", json::array()},
                           {"data", nullptr}}}};
    Builder builder;
    builder.plugin(std::move(plugin)).setup([&](const AppHandle& app) {
        call_on_main(app, http, "fetch", config, [&, app](const Reply& fetched) {
            ASSERT_TRUE(fetched.ok) << fetched.body;
            call_on_main(app, http, "fetch_send", {{"rid", json::parse(fetched.body)}},
                         [&](const Reply& sent) {
                             head = sent.body;
                             gtk_main_quit();
                         });
        });
    });
    char name[] = "tarnwell";
    char automation[] = "--automation";
    char* argv[] = {name, automation, nullptr};
    const auto ran = builder.run(std::move(context), 2, argv);
    ASSERT_TRUE(ran) << ran.error();
    EXPECT_EQ(json::parse(head).at("status"), 200) << head;
}

}  // namespace
}  // namespace tarnwell::shell
