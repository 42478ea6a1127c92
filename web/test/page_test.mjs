// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// Drives the page in Debian's headless chromium, opened from a file and
// served from 127.0.0.1, as a person would: typing, pasting, switching the
// mode, copying, hiding, clearing, printing, moving with the keyboard;
// checks that it asks for nothing but its own files, that no word is cut
// at phone width, that axe-core finds nothing in any state, which voice
// each alphabet is read in, and which alphabet the browser's languages
// choose at first; saves a
// screenshot of each state at desktop and phone width, light and dark.
// How fast it is, speed_test.mjs measures.
// Usage: node page_test.mjs SITE_DIR OUTPUT_DIR

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {
  axeViolations, check, finish, inputValue, loudness, openBrowser, startAudio, waitForText,
  waitForValue,
} from "./browser.mjs";

const [site, output] = process.argv.slice(2).map((p) => path.resolve(p));
fs.mkdirSync(output, { recursive: true });

async function checkPage(browser, base, label, audio) {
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
    await waitForText(page, "#fault",
      "line 3, column 4: \"Alfa \" is not a code word; expected \"Alpha \"; " +
      "text typed by hand decodes as \u201ctyped by a person\u201d");
  });
  await check(`${label}: typed text decodes in the lenient mode`, async () => {
    await page.check("#mode-lenient");
    await page.fill("#to-decode", "Delta Lima One Alpha Bravo Charlie");
    await waitForValue(page, "#decoded", "DL1ABC");
    await page.fill("#to-decode", "Delta Alfx");
    await waitForValue(page, "#decoded", "D");
    await waitForText(page, "#fault",
      "line 1, column 7: \"Alfx\" is not a code word; did you mean \"Alfa\"?");
    // Columns count characters, not the bytes of UTF-8.
    await page.fill("#to-decode", "\u00e9\u00e9 Alfx");
    await waitForText(page, "#fault",
      "line 1, column 4: \"Alfx\" is not a code word; did you mean \"Alfa\"?");
    await page.check("#mode-exact");
  });
  await check(`${label}: UTF-8 passes through unspelled`, async () => {
    await page.fill("#text", "Caf\u00e9 \u00c5");
    await waitForValue(page, "#spelled", "Charlie alpha foxtrot \u00e9 \u00c5");
  });
  await check(`${label}: the reading view says every character`, async () => {
    await page.fill("#text", "Il1|O0o -x");
    await page.waitForFunction(() =>
      document.querySelectorAll("#reading tr:not(.spacer)").length === 10);
    const rows = await page.$$eval("#reading tr:not(.spacer)", (trs) =>
      trs.map((tr) => [...tr.children].slice(1).map((td) => td.innerText)));
    assert.deepEqual(rows, [
      ["I", "capital", "India"], ["l", "small", "lima"], ["1", "", "One"],
      ["|", "", "vertical bar"], ["O", "capital", "Oscar"], ["0", "", "Zero"],
      ["o", "small", "oscar"], ["\u2423", "", "space"], ["-", "", "dash"],
      ["x", "small", "x-ray"],
    ]);
    const words = await page.$$eval("#words tbody tr", (trs) =>
      trs.map((tr) => [...tr.children].map((td) => td.textContent).join(" ")));
    assert.ok(words.includes("| vertical bar"), words.join(", "));
    assert.deepEqual(words.slice(0, 10), ["0 Zero", "1 One", "2 Two", "3 Tree",
      "4 Fower", "5 Fife", "6 Six", "7 Seven", "8 Ait", "9 Niner"]);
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
    await page.waitForTimeout(800);
    assert.equal(await page.textContent("#fault"), "");
    await page.check("#mode-exact");
  });
  await check(`${label}: copy`, async () => {
    await page.click("#copy-spelled");
    await waitForText(page, "#spelled-status", "Spelled text copied.");
    if (served) {
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
        await inputValue(page, "#spelled"));
    }
    await page.click("#copy-spoken");
    await waitForText(page, "#spoken-status", "What to say copied.");
    if (served) {
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
        await page.evaluate(async () =>
          (await window.radiospell).spokenLine(document.getElementById("text").value)));
    }
  });
  await check(`${label}: every control is reached with the keyboard, in order`, async () => {
    await page.focus("#text");
    const reached = ["text"];
    const order = ["text", "open-file", "spelled", "copy-spelled", "save-spelled",
      "decode-this", "words-summary", "reading-table", "copy-spoken", "speak",
      "speak-rate", "to-decode",
      "mode-exact", "decode", "decoded", "copy-decoded", "save-decoded"];
    for (let i = 1; i < order.length; ++i) {
      await page.keyboard.press("Tab");
      reached.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(reached, order);
  });
  await checkFeatures(page, label, served);
  await check(`${label}: no request but the page's own files`, async () => {
    assert.ok(!requests.some((url) => url.endsWith("favicon.ico")), "asked for favicon.ico");
    assert.ok(requests.length > 0);
    for (const url of requests) {
      assert.ok(url.startsWith(base), `${url} is not under ${base}`);
    }
    assert.deepEqual(errors, []);
  });

  if (served) {
    await checkBlankSigns(page);
    await checkLayout(page);
    await checkStates(page);
    await checkSpeech(page, audio);
  }
  await context.close();
}

