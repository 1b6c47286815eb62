// The page's frame in the real window, and the game catalogue arriving through the shell's HTTP
// plug-in from the loopback web service.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { startSession } from "../support/driver.js";
import { PAGE_READY_MS } from "../support/limits.js";
import { waitForPage } from "../support/page.js";
import { demoFiles, startWebService } from "../support/services.js";

let service;
let session;
before(async () => {
  service = await startWebService(demoFiles());
  session = await startSession();
  await waitForPage(session.driver);
});
after(async () => {
  await session?.close();
  await service?.stop();
});

const catalogueRequests = async () =>
  (await service.requests()).filter((request) => request.path === "/static/items_en.json");

function header(request, name) {
  return request.headers.find(([key]) => key.toLowerCase() === name)?.[1] ?? null;
}

// The stored catalogue of English, once the page has stored one.
function storedCatalogue(driver) {
  return driver.executeScript(
    `const data = localStorage.getItem("items_data_en");
     return data && { names: JSON.parse(data).items.map((item) => item.name),
                      etag: localStorage.getItem("items_etag_en"),
                      locale: localStorage.getItem("items_locale_en") };`,
  );
}

test("the frame renders: header, brand, menu button, main area, light theme", async () => {
  const { driver } = session;
  const frame = await driver.wait(
    () =>
      driver.executeScript(
        `const header = document.querySelector("header");
         const main = document.getElementById("main-content");
         if (!header || !main) return null;
         return {
           brand: header.querySelector("a[aria-label='Home']")?.textContent,
           menu: header.querySelector("button[aria-label='Open menu']")?.getAttribute("aria-expanded"),
           title: header.textContent.includes("Game library"),
           theme: document.documentElement.dataset.theme,
           lang: document.documentElement.lang,
         };`,
      ),
    PAGE_READY_MS,
    "the frame did not render",
  );
  assert.deepEqual(frame, { brand: "Tarnwell", menu: "false", title: true, theme: "light", lang: "en-US" });
});

test("the catalogue comes from the loopback service and is revalidated with its entity tag", async () => {
  const { driver } = session;
  const stored = await driver.wait(() => storedCatalogue(driver), PAGE_READY_MS, "no catalogue was stored");
  assert.ok(stored.names.includes("Demo Harbour Racers"), JSON.stringify(stored));
  assert.match(stored.etag, /^".+"$/);
  assert.equal(stored.locale, "en");
  const [first] = await catalogueRequests();
  assert.equal(first.method, "GET");
  assert.equal(header(first, "if-none-match"), null);

  // The next start answers from the stored copy and asks again conditionally: 304.
  await driver.navigate().refresh();
  await waitForPage(driver);
  await driver.wait(async () => (await catalogueRequests()).length >= 2, PAGE_READY_MS, "no second request");
  const second = (await catalogueRequests())[1];
  assert.equal(header(second, "if-none-match"), stored.etag);
  assert.deepEqual(await storedCatalogue(driver), stored);
});
