// Drives the page in Debian's headless chromium, opened from a file and
// served from 127.0.0.1, as a person would: typing, pasting, switching the
// mode, copying, moving with the keyboard; checks that it asks for nothing
// but its own files; saves screenshots at desktop and phone width; and
// times the core and the text areas on 10 MB of text.
// Usage: node page_test.mjs SITE_DIR OUTPUT_DIR

import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const [site, output] = process.argv.slice(2).map((p) => path.resolve(p));
fs.mkdirSync(output, { recursive: true });

// The browser on PATH, or the one RADIOSPELL_CHROMIUM names: never one
// that downloads itself.
function findChromium() {
  if (process.env.RADIOSPELL_CHROMIUM) {
    return process.env.RADIOSPELL_CHROMIUM;
  }
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) {
        return candidate;
      }
    }
  }
  throw new Error("no chromium on PATH");
}

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
};

// A static server of the site's files, on 127.0.0.1 only.
function serve() {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, "http://localhost").pathname;
    const file = path.join(site, name === "/" ? "index.html" : name);
    if (!file.startsWith(site) || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] });
    response.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => resolve(server));
  });
}

const inputValue = (page, selector) => page.inputValue(selector);

async function waitForValue(page, selector, expected) {
  await page.waitForFunction(
    ([s, e]) => document.querySelector(s).value === e, [selector, expected],
    { timeout: 10000 }).catch(() => {});
  assert.equal(await inputValue(page, selector), expected, selector);
}

let passed = 0;
let failed = 0;

async function check(name, fn) {
  try {
    await fn();
    ++passed;
    console.log(`ok: ${name}`);
  } catch (error) {
    ++failed;
    console.log(`FAILED: ${name}\n${error.stack}`);
  }
}

async function checkPage(browser, base, label) {
  const served = base.startsWith("http:");
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  if (served) {
    await context.grantPermissions(["clipboard-read", "clipboard-write"],
      { origin: base });
  }
  const page = await context.newPage();
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(new URL("index.html", base).href);
  await page.evaluate(() => window.radiospell);

  await check(`${label}: typed key by key, spelled as radiospell spells it`, async () => {
    await page.click("#text");
    await page.keyboard.type("Hello, World!");
    await waitForValue(page, "#spelled",
      "Hotel echo lima lima oscar , Whiskey oscar romeo lima delta !");
  });
  await check(`${label}: spelled text decodes back`, async () => {
    await page.fill("#to-decode", await inputValue(page, "#spelled"));
    await waitForValue(page, "#decoded", "Hello, World!");
    assert.equal(await page.textContent("#fault"), "");
  });
  await check(`${label}: a fault says where and what`, async () => {
    await page.fill("#to-decode", "Hotel india \n\n12 Alfa ");
    await waitForValue(page, "#decoded", "Hi\n\n12 ");
    assert.equal(await page.textContent("#fault"),
      "line 3, column 4: \"Alfa \" is not a code word; expected \"Alpha \"; " +
      "text typed by hand decodes as \u201ctyped by a person\u201d");
  });
  await check(`${label}: typed text decodes in the lenient mode`, async () => {
    await page.check("#mode-lenient");
    await page.fill("#to-decode", "Delta Lima One Alpha Bravo Charlie");
    await waitForValue(page, "#decoded", "DL1ABC");
    await page.fill("#to-decode", "Delta Alfx");
    await waitForValue(page, "#decoded", "D");
    assert.equal(await page.textContent("#fault"),
      "line 1, column 7: \"Alfx\" is not a code word; did you mean \"Alfa\"?");
    await page.check("#mode-exact");
  });
  await check(`${label}: UTF-8 passes through unspelled`, async () => {
    await page.fill("#text", "Caf\u00e9 \u00c5");
    await waitForValue(page, "#spelled", "Charlie alpha foxtrot \u00e9 \u00c5");
  });
  await check(`${label}: the reading view says every character`, async () => {
    await page.fill("#text", "Il1|O0o -x");
    await page.waitForFunction(() => document.querySelectorAll("#reading tr").length === 10);
    const rows = await page.$$eval("#reading tr", (trs) =>
      trs.map((tr) => [...tr.children].slice(1).map((td) => td.textContent)));
    assert.deepEqual(rows, [
      ["I", "capital", "India"], ["l", "small", "lima"], ["1", "", "One"],
      ["|", "", "vertical bar"], ["O", "capital", "Oscar"], ["0", "", "Zero"],
      ["o", "small", "oscar"], ["[space]", "", "space"], ["-", "", "dash"],
      ["x", "small", "x-ray"],
    ]);
    assert.match(await page.textContent("#reading-help"), /\| vertical bar/);
    assert.match(await page.textContent("#reading-help"), /Tree, Fower, Fife/);
  });
  await check(`${label}: what the reading view says decodes back as typed`, async () => {
    const password = "Tr0ub4dor&3 x";
    await page.fill("#text", password);
    const said = await page.evaluate(async (text) =>
      (await window.radiospell).spokenLine(text), password);
    assert.equal(said, "capital Tango, small romeo, Zero, small uniform, " +
      "small bravo, Fower, small delta, small oscar, small romeo, ampersand, " +
      "Tree, space, small x-ray");
    await page.check("#mode-lenient");
    await page.fill("#to-decode", said);
    await waitForValue(page, "#decoded", password);
    assert.equal(await page.textContent("#fault"), "");
    await page.check("#mode-exact");
  });
  await check(`${label}: copy`, async () => {
    await page.click("#copy-spelled");
    await page.waitForFunction(() =>
      document.getElementById("status").textContent === "Spelled text copied.");
    if (served) {
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
        await inputValue(page, "#spelled"));
    }
    await page.click("#copy-spoken");
    await page.waitForFunction(() =>
      document.getElementById("status").textContent === "What to say copied.");
    if (served) {
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
        await page.evaluate(async () =>
          (await window.radiospell).spokenLine(document.getElementById("text").value)));
    }
  });
  await check(`${label}: every control is reached with the keyboard, in order`, async () => {
    await page.focus("#text");
    const reached = ["text"];
    for (let i = 0; i < 7; ++i) {
      await page.keyboard.press("Tab");
      reached.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(reached, ["text", "spelled", "copy-spelled", "copy-spoken",
      "to-decode", "mode-exact", "decoded", "copy-decoded"]);
  });
  await check(`${label}: no request but the page's own files`, async () => {
    assert.ok(requests.length > 0);
    for (const url of requests) {
      assert.ok(url.startsWith(base), `${url} is not under ${base}`);
    }
    assert.deepEqual(errors, []);
  });

  if (served) {
    await page.fill("#text", "Hello, World! SN 4711-Kx");
    await page.fill("#to-decode", "Delta Lima One Alpha Bravo Charlie");
    await page.check("#mode-lenient");
    await page.screenshot({ path: path.join(output, "desktop.png"), fullPage: true });
    await page.setViewportSize({ width: 390, height: 844 });
    await check("served: nothing wider than a phone", async () => {
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 390));
    });
    await page.screenshot({ path: path.join(output, "phone.png"), fullPage: true });
    await page.emulateMedia({ colorScheme: "dark" });
    await page.screenshot({ path: path.join(output, "phone-dark.png"), fullPage: true });
    await timeIt(page);
  }
  await context.close();
}

