// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

// Checks the page's module under node, through the page's own loader: that
// every function that writes keeps to the size it is given and says when
// that is too small, in every alphabet, that memory it cannot have is a
// null and not a trap, that an alphabet it does not have is a trap, that
// decoding streams are independent handles, and that a fault's place
// comes as numbers.
// Usage: node wasm_test.mjs SITE_DIR

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import vm from "node:vm";
import { check, finish } from "./browser.mjs";

const site = path.resolve(process.argv[2]);
vm.runInThisContext(fs.readFileSync(path.join(site, "radiospell-core.js"), "utf8"));
const core = await globalThis.instantiateRadiospell(
  fs.readFileSync(path.join(site, "radiospell.wasm")));

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const tooSmall = core.too_small_length() >>> 0;
// Bytes past the end of an output that no function may touch.
const guard = 64;
const sentinel = 0xa5;

const memory = () => new Uint8Array(core.memory.buffer);

// Runs fn(in, n, out, size) on the bytes with an output of `size` bytes
// followed by a guard, and returns what it returned, what it wrote, and
// whether the guard is whole.
function call(fn, bytes, size) {
  const input = core.buffer_of(Math.max(bytes.length, 1));
  const output = core.buffer_of(size + guard);
  memory().set(bytes, input);
  memory().fill(sentinel, output, output + size + guard);
  const length = fn(input, bytes.length, output, size) >>> 0;
  const after = memory().subarray(output + size, output + size + guard);
  const result = {
    length,
    written: length === tooSmall ? null : memory().slice(output, output + length),
    guardWhole: after.every((byte) => byte === sentinel),
  };
  core.free_buffer(input);
  core.free_buffer(output);
  return result;
}

// A decoding stream as the page drives it, by its handle.
function streamOf(lenient, alphabet = 0) {
  const stream = core.decode_start(lenient ? 1 : 0, alphabet);
  assert.notEqual(stream, 0);
  const text = (at) => decoder.decode(memory().subarray(at, memory().indexOf(0, at)));
  return {
    more: (bytes) => call((i, n, o, size) => core.decode_more(stream, i, n, o, size), bytes,
      core.decode_capacity(bytes.length) >>> 0),
    end: () => call((i, n, o, size) => core.decode_end(stream, o, size), new Uint8Array(0),
      core.decode_capacity(0) >>> 0),
    endInto: (size) => call((i, n, o, s) => core.decode_end(stream, o, s), new Uint8Array(0),
      size),
    moreInto: (bytes, size) => call((i, n, o, s) => core.decode_more(stream, i, n, o, s),
      bytes, size),
    fault: () => ({
      text: text(core.fault_text(stream)), what: text(core.fault_what(stream)),
      line: core.fault_line(stream), column: core.fault_column(stream),
      offset: core.fault_offset(stream),
    }),
    free: () => core.decode_free(stream),
  };
}

// Texts of every kind of character: letters, digits, names, controls,
// characters beyond ASCII of two, three and four bytes, bytes that are no
// UTF-8, and the longest names over and over.
const samples = [
  ["letters", encoder.encode("Tango whiskey XRAY")],
  ["names", encoder.encode("!!!!(((())))\"\"\"")],
  ["controls", Uint8Array.of(0, 7, 9, 10, 13, 27, 127)],
  ["beyond ASCII", encoder.encode("caf\u00e9 \u20ac \u{1f511}\u{10ffff}")],
  ["letters of other alphabets", encoder.encode("\u00c4rger Schule ch \u0416\u0401\u0439 " +
    "IJsselmeer \u0152uvre \u00df\u1e9e \u00c5\u00e8\u00e7")],
  ["no UTF-8", Uint8Array.of(0xff, 0xc3, 0x28, 0xed, 0xa0, 0x80, 0xf4, 0x90, 0x80, 0x80)],
];

const alphabets = core.alphabet_count() >>> 0;
const inAlphabet = (fn, alphabet) => (i, n, o, size) => fn(alphabet, i, n, o, size);

await check("each writer refuses a size one short, and writes nothing past it", () => {
  const writers = [["spell_into", core.spell_into, (n) => core.spell_capacity(n) >>> 0]];
  for (let alphabet = 0; alphabet < alphabets; ++alphabet) {
    const speakRoom = (n) => core.speak_capacity(alphabet, n) >>> 0;
    writers.push([`speak_into ${alphabet}`, inAlphabet(core.speak_into, alphabet), speakRoom],
      [`spoken_line_into ${alphabet}`, inAlphabet(core.spoken_line_into, alphabet), speakRoom],
      [`character_lengths_into ${alphabet}`,
        inAlphabet(core.character_lengths_into, alphabet), speakRoom]);
  }
  for (const [name, fn, capacity] of writers) {
    for (const [kind, bytes] of samples) {
      const room = capacity(bytes.length);
      const whole = call(fn, bytes, room);
      assert.notEqual(whole.length, tooSmall, `${name}, ${kind}: within its capacity`);
      assert.ok(whole.guardWhole, `${name}, ${kind}`);
      // spell_into asks for its whole capacity; the others for what they write.
      const short = name === "spell_into" ? room - 1 : whole.length - 1;
      const refused = call(fn, bytes, short);
      assert.equal(refused.length, tooSmall, `${name}, ${kind}, ${short} bytes`);
      assert.ok(refused.guardWhole, `${name}, ${kind}: wrote past ${short} bytes`);
    }
  }
});

