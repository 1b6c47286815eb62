#pragma once
// Ownership of one GObject reference.

#include <glib-object.h>

#include <memory>

namespace tarnwell::shell::gtk {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Takes over a reference the caller already owns.
template <class T>
GObjectPtr<T> adopt(T* object) {
    return GObjectPtr<T>(object);
}

}  // namespace tarnwell::shell::gtk
