/*
 * Holds the two injected scripts as raw string literals returned by reference-free views. Both
 * sides exchange plain text in one frame: a JSON header, a newline, then the body. The bridge
 * matches reply headers to pending promises by request id and event headers to registered
 * callbacks by handler id. The relay forwards requests to the native handler and dispatches its
 * answers back as message events.
 */
#include "shell/bridge/page_scripts.hpp"

namespace tarnwell::shell {

// Requests go out as "tarnwell:request" events, answers and events come back as
// "tarnwell:message" events; both carry text only, which crosses between worlds unchanged.

std::string_view page_bridge_script() {
    // The bridge installs once per window: the guard returns early on a second run. Reply bodies
    // are passed raw to reject() on failure and JSON-parsed on success. A once-callback is removed
    // before it is called. Arguments that cannot be serialised reject at once, without a request
    // being sent. The internals object is frozen on a non-writable, non-configurable property.
    return R"JS((() => {
  "use strict";
  if (window.__TARNWELL_INTERNALS__) {
    return;
  }
  const pending = new Map();
  const callbacks = new Map();
  let nextRequest = 1;
  let nextCallback = 1;

  const split = (text) => {
    const end = text.indexOf("\n");
    return end < 0 ? null : [JSON.parse(text.slice(0, end)), text.slice(end + 1)];
  };

  const answer = (header, body) => {
    const request = pending.get(header.id);
    if (!request) {
      return;
    }
    pending.delete(header.id);
    if (!header.ok) {
      request.reject(body);
      return;
    }
    let value;
    try {
      value = JSON.parse(body);
    } catch (error) {
      request.reject("malformed answer: " + String(error));
      return;
    }
    request.resolve(value);
  };

  const deliver = (header, body) => {
    const callback = callbacks.get(header.handler);
    if (!callback) {
      return;
    }
    if (callback.once) {
      callbacks.delete(header.handler);
    }
    callback.fn({ event: header.event, id: header.id, payload: JSON.parse(body) });
  };

  window.addEventListener("tarnwell:message", (event) => {
    if (typeof event.detail !== "string") {
      return;
    }
    const parts = split(event.detail);
    if (!parts) {
      return;
    }
    const [header, body] = parts;
    if (header.kind === "reply") {
      answer(header, body);
    } else if (header.kind === "event") {
      deliver(header, body);
    }
  });

  const invoke = (cmd, args = {}) =>
    new Promise((resolve, reject) => {
      const id = nextRequest++;
      let detail;
      try {
        detail = JSON.stringify({ id, cmd, args });
      } catch (error) {
        reject(String(error));
        return;
      }
      pending.set(id, { resolve, reject });
      window.dispatchEvent(new CustomEvent("tarnwell:request", { detail }));
    });

  const transformCallback = (fn, once = false) => {
    const id = nextCallback++;
    callbacks.set(id, { fn, once: Boolean(once) });
    return id;
  };

  const unregisterCallback = (id) => {
    callbacks.delete(id);
  };

  Object.defineProperty(window, "__TARNWELL_INTERNALS__", {
    value: Object.freeze({ invoke, transformCallback, unregisterCallback }),
    writable: false,
    configurable: false,
    enumerable: false,
  });
})();
)JS";
}

// The relay forwards only string requests. The text the native handler resolves with is dispatched
// back unchanged. On failure it builds a rejecting reply carrying the request's id, or drops it
// when the request is not JSON. It also exposes the same hand-off as __tarnwellDeliver, for
// messages the shell pushes on its own.
std::string_view page_relay_script() {
    return R"JS((() => {
  "use strict";
  const handler = window.webkit.messageHandlers.tarnwell;
  const hand = (text) => {
    window.dispatchEvent(new CustomEvent("tarnwell:message", { detail: text }));
  };
  const failed = (request, error) => {
    let id = 0;
    try {
      id = JSON.parse(request).id;
    } catch (ignored) {
      return;
    }
    hand(JSON.stringify({ kind: "reply", id, ok: false }) + "\n" +
         String(error && error.message ? error.message : error));
  };
  window.addEventListener("tarnwell:request", (event) => {
    const request = event.detail;
    if (typeof request !== "string") {
      return;
    }
    handler.postMessage(request).then(hand, (error) => failed(request, error));
  });
  Object.defineProperty(window, "__tarnwellDeliver", { value: hand });
})();
)JS";
}

}  // namespace tarnwell::shell
