// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

// Drives the page's reading view, its speech and its hiding and clearing in
// Debian's headless chromium, opened from a file and served from
// 127.0.0.1, as a person would with the mouse and the keyboard: reading
// aloud, pausing and going on at each moment of a row, against an engine
// of the test's own that says what it was asked and when, and once for
// real; hiding, printing, coming back to the page, clearing; the layout at
// phone width in every mode, and every alphabet's longest words at every
// width; the words for a case and the hint for a lone letter in the
// decoder, and typed text in other alphabets; reading aloud for real in
// German and Swedish. Saves a screenshot of each new state at phone
// and desktop width, light and dark, and runs axe-core on each.
// Usage: node reading_test.mjs SITE_DIR OUTPUT_DIR

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {
  axeViolations, check, fillText, finish, inputValue, loudness, openBrowser, startAudio,
  waitForText, waitForValue,
} from "./browser.mjs";

const [site, output] = process.argv.slice(2).map((p) => path.resolve(p));
fs.mkdirSync(output, { recursive: true });

const mask = "\u2022\u2022\u2022\u2022";

// An engine that says nothing: it logs each utterance asked for, ends one
// only when the test says so, and, like a browser's, ends one cut short
// with an error a moment later. It notes an utterance asked for while
// another is still being said (a second reading beside the first), and
// whether the row marked as being said is whole in view.
function stubEngine() {
  const engine = { log: [], current: null, overlaps: 0, outOfView: [] };
  window.engine = engine;
  const wholeInView = () => {
    const tr = document.querySelector("#reading tr.speaking");
    const scroll = document.getElementById("reading-scroll");
    if (!tr) {
      return false;
    }
    const box = scroll.getBoundingClientRect();
    const top = box.top + scroll.clientTop +
      scroll.querySelector("thead").getBoundingClientRect().height;
    const bottom = box.top + scroll.clientTop + scroll.clientHeight;
    const rect = tr.getBoundingClientRect();
    return rect.top >= top - 0.5 && rect.bottom <= bottom + 0.5;
  };
  window.SpeechSynthesisUtterance = class {
    constructor(text) {
      this.text = text;
    }
  };
  Object.defineProperty(window, "speechSynthesis", {
    value: {
      getVoices: () => [{ name: "Test voice", lang: "en-GB", localService: true, default: true }],
      speak(utterance) {
        engine.overlaps += engine.current === null ? 0 : 1;
        engine.current = utterance;
        engine.log.push(utterance.text);
        if (!wholeInView()) {
          engine.outOfView.push(utterance.text);
        }
      },
      cancel() {
        const cut = engine.current;
        engine.current = null;
        if (cut) {
          engine.log.push("(cut)");
          setTimeout(() => cut.onerror?.({ error: "interrupted" }));
        }
      },
      addEventListener() {},
    },
  });
  window.endUtterance = () => {
    const ended = engine.current;
    engine.current = null;
    ended?.onend?.({});
  };
}

async function openPage(browser, base, { stub = true, viewport = { width: 1280, height: 900 } } = {}) {
  const context = await browser.newContext({ viewport });
  if (base.startsWith("http:")) {
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: base });
  }
  if (stub) {
    await context.addInitScript(stubEngine);
  }
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(new URL("index.html", base).href);
  await page.evaluate(() => window.radiospell);
  return { context, page, errors };
}

// A step of a person's at the reading view: a button, a row (counted
// from 1) clicked, a key on the reading view, or the engine ending what it
// says.
async function step(page, what) {
  const [verb, ...rest] = what.split(" ");
  const argument = rest.join(" ");
  if (verb === "play") {
    await page.click("#speak");
  } else if (verb === "stop") {
    await page.click("#speak-stop");
  } else if (verb === "again") {
    await page.click("#speak-again");
  } else if (verb === "row") {
    await page.click(`#reading tr[data-row="${Number(argument) - 1}"] td:nth-child(4)`);
  } else if (verb === "focus") {
    await page.focus("#reading-table");
  } else if (verb === "key") {
    await page.keyboard.press(argument === "" ? "Space" : argument);
  } else if (verb === "end") {
    await page.evaluate(() => window.endUtterance());
  } else {
    throw new Error(`no step ${what}`);
  }
  // What a cut utterance's end does, a moment later.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 5)));
}

const letters = "ABCDEFGH";
const alphabet = ["Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf", "Hotel"];
const ends = (n) => Array(n).fill("end");

