// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

// Measures the page in Debian's headless chromium, served from 127.0.0.1,
// as a person uses it: a keystroke with 10,000 characters in the box in
// every mode; every action on 10 MB of text (a real Ctrl+V from the
// clipboard, a drop, a file opened, each copy, each way of decoding,
// groups, hiding, larger letters, saving), timed to when its result shows,
// with the longest main-thread task a long-task observer saw; a table of
// a real Ctrl+V and a file opened, 1 KB to 10 MB, in each mode and in
// two alphabets, which bounds no time; and 50 MB, which must end in a
// result or in a message, never in silence. It prints the figures, and
// fails only on gross bounds (see the checks), as the machine it runs on
// may be shared. Pin it for figures that compare:
// taskset -c 14 node speed_test.mjs SITE_DIR OUTPUT_DIR

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { check, finish, inputValue, openBrowser } from "./browser.mjs";

const [site, output] = process.argv.slice(2).map((p) => path.resolve(p));
fs.mkdirSync(output, { recursive: true });

// The bounds a run fails on. No main-thread task over 200 ms, as a person
// notices a freeze; a keystroke is meant to be drawn within 16 ms at the
// median and 33 ms at the 95th percentile, which is printed, and fails at
// three times that: with the whole browser pinned to one core, as for
// figures that compare, a keystroke takes about two frames.
const longestTask = 200;
const keystroke = { median: 16, p95: 33, slack: 3 };

const words = "The quick brown fox, 42 times: Jumps over the LAZY dog.\n";
const textOf = (size) => words.repeat(Math.ceil(size / words.length)).slice(0, size);

async function openPage(browser, base, permissions) {
  const context = await browser.newContext({
    viewport: { width: 1280, height: 900 }, acceptDownloads: true,
  });
  await context.grantPermissions(permissions, { origin: base });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("crash", () => errors.push("the page crashed"));
  await page.goto(new URL("index.html", base).href);
  await page.evaluate(() => window.radiospell);
  return { context, page, errors };
}

// Runs act(), waits until ready(arg) holds in the page, and returns the
// time from just before act() to then, and the longest main-thread task
// from then until 300 ms after (ready is polled every 5 ms).
async function timed(page, act, ready, arg) {
  await page.evaluate(() => new Promise((resolve) => {
    // What came before is drawn first, and its tasks are over.
    requestAnimationFrame(() => setTimeout(resolve, 100));
  }));
  await page.evaluate(() => {
    window.longTasks = [];
    window.taskObserver = new PerformanceObserver((list) =>
      window.longTasks.push(...list.getEntries().map((entry) => entry.duration)));
    window.taskObserver.observe({ type: "longtask" });
    window.startedAt = performance.now();
  });
  await act();
  await page.waitForFunction(ready, arg, { polling: 5, timeout: 180000 });
  return page.evaluate(async () => {
    const ready = performance.now() - window.startedAt;
    await new Promise((resolve) => setTimeout(resolve, 300));
    window.taskObserver.disconnect();
    return { ready, longest: Math.max(0, ...window.longTasks) };
  });
}

const figures = [];
function report(what, { ready, longest }, floor = 0) {
  figures.push({ what, ready, longest, floor });
  console.log(`${what}: ready in ${ready.toFixed(0)} ms, longest task ${longest.toFixed(0)} ms` +
    `${floor > 0 ? ` (the browser's own write of as many bytes: ${floor.toFixed(0)} ms)` : ""}`);
}

const spelledAre = (n) => document.body.dataset.spelled === String(n);
const decodedAre = (n) => document.body.dataset.decoded === String(n);
const statusSays = ([id, start]) =>
  document.getElementById(id).textContent.startsWith(start);
const drawn = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)))
  .then(() => true);

// The longest task of the browser's own clipboard write of n bytes of
// text, with nothing of the page's: what no page can go below.
const clipboardFloor = (page, n) => page.evaluate(async (size) => {
  const blob = new Blob([new Uint8Array(size).fill(0x61)], { type: "text/plain" });
  await new Promise((resolve) => setTimeout(resolve, 100));
  const tasks = [];
  const observer = new PerformanceObserver((list) =>
    tasks.push(...list.getEntries().map((entry) => entry.duration)));
  observer.observe({ type: "longtask" });
  await navigator.clipboard.write([new ClipboardItem({ "text/plain": blob })]);
  await new Promise((resolve) => setTimeout(resolve, 300));
  observer.disconnect();
  return Math.max(0, ...tasks);
}, n);

