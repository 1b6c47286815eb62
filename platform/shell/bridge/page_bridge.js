// Injected at document start into the page's world of the app's own page.
//
// Defines window.__TARNWELL_INTERNALS__ (invoke, transformCallback, unregisterCallback). This
// world cannot reach the shell: requests go to the relay as "tarnwell:request" events, and
// answers and events come back as "tarnwell:message" events, both carrying text only, which
// crosses between worlds unchanged. A message is a compact JSON header, a line end, then the body.
(() => {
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