// Reading "ABCDEFGH" aloud: what is said, in order, for each way of
// pausing and going on; "(cut)" where the page cut an utterance short.
const speechCases = [
  { name: "read to the end", steps: ["play", ...ends(8)], said: alphabet,
    button: "Read aloud", status: "Read to the end, row 8 of 8.", stop: false },
  { name: "paused during row 3, on after it ends", steps: ["play", "end", "end", "play", "end",
    "play", "end"], said: ["Alpha", "Bravo", "Charlie", "Delta", "Echo"], button: "Pause" },
  { name: "paused at the end of row 2", steps: ["play", "end", "play", "end"],
    said: ["Alpha", "Bravo"], button: "Go on", status: "Paused after row 2 of 8.",
    place: "Next: row 3 of 8", stop: true },
  { name: "going on before the paused row ends says no row twice", steps: ["play", "end",
    "end", "play", "play", "end", "end"], said: ["Alpha", "Bravo", "Charlie", "Delta", "Echo"],
  button: "Pause", place: "Saying row 5 of 8" },
  { name: "pause and go on again and again within a row", steps: ["play", "play", "play",
    "play", "play", "end"], said: ["Alpha", "Bravo"], button: "Pause" },
  { name: "paused, then at the last row, reads to the end", steps: ["play", ...ends(6), "play",
    "end", "play", "end"], said: alphabet, button: "Read aloud",
  status: "Read to the end, row 8 of 8." },
  { name: "stop ends everything; reading again starts at the first row", steps: ["play", "end",
    "stop", "play"], said: ["Alpha", "Bravo", "(cut)", "Alpha"], button: "Pause" },
  { name: "stop while paused starts again at the first row", steps: ["play", "play", "end",
    "stop", "play", "end"], said: ["Alpha", "Alpha", "Bravo"], button: "Pause" },
  { name: "a row clicked while reading moves the reading there", steps: ["play", "end",
    "row 6", "end", "end"], said: ["Alpha", "Bravo", "(cut)", "Foxtrot", "Golf", "Hotel"],
  button: "Pause" },
  { name: "a row clicked while paused is said, and going on goes on from the next",
    steps: ["play", "play", "end", "row 6", "end", "play", "end"],
    said: ["Alpha", "Foxtrot", "Golf", "Hotel"], button: "Pause" },
  { name: "a row clicked, reading off, is said alone", steps: ["row 4", "end"],
    said: ["Delta"], button: "Go on", status: "Paused after row 4 of 8.", stop: true },
  { name: "a row clicked while another is said alone cuts it", steps: ["row 4", "row 2", "end"],
    said: ["Delta", "(cut)", "Bravo"], button: "Go on", place: "Next: row 3 of 8" },
  { name: "keys: the arrows move, Enter and Space say", steps: ["focus", "key ArrowDown",
    "key ArrowDown", "key Enter", "end", "key End", "key Enter", "end", "key Home",
    "key ArrowUp", "key ", "end", "key PageDown", "key Enter"],
  said: ["Charlie", "Hotel", "Alpha", "Hotel"] },
  { name: "Enter on a row while reading moves the reading there", steps: ["play", "focus",
    "key ArrowDown", "key ArrowDown", "key ArrowDown", "key Enter", "end"],
  said: ["Alpha", "(cut)", "Delta", "Echo"], button: "Pause" },
  { name: "the row said again while paused, and on past it", steps: ["play", "end", "play",
    "end", "again", "end", "play", "end"], said: ["Alpha", "Bravo", "Bravo", "Charlie", "Delta"],
  button: "Pause" },
  { name: "a new text stops the reading", steps: ["play", "end", "type"],
    said: ["Alpha", "Bravo", "(cut)"], button: "Read aloud", stop: false, place: "" },
];

async function checkSpeechSteps(browser, base, label) {
  const { context, page, errors } = await openPage(browser, base);
  // Where Stop is, whatever the button before it says.
  const stopAt = new Map();
  for (const { name, steps, said, button, status, place, stop } of speechCases) {
    await check(`${label}: speech: ${name}`, async () => {
      await page.click("#clear");
      // Each case starts from an empty reading view, as Clear leaves it.
      await page.waitForFunction(() =>
        document.querySelector("#reading-table").getAttribute("aria-rowcount") === "1");
      await fillText(page, letters);
      await page.evaluate(() => {
        window.engine.log = [];
        window.engine.overlaps = 0;
      });
      for (const what of steps) {
        if (what === "type") {
          await page.type("#text", "I");
        } else {
          await step(page, what);
        }
      }
      const engine = await page.evaluate(() => window.engine);
      assert.deepEqual(engine.log.map((text) => text.replace(/^capital /, "")), said);
      assert.equal(engine.overlaps, 0, "an utterance over another");
      if (button !== undefined) {
        assert.equal(await page.textContent("#speak"), button);
      }
      if (status !== undefined) {
        assert.equal(await page.textContent("#speak-status"), status);
      }
      if (place !== undefined) {
        assert.equal(await page.textContent("#speak-place"), place);
      }
      if (stop !== undefined) {
        assert.equal(await page.isEnabled("#speak-stop"), stop);
      }
      stopAt.set(await page.textContent("#speak"),
        await page.$eval("#speak-stop", (button) => button.getBoundingClientRect().left));
    });
  }
  await check(`${label}: speech: Stop stays where it is as the button before it changes`,
    async () => {
      assert.deepEqual([...stopAt.keys()].sort(), ["Go on", "Pause", "Read aloud"]);
      assert.equal(new Set(stopAt.values()).size, 1, JSON.stringify([...stopAt]));
    });
  await check(`${label}: speech: no fault on the page`, async () => {
    assert.deepEqual(errors, []);
  });
  await context.close();
}

