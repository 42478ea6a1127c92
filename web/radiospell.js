// The page's script: loads radiospell.wasm, the C++ core of the programs,
// and ties it to the page. A classic script, not an ES module, so that the
// page also works opened from a file, where browsers load no modules.
"use strict";

(() => {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  // What to say for a character that is not a letter: the digits as the
  // radiotelephony pronunciation has them, and the ASCII punctuation.
  const spoken = {
    "0": "Zero", "1": "One", "2": "Two", "3": "Tree", "4": "Fower",
    "5": "Fife", "6": "Six", "7": "Seven", "8": "Ait", "9": "Niner",
    " ": "space", "\t": "tab", "\n": "new line", "\r": "carriage return",
    "!": "exclamation mark", "\"": "double quote", "#": "hash",
    "$": "dollar", "%": "percent", "&": "ampersand", "'": "apostrophe",
    "(": "open parenthesis", ")": "close parenthesis", "*": "asterisk",
    "+": "plus", ",": "comma", "-": "dash", ".": "dot", "/": "slash",
    ":": "colon", ";": "semicolon", "<": "less than", "=": "equals",
    ">": "greater than", "?": "question mark", "@": "at",
    "[": "open bracket", "\\": "backslash", "]": "close bracket",
    "^": "caret", "_": "underscore", "`": "backtick", "{": "open brace",
    "|": "vertical bar", "}": "close brace", "~": "tilde",
  };

  // The longest text the reading view shows row by row.
  const most_rows = 2000;

  function load_script(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`cannot load ${src}`));
      document.head.append(script);
    });
  }

  function bytes_of_hex(hex) {
    const bytes = new Uint8Array(hex.length / 2);
    for (let i = 0; i < bytes.length; ++i) {
      bytes[i] = parseInt(hex.substr(2 * i, 2), 16);
    }
    return bytes;
  }

  // The module, from radiospell.wasm where it is served, or from the copy
  // in radiospell-wasm.js where the page is a file. It imports only what
  // its C library would call to report a broken contract and end; those
  // calls end the call into the module instead.
  async function load_core() {
    let bytes;
    if (location.protocol === "file:") {
      await load_script("radiospell-wasm.js");
      bytes = bytes_of_hex(window.radiospell_wasm_hex);
    } else {
      const response = await fetch("radiospell.wasm");
      if (!response.ok) {
        throw new Error(`radiospell.wasm: ${response.status}`);
      }
      bytes = await response.arrayBuffer();
    }
    const module = await WebAssembly.compile(bytes);
    const imports = {};
    for (const { module: from, name } of WebAssembly.Module.imports(module)) {
      imports[from] = imports[from] || {};
      imports[from][name] = () => {
        throw new Error(`radiospell.wasm stopped in ${name}`);
      };
    }
    imports.env.emscripten_notify_memory_growth = () => {};
    const instance = await WebAssembly.instantiate(module, imports);
    instance.exports._initialize();
    return instance.exports;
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

  function api_of(core) {
    const spell_bytes = (bytes) =>
      run(core, bytes, core.spell_capacity(bytes.length) >>> 0, core.spell_into);
    const decode_bytes = (bytes, lenient) => {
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
    return {
      spell_bytes,
      decode_bytes,
      spell: (text) => decoder.decode(spell_bytes(encoder.encode(text))),
      decode: (text, lenient = false) => {
        const { bytes, fault } = decode_bytes(encoder.encode(text), lenient);
        return { text: decoder.decode(bytes), fault };
      },
    };
  }

  // Runs fn once per frame at most, however often it is asked for while
  // a person types.
  function each_frame(fn) {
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

  function reading_rows(api, text) {
    const rows = [];
    let count = 0;
    for (const character of text) {
      if (++count > most_rows) {
        break;
      }
      const letter = /^[A-Za-z]$/.test(character);
      let say = spoken[character];
      if (letter) {
        say = api.spell(character.toUpperCase()).trimEnd();
      } else if (say === undefined) {
        const code = character.codePointAt(0).toString(16).toUpperCase();
        say = `U+${code.padStart(4, "0")}, not spelled`;
      }
      const row = document.createElement("tr");
      const shown = character.trim() === "" ? `[${spoken[character] || "blank"}]` : character;
      const cells = [String(count), shown, say,
        letter ? (character === character.toUpperCase() ? "capital" : "small") : ""];
      for (const text_of_cell of cells) {
        const cell = document.createElement("td");
        cell.textContent = text_of_cell;
        row.append(cell);
      }
      rows.push(row);
    }
    return rows;
  }

  async function copy(area, what) {
    const status = document.getElementById("status");
    try {
      await navigator.clipboard.writeText(area.value);
    } catch {
      // Where the clipboard is not granted, as on a page from a file.
      area.focus();
      area.select();
      document.execCommand("copy");
    }
    status.textContent = `${what} copied.`;
  }

  function start(api) {
    const text = document.getElementById("text");
    const spelled = document.getElementById("spelled");
    const reading = document.getElementById("reading");
    const to_decode = document.getElementById("to-decode");
    const decoded = document.getElementById("decoded");
    const fault = document.getElementById("fault");
    const lenient = document.getElementById("mode-lenient");

    const words = Object.entries(spoken).filter(([key]) => !/[0-9]/.test(key))
      .map(([key, word]) => `${key.trim() === "" ? "" : `${key} `}${word}`);
    document.getElementById("reading-help").textContent +=
      ` Digits are read as Zero, One, Two, Tree, Fower, Fife, Six, Seven, Ait, Niner;` +
      ` other characters as ${words.join(", ")}.`;

    const respell = each_frame(() => {
      spelled.value = api.spell(text.value);
      reading.replaceChildren(...reading_rows(api, text.value));
    });
    const redecode = each_frame(() => {
      const result = api.decode(to_decode.value, lenient.checked);
      decoded.value = result.text;
      fault.textContent = result.fault ? result.fault.message : "";
    });
    text.addEventListener("input", respell);
    to_decode.addEventListener("input", redecode);
    for (const mode of document.getElementsByName("mode")) {
      mode.addEventListener("change", redecode);
    }
    document.getElementById("copy-spelled")
      .addEventListener("click", () => copy(spelled, "Spelled text"));
    document.getElementById("copy-decoded")
      .addEventListener("click", () => copy(decoded, "Decoded text"));
    respell();
    redecode();
  }

  // window.radiospell: the core's functions, for the console and for tests.
  window.radiospell = load_core().then((core) => {
    const api = api_of(core);
    start(api);
    return api;
  }).catch((error) => {
    document.getElementById("status").textContent =
      `radiospell cannot start: ${error.message}`;
    throw error;
  });
})();