// Writes the text to the clipboard, as another program would have.
const putOnClipboard = (page, expression) => page.evaluate(
  (name) => navigator.clipboard.writeText(window[name]), expression);

async function clearPage(page) {
  await page.click("#clear");
  await page.evaluate(() => {
    document.body.dataset.spelled = "";
    document.body.dataset.decoded = "";
  });
}

// Each keystroke with 10,000 characters in the box and the reading view
// open, from its input event to the frame after it, in each mode.
async function checkKeystrokes(page) {
  const password = "Tr0ub4dor&3 x, serial 4711-Kx; ";
  const modes = [[], ["groups"], ["hide"], ["larger"], ["groups", "hide", "larger"]];
  for (const mode of modes) {
    await page.fill("#text", password.repeat(Math.ceil(10000 / password.length)).slice(0, 10000));
    for (const id of mode) {
      await page.check(`#${id}`);
    }
    await page.evaluate(() => {
      window.frameTimes = [];
      window.timeKeys = (event) => requestAnimationFrame(() => setTimeout(() =>
        window.frameTimes.push(performance.now() - event.timeStamp)));
      document.getElementById("text").addEventListener("input", window.timeKeys);
    });
    await page.focus("#text");
    // The first keys of a mode warm it up, and are not counted.
    for (let i = 0; i < 20; ++i) {
      await page.keyboard.press(i % 2 === 0 ? "a" : "Backspace");
    }
    await page.waitForFunction(() => window.frameTimes.length >= 20, null, { polling: 5 });
    await page.evaluate(() => {
      window.frameTimes = [];
    });
    for (let i = 0; i < 60; ++i) {
      await page.keyboard.press(i % 2 === 0 ? "a" : "Backspace");
      // Polled by time, not by frame, and pressed at a spread of moments,
      // so that the keys do not all come just after a frame.
      await page.waitForFunction((n) => window.frameTimes.length > n, i, { polling: 5 });
      await new Promise((resolve) => setTimeout(resolve, (i * 7) % 17));
    }
    const times = await page.evaluate(() => {
      document.getElementById("text").removeEventListener("input", window.timeKeys);
      return window.frameTimes.sort((a, b) => a - b);
    });
    for (const id of mode) {
      await page.uncheck(`#${id}`);
    }
    const median = times[Math.floor(times.length / 2)];
    const p95 = times[Math.floor(times.length * 0.95)];
    const name = mode.length === 0 ? "plain" : mode.join(", ");
    const within = median <= keystroke.median && p95 <= keystroke.p95;
    console.log(`a keystroke with 10,000 characters (${name}), to the next frame: ` +
      `median ${median.toFixed(1)} ms, 95th percentile ${p95.toFixed(1)} ms` +
      `${within ? "" : " (over 16 and 33 ms)"}`);
    await check(`a keystroke at 10,000 characters is drawn in a frame or two (${name})`, () => {
      assert.ok(median <= keystroke.median * keystroke.slack, `median ${median}`);
      assert.ok(p95 <= keystroke.p95 * keystroke.slack, `95th percentile ${p95}`);
    });
  }
  await clearPage(page);
}

// Saves with the button and returns the file's bytes.
async function saved(page, button) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click(button)]);
  return fs.readFileSync(await download.path());
}