// A long text read aloud, in groups (rows of two heights) at phone and
// desktop size: the row being said is whole in view, below the header, at
// each row, and so is a row moved to by key; the grid tells a screen reader
// which row of how many.
async function checkRowsInView(browser, base, label) {
  for (const viewport of [{ width: 390, height: 844 }, { width: 1280, height: 900 }]) {
    const { context, page } = await openPage(browser, base, { viewport });
    const text = "Tr0ub4dor&3 x, ".repeat(14);
    await fillText(page, text);
    await page.check("#groups");
    await check(`${label} at ${viewport.width} px: the rows drawn fill the view`, async () => {
      const [drawnTo, viewTo] = await page.evaluate(() => {
        const rows = document.querySelectorAll("#reading tr[data-row]");
        const scroll = document.getElementById("reading-scroll");
        return [rows[rows.length - 1].getBoundingClientRect().bottom,
          scroll.getBoundingClientRect().bottom];
      });
      assert.ok(drawnTo >= viewTo, `rows drawn to ${drawnTo}, the view to ${viewTo}`);
    });
    await check(`${label} at ${viewport.width} px: the row being said is whole in view`, async () => {
      await page.click("#speak");
      for (let i = 1; i < 70; ++i) {
        await page.evaluate(() => window.endUtterance());
      }
      const { log, outOfView } = await page.evaluate(() => window.engine);
      assert.equal(log.length, 70);
      assert.deepEqual(outOfView, []);
      await page.click("#speak-stop");
      // Scrolled far away by hand, the next row said comes back into view.
      await page.$eval("#reading-scroll", (scroll) => { scroll.scrollTop = 0; });
      await page.click("#reading tr[data-row='3'] td:nth-child(4)");
      await page.evaluate(() => window.endUtterance());
      await page.click("#speak-again");
      await page.$eval("#reading-scroll", (scroll) => { scroll.scrollTop = scroll.scrollHeight; });
      await page.click("#speak");
      assert.deepEqual(await page.evaluate(() => window.engine.outOfView), []);
      await page.click("#speak-stop");
    });
    await check(`${label} at ${viewport.width} px: row N of M, by key`, async () => {
      await page.focus("#reading-table");
      await page.keyboard.press("End");
      await page.keyboard.press("PageUp");
      await page.keyboard.press("ArrowUp");
      const grid = await page.evaluate(() => {
        const table = document.getElementById("reading-table");
        const active = document.getElementById(table.getAttribute("aria-activedescendant"));
        const scroll = document.getElementById("reading-scroll");
        const box = scroll.getBoundingClientRect();
        const rect = active.getBoundingClientRect();
        const rows = [...document.querySelectorAll("#reading tr[data-row]")];
        return {
          count: table.getAttribute("aria-rowcount"),
          header: table.tHead.rows[0].getAttribute("aria-rowindex"),
          active: active.getAttribute("aria-rowindex"),
          activeClass: active.className,
          inView: rect.top >= box.top + table.tHead.getBoundingClientRect().height - 0.5 &&
            rect.bottom <= box.top + scroll.clientTop + scroll.clientHeight + 0.5,
          // Every row drawn says its place, one more than its number for the header.
          numbered: rows.every((tr) => Number(tr.getAttribute("aria-rowindex")) ===
            Number(tr.firstChild.textContent) + 1),
          firstDrawn: Number(rows[0].getAttribute("aria-rowindex")),
        };
      });
      const rowsPerPage = await page.evaluate(() => {
        const scroll = document.getElementById("reading-scroll");
        const height = document.querySelector("#reading tr[data-row]")
          .getBoundingClientRect().height;
        return Math.max(1, Math.floor(scroll.clientHeight / height) - 1);
      });
      assert.equal(grid.count, String(text.length + 1));
      assert.equal(grid.header, "1");
      assert.equal(grid.active, String(text.length + 1 - rowsPerPage - 1));
      assert.match(grid.activeClass, /active/);
      assert.ok(grid.inView, "the active row is out of view");
      assert.ok(grid.numbered);
      assert.ok(grid.firstDrawn > 2, "the rows drawn are from the middle");
    });
    await check(`${label} at ${viewport.width} px: the last of 5,000 rows, by key, said`, async () => {
      await page.fill("#text", "0123456789".repeat(500));
      // The rows are those of the new text once the next frame is drawn.
      await page.waitForFunction(() =>
        document.getElementById("reading-table").getAttribute("aria-rowcount") === "5001");
      await page.focus("#reading-table");
      await page.keyboard.press("End");
      await page.keyboard.press("Enter");
      const far = await page.evaluate(() => {
        const tr = document.querySelector("#reading tr.speaking");
        return [tr?.getAttribute("aria-rowindex"), tr?.classList.contains("active"),
          window.engine.outOfView.length];
      });
      assert.deepEqual(far, ["5001", true, 0]);
      assert.equal(await page.textContent("#speak-place"), "Saying row 5000 of 5000");
      await page.evaluate(() => window.endUtterance());
    });
    await context.close();
  }
}

// Reading aloud for real, paused during its first row and going on: each
// row is said once, and sound comes out.
async function checkRealSpeech(browser, base, audio) {
  const { context, page } = await openPage(browser, base, { stub: false });
  await fillText(page, "Tr0");
  await page.evaluate(() => {
    window.spoken = [];
    const speak = speechSynthesis.speak.bind(speechSynthesis);
    speechSynthesis.speak = (utterance) => {
      const entry = { text: utterance.text, lang: utterance.voice?.lang, ended: false };
      window.spoken.push(entry);
      utterance.addEventListener("end", () => { entry.ended = true; });
      speak(utterance);
    };
  });
  const recording = path.join(output, "speech-paused.wav");
  const recorder = audio.record(recording);
  await check("served: for real, paused in row 1, then on to the end, each row once", async () => {
    // The voices come once speech-dispatcher has started.
    await page.waitForSelector("#speak:enabled", { timeout: 20000 }).catch(() => {});
    assert.ok(await page.isEnabled("#speak"), await page.textContent("#speak-status"));
    await page.click("#speak");
    await page.click("#speak");
    await waitForText(page, "#speak-status", "Pausing after row 1 of 3.");
    await page.waitForFunction(() => window.spoken[0]?.ended, null, { timeout: 30000 });
    await waitForText(page, "#speak-status", "Paused after row 1 of 3.");
    assert.equal(await page.textContent("#speak"), "Go on");
    await page.click("#speak");
    await page.waitForFunction(() => window.spoken.length === 3 &&
      window.spoken.every((entry) => entry.ended), null, { timeout: 60000 });
    const spoken = await page.evaluate(() => window.spoken);
    assert.deepEqual(spoken.map((entry) => entry.text), ["capital Tango", "small romeo", "Zero"]);
    assert.ok(spoken.every((entry) => /^en/i.test(entry.lang)), JSON.stringify(spoken));
    await waitForText(page, "#speak-status", "Read to the end, row 3 of 3.");
  });
  await check("served: for real, a row clicked while reading cuts the row said and reads on", async () => {
    await page.evaluate(() => { window.spoken = []; });
    await page.click("#speak");
    await page.waitForFunction(() => window.spoken.length === 1);
    await page.click("#reading tr[data-row='2'] td:nth-child(4)");
    await waitForText(page, "#speak-status", "Read to the end, row 3 of 3.");
    const spoken = await page.evaluate(() => window.spoken);
    assert.deepEqual(spoken.map((entry) => [entry.text, entry.ended]),
      [["capital Tango", false], ["Zero", true]]);
  });
  recorder.kill();
  await new Promise((resolve) => recorder.on("exit", resolve));
  const level = loudness(recording);
  console.log(`paused speech recorded from the sink: RMS ${level.toFixed(1)} dB`);
  await check("served: the paused speech came out of the sound system", async () => {
    assert.ok(level > -50, `RMS ${level} dB`);
  });
  await context.close();
}

