// Injected at document start into the isolated world of the app's own page, the only world
// where the shell's message handler exists.
//
// Forwards each "tarnwell:request" of the bridge to the handler. The handler only takes the
// request; its answer comes later, like the events, through window.__tarnwellDeliver (several
// calls in one evaluation when they came in together), and goes back to the bridge as a
// "tarnwell:message" event. A request the handler refuses is answered here with its error.
(() => {
  "use strict";
  const handler = window.webkit.messageHandlers.tarnwell;
  const hand = (text) => {
    window.dispatchEvent(new CustomEvent("tarnwell:message", { detail: text }));
  };
  const refused = (request, error) => {
    let id;
    try {
      id = JSON.parse(request).id;
    } catch {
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
    handler.postMessage(request).catch((error) => refused(request, error));
  });
  Object.defineProperty(window, "__tarnwellDeliver", { value: hand });
})();