// Every action on 10 MB of text, each with no task over 200 ms.
async function checkTenMegabytes(page) {
  const size = 10 * 1000 * 1000;
  await page.evaluate((text) => {
    window.longText = text;
  }, textOf(size));
  const spelledSize = await page.evaluate(async () => {
    window.longSpelled = (await window.radiospell).spell(window.longText);
    return window.longSpelled.length;
  });

  await clearPage(page);
  await putOnClipboard(page, "longText");
  await page.focus("#text");
  report("10 MB pasted with Ctrl+V", await timed(page,
    () => page.keyboard.press("Control+V"), spelledAre, size));
  for (const [id, what] of [["groups", "grouped in fours"], ["hide", "hidden"],
    ["larger", "in larger letters"]]) {
    for (const on of [true, false]) {
      report(`10 MB ${on ? "" : "no longer "}${what}`, await timed(page,
        () => page.setChecked(`#${id}`, on), drawn));
    }
  }
  const spelledFloor = await clipboardFloor(page, spelledSize);
  report("10 MB: its spelled text copied", await timed(page,
    () => page.click("#copy-spelled"), statusSays, ["spelled-status", "Spelled text copied"]),
  spelledFloor);
  await check("10 MB: the spelled text copied whole", async () => {
    assert.equal(await page.evaluate(async () =>
      (await navigator.clipboard.readText()) === window.longSpelled), true);
  });
  const spokenSize = await page.evaluate(async () => new Blob(await (await window.radiospell)
    .spokenParts([new TextEncoder().encode(window.longText)], async () => false)).size);
  const spokenFloor = await clipboardFloor(page, spokenSize);
  report(`10 MB: what to say (${(spokenSize / 1e6).toFixed(0)} MB) copied`, await timed(page,
    () => page.click("#copy-spoken"), statusSays, ["spoken-status", "What to say copied"]),
  spokenFloor);
  await check("10 MB: what to say copied whole", async () => {
    assert.equal(await page.evaluate(async () => {
      const api = await window.radiospell;
      const said = await navigator.clipboard.readText();
      const start = api.spokenLine(window.longText.slice(0, 1000));
      return said.startsWith(start.slice(0, start.lastIndexOf(","))) &&
        said.endsWith(api.spokenLine(window.longText.slice(-1000)));
    }), true);
  });
  report("10 MB: its spelled text decoded exactly (Decode this)", await timed(page,
    () => page.click("#decode-this"), decodedAre, spelledSize));
  report("10 MB: the decoded text copied", await timed(page,
    () => page.click("#copy-decoded"), statusSays, ["decoded-status", "Decoded text copied"]));
  await check("10 MB: the decoded text copied and saved whole", async () => {
    assert.equal(await page.evaluate(async () =>
      (await navigator.clipboard.readText()) === window.longText), true);
    assert.equal((await saved(page, "#save-decoded")).length, size);
  });
  await page.evaluate(() => {
    document.body.dataset.decoded = "";
  });
  report("10 MB: its spelled text decoded as typed", await timed(page,
    () => page.check("#mode-lenient"), decodedAre, spelledSize));
  await check("10 MB: the spelled text saved whole", async () => {
    assert.equal((await saved(page, "#save-spelled")).length, spelledSize);
  });

  await clearPage(page);
  await page.check("#mode-exact");
  await putOnClipboard(page, "longSpelled");
  await page.focus("#to-decode");
  report("47 MB of spelled text pasted with Ctrl+V and decoded", await timed(page,
    () => page.keyboard.press("Control+V"), decodedAre, spelledSize));

  await clearPage(page);
  await page.evaluate(() => {
    window.dropped = new DataTransfer();
    window.dropped.items.add(new File([window.longText], "long.txt", { type: "text/plain" }));
  });
  report("10 MB dropped as a file", await timed(page, () => page.evaluate(() =>
    document.getElementById("text").dispatchEvent(new DragEvent("drop",
      { dataTransfer: window.dropped, bubbles: true, cancelable: true }))), spelledAre, size));

  // From the moment the page has the file: the test's own handing over of
  // 10 MB to the browser is no task of the page's.
  await clearPage(page);
  const file = Buffer.from(await page.evaluate(() => window.longText));
  await page.evaluate(() => {
    window.openedAt = Infinity;
    window.openTasks = [];
    window.openObserver = new PerformanceObserver((list) =>
      window.openTasks.push(...list.getEntries()
        .filter((entry) => entry.startTime >= window.openedAt)
        .map((entry) => entry.duration)));
    window.openObserver.observe({ type: "longtask" });
    document.getElementById("open-file").addEventListener("change", () => {
      window.openedAt = performance.now();
    }, { capture: true, once: true });
  });
  await page.setInputFiles("#open-file", { name: "long.txt", mimeType: "text/plain", buffer: file });
  await page.waitForFunction(spelledAre, size, { polling: 5, timeout: 60000 });
  report("10 MB opened as a file", await page.evaluate(async () => {
    const ready = performance.now() - window.openedAt;
    await new Promise((resolve) => setTimeout(resolve, 300));
    window.openObserver.disconnect();
    return { ready, longest: Math.max(0, ...window.openTasks) };
  }));
  await check("10 MB: the boxes show only their start, and say so", async () => {
    assert.ok((await inputValue(page, "#spelled")).length <= 20000);
    assert.match(await page.textContent("#spelled-notice"), /the box shows its start/);
    assert.match(await page.textContent("#reading-notice"),
      /lists the first 100,000 characters of 10.0 MB/);
  });
  await clearPage(page);
}