const secret = "Tr0ub4dor&3 !";

// Hidden, nothing of the text shows: each box a dot a character, the
// spelled text and the reading view a mask of one width, a fault with its
// quotes masked, a printed sheet a notice; the speech says it is heard.
async function checkHidden(browser, base, label) {
  const { context, page } = await openPage(browser, base);
  await fillText(page, secret);
  await page.click("#decode-this");
  await page.check("#groups");
  await page.check("#hide");
  await check(`${label}: hidden, no box, copy or row shows the text`, async () => {
    const shown = await page.evaluate(() => ({
      discs: ["text", "to-decode", "decoded"].map((id) =>
        getComputedStyle(document.getElementById(id)).webkitTextSecurity),
      visible: ["spelled", "spelled-grouped", "spelled-mask", "speak-hidden"].map((id) =>
        document.getElementById(id).checkVisibility()),
      cells: [...document.querySelectorAll("#reading tr[data-row]")].map((tr) =>
        [...tr.children].slice(1).map((td) => td.innerText)),
      widths: [...document.querySelectorAll("#reading tr[data-row] td:nth-child(4)")]
        .map((td) => td.scrollWidth),
    }));
    assert.deepEqual(shown.discs, ["disc", "disc", "disc"]);
    assert.deepEqual(shown.visible, [false, false, true, true]);
    assert.equal(shown.cells.length, secret.length);
    assert.ok(shown.cells.every((cells) => cells.every((cell) => cell === mask)),
      JSON.stringify(shown.cells));
    assert.equal(new Set(shown.widths).size, 1, "the masks differ in width");
    // The page's text holds no word of the secret's.
    const text = await page.evaluate(() => document.body.innerText);
    for (const word of ["Tango", "romeo", "ampersand", "exclamation"]) {
      assert.ok(!text.includes(word), word);
    }
  });
  await check(`${label}: hidden, a fault says where, not what`, async () => {
    await page.check("#mode-lenient");
    await page.fill("#to-decode", "Tango Romeo Zeroo");
    await page.click("#decode");
    await waitForText(page, "#fault-alert",
      `line 1, column 13: "${mask}" is not a code word; did you mean "${mask}"?`);
    await page.uncheck("#hide");
    await waitForText(page, "#fault-alert",
      "line 1, column 13: \"Zeroo\" is not a code word; did you mean \"Zero\"?");
    assert.match(await page.textContent("#fault"), /"Zeroo"/);
    await page.check("#hide");
    assert.match(await page.textContent("#fault"), new RegExp(`"${mask}"`));
  });
  await check(`${label}: hidden, the printed sheet says so and holds no row`, async () => {
    await page.emulateMedia({ media: "print" });
    try {
      await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
      const shown = await page.evaluate(() => ["print-notice", "reading-scroll", "text",
        "spelled-mask"].map((id) => document.getElementById(id).checkVisibility()));
      assert.deepEqual(shown, [true, false, false, false]);
    } finally {
      await page.emulateMedia({ media: "screen" });
      await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
    }
  });
  await context.close();
}

// Each toggle's box and what the page shows agree after a reload and
// after going away and coming back, whichever way the browser brings the
// page back.
async function checkToggles(browser, base, label) {
  const { context, page } = await openPage(browser, base);
  const agree = () => page.evaluate(() => [["hide", "hidden-text", document.body],
    ["groups", "groups", document.getElementById("reading-scroll")],
    ["larger", "larger", document.body]].map(([id, className, target]) =>
    `${id}: ${document.getElementById(id).checked} ${target.classList.contains(className)}`));
  const ways = {
    reload: () => page.reload(),
    back: async () => {
      await page.goto("about:blank");
      await page.goBack();
    },
    forward: async () => {
      await page.goBack();
      await page.goForward();
    },
  };
  await check(`${label}: gone from and back to, the page says nothing more`, async () => {
    await fillText(page, secret);
    await page.click("#speak");
    await page.goto("about:blank");
    await page.goBack();
    await page.evaluate(() => window.radiospell);
    assert.equal(await page.textContent("#speak"), "Read aloud");
    assert.equal(await page.$$eval("#reading tr.speaking", (trs) => trs.length), 0);
  });
  for (const [way, go] of Object.entries(ways)) {
    for (const on of [["hide", "larger"], ["groups"]]) {
      await check(`${label}: ${on.join(" and ")} on, then ${way}: the page as the boxes say`,
        async () => {
          await fillText(page, secret);
          for (const id of ["hide", "groups", "larger"]) {
            await page.setChecked(`#${id}`, on.includes(id));
          }
          await go();
          await page.evaluate(() => window.radiospell);
          const states = await agree();
          for (const state of states) {
            const [, checked, shown] = state.split(" ");
            assert.equal(checked, shown, state);
          }
          const text = await inputValue(page, "#text");
          if (text !== "" && !(await page.isChecked("#hide"))) {
            return;
          }
          if (text !== "") {
            assert.equal(await page.$eval("#text",
              (box) => getComputedStyle(box).webkitTextSecurity), "disc");
            assert.ok(await page.$$eval("#reading tr[data-row] td:nth-child(4)",
              (tds) => tds.every((td) => td.innerText === "\u2022\u2022\u2022\u2022")));
          }
        });
    }
  }
  await context.close();
}