// What the page offers besides spelling and decoding: hiding, grouping,
// larger letters, clearing, decoding the spelled text, printing, and the
// messages that go with them.
async function checkFeatures(page, label, served) {
  await check(`${label}: the text hides, and shows again`, async () => {
    await page.fill("#text", "S3cret!");
    await page.check("#hide");
    const masked = await page.evaluate(() => ["text", "to-decode", "decoded"].map((id) =>
      getComputedStyle(document.getElementById(id)).webkitTextSecurity));
    assert.deepEqual(masked, ["disc", "disc", "disc"]);
    assert.ok(!(await page.isVisible("#spelled")));
    const cells = await page.$eval("#reading tr:not(.spacer) td:nth-child(2)",
      (td) => td.textContent);
    assert.equal(cells, "\u2022\u2022\u2022\u2022");
    await page.uncheck("#hide");
    assert.equal(await page.$eval("#text", (box) => getComputedStyle(box).webkitTextSecurity),
      "none");
  });
  await check(`${label}: groups of four for the eye, never in what is copied`, async () => {
    await page.fill("#text", "abcdefgh");
    await page.check("#groups");
    const bars = await page.$$eval("#reading tr:not(.spacer) td:first-child",
      (tds) => tds.map((td) => getComputedStyle(td).boxShadow !== "none"));
    assert.deepEqual(bars, [false, false, false, true, false, false, false, true]);
    assert.equal(await inputValue(page, "#spelled"),
      "alpha bravo charlie delta echo foxtrot golf hotel ");
    assert.deepEqual(await page.$$eval("#spelled-grouped span", (spans) =>
      spans.map((span) => span.textContent)),
    ["alpha bravo charlie delta ", "echo foxtrot golf hotel "]);
    const gap = await page.$eval("#spelled-grouped span",
      (span) => parseFloat(getComputedStyle(span).borderRightWidth));
    assert.ok(gap > 0, "a group's end looks like no space");
    await page.click("#copy-spelled");
    await waitForText(page, "#spelled-status", "Spelled text copied.");
    if (served) {
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
        "alpha bravo charlie delta echo foxtrot golf hotel ");
    }
    await page.uncheck("#groups");
    assert.ok(await page.isHidden("#spelled-grouped"));
  });
  await check(`${label}: larger letters`, async () => {
    const size = () => page.$eval("#text", (box) => parseFloat(getComputedStyle(box).fontSize));
    const before = await size();
    await page.check("#larger");
    assert.ok(await size() > before * 1.2);
    await page.uncheck("#larger");
  });
  await check(`${label}: decode this, from the spelled text`, async () => {
    await page.fill("#text", "G-ABCD 42");
    await waitForValue(page, "#spelled", "Golf -Alpha Bravo Charlie Delta  42");
    await page.click("#decode-this");
    await waitForValue(page, "#to-decode", "Golf -Alpha Bravo Charlie Delta  42");
    await waitForValue(page, "#decoded", "G-ABCD 42");
    assert.ok(await page.isChecked("#mode-exact"));
  });
  await check(`${label}: a fault waits for a pause, and alerts only when asked`, async () => {
    await page.fill("#to-decode", "Alpha Alp");
    await waitForValue(page, "#decoded", "A");
    assert.equal(await page.textContent("#fault"), "");
    await waitForText(page, "#fault",
      "line 1, column 7: the input ends inside \"Alp\"; expected \"Alpha \"");
    assert.equal(await page.textContent("#fault-alert"), "");
    await page.click("#decode");
    await waitForText(page, "#fault-alert",
      "line 1, column 7: the input ends inside \"Alp\"; expected \"Alpha \"");
    await page.type("#to-decode", "ha ");
    await waitForText(page, "#fault-alert", "");
  });
  await check(`${label}: status beside its control, gone at the next edit`, async () => {
    await page.click("#clear");
    await page.click("#copy-spelled");
    await waitForText(page, "#spelled-status", "Nothing to copy.");
    await page.type("#text", "Hi");
    await waitForText(page, "#spelled-status", "");
    await page.click("#copy-spelled");
    await waitForText(page, "#spelled-status", "Spelled text copied.");
    if (served) {
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "Hotel india ");
    }
    await page.click("#clear");
    await page.waitForFunction(() =>
      document.getElementById("clear-status").textContent.startsWith("Cleared"));
    assert.equal(await inputValue(page, "#text"), "");
    assert.equal(await inputValue(page, "#to-decode"), "");
    assert.equal(await inputValue(page, "#spelled"), "");
    if (served) {
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "");
    }
  });
  await check(`${label}: printed, the reading view alone and whole`, async () => {
    const text = "Print me, all of me: ".repeat(10);
    await page.fill("#text", text);
    await page.waitForFunction(() => document.body.dataset.spelled === "210");
    await page.emulateMedia({ media: "print" });
    try {
      await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
      const shown = await page.evaluate(() => ["text", "spelled", "to-decode",
        "reading-scroll", "copy-spoken"].map((id) =>
        document.getElementById(id).checkVisibility()));
      assert.deepEqual(shown, [false, false, false, true, false]);
      assert.equal(await page.$$eval("#reading tr:not(.spacer)", (trs) => trs.length),
        text.length);
    } finally {
      await page.emulateMedia({ media: "screen" });
      await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
      await page.click("#clear");
    }
  });
  await check(`${label}: the policy and the page's fallbacks`, async () => {
    const policy = await page.$eval("meta[http-equiv=Content-Security-Policy]",
      (meta) => meta.content);
    assert.match(policy, /base-uri 'none'/);
    assert.match(policy, /form-action 'none'/);
    assert.equal(await page.$$eval("noscript", (n) => n.length), 1);
    assert.ok(await page.$eval("link[rel=icon]", (link) => link.href.startsWith("data:")));
  });
}