// Without the grant to read the clipboard, a paste comes as the paste
// event's copy, which the browser hands over in one task.
async function checkPasteUngranted(browser, base) {
  const { context, page } = await openPage(browser, base, ["clipboard-write"]);
  await page.evaluate((text) => {
    window.longText = text;
  }, textOf(10 * 1000 * 1000));
  await putOnClipboard(page, "longText");
  await page.focus("#text");
  report("10 MB pasted with Ctrl+V, the clipboard not granted", await timed(page,
    () => page.keyboard.press("Control+V"), spelledAre, 10 * 1000 * 1000));
  await context.close();
}

// 50 MB, opened as a file and pasted: spelled, decoded and copied, or a
// message that says why not; never an error left to the console, nor a
// crash.
async function checkFiftyMegabytes(browser, base) {
  const { context, page, errors } = await openPage(browser, base,
    ["clipboard-read", "clipboard-write"]);
  const size = 50 * 1000 * 1000;
  await page.setInputFiles("#open-file", {
    name: "fifty.txt", mimeType: "text/plain", buffer: Buffer.from(textOf(size)),
  });
  await page.waitForFunction(spelledAre, size, { polling: 50, timeout: 180000 });
  const spelledSize = await page.evaluate(() => document.getElementById("spelled-notice")
    .textContent);
  console.log(`50 MB opened: ${spelledSize}`);
  const results = {};
  for (const [button, status, done] of [
    ["#copy-spelled", "spelled-status", "Spelled text copied"],
    ["#copy-spoken", "spoken-status", "What to say copied"],
    ["#decode-this", "decoded-status", ""],
  ]) {
    await page.evaluate(() => {
      document.body.dataset.decoded = "";
    });
    const result = await timed(page, () => page.click(button), ([id, start]) => {
      const said = document.getElementById(id).textContent;
      return (start !== "" && said.startsWith(start)) || said.includes("stopped") ||
        (start === "" && document.body.dataset.decoded !== "");
    }, [status, done]);
    report(`50 MB: ${button.slice(1)}`, result);
    results[button] = await page.textContent(`#${status}`);
    console.log(`50 MB: ${button.slice(1)} says "${results[button]}"`);
  }
  results.decoded = await page.evaluate(() => document.body.dataset.decoded);
  await clearPage(page);
  await page.evaluate((text) => {
    window.fifty = text;
  }, textOf(size));
  await putOnClipboard(page, "fifty");
  await page.focus("#text");
  report("50 MB pasted with Ctrl+V", await timed(page,
    () => page.keyboard.press("Control+V"), ([n]) => document.body.dataset.spelled ===
      String(n) || document.getElementById("spelled-status").textContent !== "", [size]));
  results.pasted = await page.evaluate(() => document.body.dataset.spelled);
  await check("50 MB: every action ends in its result or a message", async () => {
    assert.deepEqual(errors, []);
    assert.match(results["#copy-spelled"], /^Spelled text copied|stopped: /);
    assert.match(results["#copy-spoken"], /^What to say copied|stopped: /);
    assert.notEqual(results.decoded, "");
    assert.ok(results.pasted === String(size) ||
      /stopped: /.test(await page.textContent("#spelled-status")), results.pasted);
  });
  await context.close();
}

