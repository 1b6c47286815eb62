#pragma once
// Ownership of one GObject reference.

#include <glib-object.h>

#include <memory>

#include "shell/gtk/glib_ptr.hpp"

namespace tarnwell::shell::gtk {

using GObjectUnref = Release<&g_object_unref>;

template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Takes over a reference the caller already owns.
template <class T>
GObjectPtr<T> adopt(T* object) {
    return GObjectPtr<T>(object);
}

}  // namespace tarnwell::shell::gtk
