// Times the page's module alone under node: spell_into on 10 MB of text
// and decode_into on what it spelled, on buffers made once, best of seven,
// so that the figures compare with the native core's.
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
const spelled = core.buffer_of(core.spell_capacity(size) >>> 0);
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
  length = core.spell_into(input, size, spelled) >>> 0;
});
const decoded = core.buffer_of(core.decode_capacity(length) >>> 0);
const decodeMs = best(() => core.decode_into(spelled, length, decoded, 0));
console.log(`spell: ${spellMs.toFixed(1)} ms for 10 MB ` +
  `(${(size / spellMs / 1e3).toFixed(0)} MB/s); exact decode: ` +
  `${decodeMs.toFixed(1)} ms for ${(length / 1e6).toFixed(1)} MB ` +
  `(${(length / decodeMs / 1e3).toFixed(0)} MB/s)`);