// Clear leaves nothing: the boxes with no undoing, the clipboard whoever
// filled it, any speech, the file chosen.
async function checkClear(browser, base, label) {
  const served = base.startsWith("http:");
  const { context, page } = await openPage(browser, base);
  const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
  await check(`${label}: clear empties a clipboard filled by Ctrl+C`, async () => {
    await page.click("#text");
    await page.keyboard.type(secret);
    await page.keyboard.press("Control+A");
    await page.keyboard.press("Control+C");
    if (served) {
      assert.equal(await clipboard(), secret);
    }
    await page.click("#clear");
    await waitForText(page, "#clear-status", "Cleared the text, the spelled text, both " +
      "decode boxes, the file chosen and the speech, and emptied the clipboard.");
    if (served) {
      assert.equal(await clipboard(), "");
    }
  });
  await check(`${label}: no undo brings back what was cleared`, async () => {
    await page.click("#text");
    await page.keyboard.type(secret);
    await page.click("#decode-this");
    await page.click("#to-decode");
    await page.keyboard.type("Alpha ");
    await page.click("#clear");
    for (const id of ["#text", "#to-decode"]) {
      await page.click(id);
      for (const key of ["Control+Z", "Control+Z", "Control+Shift+Z", "Control+Y"]) {
        await page.keyboard.press(key);
      }
      await page.evaluate(() => document.execCommand("undo"));
    }
    for (const id of ["#text", "#to-decode", "#spelled", "#decoded"]) {
      assert.equal(await inputValue(page, id), "", id);
    }
  });
  for (const [how, start] of [["the row said again", ["row 2", "end", "again"]],
    ["a row clicked", ["row 2"]], ["reading", ["play", "end"]],
    ["a reading pausing", ["play", "play"]]]) {
    await check(`${label}: clear ends the speech of ${how}`, async () => {
      await fillText(page, secret);
      for (const what of start) {
        await step(page, what);
      }
      assert.notEqual(await page.evaluate(() => window.engine.current), null, "saying nothing");
      await page.click("#clear");
      await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 5)));
      const { current } = await page.evaluate(() => window.engine);
      assert.equal(current, null, "still saying");
      assert.equal(await page.textContent("#speak"), "Read aloud");
      assert.ok(await page.isDisabled("#speak-stop"));
      assert.ok(await page.isDisabled("#speak-again"));
      assert.equal(await page.textContent("#speak-place"), "");
    });
  }
  await check(`${label}: clear forgets the file chosen`, async () => {
    await page.setInputFiles("#open-file", {
      name: "secret.txt", mimeType: "text/plain", buffer: Buffer.from(secret),
    });
    await waitForValue(page, "#text", secret);
    await page.click("#clear");
    assert.equal(await page.$eval("#open-file", (input) => input.files.length), 0);
    assert.equal(await page.$eval("#open-file", (input) => input.value), "");
  });
  await context.close();
}

// The reading view lists a long text's first 100,000 characters, parted
// as the alphabet parts them up to the last: a letter group that begins
// there is whole ("Sch" in the German alphabet before 2022, "S" in
// ICAO's), and characters of two and four bytes fill every row.
const lastRows = [
  { alphabet: "de-classic", text: `${"a".repeat(99999)}Schule`, last: "Sch" },
  { alphabet: "icao", text: `${"a".repeat(99999)}Schule`, last: "S" },
  { alphabet: "de-classic", text: `${"a".repeat(99998)}Schule`, last: "u" },
  { alphabet: "ru", text: `${"\u044f".repeat(99999)}\u0416\u0416`, last: "\u0416" },
  { alphabet: "icao", text: `${"\u{1f600}".repeat(99999)}x${"\u{1f600}".repeat(9)}`, last: "x" },
];

async function checkLastRows(browser, base, label) {
  const { context, page } = await openPage(browser, base);
  for (const { alphabet, text, last } of lastRows) {
    await check(`${label}: the 100,000th row of ${last} in ${alphabet}`, async () => {
      await page.click("#clear");
      await page.selectOption("#alphabet", alphabet);
      await page.setInputFiles("#open-file", { name: "long.txt", mimeType: "text/plain",
        buffer: Buffer.from(text) });
      await page.waitForFunction((n) => document.body.dataset.spelled === String(n),
        Buffer.byteLength(text));
      assert.equal(await page.getAttribute("#reading-table", "aria-rowcount"), "100001");
      await page.focus("#reading-table");
      await page.keyboard.press("End");
      await page.waitForSelector("#reading tr[data-row=\"99999\"]");
      assert.equal(await page.textContent("#reading tr[data-row=\"99999\"] td:nth-child(2)"),
        last);
    });
  }
  await context.close();
}

// A choice of alphabet changes the words said, not the spelled text: the
// rows and groups are drawn again in its words, and nothing is spelled
// again, typed or held.
const choices = [
  { name: "typed", text: "Tx", alphabet: "de", first: "T\u00fcbingen", spelled: "Tango x-ray " },
  { name: "held", text: "Ab".repeat(15000), alphabet: "de-classic", first: "Anton",
    spelled: "Alpha bravo " },
];

async function checkChoiceSpellsNothing(browser, base, label) {
  const { context, page } = await openPage(browser, base);
  await page.check("#groups");
  for (const { name, text, alphabet, first, spelled } of choices) {
    await check(`${label}: a choice of ${alphabet} spells nothing again (${name})`, async () => {
      await page.click("#clear");
      await page.selectOption("#alphabet", "icao");
      if (name === "held") {
        await page.setInputFiles("#open-file", { name: "long.txt", mimeType: "text/plain",
          buffer: Buffer.from(text) });
      } else {
        await page.fill("#text", text);
      }
      await page.waitForFunction((n) => document.body.dataset.spelled === String(n),
        text.length);
      const groups = await page.textContent("#spelled-grouped");
      await page.evaluate(async () => {
        const api = await window.radiospell;
        window.spellings = 0;
        for (const fn of ["spellBytes", "spellParts"]) {
          const spell = api[fn];
          api[fn] = (...args) => {
            ++window.spellings;
            return spell(...args);
          };
        }
      });
      await page.selectOption("#alphabet", alphabet);
      const said = "#reading tr[data-row=\"0\"] td:nth-child(4)";
      await page.waitForFunction(([cell, word]) =>
        document.querySelector(cell)?.innerText === word, [said, first]).catch(() => {});
      assert.equal(await page.innerText(said), first);
      assert.equal(await page.evaluate(() => window.spellings), 0);
      assert.equal(await page.textContent("#spelled-grouped"), groups);
      assert.equal((await inputValue(page, "#spelled")).slice(0, spelled.length), spelled);
    });
  }
  await context.close();
}