// The ways text most often comes in, a real Ctrl+V and a file opened, of
// 1 KB to 10 MB, in each mode and in two alphabets, and the alphabet
// changed with 1 MB in: from the key, the file's or the choice's event to
// the frame that shows the result, the median of three. Printed as a
// table; nothing here fails on a time.
const matrix = {
  sizes: [["1 KB", 1000], ["100 KB", 100 * 1000], ["1 MB", 1000 * 1000],
    ["10 MB", 10 * 1000 * 1000]],
  modes: { normal: [], hidden: ["hide"], grouped: ["groups"], larger: ["larger"] },
  alphabets: ["icao", "de"],
  runs: 3,
};

// Starts the clock at the first of the events named on the element, and
// stops it once the frame that shows n bytes spelled is drawn: that frame
// itself where the page spelled them in a frame's callback, else the next.
const clockToSpelled = (page, selector, events, n) => page.evaluate(async ([s, names, size]) => {
  if (!window.framesWatched) {
    window.framesWatched = true;
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (fn) => request((time) => {
      window.inFrame = true;
      fn(time);
      // After whatever fn's changes have queued.
      queueMicrotask(() => {
        window.inFrame = false;
      });
    });
  }
  // What came before is drawn first, and its tasks are over.
  await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 100)));
  document.body.dataset.spelled = "";
  window.clock = new Promise((resolve) => {
    let start = null;
    const begin = (event) => {
      start ??= event.timeStamp;
    };
    for (const name of names) {
      document.querySelector(s).addEventListener(name, begin, { capture: true, once: true });
    }
    const observer = new MutationObserver(() => {
      if (document.body.dataset.spelled === String(size)) {
        observer.disconnect();
        const stop = () => resolve(performance.now() - start);
        if (window.inFrame) {
          setTimeout(stop);
        } else {
          requestAnimationFrame(() => setTimeout(stop));
        }
      }
    });
    observer.observe(document.body, { attributes: true, attributeFilter: ["data-spelled"] });
  });
}, [selector, events, n]);
// The page that never shows the text fails, after a minute.
const clockStopped = (page) => page.evaluate(() => Promise.race([window.clock,
  new Promise((resolve, reject) => setTimeout(() =>
    reject(new Error("the text was not shown spelled within a minute")), 60000))]));

const ways = {
  pasted: async (page, name, size) => {
    await putOnClipboard(page, name);
    await page.focus("#text");
    await clockToSpelled(page, "#text", ["keydown"], size);
    await page.keyboard.press("Control+V");
    return clockStopped(page);
  },
  opened: async (page, name, size, file) => {
    await clockToSpelled(page, "#open-file", ["change"], size);
    await page.setInputFiles("#open-file", { name: "text.txt", mimeType: "text/plain",
      buffer: file });
    return clockStopped(page);
  },
};

const median = (times) => times.sort((a, b) => a - b)[Math.floor(times.length / 2)];

