// The page's script: loads radiospell.wasm, the C++ core of the programs,
// through radiospell-core.js, and ties it to the page. A classic script, not an ES module, so that the
// page also works opened from a file, where browsers load no modules.
"use strict";

(() => {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  // The longest text the reading view shows row by row.
  const mostRows = 2000;

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`cannot load ${src}`));
      document.head.append(script);
    });
  }

  function bytesOfHex(hex) {
    const bytes = new Uint8Array(hex.length / 2);
    for (let i = 0; i < bytes.length; ++i) {
      bytes[i] = parseInt(hex.substr(2 * i, 2), 16);
    }
    return bytes;
  }

  // The module, from radiospell.wasm where it is served, or from the copy
  // in radiospell-wasm.js where the page is a file.
  async function loadCore() {
    if (location.protocol === "file:") {
      await loadScript("radiospell-wasm.js");
      return window.instantiateRadiospell(bytesOfHex(window.radiospellWasmHex));
    }
    const response = await fetch("radiospell.wasm");
    if (!response.ok) {
      throw new Error(`radiospell.wasm: ${response.status}`);
    }
    return window.instantiateRadiospell(await response.arrayBuffer());
  }

  // Runs fn(in, n, out) of the core on the bytes, with an output of
  // capacity bytes, and returns the bytes it wrote.
  function run(core, bytes, capacity, fn) {
    const n = bytes.length;
    const input = core.buffer_of(Math.max(n, 1));
    const output = core.buffer_of(capacity);
    new Uint8Array(core.memory.buffer, input, n).set(bytes);
    const length = fn(input, n, output) >>> 0;
    const result = new Uint8Array(core.memory.buffer, output, length).slice();
    core.free_buffer(input);
    core.free_buffer(output);
    return result;
  }

  function apiOf(core) {
    const spellBytes = (bytes) =>
      run(core, bytes, core.spell_capacity(bytes.length) >>> 0, core.spell_into);
    const decodeBytes = (bytes, lenient) => {
      const decoded = run(core, bytes, core.decode_capacity(bytes.length) >>> 0,
        (input, n, output) => core.decode_into(input, n, output, lenient ? 1 : 0));
      const at = core.fault_text();
      const memory = new Uint8Array(core.memory.buffer);
      const message = decoder.decode(memory.subarray(at, memory.indexOf(0, at)));
      const fault = message === "" ? null : {
        message, line: core.fault_line(), column: core.fault_column(),
      };
      return { bytes: decoded, fault };
    };
    // The text that fn(in, n, out) of the core writes of the text.
    const spoken = (text, fn) => {
      const bytes = encoder.encode(text);
      return decoder.decode(run(core, bytes, core.speak_capacity(bytes.length) >>> 0, fn));
    };
    return {
      spellBytes,
      decodeBytes,
      spell: (text) => decoder.decode(spellBytes(encoder.encode(text))),
      decode: (text, lenient = false) => {
        const { bytes, fault } = decodeBytes(encoder.encode(text), lenient);
        if (fault) {
          // The page's own name for the lenient mode.
          fault.message = fault.message.replace(
            "decodes with --lenient", "decodes as \u201ctyped by a person\u201d");
        }
        return { text: decoder.decode(bytes), fault };
      },
      // What to say for each character, from the core: its case word
      // ("capital", "small" or "") and its word.
      speak: (text) => spoken(text, core.speak_into)
        .split("\n").slice(0, -1).map((entry) => {
          const [caseWord, word] = entry.split("\t");
          return { caseWord, word };
        }),
      spokenLine: (text) => spoken(text, core.spoken_line_into),
    };
  }

  // Runs fn once per frame at most, however often it is asked for while
  // a person types.
  function eachFrame(fn) {
    let pending = false;
    return () => {
      if (!pending) {
        pending = true;
        requestAnimationFrame(() => {
          pending = false;
          fn();
        });
      }
    };
  }

  function readingRows(api, text) {
    const characters = [...text].slice(0, mostRows);
    const said = api.speak(characters.join(""));
    return characters.map((character, i) => {
      const row = document.createElement("tr");
      const shown = character.trim() === "" ? `[${said[i].word}]` : character;
      for (const cellText of [String(i + 1), shown, said[i].caseWord, said[i].word]) {
        const cell = document.createElement("td");
        cell.textContent = cellText;
        row.append(cell);
      }
      return row;
    });
  }

  async function copy(text, area, what) {
    const status = document.getElementById("status");
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      // Where the clipboard is not granted, as on a page from a file.
      const previous = area.value;
      area.value = text;
      area.focus();
      area.select();
      document.execCommand("copy");
      area.value = previous;
    }
    status.textContent = `${what} copied.`;
  }

  function start(api) {
    const text = document.getElementById("text");
    const spelled = document.getElementById("spelled");
    const reading = document.getElementById("reading");
    const toDecode = document.getElementById("to-decode");
    const decoded = document.getElementById("decoded");
    const fault = document.getElementById("fault");
    const lenient = document.getElementById("mode-lenient");

    // The words for the digits and the other characters, from the core.
    const punctuation = " \t\n\r!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    const digits = api.speak("0123456789").map(({ word }) => word);
    const others = api.speak(punctuation).map(({ word }, i) =>
      `${punctuation[i].trim() === "" ? "" : `${punctuation[i]} `}${word}`);
    document.getElementById("reading-help").textContent +=
      ` Digits are read as ${digits.join(", ")};` +
      ` other characters as ${others.join(", ")}.`;

    const respell = eachFrame(() => {
      spelled.value = api.spell(text.value);
      reading.replaceChildren(...readingRows(api, text.value));
    });
    const redecode = eachFrame(() => {
      const result = api.decode(toDecode.value, lenient.checked);
      decoded.value = result.text;
      fault.textContent = result.fault ? result.fault.message : "";
    });
    text.addEventListener("input", respell);
    toDecode.addEventListener("input", redecode);
    for (const mode of document.getElementsByName("mode")) {
      mode.addEventListener("change", redecode);
    }
    document.getElementById("copy-spelled")
      .addEventListener("click", () => copy(spelled.value, spelled, "Spelled text"));
    document.getElementById("copy-spoken").addEventListener("click", () =>
      copy(api.spokenLine(text.value), spelled, "What to say"));
    document.getElementById("copy-decoded")
      .addEventListener("click", () => copy(decoded.value, decoded, "Decoded text"));
    respell();
    redecode();
  }

  // window.radiospell: the core's functions, for the console and for tests.
  window.radiospell = loadCore().then((core) => {
    const api = apiOf(core);
    start(api);
    return api;
  }).catch((error) => {
    document.getElementById("status").textContent =
      `radiospell cannot start: ${error.message}`;
    throw error;
  });
})();