// Sizes: no word cut at 320 px and up in any mode and scheme; targets of
// 24 px and more; the speed shown and told; print in dark legible.
async function checkSizes(browser, base, label) {
  const { context, page } = await openPage(browser, base);
  await fillText(page, "!()?@\n\r\t x X_{}|~&%");
  const modes = { normal: [], larger: ["larger"], grouped: ["groups"], hidden: ["hide"],
    "larger and hidden": ["larger", "hide"] };
  for (const [mode, on] of Object.entries(modes)) {
    for (const id of ["hide", "groups", "larger"]) {
      await page.setChecked(`#${id}`, on.includes(id));
    }
    for (const scheme of ["light", "dark"]) {
      await page.emulateMedia({ colorScheme: scheme });
      for (const width of [320, 390, 768]) {
        await page.setViewportSize({ width, height: 800 });
        await check(`${label} at ${width} px, ${mode}, ${scheme}: no word cut`, async () => {
          const cut = await page.$$eval("#reading-scroll th, #reading td", (tds) => tds
            .filter((td) => td.scrollWidth > td.clientWidth ||
              ["anywhere", "break-word"].includes(getComputedStyle(td).overflowWrap) ||
              getComputedStyle(td).wordBreak === "break-all")
            .map((td) => td.textContent));
          assert.deepEqual(cut, []);
          assert.ok(await page.evaluate((w) => document.documentElement.scrollWidth <= w, width));
        });
      }
    }
  }
  await page.emulateMedia({ colorScheme: "light" });
  for (const id of ["hide", "groups", "larger"]) {
    await page.uncheck(`#${id}`);
  }
  // Every alphabet's longest words, its names for every character and its
  // case words beside its letters, at every width, in both sizes: nothing
  // wider than its cell, nor taller, in the reading view and in the table
  // of words for the digits and the other characters.
  await fillText(page, "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ \t\n\r0123456789" +
    "A\u00c4\u00d6\u00dc\u1e9e\u00df\u00c5\u00c9\u00c8\u00c7\u0152\u00c6\u00c0\u00d9\u00ccSchChIJ" +
    "\u0416\u0429\u0401\u0419\u042a\u042b\u042c\u042d\u042e\u042fe\u00e4\u00e9\u0451");
  const alphabets = await page.$$eval("#alphabet option", (options) =>
    options.map((option) => option.value));
  await page.click("#words-summary");
  for (const alphabet of alphabets) {
    await check(`${label} in ${alphabet}: no word cut at any width`, async () => {
      await page.selectOption("#alphabet", alphabet);
      const cut = [];
      for (const larger of [false, true]) {
        await page.setChecked("#larger", larger);
        for (const width of [320, 390, 768, 1280]) {
          await page.setViewportSize({ width, height: 800 });
          // Every row drawn, as for printing.
          await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
          cut.push(...(await page.$$eval("#reading-scroll th, #reading td, #words th, #words td",
            (cells) => cells
            .filter((cell) => cell.scrollWidth > cell.clientWidth ||
              cell.scrollHeight > cell.clientHeight + 1)
            .map((cell) => cell.innerText))).map((text) => `${width}${larger ? " larger" : ""}: ${text}`));
          await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
          // The table of words, two columns only, shrinks none of them but
          // where larger letters leave a phone no room.
          const sizes = new Set(await page.$$eval("#words td", (cells) =>
            cells.map((cell) => getComputedStyle(cell).fontSize)));
          if (!larger && sizes.size !== 1) {
            cut.push(`${width}: words drawn smaller, ${[...sizes].join(", ")}`);
          }
        }
      }
      assert.deepEqual(cut, []);
    });
  }
  await page.click("#words-summary");
  await page.selectOption("#alphabet", "icao");
  await page.uncheck("#larger");
  await page.setViewportSize({ width: 1280, height: 900 });
  await check(`${label}: every target is 24 px or more`, async () => {
    const small = await page.$$eval("input, button, summary, .file-button", (targets) =>
      targets.filter((target) => target.checkVisibility() && target.type !== "file")
        .map((target) => [target.id || target.className, target.getBoundingClientRect()])
        .filter(([, rect]) => rect.width < 24 || rect.height < 24)
        .map(([name, rect]) => `${name} ${rect.width}x${rect.height}`));
    assert.deepEqual(small, []);
  });
  await check(`${label}: the speed is shown, and told`, async () => {
    const speed = async () => [await page.textContent("#speak-rate-value"),
      await page.getAttribute("#speak-rate", "aria-valuetext")];
    assert.deepEqual(await speed(), ["0.8\u00d7", "0.8 times normal speed"]);
    await page.focus("#speak-rate");
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("ArrowRight");
    assert.deepEqual(await speed(), ["1.0\u00d7", "1.0 times normal speed"]);
    await page.keyboard.press("Home");
    assert.deepEqual(await speed(), ["0.5\u00d7", "0.5 times normal speed"]);
    assert.ok(await page.isVisible("#speak-rate-value"));
  });
  await check(`${label}: the text boxes correct nothing`, async () => {
    for (const id of ["#text", "#to-decode"]) {
      assert.deepEqual([await page.getAttribute(id, "autocorrect"),
        await page.getAttribute(id, "autocapitalize"), await page.getAttribute(id, "spellcheck")],
      ["off", "off", "false"], id);
    }
  });
  await check(`${label}: printed from a dark screen, ink on white`, async () => {
    await fillText(page, "Print me");
    // The rows of the text, drawn: cells drawn over while they are read
    // have no style.
    await page.waitForFunction(() =>
      document.querySelector("#reading-table")?.getAttribute("aria-rowcount") === "9");
    await page.emulateMedia({ media: "print", colorScheme: "dark" });
    try {
      await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
      const contrasts = await page.$$eval("#reading td, #reading-scroll th, #reading-heading",
        (cells) => {
          const luminance = (color) => {
            const parts = color.match(/[\d.]+/g);
            if (!parts) {
              throw new Error(`no colour in "${color}"`);
            }
            const [r, g, b] = parts.slice(0, 3).map((v) => {
              const c = Number(v) / 255;
              return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
            });
            return 0.2126 * r + 0.7152 * g + 0.0722 * b;
          };
          // Paper is white where no background is painted.
          const background = (element) => {
            for (let e = element; e; e = e.parentElement) {
              const color = getComputedStyle(e).backgroundColor;
              if (!/rgba\(.*, 0\)$/.test(color) && color !== "transparent") {
                return color;
              }
            }
            return "rgb(255, 255, 255)";
          };
          return cells.map((cell) => {
            const [a, b] = [luminance(getComputedStyle(cell).color),
              luminance(background(cell))].sort((x, y) => y - x);
            return (a + 0.05) / (b + 0.05);
          });
        });
      assert.ok(contrasts.length > 8);
      assert.ok(contrasts.every((c) => c >= 7), contrasts.join(" "));
      await page.screenshot({ path: path.join(output, "printed-dark.png"), fullPage: true });
      // The box is not on the sheet: ticked as by a click before printing.
      const hide = (on) => page.$eval("#hide", (box, checked) => {
        box.checked = checked;
        box.dispatchEvent(new Event("change"));
      }, on);
      await hide(true);
      await page.screenshot({ path: path.join(output, "printed-hidden.png"), fullPage: true });
      await hide(false);
    } finally {
      await page.emulateMedia({ media: "screen", colorScheme: "light" });
      await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
    }
  });
  await context.close();
}

