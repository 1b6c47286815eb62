#pragma once
// Ownership of WebKit's reference-counted boxed values.

#include <webkit2/webkit2.h>

#include <memory>

#include "shell/gtk/glib_ptr.hpp"

namespace tarnwell::shell::gtk {

using UserScriptPtr = std::unique_ptr<WebKitUserScript, Release<&webkit_user_script_unref>>;
using ApplicationInfoPtr =
    std::unique_ptr<WebKitApplicationInfo, Release<&webkit_application_info_unref>>;

}  // namespace tarnwell::shell::gtk