// Best of five, in the page: the core on 10 MB, and the same through the
// text areas, as a paste does it.
async function timeIt(page) {
  const times = await page.evaluate(async () => {
    const api = await window.radiospell;
    const size = 10 * 1000 * 1000;
    const words = "The quick brown fox, 42 times: Jumps over the LAZY dog.\n";
    const text = words.repeat(Math.ceil(size / words.length)).slice(0, size);
    const bytes = new TextEncoder().encode(text);
    const best = (fn) => {
      let fastest = Infinity;
      for (let i = 0; i < 5; ++i) {
        const start = performance.now();
        fn();
        fastest = Math.min(fastest, performance.now() - start);
      }
      return fastest;
    };
    const spelled = api.spellBytes(bytes);
    const area = (id) => document.getElementById(id);
    const spelledText = api.spell(text);
    return {
      spellCore: best(() => api.spellBytes(bytes)),
      decodeCore: best(() => api.decodeBytes(spelled, false)),
      spellAreas: best(() => {
        area("text").value = text;
        area("spelled").value = api.spell(area("text").value);
      }),
      decodeAreas: best(() => {
        area("to-decode").value = spelledText;
        area("decoded").value = api.decode(area("to-decode").value).text;
      }),
      // A hundred respellings, as the timer's resolution may be coarse.
      keystroke10k: best(() => {
        for (let i = 0; i < 100; ++i) {
          api.spell(text.slice(i, i + 10000));
        }
      }) / 100,
      spelledBytes: spelled.length,
    };
  });
  const rate = (ms) => `${(10 / (ms / 1000)).toFixed(0)} MB/s`;
  console.log(`10 MB, best of 5: spell core ${times.spellCore.toFixed(1)} ms ` +
    `(${rate(times.spellCore)}), decode core ${times.decodeCore.toFixed(1)} ms ` +
    `on ${(times.spelledBytes / 1e6).toFixed(1)} MB; text area to text area: ` +
    `spell ${times.spellAreas.toFixed(0)} ms, decode ${times.decodeAreas.toFixed(0)} ms; ` +
    `one keystroke's respelling of 10 kB: ${times.keystroke10k.toFixed(3)} ms`);
}

const browser = await chromium.launch({
  executablePath: findChromium(),
  args: ["--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update",
    "--disable-sync"],
});
const server = await serve();
try {
  await checkPage(browser, pathToFileURL(site + path.sep).href, "file");
  await checkPage(browser, `http://127.0.0.1:${server.address().port}/`, "served");
} finally {
  await browser.close();
  server.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