// The new states, at desktop and phone width, light and dark: a
// screenshot, and axe-core's rules, WCAG 2.2 AA with its target size.
async function checkStates(browser, base) {
  const { context, page } = await openPage(browser, base);
  const states = {
    paused: async () => {
      await fillText(page, secret);
      for (const what of ["play", "end", "play", "end"]) {
        await step(page, what);
      }
    },
    "row chosen by key": async () => {
      await page.focus("#reading-table");
      await page.keyboard.press("ArrowDown");
      await page.keyboard.press("ArrowDown");
      await page.keyboard.press("ArrowDown");
    },
    "reading from the row chosen": async () => {
      await page.keyboard.press("Enter");
      await page.click("#speak");
    },
    "hidden, read aloud": async () => {
      await page.click("#decode-this");
      await page.check("#hide");
      await page.check("#groups");
      await page.click("#speak");
    },
    "hidden and larger": async () => {
      await page.check("#larger");
    },
    cleared: async () => {
      await page.uncheck("#hide");
      await page.uncheck("#groups");
      await page.uncheck("#larger");
      await page.click("#clear");
    },
  };
  for (const [name, enter] of Object.entries(states)) {
    await enter();
    for (const scheme of ["light", "dark"]) {
      await page.emulateMedia({ colorScheme: scheme });
      for (const [width, height] of [[1280, 900], [390, 844]]) {
        await page.setViewportSize({ width, height });
        await page.screenshot({ path: path.join(output,
          `${name.replaceAll(" ", "-").replace(",", "")}-${width > 400 ? "desktop" : "phone"}-${scheme}.png`),
        fullPage: true });
        await check(`served at ${width} px: axe finds nothing, ${name}, ${scheme}`, async () => {
          assert.deepEqual(await axeViolations(page), []);
        });
      }
    }
    await page.emulateMedia({ colorScheme: "light" });
    await page.setViewportSize({ width: 1280, height: 900 });
  }
  await context.close();
}

// What people say for a case, and a lone letter, typed into the decoder
// as "typed by a person" in an alphabet (ICAO's where none is named): the
// text, or the fault it shows once asked, in that alphabet's words.
const typedCases = [
  { typed: "upper case alpha, lower   CASE BRAVO, Upper\tCase x-ray", decoded: "AbX" },
  { typed: "cap tango CAP romeo Cap zulu", decoded: "TRZ" },
  { typed: "capital Tango, small romeo, upper case Zulu", decoded: "TrZ" },
  { typed: "T", decoded: "",
    fault: "line 1, column 1: \"T\" is not a code word; did you mean \"Tango\"?" },
  { typed: "capital t", decoded: "",
    fault: "line 1, column 9: \"t\" is not a code word; did you mean \"Tango\"?" },
  { typed: "Alpha a", decoded: "A",
    fault: "line 1, column 7: \"a\" is not a code word; did you mean \"Alpha\"?" },
  { typed: "upper case case alpha", decoded: "",
    fault: "line 1, column 12: \"case\" is not a code word" },
  // A letter takes the case of its word's first letter: Eszett is ẞ.
  { alphabet: "de", typed: "Umlaut Aachen, eszett", decoded: "\u00c4\u00df" },
  { alphabet: "de", typed: "umlaut-aachen Eßzett, groß Koeln, Zwo", decoded: "\u00e4\u1e9eK2" },
  { alphabet: "de", typed: "Aachen Berlln", decoded: "A",
    fault: "line 1, column 8: \"Berlln\" is not a code word; did you mean \"Berlin\"?" },
  { alphabet: "de", typed: "Alpha Aachen", decoded: "AA" },
  { alphabet: "sv", typed: "Åke, Ärlig Östen", decoded: "\u00c5\u00c4\u00d6" },
  { alphabet: "ru", typed: "Павелл", decoded: "",
    fault: "line 1, column 1: \"Павелл\" is not a code word; did you mean \"Павел\"?" },
  // What typed text ICAO reads is its own again once ICAO is chosen back.
  { typed: "Aachen", decoded: "",
    fault: "line 1, column 1: \"Aachen\" is not a code word" },
];