// The signs the reading view and the table of words show for the blanks
// are drawn by a font of this machine, not as the box of a missing glyph:
// each drawn in its cell's font differs from a code point no font has.
async function checkBlankSigns(page) {
  await check("served: the signs for the blanks have glyphs", async () => {
    await page.fill("#text", " \t\n\r");
    await page.waitForFunction(() =>
      document.querySelectorAll("#reading tr:not(.spacer)").length === 4);
    const missing = await page.$$eval("#reading td:nth-child(2), #words td:first-child",
      (cells) => {
        const drawn = (text, font) => {
          const canvas = document.createElement("canvas");
          canvas.width = 96;
          canvas.height = 96;
          const context = canvas.getContext("2d");
          context.font = font;
          context.fillText(text, 16, 64);
          return context.getImageData(0, 0, 96, 96).data.join();
        };
        return cells.filter((cell) => {
          const { font } = getComputedStyle(cell);
          return drawn(cell.textContent, font) === drawn("\u0378", font);
        }).map((cell) => `U+${cell.textContent.codePointAt(0).toString(16)}`);
      });
    assert.deepEqual(missing, []);
  });
}

// At 320 pixels and up, no word is cut or broken inside, and the page is
// no wider than the screen.
async function checkLayout(page) {
  await page.fill("#text", "!()?@\n\r\t x X_{}|~");
  for (const width of [320, 390]) {
    await page.setViewportSize({ width, height: 800 });
    await check(`served: at ${width} px, no word cut or broken`, async () => {
      await page.click("#words-summary");
      // Cut: wider than its cell. Broken: a cell that may wrap breaks only
      // between words.
      const cut = await page.$$eval("#reading-scroll th, #reading td, #words td", (tds) => tds
        .filter((td) => td.scrollWidth > td.clientWidth ||
          ["anywhere", "break-word"].includes(getComputedStyle(td).overflowWrap) ||
          getComputedStyle(td).wordBreak === "break-all")
        .map((td) => td.textContent));
      assert.deepEqual(cut, []);
      assert.ok(await page.evaluate((w) => document.documentElement.scrollWidth <= w, width));
      await page.click("#words-summary");
    });
  }
  await page.setViewportSize({ width: 1280, height: 900 });
}

