// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

// Checks in Debian's headless chromium, from a file and from 127.0.0.1,
// that the page keeps every byte: files opened, dropped and saved come out
// as radiospell would write them, whatever their line ends, encoding or
// binary bytes; and that an action the module has no memory for says so.
// Usage: node bytes_test.mjs SITE_DIR OUTPUT_DIR

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { check, finish, openBrowser, waitForText } from "./browser.mjs";

const [site, output] = process.argv.slice(2).map((p) => path.resolve(p));
fs.mkdirSync(output, { recursive: true });

const bytes = (...parts) => Buffer.concat(parts.map((part) =>
  (typeof part === "string" ? Buffer.from(part, "latin1") : Buffer.from(part))));

// A file, and what radiospell writes of it: each ASCII letter as its code
// word and a space, every other byte as it is. Written out here, not made
// by the page's core.
const files = [
  ["CR LF line ends", bytes("Ab\r\ncd\r\n"), bytes("Alpha bravo \r\ncharlie delta \r\n"), 8],
  ["Latin-1", bytes("caf", [0xe9]), bytes("charlie alpha foxtrot ", [0xe9]), 4],
  ["binary", bytes([0x00, 0xff, 0x41, 0xc3, 0x0d, 0x80, 0x7f]),
    bytes([0x00, 0xff], "Alpha ", [0xc3, 0x0d, 0x80, 0x7f]), 7],
  ["UTF-8 with a byte-order mark", bytes([0xef, 0xbb, 0xbf, 0x5a, 0xc3, 0xa9, 0xe2, 0x82, 0xac]),
    bytes([0xef, 0xbb, 0xbf], "Zulu ", [0xc3, 0xa9, 0xe2, 0x82, 0xac]), 4],
  ["a cut UTF-8 sequence and a lone CR", bytes([0xe2, 0x82, 0x0d, 0x78]),
    bytes([0xe2, 0x82, 0x0d], "x-ray "), 4],
];

// The same random bytes for every run.
function randomBytes(n, seed) {
  const out = Buffer.alloc(n);
  let x = seed;
  for (let i = 0; i < n; ++i) {
    x ^= x << 13;
    x ^= x >>> 17;
    x ^= x << 5;
    out[i] = x & 0xff;
  }
  return out;
}

async function saved(page, button) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click(button)]);
  return fs.readFileSync(await download.path());
}