// The decoded text is never longer than what is decoded, but both decoders
// store whole vectors and need room past it: an output of the input's
// size is too small.
await check("the decoders refuse an output without their room to spare", () => {
  for (const lenient of [false, true]) {
    const stream = streamOf(lenient);
    const bytes = encoder.encode("Alpha Bravo ");
    const refused = stream.moreInto(bytes, bytes.length);
    assert.equal(refused.length, tooSmall);
    assert.ok(refused.guardWhole);
    assert.equal(decoder.decode(stream.more(bytes).written), "AB", "refused, nothing was taken");
    if (lenient) {
      assert.equal(stream.endInto(0).length, tooSmall);
    }
    assert.equal(stream.end().length, 0);
    stream.free();
  }
});

await check("memory the module cannot have is a null, not a trap", () => {
  assert.equal(core.buffer_of(0xfffffff0), 0);
  assert.equal(core.spell_capacity(0x7fffffff) >>> 0, tooSmall);
});

await check("the alphabets are listed, ICAO first, and no other is taken", () => {
  const listed = [];
  for (let alphabet = 0; alphabet < alphabets; ++alphabet) {
    const whole = call((i, n, o, size) => core.alphabet_into(alphabet, o, size),
      new Uint8Array(0), 256);
    listed.push(decoder.decode(whole.written).split("\t"));
    const short = whole.written.length - 1;
    const refused = call((i, n, o, size) => core.alphabet_into(alphabet, o, size),
      new Uint8Array(0), short);
    assert.equal(refused.length, tooSmall);
    assert.ok(refused.guardWhole);
  }
  assert.deepEqual(listed[0], ["icao", "en", "ICAO radiotelephony alphabet"]);
  assert.ok(listed.every((fields) => fields.length === 3 && fields.every((f) => f !== "")));
  for (const [name, call] of [["alphabet_into", () => core.alphabet_into(alphabets, 0, 0)],
    ["speak_capacity", () => core.speak_capacity(alphabets, 1)],
    ["decode_start", () => core.decode_start(1, alphabets)],
    ["speak_into", () => core.speak_into(-1, 0, 0, 0, 0)]]) {
    assert.throws(call, /radiospell.wasm stopped|unreachable/, name);
  }
});

await check("the capacity for what to say holds for every character alone", () => {
  const characters = [];
  for (let byte = 0; byte < 256; ++byte) {
    characters.push(Uint8Array.of(byte));
  }
  // The letters and groups of letters of other alphabets, each alone.
  for (const text of ["\u00e9", "\u20ac", "\u{10ffff}", "\u00c4", "\u00e4", "\u00df",
    "\u1e9e", "Sch", "sch", "Ch", "IJ", "ij", "\u0416", "\u0401", "\u0439", "\u0152",
    "\u0178", "\u00c5", "\u00d6", "\u00dc", "\u00c0", "\u00c7"]) {
    characters.push(encoder.encode(text));
  }
  for (let alphabet = 0; alphabet < alphabets; ++alphabet) {
    for (const bytes of characters) {
      for (const fn of [core.speak_into, core.spoken_line_into]) {
        assert.notEqual(call(inAlphabet(fn, alphabet), bytes,
          core.speak_capacity(alphabet, bytes.length) >>> 0).length,
        tooSmall, `alphabet ${alphabet}, byte ${bytes.join(" ")}`);
      }
    }
  }
});

await check("decoding streams are handles: two at once keep apart", () => {
  const exact = streamOf(false);
  const typed = streamOf(true);
  const parts = [];
  parts.push(exact.more(encoder.encode("Alpha Bra")).written);
  const typedStart = typed.more(encoder.encode("alfa bra")).written;
  parts.push(exact.more(encoder.encode("vo ")).written);
  exact.end();
  const typedRest = typed.more(encoder.encode("vo")).written;
  const typedEnd = typed.end().written;
  assert.equal(parts.map((p) => decoder.decode(p)).join(""), "AB");
  assert.equal([typedStart, typedRest, typedEnd].map((p) => decoder.decode(p)).join(""), "ab");
  assert.equal(exact.fault().text, "");
  assert.equal(typed.fault().text, "");
  exact.free();
  typed.free();
});

await check("a fault's place comes as numbers, its message without it", () => {
  const cases = [
    // text, lenient, line, column, offset, what
    ["Hotel india \n\n12 Alfa ", false, 3, 4, 17,
      "\"Alfa \" is not a code word; expected \"Alpha \"; " +
      "text typed by hand decodes with --lenient"],
    ["Delta Alfx", true, 1, 7, 6, "\"Alfx\" is not a code word; did you mean \"Alfa\"?"],
    ["\u00e9\u00e9 Alfx", true, 1, 6, 5, "\"Alfx\" is not a code word; did you mean \"Alfa\"?"],
    ["Alpha Alp", false, 1, 7, 6, "the input ends inside \"Alp\"; expected \"Alpha \""],
  ];
  for (const [text, lenient, line, column, offset, what] of cases) {
    const stream = streamOf(lenient);
    stream.more(encoder.encode(text));
    if (stream.fault().text === "") {
      stream.end();
    }
    const fault = stream.fault();
    assert.deepEqual(fault, {
      text: `line ${line}, column ${column}: ${what}`, what, line, column, offset,
    }, text);
    stream.free();
  }
  const clean = streamOf(false);
  clean.more(encoder.encode("Alpha "));
  clean.end();
  assert.deepEqual(clean.fault(), { text: "", what: "", line: 0, column: 0, offset: 0 });
  clean.free();
});

finish();