// Every state, at desktop and phone width, in light and dark: a
// screenshot, and axe-core's WCAG A and AA rules, with the buttons' colours
// to AAA.
async function checkStates(page) {
  const states = {
    typed: async () => {
      await page.fill("#text", "Tr0ub4dor&3 x");
      await page.fill("#to-decode", "capital tango, small romeo, Zero");
      await page.check("#mode-lenient");
    },
    hidden: () => page.check("#hide"),
    grouped: async () => {
      await page.uncheck("#hide");
      await page.check("#groups");
      await page.check("#larger");
    },
    fault: async () => {
      await page.uncheck("#groups");
      await page.uncheck("#larger");
      await page.fill("#to-decode", "Delta Alfx");
      await page.click("#decode");
      await waitForText(page, "#fault",
        "line 1, column 7: \"Alfx\" is not a code word; did you mean \"Alfa\"?");
    },
    // Another alphabet chosen, and its note gone.
    "German chosen": async () => {
      await page.selectOption("#alphabet", "de-classic");
      await page.fill("#text", "\u00c4pfel & Schule");
      await page.fill("#to-decode", "\u00c4rger, Paula, Fritz, Emil, Ludwig");
    },
  };
  for (const [name, enter] of Object.entries(states)) {
    await enter();
    for (const scheme of ["light", "dark"]) {
      await page.emulateMedia({ colorScheme: scheme });
      for (const [width, height] of [[1280, 900], [390, 844]]) {
        await page.setViewportSize({ width, height });
        await page.screenshot({ path: path.join(output,
          `${name}-${width > 400 ? "desktop" : "phone"}-${scheme}.png`), fullPage: true });
      }
      await page.setViewportSize({ width: 1280, height: 900 });
      await check(`served: axe finds nothing in the ${name} state, ${scheme}`, async () => {
        assert.deepEqual(await axeViolations(page), []);
      });
    }
  }
  await page.emulateMedia({ colorScheme: "light" });
  await page.selectOption("#alphabet", "icao");
  await page.click("#clear");
}