async function checkTyped(browser, base, label) {
  const { context, page } = await openPage(browser, base);
  await page.check("#mode-lenient");
  for (const { alphabet = "icao", typed, decoded, fault } of typedCases) {
    await check(`${label}: typed by a person in ${alphabet}, ${JSON.stringify(typed)}`,
      async () => {
        await page.selectOption("#alphabet", alphabet);
        await page.fill("#to-decode", typed);
        await page.click("#decode");
        await waitForValue(page, "#decoded", decoded);
        await waitForText(page, "#fault-alert", fault ?? "");
      });
  }
  await check(`${label}: typed text is read again in the alphabet chosen`, async () => {
    await page.selectOption("#alphabet", "icao");
    await page.fill("#to-decode", "Umlaut Aachen");
    await page.click("#decode");
    await waitForValue(page, "#decoded", "");
    await page.selectOption("#alphabet", "de");
    await waitForValue(page, "#decoded", "\u00c4");
    await waitForText(page, "#fault", "");
  });
  // The reading view, the line copied and the decoder agree in Russian.
  await check(`${label}: a Russian text's spoken form decodes back to it`, async () => {
    const text = "Привет, Мир 2026!";
    // Chosen after the text, the alphabet draws the rows again.
    await fillText(page, text);
    await page.selectOption("#alphabet", "ru");
    const said = await page.evaluate(async (t) => {
      const api = await window.radiospell;
      return api.spokenLine(t, api.alphabets.findIndex(({ id }) => id === "ru"));
    }, text);
    assert.match(said, /^заглавная Павел, строчная роман, /);
    // The rows are drawn again at the next frame after the choice.
    const words = said.replace(/(?:заглавная|строчная) /g, "");
    const rowsSaid = (cells) => cells.map((td) => td.innerText).join(", ");
    const cells = "#reading tr[data-row] td:nth-child(4)";
    await page.waitForFunction(([selector, expected]) => [...document.querySelectorAll(selector)]
      .map((td) => td.innerText).join(", ") === expected, [cells, words],
    { timeout: 10000 }).catch(() => {});
    assert.equal(await page.$$eval(cells, rowsSaid), words);
    assert.equal(await page.getAttribute("#reading", "lang"), "ru");
    await page.click("#copy-spoken");
    await waitForText(page, "#spoken-status", "What to say copied.");
    if (base.startsWith("http:")) {
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), said);
    }
    await page.fill("#to-decode", said);
    await waitForValue(page, "#decoded", text);
    await page.waitForTimeout(800);
    assert.equal(await page.textContent("#fault"), "");
  });
  await context.close();
}

// Reading aloud for real in another language than English: each row in a
// voice of the alphabet's language, and sound comes out.
const realSpeechCases = [
  { alphabet: "de", text: "\u00c4\u00df1",
    said: ["groß Umlaut Aachen", "klein eszett", "Eins"], lang: "de" },
  { alphabet: "sv", text: "\u00c5b", said: ["versal Åke", "gemen bertil"], lang: "sv" },
];

async function checkRealSpeechIn(browser, base, audio) {
  for (const { alphabet, text, said, lang } of realSpeechCases) {
    const { context, page } = await openPage(browser, base, { stub: false });
    await page.selectOption("#alphabet", alphabet);
    await fillText(page, text);
    await page.evaluate(() => {
      window.spoken = [];
      const speak = speechSynthesis.speak.bind(speechSynthesis);
      speechSynthesis.speak = (utterance) => {
        const entry = { text: utterance.text, lang: utterance.lang,
          voice: [utterance.voice?.lang, utterance.voice?.localService], ended: false };
        window.spoken.push(entry);
        utterance.addEventListener("end", () => { entry.ended = true; });
        speak(utterance);
      };
    });
    const recording = path.join(output, `speech-${alphabet}.wav`);
    const recorder = audio.record(recording);
    await check(`served: for real in ${alphabet}, each row in a voice of ${lang}`, async () => {
      await page.waitForSelector("#speak:enabled", { timeout: 20000 }).catch(() => {});
      assert.ok(await page.isEnabled("#speak"), await page.textContent("#speak-status"));
      await page.click("#speak");
      await page.waitForFunction((n) => window.spoken.length === n &&
        window.spoken.every((entry) => entry.ended), said.length, { timeout: 60000 });
      const spoken = await page.evaluate(() => window.spoken);
      assert.deepEqual(spoken.map((entry) => [entry.text, entry.lang, ...entry.voice]),
        said.map((words) => [words, lang, lang, true]));
    });
    recorder.kill();
    await new Promise((resolve) => recorder.on("exit", resolve));
    const level = loudness(recording);
    console.log(`speech in ${alphabet} recorded from the sink: RMS ${level.toFixed(1)} dB`);
    await check(`served: the speech in ${alphabet} came out of the sound system`, async () => {
      assert.ok(level > -50, `RMS ${level} dB`);
    });
    await context.close();
  }
}

const audio = await startAudio();
const { browser, fileBase, servedBase, close } = await openBrowser(site, audio.env);
try {
  for (const [base, label] of [[fileBase, "file"], [servedBase, "served"]]) {
    await checkSpeechSteps(browser, base, label);
    await checkHidden(browser, base, label);
    await checkToggles(browser, base, label);
    await checkClear(browser, base, label);
    await checkTyped(browser, base, label);
    await checkRowsInView(browser, base, label);
    await checkLastRows(browser, base, label);
    await checkChoiceSpellsNothing(browser, base, label);
    await checkSizes(browser, base, label);
  }
  await checkStates(browser, servedBase);
  await checkRealSpeech(browser, servedBase, audio);
  await checkRealSpeechIn(browser, servedBase, audio);
} finally {
  await close();
  await audio.stop();
}
finish();
