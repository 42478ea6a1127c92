// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

// What the page's browser tests share: Debian's chromium with a sound
// system of the test's own, a server of the site on 127.0.0.1, waiting for
// what the page shows, axe-core, and counting the checks.

import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

// The browser on PATH, or the one RADIOSPELL_CHROMIUM names: never one
// that downloads itself.
export function findChromium() {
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
export function serve(site) {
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

// Chromium with speech through speech-dispatcher, in the environment env
// (the sound system's), and the two places the page is opened from: the
// site as files and as served from 127.0.0.1.
export async function openBrowser(site, env) {
  const browser = await chromium.launch({
    executablePath: findChromium(),
    env,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update",
      "--disable-sync", "--enable-speech-dispatcher"],
  });
  const server = await serve(site);
  return {
    browser,
    fileBase: pathToFileURL(site + path.sep).href,
    servedBase: `http://127.0.0.1:${server.address().port}/`,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

export const inputValue = (page, selector) => page.inputValue(selector);

export async function waitForText(page, selector, expected) {
  await page.waitForFunction(
    ([s, e]) => document.querySelector(s).textContent === e, [selector, expected],
    { timeout: 10000 }).catch(() => {});
  assert.equal(await page.textContent(selector), expected, selector);
}

export async function waitForValue(page, selector, expected) {
  await page.waitForFunction(
    ([s, e]) => document.querySelector(s).value === e, [selector, expected],
    { timeout: 10000 }).catch(() => {});
  assert.equal(await inputValue(page, selector), expected, selector);
}

// The page spells a new text and draws its rows at its next frame: a
// frame asked for after the input comes after that drawing.
export async function fillText(page, text) {
  await page.fill("#text", text);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}

const counts = { passed: 0, failed: 0 };

export async function check(name, fn) {
  try {
    await fn();
    ++counts.passed;
    console.log(`ok: ${name}`);
  } catch (error) {
    ++counts.failed;
    console.log(`FAILED: ${name}\n${error.stack}`);
  }
}

// Says how many checks passed and failed, and ends with a status to match.
export function finish() {
  console.log(`${counts.passed} passed, ${counts.failed} failed`);
  process.exit(counts.failed === 0 ? 0 : 1);
}

const axeSource = () => fs.readFileSync(
  new URL("../node_modules/axe-core/axe.min.js", import.meta.url), "utf8");

// What axe-core finds on the page by the WCAG 2.2 A and AA rules, with the
// buttons' colours to AAA: "rule: targets", one a finding.
export function axeViolations(page) {
  return page.evaluate(async (source) => {
    if (!window.axe) {
      // As a function, not a script element, which the policy forbids.
      new Function(source)();
    }
    const levels = await window.axe.run(document, {
      runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"] },
    });
    const buttons = await window.axe.run("button", {
      runOnly: { type: "rule", values: ["color-contrast-enhanced"] },
    });
    return [...levels.violations, ...buttons.violations]
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`);
  }, axeSource());
}

// A pulseaudio of the test's own, in a runtime folder of its own, with a
// sink that plays to nowhere: speech ends only where its audio can go, and
// the sink's monitor records what came out. speech-dispatcher, which
// chromium starts, finds both through XDG_RUNTIME_DIR.
export async function startAudio() {
  const runtime = fs.mkdtempSync(path.join(os.tmpdir(), "radiospell-audio-"));
  const env = { ...process.env, XDG_RUNTIME_DIR: runtime };
  const daemon = spawn("pulseaudio", ["--daemonize=no", "--exit-idle-time=-1", "-n",
    "--load=module-null-sink sink_name=radiospell",
    "--load=module-native-protocol-unix"], { env, stdio: "ignore" });
  for (let i = 0; i < 200 && !fs.existsSync(path.join(runtime, "pulse", "native")); ++i) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return {
    env,
    record: (file) => spawn("parec", ["-d", "radiospell.monitor", "--file-format=wav", file],
      { env, stdio: "ignore" }),
    async stop() {
      const pids = path.join(runtime, "speech-dispatcher", "pid");
      for (const name of fs.existsSync(pids) ? fs.readdirSync(pids) : []) {
        try {
          process.kill(Number(fs.readFileSync(path.join(pids, name), "utf8")));
        } catch {
          // It has ended by itself, as it does when idle.
        }
      }
      const ended = new Promise((resolve) => daemon.on("exit", resolve));
      daemon.kill();
      await ended;
      // What was still writing its files there may take a moment to go;
      // a folder left behind in the temporary folder fails no test.
      try {
        fs.rmSync(runtime, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
      } catch (error) {
        console.log(`left ${runtime}: ${error.message}`);
      }
    },
  };
}

// The loudness of a recording, in dB, from sox.
export function loudness(file) {
  const stats = spawnSync("sox", [file, "-n", "stats"], { encoding: "utf8" }).stderr;
  const level = /RMS lev dB\s+(-?[\d.]+|-inf)/.exec(stats);
  return level && level[1] !== "-inf" ? Number(level[1]) : -Infinity;
}