// The page reads a password aloud for real, row by row, in a voice of this
// machine's own, and sound comes out.
async function checkSpeech(page, audio) {
  await page.fill("#text", "Tr0");
  await page.evaluate(() => {
    window.spoken = [];
    const speak = speechSynthesis.speak.bind(speechSynthesis);
    speechSynthesis.speak = (utterance) => {
      const entry = {
        text: utterance.text, local: utterance.voice?.localService, ended: false,
        marked: document.querySelector("#reading tr.speaking td:nth-child(4)")?.innerText,
      };
      window.spoken.push(entry);
      utterance.addEventListener("end", () => { entry.ended = true; });
      speak(utterance);
    };
  });
  const recording = path.join(output, "speech.wav");
  const recorder = audio.record(recording);
  await check("served: reads aloud, row by row, in a voice of this machine", async () => {
    assert.ok(!(await page.isDisabled("#speak")), await page.textContent("#speak-status"));
    await page.click("#speak");
    await page.waitForFunction(() => window.spoken.length === 3 &&
      window.spoken.every((entry) => entry.ended), null, { timeout: 60000 });
    const spoken = await page.evaluate(() => window.spoken);
    assert.deepEqual(spoken.map((entry) => entry.text), ["capital Tango", "small romeo", "Zero"]);
    assert.deepEqual(spoken.map((entry) => entry.marked), ["Tango", "romeo", "Zero"]);
    assert.ok(spoken.every((entry) => entry.local === true));
    await page.click("#speak-again");
    await page.waitForFunction(() => window.spoken.length === 4 && window.spoken[3].ended,
      null, { timeout: 30000 });
    assert.equal(await page.evaluate(() => window.spoken[3].text), "Zero");
  });
  recorder.kill();
  await new Promise((resolve) => recorder.on("exit", resolve));
  const level = loudness(recording);
  console.log(`speech recorded from the sink: RMS ${level.toFixed(1)} dB`);
  await check("served: the speech came out of the sound system", async () => {
    assert.ok(level > -50, `RMS ${level} dB`);
  });
  await page.click("#clear");
}

// Voices as an engine offers them: a speech service's, or this machine's;
// the first of the list is the default voice.
const service = (lang) => ({ name: `service ${lang}`, lang, localService: false });
const local = (lang) => ({ name: `local ${lang}`, lang, localService: true });

