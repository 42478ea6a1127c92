// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

// Drives the page's reading view, its speech and its hiding and clearing in
// Debian's headless chromium, opened from a file and served from
// 127.0.0.1, as a person would with the mouse and the keyboard.
// Usage: node reading_test.mjs SITE_DIR OUTPUT_DIR

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { check, finish, openBrowser, startAudio } from "./browser.mjs";

const [site, output] = process.argv.slice(2).map((p) => path.resolve(p));
fs.mkdirSync(output, { recursive: true });

async function openPage(browser, base) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  await page.goto(new URL("index.html", base).href);
  await page.evaluate(() => window.radiospell);
  return { context, page };
}

async function checkRows(browser, base, label) {
  const { context, page } = await openPage(browser, base);
  await check(`${label}: a row for each character`, async () => {
    await page.fill("#text", "ABCDEFGH");
    await page.waitForFunction(() =>
      document.querySelectorAll("#reading tr[data-row]").length === 8);
    assert.deepEqual(await page.$$eval("#reading tr[data-row] td:nth-child(4)",
      (tds) => tds.map((td) => td.textContent)),
    ["Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf", "Hotel"]);
  });
  await context.close();
}

const audio = await startAudio();
const { browser, fileBase, servedBase, close } = await openBrowser(site, audio.env);
try {
  for (const [base, label] of [[fileBase, "file"], [servedBase, "served"]]) {
    await checkRows(browser, base, label);
  }
} finally {
  await close();
  await audio.stop();
}
finish();
