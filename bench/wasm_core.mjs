// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// Times the page's module alone under node: spell_into on 10 MB of text
// and an exact decoding stream on what it spelled, on buffers made once,
// best of seven, so that the figures compare with the native core's.
// Usage: node bench/wasm_core.mjs build/web/web/site/radiospell.wasm

import fs from "node:fs";
import vm from "node:vm";

// The page's own loader, run as the page runs it: as a classic script.
vm.runInThisContext(fs.readFileSync(
  new URL("../web/radiospell-core.js", import.meta.url), "utf8"));
const core = await globalThis.instantiateRadiospell(
  fs.readFileSync(process.argv[2]));

const size = 10e6;
const words = "The quick brown fox, 42 times: Jumps over the LAZY dog.\n";
const text = new TextEncoder().encode(
  words.repeat(Math.ceil(size / words.length)).slice(0, size));
const input = core.buffer_of(size);
const spelledSize = core.spell_capacity(size) >>> 0;
const spelled = core.buffer_of(spelledSize);
new Uint8Array(core.memory.buffer, input, size).set(text);

const best = (fn) => {
  let fastest = Infinity;
  for (let i = 0; i < 7; ++i) {
    const start = performance.now();
    fn();
    fastest = Math.min(fastest, performance.now() - start);
  }
  return fastest;
};
let length = 0;
const spellMs = best(() => {
  length = core.spell_into(input, size, spelled, spelledSize) >>> 0;
});
const decodedSize = core.decode_capacity(length) >>> 0;
const decoded = core.buffer_of(decodedSize);
const decodeMs = best(() => {
  const stream = core.decode_start(0);
  core.decode_more(stream, spelled, length, decoded, decodedSize);
  core.decode_end(stream, decoded, decodedSize);
  core.decode_free(stream);
});
console.log(`spell: ${spellMs.toFixed(1)} ms for 10 MB ` +
  `(${(size / spellMs / 1e3).toFixed(0)} MB/s); exact decode: ` +
  `${decodeMs.toFixed(1)} ms for ${(length / 1e6).toFixed(1)} MB ` +
  `(${(length / decodeMs / 1e3).toFixed(0)} MB/s)`);