// The voice each alphabet is read in, of those an engine offers: never a
// speech service's, and never another language's; where there is none,
// the button says so, and nothing is said.
const voiceCases = [
  { alphabet: "icao", voices: [service("en-US"), local("en-GB")], used: "local en-GB" },
  { alphabet: "icao", voices: [service("en-US")], button: "No English voice on this device",
    status: /^Reading aloud needs an? English voice that runs on this device, and this browser offers only a speech service's.*never sends your text to a speech service\.$/ },
  { alphabet: "de", voices: [service("de-DE"), local("en-US"), service("de")],
    button: "No German voice on this device",
    status: /^Reading aloud needs a German voice .*only a speech service's, which would hear the text, so it is not used for a secret: the page never sends your text to a speech service\.$/ },
  { alphabet: "ru", voices: [local("en-US"), local("uk")], button: "No Russian voice on this device",
    status: /^Reading aloud needs a Russian voice that runs on this device, and this browser offers none: /,
  },
  // A regional alphabet takes its language's voice where there is none of
  // its region, before another region's.
  { alphabet: "de-AT", voices: [local("en-US"), local("de-DE"), local("de")], used: "local de" },
  { alphabet: "de-CH", voices: [local("de-DE"), local("de-CH")], used: "local de-CH" },
  // French asks for the French of France before the others.
  { alphabet: "fr", voices: [local("fr-BE"), local("fr-CA"), local("fr-FR"), local("fr")],
    used: "local fr-FR" },
  { alphabet: "fr-CA", voices: [local("fr-FR"), local("fr-CA")], used: "local fr-CA" },
  { alphabet: "sv", voices: [local("en-US"), local("sv_SE")], used: "local sv_SE" },
];

async function checkVoiceChoice(browser, base) {
  for (const { alphabet, voices, used, button, status } of voiceCases) {
    const context = await browser.newContext();
    await context.addInitScript((offered) => {
      window.usedVoices = [];
      window.SpeechSynthesisUtterance = class {
        constructor(text) { this.text = text; }
      };
      Object.defineProperty(window, "speechSynthesis", {
        value: {
          getVoices: () => offered.map((voice, i) => ({ ...voice, default: i === 0 })),
          speak(utterance) {
            window.usedVoices.push([utterance.voice?.name, utterance.lang]);
            setTimeout(() => utterance.onend?.());
          },
          cancel() {},
          addEventListener() {},
        },
      });
    }, voices);
    const page = await context.newPage();
    await page.goto(new URL("index.html", base).href);
    await page.evaluate(() => window.radiospell);
    const offered = voices.map(({ name }) => name).join(", ");
    await check(`served: ${alphabet} read aloud, offered ${offered}`, async () => {
      await page.selectOption("#alphabet", alphabet);
      await page.fill("#text", "ab");
      if (used) {
        await page.click("#speak");
        await page.waitForFunction(() => window.usedVoices.length === 2);
        const lang = voices.find(({ name }) => name === used).lang;
        assert.deepEqual(await page.evaluate(() => window.usedVoices),
          [[used, lang], [used, lang]]);
        return;
      }
      assert.ok(await page.isDisabled("#speak"));
      assert.equal(await page.textContent("#speak"), button);
      assert.match(await page.textContent("#speak-status"), status);
      // A row chosen says nothing either.
      await page.click("#reading tr[data-row='1'] td:nth-child(4)");
      await page.focus("#reading-table");
      await page.keyboard.press("Enter");
      await page.waitForTimeout(50);
      assert.deepEqual(await page.evaluate(() => window.usedVoices), []);
      if (alphabet === "de") {
        assert.deepEqual(await axeViolations(page), []);
      }
    });
    await context.close();
  }
}

// At first the page takes the alphabet of the browser's language, by its
// whole tag, else by its language, and says so until another is chosen;
// English and any other language take ICAO's. Nothing of a choice is kept.
const localeCases = [
  { locale: "de-AT", alphabet: "de-AT", note: "Chosen from your browser's language, German (de-AT)." },
  { locale: "de-CH", alphabet: "de-CH" },
  { locale: "de-DE", alphabet: "de", note: "Chosen from your browser's language, German (de-DE)." },
  { locale: "fr", alphabet: "fr", note: "Chosen from your browser's language, French (fr)." },
  { locale: "fr-CA", alphabet: "fr-CA" },
  { locale: "fr-BE", alphabet: "fr" },
  { locale: "it-IT", alphabet: "it" },
  { locale: "nl-BE", alphabet: "nl" },
  { locale: "sv-SE", alphabet: "sv", note: "Chosen from your browser's language, Swedish (sv-SE)." },
  { locale: "ru", alphabet: "ru" },
  { locale: "en-US", alphabet: "icao",
    note: "Chosen from your browser's language, English (en-US)." },
  { locale: "en-GB", alphabet: "icao" },
  { locale: "pt", alphabet: "icao",
    note: "ICAO's, as no alphabet here is of your browser's language, Portuguese (pt)." },
  // The first of the browser's languages that has an alphabet.
  { locale: "pt-BR", languages: ["pt-BR", "nb", "sv", "de"], alphabet: "sv",
    note: "Chosen from your browser's language, Swedish (sv)." },
  { locale: "en-US", languages: ["en-US", "de"], alphabet: "icao" },
];

async function checkDefaultAlphabet(browser, base) {
  for (const { locale, languages, alphabet, note } of localeCases) {
    const context = await browser.newContext({ locale });
    if (languages) {
      await context.addInitScript((list) => Object.defineProperty(navigator, "languages",
        { get: () => list }), languages);
    }
    const page = await context.newPage();
    await page.goto(new URL("index.html", base).href);
    await page.evaluate(() => window.radiospell);
    await check(`served: the browser's ${(languages ?? [locale]).join(", ")} chooses ${alphabet}`,
      async () => {
        assert.equal(await page.inputValue("#alphabet"), alphabet);
        assert.ok(await page.isVisible("#alphabet-note"));
        if (note) {
          assert.equal(await page.textContent("#alphabet-note"), note);
        }
      });
    if (locale === "de-AT") {
      await check("served: the note is one block, beside the choice or under it", async () => {
        for (const [width, larger] of [[1280, false], [1280, true], [390, false], [320, true]]) {
          await page.setViewportSize({ width, height: 800 });
          await page.setChecked("#larger", larger);
          const [select, boxes] = await page.evaluate(() => [
            document.getElementById("alphabet").getBoundingClientRect().toJSON(),
            [...document.getElementById("alphabet-note").getClientRects()]
              .map((box) => box.toJSON())]);
          const where = `${width} px${larger ? ", larger" : ""}`;
          assert.equal(boxes.length, 1, where);
          assert.ok(boxes[0].left > select.right || (boxes[0].left === select.left &&
            boxes[0].top >= select.bottom), `${where}: ${JSON.stringify(boxes[0])}`);
        }
        await page.uncheck("#larger");
      });
      await check("served: a choice hides the note, and a reload chooses afresh", async () => {
        await page.selectOption("#alphabet", "sv");
        assert.ok(await page.isHidden("#alphabet-note"));
        await page.reload();
        await page.evaluate(() => window.radiospell);
        assert.equal(await page.inputValue("#alphabet"), "de-AT");
        assert.ok(await page.isVisible("#alphabet-note"));
        assert.deepEqual(await page.evaluate(() => [localStorage.length, sessionStorage.length,
          document.cookie]), [0, 0, ""]);
      });
    }
    await context.close();
  }
}

// The label of the lenient mode gives an example in the alphabet chosen,
// of a letter of its script, which decodes as typed to what it says.
const typedExamples = [
  { alphabet: "icao", example: "capital tango, dash", text: "T-" },
  { alphabet: "de", example: "gro\u00df t\u00fcbingen, minus", text: "T-" },
  { alphabet: "de-classic", example: "gro\u00df theodor, minus", text: "T-" },
  { alphabet: "fr", example: "majuscule th\u00e9r\u00e8se, tiret", text: "T-" },
  { alphabet: "sv", example: "versal tore, bindestreck", text: "T-" },
  { alphabet: "ru", example: "\u0437\u0430\u0433\u043b\u0430\u0432\u043d\u0430\u044f " +
    "\u0442\u0430\u0442\u044c\u044f\u043d\u0430, \u043c\u0438\u043d\u0443\u0441",
  text: "\u0422-" },
];

async function checkTypedExample(browser, base) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(new URL("index.html", base).href);
  await page.evaluate(() => window.radiospell);
  await page.check("#mode-lenient");
  for (const { alphabet, example, text } of typedExamples) {
    await check(`served: typed text's example in ${alphabet}`, async () => {
      await page.selectOption("#alphabet", alphabet);
      assert.equal(await page.textContent("label[for=mode-lenient]"), "typed by a person " +
        `(any case, Alfa, Niner, \u201c${example}\u201d, \u2026)`);
      assert.equal(await page.getAttribute("#typed-example", "lang"),
        await page.evaluate(() => document.getElementById("reading").lang));
      await page.fill("#to-decode", example);
      await waitForValue(page, "#decoded", text);
    });
  }
  await context.close();
}

// Without its module the page says so at the top, in plain words.
async function checkStartFailure(browser, base) {
  const context = await browser.newContext();
  await context.route("**/radiospell.wasm", (route) => route.fulfill({ status: 404 }));
  const page = await context.newPage();
  await page.goto(new URL("index.html", base).href);
  await check("served: a page that cannot start says so at the top", async () => {
    await page.waitForSelector("#start-failure:not([hidden])");
    assert.match(await page.textContent("#start-failure"),
      /^radiospell could not start, so nothing on this page works/);
    const [failure, header] = await page.evaluate(() =>
      ["start-failure", "spell-heading"].map((id) =>
        document.getElementById(id).getBoundingClientRect().top));
    assert.ok(failure < header);
  });
  await context.close();
}

const audio = await startAudio();
const { browser, fileBase, servedBase, close } = await openBrowser(site, audio.env);
try {
  await checkPage(browser, fileBase, "file");
  await checkPage(browser, servedBase, "served", audio);
  await checkVoiceChoice(browser, servedBase);
  await checkDefaultAlphabet(browser, servedBase);
  await checkTypedExample(browser, servedBase);
  await checkStartFailure(browser, servedBase);
} finally {
  await close();
  await audio.stop();
}
finish();