async function timeMatrix(page) {
  const rows = [];
  const setMode = async (on) => {
    for (const id of ["hide", "groups", "larger"]) {
      await page.setChecked(`#${id}`, on.includes(id));
    }
  };
  for (const [label, size] of matrix.sizes) {
    const name = `text${size}`;
    await page.evaluate(([key, text]) => {
      window[key] = text;
    }, [name, textOf(size)]);
    const file = Buffer.from(textOf(size));
    for (const [mode, on] of Object.entries(matrix.modes)) {
      const row = { label, mode, cells: [] };
      for (const alphabet of matrix.alphabets) {
        for (const [way, enter] of Object.entries(ways)) {
          const times = [];
          for (let run = 0; run < matrix.runs; ++run) {
            await clearPage(page);
            await page.selectOption("#alphabet", alphabet);
            await setMode(on);
            times.push(await enter(page, name, size, file));
          }
          row.cells.push({ alphabet, way, ms: median(times) });
        }
      }
      rows.push(row);
      console.log(`${label}, ${mode}: ${row.cells.map(({ alphabet, way, ms }) =>
        `${way} in ${alphabet} ${ms.toFixed(0)} ms`).join(", ")}`);
    }
    await page.evaluate((key) => {
      delete window[key];
    }, name);
  }
  const changes = [];
  for (const [mode, on] of Object.entries(matrix.modes)) {
    const times = { de: [], icao: [] };
    await clearPage(page);
    await page.selectOption("#alphabet", "icao");
    await setMode(on);
    await page.setInputFiles("#open-file", { name: "text.txt", mimeType: "text/plain",
      buffer: Buffer.from(textOf(1000 * 1000)) });
    await page.waitForFunction(spelledAre, 1000 * 1000, { polling: 5 });
    for (let run = 0; run < matrix.runs; ++run) {
      for (const alphabet of ["de", "icao"]) {
        await clockToSpelled(page, "#alphabet", ["change"], 1000 * 1000);
        await page.selectOption("#alphabet", alphabet);
        times[alphabet].push(await clockStopped(page));
      }
    }
    changes.push({ mode, de: median(times.de), icao: median(times.icao) });
  }
  await setMode([]);
  await clearPage(page);
  console.log("\nms to the next frame, median of 3; pasted with a real Ctrl+V, " +
    "opened through the file input");
  console.log(`| size | mode | ${matrix.alphabets.flatMap((alphabet) => Object.keys(ways)
    .map((way) => `${way}, ${alphabet}`)).join(" | ")} |`);
  console.log(`|---|---|${"---|".repeat(matrix.alphabets.length * 2)}`);
  for (const { label, mode, cells } of rows) {
    console.log(`| ${label} | ${mode} | ${cells.map(({ ms }) => ms.toFixed(0)).join(" | ")} |`);
  }
  console.log("\nms to the next frame with 1 MB in, median of 3");
  console.log("| mode | icao to de | de to icao |\n|---|---|---|");
  for (const { mode, de, icao } of changes) {
    console.log(`| ${mode} | ${de.toFixed(0)} | ${icao.toFixed(0)} |`);
  }
  console.log("");
}

// Best of five, in the page: the core on 10 MB, buffers included, and what
// a keystroke asks of it with 10,000 characters.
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
    return {
      spellCore: best(() => api.spellBytes(bytes)),
      decodeCore: best(() => api.decodeBytes(spelled, false)),
      // A hundred respellings, as the timer's resolution may be coarse.
      keystroke10k: best(() => {
        for (let i = 0; i < 100; ++i) {
          api.spell(text.slice(i, i + 10000));
        }
      }) / 100,
      lengths10k: best(() => {
        for (let i = 0; i < 100; ++i) {
          api.characterLengths(bytes.subarray(i, i + 10000));
        }
      }) / 100,
      spelledBytes: spelled.length,
    };
  });
  const rate = (ms) => `${(10 / (ms / 1000)).toFixed(0)} MB/s`;
  console.log(`10 MB, best of 5: spell core ${times.spellCore.toFixed(1)} ms ` +
    `(${rate(times.spellCore)}), decode core ${times.decodeCore.toFixed(1)} ms ` +
    `on ${(times.spelledBytes / 1e6).toFixed(1)} MB; the core's respelling of ` +
    `10 kB, without the page's drawing: ${times.keystroke10k.toFixed(3)} ms, and its ` +
    `parting into characters for the reading view: ${times.lengths10k.toFixed(3)} ms`);
}

const { browser, servedBase, close } = await openBrowser(site, process.env);
try {
  const { context, page, errors } = await openPage(browser, servedBase,
    ["clipboard-read", "clipboard-write"]);
  await checkKeystrokes(page);
  await checkTenMegabytes(page);
  await timeMatrix(page);
  await timeIt(page);
  await check("served: no error on the way", () => assert.deepEqual(errors, []));
  await context.close();
  await checkPasteUngranted(browser, servedBase);
  await checkFiftyMegabytes(browser, servedBase);
  // A copy takes one task of the browser's own, as long as its size asks:
  // there the bound is that task, with room to spare, and no more. So does
  // a paste the page may not read itself (the paste event's getData), and
  // 50 MB asks for both: those are reported, not bounded.
  await check(`no main-thread task over ${longestTask} ms, or over the browser's own`, () => {
    const over = figures.filter(({ what, longest, floor }) =>
      longest > Math.max(longestTask, 1.5 * floor) && !what.startsWith("50 MB") &&
      !what.includes("not granted"));
    assert.deepEqual(over.map(({ what, longest }) => `${what}: ${longest.toFixed(0)} ms`), []);
  });
} finally {
  await close();
}
finish();