// Hands the page a file by dropping it on the box.
async function drop(page, selector, name, content) {
  await page.evaluate(([s, n, data]) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([Uint8Array.from(data)], n));
    document.querySelector(s).dispatchEvent(new DragEvent("drop",
      { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, [selector, name, [...content]]);
}

const spelledAre = (n) => document.body.dataset.spelled === String(n);
const decodedAre = (n) => document.body.dataset.decoded === String(n);

async function checkFiles(browser, base, label) {
  const context = await browser.newContext({ acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(new URL("index.html", base).href);
  await page.evaluate(() => window.radiospell);
  for (const [name, content, spelled, rows] of files) {
    await check(`${label}: ${name}: opened, spelled and saved byte for byte`, async () => {
      await page.click("#clear");
      await page.setInputFiles("#open-file", { name: "in.txt", mimeType: "text/plain",
        buffer: content });
      await page.waitForFunction(spelledAre, content.length);
      assert.deepEqual(await saved(page, "#save-spelled"), spelled);
      assert.equal(await page.$$eval("#reading tr[data-row]", (trs) => trs.length), rows);
      assert.match(await page.textContent("#text-notice"), /kept byte for byte/);
    });
    await check(`${label}: ${name}: its spelled text dropped, decoded and saved`, async () => {
      await page.click("#clear");
      await drop(page, "#to-decode", "spelled.txt", spelled);
      await page.waitForFunction(decodedAre, spelled.length);
      assert.equal(await page.textContent("#fault"), "");
      assert.deepEqual(await saved(page, "#save-decoded"), content);
    });
    await check(`${label}: ${name}: dropped as the text, and decoded from it`, async () => {
      await page.click("#clear");
      await drop(page, "#text", "in.txt", content);
      await page.waitForFunction(spelledAre, content.length);
      await page.click("#decode-this");
      await page.waitForFunction(decodedAre, spelled.length);
      assert.deepEqual(await saved(page, "#save-decoded"), content);
    });
  }
  await check(`${label}: 64 KiB of random bytes come back whole`, async () => {
    const content = randomBytes(65536, 2463534242);
    await page.click("#clear");
    await page.setInputFiles("#open-file", { name: "random.bin", mimeType: "application/octet-stream",
      buffer: content });
    await page.waitForFunction(spelledAre, content.length);
    const spelled = await saved(page, "#save-spelled");
    await page.click("#clear");
    await drop(page, "#to-decode", "spelled.bin", spelled);
    await page.waitForFunction(decodedAre, spelled.length);
    assert.deepEqual(await saved(page, "#save-decoded"), content);
  });
  await check(`${label}: a copy of bytes that are no UTF-8 says what it lost`, async () => {
    await page.click("#clear");
    await page.setInputFiles("#open-file", { name: "in.txt", mimeType: "text/plain",
      buffer: bytes("caf", [0xe9]) });
    await page.waitForFunction(spelledAre, 4);
    await page.click("#copy-spelled");
    await page.waitForFunction(() =>
      document.getElementById("spelled-status").textContent.includes("copied"));
    assert.match(await page.textContent("#spelled-status"),
      /^Spelled text copied\. Its bytes that are no UTF-8 were copied as \ufffd: save it/);
  });
  await check(`${label}: a pasted CR is kept`, async () => {
    await page.click("#clear");
    await page.evaluate(() => {
      const data = new DataTransfer();
      data.setData("text/plain", "a\r\nb");
      document.getElementById("text").dispatchEvent(new ClipboardEvent("paste",
        { clipboardData: data, bubbles: true, cancelable: true }));
    });
    await page.waitForFunction(spelledAre, 4);
    assert.deepEqual(await saved(page, "#save-spelled"), bytes("alpha \r\nbravo "));
  });
  await check(`${label}: no error on the way`, () => assert.deepEqual(errors, []));
  await context.close();
}

// A real Ctrl+V, where the page may read the clipboard: a short text goes
// into the box as typed, and a text with a CR is held with its CR.
async function checkRealPaste(browser, base) {
  const context = await browser.newContext({ acceptDownloads: true });
  await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: base });
  const page = await context.newPage();
  await page.goto(new URL("index.html", base).href);
  await page.evaluate(() => window.radiospell);
  const cases = [
    // on the clipboard, in the box, saved as the spelled text
    ["Hi 2", "Hi 2", bytes("Hotel india  2")],
    ["a\r\nb", "a\nb", bytes("alpha \r\nbravo ")],
  ];
  for (const [copied, shown, spelled] of cases) {
    await check(`served: ${JSON.stringify(copied)} pasted with Ctrl+V`, async () => {
      await page.click("#clear");
      await page.evaluate((text) => navigator.clipboard.writeText(text), copied);
      await page.focus("#text");
      await page.keyboard.press("Control+V");
      await page.waitForFunction(spelledAre, Buffer.from(copied).length);
      assert.equal(await page.inputValue("#text"), shown);
      assert.deepEqual(await saved(page, "#save-spelled"), spelled);
    });
  }
  await context.close();
}

// A module whose memory runs out past 1 MB: the page says so beside what
// was asked for, and goes on working.
async function checkShortOfMemory(browser, base) {
  const context = await browser.newContext();
  await context.addInitScript(() => {
    let instantiate;
    Object.defineProperty(globalThis, "instantiateRadiospell", {
      get: () => async (bytes) => {
        const core = await instantiate(bytes);
        return { ...core, buffer_of: (n) => (n > 1 << 20 ? 0 : core.buffer_of(n)) };
      },
      set: (fn) => {
        instantiate = fn;
      },
    });
  });
  const page = await context.newPage();
  await page.goto(new URL("index.html", base).href);
  await page.evaluate(() => window.radiospell);
  await check("served: memory short for a long text: the page says so", async () => {
    await page.setInputFiles("#open-file", { name: "long.txt", mimeType: "text/plain",
      buffer: Buffer.alloc(1 << 20, "a") });
    await page.waitForFunction(() =>
      document.getElementById("spelled-status").textContent !== "");
    assert.match(await page.textContent("#spelled-status"),
      /^Spelling stopped: there is not memory enough \(this browser gave the page no room for \d+ MB more\)/);
    await page.click("#clear");
    await page.fill("#text", "ok");
    await waitForText(page, "#spelled-status", "");
    assert.equal(await page.inputValue("#spelled"), "oscar kilo ");
  });
  await context.close();
}

const { browser, fileBase, servedBase, close } = await openBrowser(site, process.env);
try {
  await checkFiles(browser, fileBase, "file");
  await checkFiles(browser, servedBase, "served");
  await checkRealPaste(browser, servedBase);
  await checkShortOfMemory(browser, servedBase);
} finally {
  await close();
}
finish();
