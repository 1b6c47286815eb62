#pragma once
// Ownership of GLib values that are not GObjects: strings, errors, byte buffers and variants, each
// released by the function GLib names for it. `Release<f>` serves WebKit's boxed types alike.

#include <glib.h>

#include <memory>

namespace tarnwell::shell::gtk {

template <auto Free>
struct Release {
    template <class T>
    void operator()(T* value) const {
        Free(value);
    }
};

using GStrPtr = std::unique_ptr<gchar, Release<&g_free>>;
using GErrorPtr = std::unique_ptr<GError, Release<&g_error_free>>;
using GBytesPtr = std::unique_ptr<GBytes, Release<&g_bytes_unref>>;
using GVariantPtr = std::unique_ptr<GVariant, Release<&g_variant_unref>>;

}  // namespace tarnwell::shell::gtk
