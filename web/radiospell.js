// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// The page's script: loads radiospell.wasm, the C++ core of the programs,
// through radiospell-core.js, and ties it to the page. A classic script, not
// an ES module, so that the page also works opened from a file, where
// browsers load no modules.
"use strict";

(() => {
  const encoder = new TextEncoder();
  // A byte-order mark is a character of the text like any other.
  const decoder = new TextDecoder("utf-8", { ignoreBOM: true });

  // A text area holding megabytes freezes the tab while the browser lays it
  // out: past this many characters, a text is held here and a box shows
  // only its start.
  const mostInBox = 20000;
  // The most characters the reading view lists.
  const mostRows = 100000;
  // How long typing must pause before a fault is shown, in ms.
  const pause = 700;
  // What stands in the reading view for characters that show nothing:
  // signs that common fonts have (few have U+240D, the symbol for a
  // carriage return, which a CR LF file would show as a box each line).
  const blankSigns = { " ": "\u2423", "\t": "\u21e5", "\n": "\u21b5", "\r": "\u21e4" };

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

  // The module's memory would not grow to what an action needs.
  class ShortOfMemory extends Error {
    constructor(bytes) {
      super("this browser gave the page no room for " +
        `${bytes < 1e6 ? `${bytes} bytes` : `${(bytes / 1e6).toFixed(0)} MB`} more`);
    }
  }

  // The bytes of a text the page holds, as a list of pieces: an opened
  // file, a long paste, what the core wrote of them.
  const bytesOf = (text) => [encoder.encode(text)];
  const lengthOf = (parts) => parts.reduce((sum, part) => sum + part.length, 0);

  // The bytes of the pieces from `from` to `to`, as one array.
  function rangeOf(parts, from, to) {
    const bytes = new Uint8Array(Math.max(0, Math.min(to, lengthOf(parts)) - from));
    let at = 0;
    let skip = from;
    for (const part of parts) {
      if (at === bytes.length) {
        break;
      }
      const piece = part.subarray(Math.min(skip, part.length), skip + bytes.length - at);
      skip = Math.max(0, skip - part.length);
      bytes.set(piece, at);
      at += piece.length;
    }
    return bytes;
  }
  const startOf = (parts, n) => rangeOf(parts, 0, n);

  // The pieces cut again into pieces of at most `size` bytes, not copied.
  function* piecesOf(parts, size) {
    for (const part of parts) {
      for (let at = 0; at < part.length; at += size) {
        yield part.subarray(at, at + size);
      }
    }
  }

  // Where a piece of at most `size` bytes from `at` may end without
  // cutting a UTF-8 sequence: before a byte that continues none, or where
  // the three bytes before are all continuations, which no sequence holds.
  function characterEnd(bytes, at, size) {
    const end = Math.min(bytes.length, at + size);
    for (let back = 0; back < 4 && end - back > at; ++back) {
      if (end - back === bytes.length || (bytes[end - back] & 0xc0) !== 0x80) {
        return end - back;
      }
    }
    return end;
  }

  // Where a piece of what to say, of at most `size` bytes from `at`, may
  // end: after a byte of ASCII that is no letter, which no letter of any
  // alphabet holds, so that a group of letters said as one ("Sch") is not
  // cut. In a run of letters longer than can be looked back through, it
  // ends between characters, where a group may be said letter by letter,
  // which decodes to the same text all the same.
  function sayingEnd(bytes, at, size) {
    const end = characterEnd(bytes, at, size);
    for (let i = end - 1; end < bytes.length && i >= Math.max(at, end - 4096); --i) {
      if (bytes[i] < 0x80 && !((bytes[i] | 0x20) >= 0x61 && (bytes[i] | 0x20) <= 0x7a)) {
        return i + 1;
      }
    }
    return end;
  }

  // The bytes as text, for the eye: what is no UTF-8 shows as U+FFFD.
  const textOf = (bytes) => decoder.decode(bytes);

  // Whether the pieces are UTF-8 throughout; `between` lets the page draw
  // between pieces of a long text.
  async function isUtf8(parts, between = async () => false) {
    const strict = new TextDecoder("utf-8", { fatal: true, ignoreBOM: true });
    try {
      for (const piece of piecesOf(parts, 1 << 20)) {
        strict.decode(piece, { stream: true });
        await between();
      }
      strict.decode();
      return true;
    } catch {
      return false;
    }
  }

  // Whether a text area can hold the bytes as they are: not too many, all
  // UTF-8, and no CR, which a text area turns into a line feed.
  const boxHolds = async (parts) => lengthOf(parts) <= mostInBox && !parts.some((part) =>
    part.includes(0x0d)) && await isUtf8(parts);

  function apiOf(core) {
    const tooSmall = core.too_small_length() >>> 0;
    const room = (n) => {
      const at = core.buffer_of(n) >>> 0;
      if (at === 0) {
        throw new ShortOfMemory(n);
      }
      return at;
    };
    // Runs fn(in, n, out, size) of the core on the bytes, with an output of
    // `capacity` bytes, and returns the bytes it wrote.
    const run = (bytes, capacity, fn) => {
      const n = bytes.length;
      const input = room(Math.max(n, 1));
      let output = 0;
      try {
        output = room(capacity);
        new Uint8Array(core.memory.buffer, input, n).set(bytes);
        const length = fn(input, n, output, capacity) >>> 0;
        if (length === tooSmall) {
          throw new Error(`the core needed more than the ${capacity} bytes it was given`);
        }
        return new Uint8Array(core.memory.buffer, output, length).slice();
      } finally {
        core.free_buffer(input);
        core.free_buffer(output);
      }
    };
    const cString = (at) => {
      const memory = new Uint8Array(core.memory.buffer);
      return textOf(memory.subarray(at, memory.indexOf(0, at)));
    };
    const spellBytes = (bytes) => run(bytes, core.spell_capacity(bytes.length) >>> 0,
      core.spell_into);
    // What is said in an alphabet, by its index in `alphabets`: 0 is ICAO,
    // which every function below takes where it is given none.
    const spokenBytes = (bytes, alphabet, fn) => run(bytes,
      core.speak_capacity(alphabet, bytes.length) >>> 0,
      (input, n, output, size) => fn(alphabet, input, n, output, size));
    // The alphabets as the core lists them, ICAO first.
    const alphabets = Array.from({ length: core.alphabet_count() >>> 0 }, (_, index) => {
      const [id, language, name] = textOf(run(new Uint8Array(0), 1024,
        (input, n, output, size) => core.alphabet_into(index, output, size))).split("\t");
      return { index, id, language, name };
    });

    // A decoding of many pieces, through a stream of the core's own; its
    // fault is where the bytes so far stopped being spelled text. Typed
    // text is read in the alphabet given, exactly spelled text in ICAO's.
    const decoding = (lenient, alphabet) => {
      const stream = core.decode_start(lenient ? 1 : 0, alphabet);
      if (stream === 0) {
        throw new ShortOfMemory(1);
      }
      const fault = () => {
        const what = cString(core.fault_what(stream));
        return what === "" ? null : {
          what, line: core.fault_line(stream), column: core.fault_column(stream),
          offset: core.fault_offset(stream),
        };
      };
      return {
        more: (bytes) => run(bytes, core.decode_capacity(bytes.length) >>> 0,
          (input, n, output, size) => core.decode_more(stream, input, n, output, size)),
        end: () => run(new Uint8Array(0), core.decode_capacity(0) >>> 0,
          (input, n, output, size) => core.decode_end(stream, output, size)),
        fault,
        free: () => core.decode_free(stream),
      };
    };
    // Null where `between` says to stop.
    const decodeParts = async (parts, lenient, between, alphabet = 0) => {
      const stream = decoding(lenient, alphabet);
      try {
        const decoded = [];
        let fault = null;
        for (const piece of piecesOf(parts, 2 << 20)) {
          decoded.push(stream.more(piece));
          fault = stream.fault();
          if (fault !== null) {
            break;
          }
          if (await between()) {
            return null;
          }
        }
        if (fault === null) {
          decoded.push(stream.end());
          fault = stream.fault();
        }
        return { parts: decoded, fault: fault && inCharacters(parts, fault) };
      } finally {
        stream.free();
      }
    };
    const entriesOf = (said) => textOf(said).split("\n").slice(0, -1).map((entry) => {
      const [length, caseWord, word] = entry.split("\t");
      return { length: Number(length), caseWord, word };
    });
    return {
      alphabets,
      spellBytes,
      decodeBytes: (bytes, lenient, alphabet = 0) => {
        const stream = decoding(lenient, alphabet);
        try {
          const decoded = stream.more(bytes);
          const rest = stream.fault() === null ? stream.end() : new Uint8Array(0);
          const fault = stream.fault();
          return { bytes: startOf([decoded, rest], Infinity), fault };
        } finally {
          stream.free();
        }
      },
      spell: (text) => textOf(spellBytes(encoder.encode(text))),
      // Exactly as radiospell writes it, or as typed; the fault, with its
      // column counted in characters, as a person counts them.
      decode: (text, lenient = false, alphabet = 0) => {
        const stream = decoding(lenient, alphabet);
        try {
          const bytes = encoder.encode(text);
          const decoded = [stream.more(bytes)];
          if (stream.fault() === null) {
            decoded.push(stream.end());
          }
          const fault = stream.fault();
          return {
            text: decoded.map(textOf).join(""),
            fault: fault && inCharacters([bytes], fault),
          };
        } finally {
          stream.free();
        }
      },
      // What to say for each character of the bytes in the alphabet, from
      // the core: how many bytes it takes, its case word ("capital",
      // "small" or the alphabet's own, or "") and its word.
      speakBytes: (bytes, alphabet = 0) =>
        entriesOf(spokenBytes(bytes, alphabet, core.speak_into)),
      speak: (text, alphabet = 0) =>
        entriesOf(spokenBytes(encoder.encode(text), alphabet, core.speak_into)),
      spokenLine: (text, alphabet = 0) =>
        textOf(spokenBytes(encoder.encode(text), alphabet, core.spoken_line_into)),
      // How many bytes each character of the bytes takes, as the alphabet
      // parts them.
      characterLengths: (bytes, alphabet = 0) => run(bytes, bytes.length,
        (input, n, output, size) => core.character_lengths_into(alphabet, input, n, output,
          size)),
      // A long text a piece at a time, letting the page draw between
      // pieces, which `between` does and says whether to stop (null).
      async spellParts(parts, between) {
        const spelled = [];
        for (const piece of piecesOf(parts, 1 << 20)) {
          spelled.push(spellBytes(piece));
          if (await between()) {
            return null;
          }
        }
        return spelled;
      },
      decodeParts,
      // The spoken form of every character on one line, as pieces of
      // bytes, cut between characters and joined with ", ".
      async spokenParts(parts, between, alphabet = 0) {
        const line = [];
        const comma = encoder.encode(", ");
        for (const part of parts) {
          for (let at = 0; at < part.length;) {
            const end = sayingEnd(part, at, 1 << 18);
            if (line.length > 0) {
              line.push(comma);
            }
            line.push(spokenBytes(part.subarray(at, end), alphabet, core.spoken_line_into));
            at = end;
            if (await between()) {
              return null;
            }
          }
        }
        return line;
      },
    };
  }

  // A fault with its column counted in characters, as a person counts
  // them, rather than in the bytes of UTF-8: the characters of its line
  // before it are the bytes there that continue no UTF-8 sequence.
  function inCharacters(parts, fault) {
    const before = rangeOf(parts, fault.offset - (fault.column - 1), fault.offset);
    let column = 1;
    for (const byte of before) {
      column += (byte & 0xc0) === 0x80 ? 0 : 1;
    }
    return {
      line: fault.line,
      column,
      message: `line ${fault.line}, column ${column}: ${fault.what
        // The page's own name for the lenient mode.
        .replace("decodes with --lenient", "decodes as \u201ctyped by a person\u201d")}`,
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

  // Runs fn once asked for no more for ms.
  function afterPause(fn, ms) {
    let timer = 0;
    return () => {
      clearTimeout(timer);
      timer = setTimeout(fn, ms);
    };
  }

  // Lets the browser draw and take input before going on: a message to
  // itself, which waits for no timer.
  const channel = new MessageChannel();
  const waiting = [];
  channel.port1.onmessage = () => waiting.shift()();
  function nextTask() {
    return new Promise((resolve) => {
      waiting.push(resolve);
      channel.port2.postMessage(0);
    });
  }

  // How long the pieces are, as a person reads it: so many characters (a
  // byte that continues no UTF-8 sequence begins one), or past a million
  // bytes, which would take long to count, so many megabytes.
  function sizeOf(parts) {
    const length = lengthOf(parts);
    if (length > 1e6) {
      return `${(length / 1e6).toFixed(1)} MB`;
    }
    let count = 0;
    for (const part of parts) {
      for (const byte of part) {
        count += (byte & 0xc0) === 0x80 ? 0 : 1;
      }
    }
    return `${count.toLocaleString("en")} characters`;
  }

  // The start of the pieces as text, as much as a box shows: no character
  // takes more than three bytes a UTF-16 unit.
  const shownOf = (parts) => textOf(startOf(parts, 3 * mostInBox)).slice(0, mostInBox);

  // Shows a text in a box, or its start where it is too long, saying so.
  function show(box, notice, parts, what) {
    const shown = shownOf(parts);
    if (box.value !== shown) {
      box.value = shown;
    }
    notice.hidden = lengthOf(parts) <= mostInBox || encoder.encode(shown).length ===
      lengthOf(parts);
    if (!notice.hidden) {
      notice.textContent = `${what} is ${sizeOf(parts)} long; the box shows its start, ` +
        "and copying and saving take all of it.";
    }
  }

  function row(cells, className) {
    const tr = document.createElement("tr");
    tr.className = className;
    for (const text of cells) {
      const td = document.createElement("td");
      td.textContent = text;
      tr.append(td);
    }
    return tr;
  }

  function spacer(height) {
    const tr = document.createElement("tr");
    tr.className = "spacer";
    tr.setAttribute("aria-hidden", "true");
    const td = document.createElement("td");
    td.colSpan = 4;
    // On the row, as a phone shows no first cell.
    tr.style.height = `${height}px`;
    td.style.height = "auto";
    td.style.border = "none";
    tr.append(td);
    return tr;
  }

  // Where a phone has no room for a long word, it is drawn smaller.
  function sizeFor(cell, word) {
    const longest = Math.max(...word.split(" ").map((part) => part.length));
    cell.classList.toggle("long", word.length > 12 && longest <= 14);
    cell.classList.toggle("longest", longest > 14);
  }

  // Hidden, the case, the character and its word show as this, one width
  // whatever they are.
  const mask = "\u2022\u2022\u2022\u2022";

  // The reading view draws only the rows in view, and a spacer for the
  // rest, so that a long text costs no more than a short one. It holds the
  // bytes of the characters it lists and where each begins. It is a grid
  // of one focus: the arrows, Page Up, Page Down, Home and End move the
  // active row, and Enter, Space or a click choose it. What it says is in
  // the alphabet that alphabet() gives, by its index.
  function readingView(api, scroll, body, isHidden, alphabet) {
    const table = scroll.querySelector("table");
    const header = table.tHead;
    let bytes = new Uint8Array(0);
    let starts = new Uint32Array(1);
    let count = 0;
    let rowHeight = 0;
    let marked = -1;
    let active = 0;
    let chosen = () => {};
    const bytesOfRow = (i) => bytes.subarray(starts[i], starts[i + 1]);
    // The bytes that hold the first characters to list, and each one's
    // length. Most characters take a byte: the bytes of as many rows and
    // a few more are parted first, and the characters that begin before
    // those few kept, as a letter group or a UTF-8 sequence cut at the end
    // would be parted otherwise. Where they are too few, the bytes of four
    // times as many rows are parted, as no character takes more.
    const firstCharacters = (parts) => {
      const more = 16;
      if (lengthOf(parts) > mostRows + more) {
        const start = startOf(parts, mostRows + more);
        const lengths = api.characterLengths(start, alphabet());
        let kept = 0;
        for (let at = 0; kept < lengths.length && at < start.length - more; ++kept) {
          at += lengths[kept];
        }
        if (kept >= mostRows) {
          return { bytes: start, lengths: lengths.subarray(0, mostRows) };
        }
      }
      const start = startOf(parts, 4 * mostRows);
      return { bytes: start, lengths: api.characterLengths(start, alphabet()) };
    };
    // What is drawn: rows drawn again as they are only change their marks,
    // so that a row under the pointer stays the same row for its click,
    // and a keystroke past them changes only the room below them.
    let drawn = "";
    const markRows = () => {
      for (const tr of body.querySelectorAll("tr[data-row]")) {
        const i = Number(tr.dataset.row);
        tr.classList.toggle("speaking", i === marked);
        tr.classList.toggle("active", i === active);
        if (i === marked) {
          tr.setAttribute("aria-current", "true");
        } else {
          tr.removeAttribute("aria-current");
        }
      }
      if (count > 0) {
        table.setAttribute("aria-activedescendant", `reading-row-${active}`);
      } else {
        table.removeAttribute("aria-activedescendant");
      }
    };
    const draw = (first, last) => {
      const what = `${first} ${last} ${isHidden()} ${rowHeight} ${alphabet()} ` +
        textOf(bytes.subarray(starts[first], starts[last]));
      if (what === drawn && body.children.length === last - first + 2) {
        body.lastChild.style.height = `${(count - last) * rowHeight}px`;
        table.setAttribute("aria-rowcount", String(count + 1));
        markRows();
        return;
      }
      drawn = what;
      const said = api.speakBytes(bytes.subarray(starts[first], starts[last]), alphabet());
      const hidden = isHidden();
      const rows = said.map(({ caseWord, word }, i) => {
        const character = textOf(bytesOfRow(first + i));
        const number = first + i + 1;
        const tr = row(hidden ? [String(number), mask, mask, mask]
          : [String(number), blankSigns[character] ?? character, caseWord, word],
        number % 4 === 0 ? "group-end" : "");
        if (!hidden) {
          tr.children[2].classList.toggle("long", caseWord.length > 7);
          sizeFor(tr.children[3], word);
        }
        // The case again, above the word, for a narrow screen with larger
        // letters, which has no room for a column of its own.
        const caseShown = hidden ? mask : caseWord;
        if (caseShown !== "") {
          const span = document.createElement("span");
          span.className = "case-word";
          span.textContent = caseShown;
          tr.lastChild.prepend(span);
        }
        tr.dataset.row = String(first + i);
        tr.id = `reading-row-${first + i}`;
        tr.setAttribute("aria-rowindex", String(number + 1));
        return tr;
      });
      body.replaceChildren(spacer(first * rowHeight), ...rows,
        spacer((count - last) * rowHeight));
      table.setAttribute("aria-rowcount", String(count + 1));
      markRows();
    };
    // The most the view shows, also while a short text leaves it lower;
    // measured again only when the rows' height is.
    let mostHeight = 0;
    const viewHeight = () => {
      mostHeight ||= parseFloat(getComputedStyle(scroll).maxHeight);
      return mostHeight || scroll.clientHeight;
    };
    const drawInView = () => {
      if (rowHeight === 0 && count > 0) {
        draw(0, 1);
        rowHeight = body.children[1].getBoundingClientRect().height || 30;
      }
      const first = Math.max(0, Math.floor(scroll.scrollTop / (rowHeight || 30)) - 5);
      const last = Math.min(count,
        first + Math.ceil(viewHeight() / (rowHeight || 30)) + 10);
      draw(first, last);
    };
    // Scrolls row i whole into view, below the header that stays on top;
    // rows of groups' ends are taller, so the estimate is put right by
    // the row as drawn.
    const bringIntoView = (i) => {
      if (rowHeight === 0) {
        return;
      }
      const view = () => {
        const box = scroll.getBoundingClientRect();
        const top = box.top + scroll.clientTop;
        return { top: top + header.getBoundingClientRect().height,
          bottom: top + scroll.clientHeight };
      };
      let tr = document.getElementById(`reading-row-${i}`);
      if (!tr) {
        scroll.scrollTop = i * rowHeight;
        drawInView();
        tr = document.getElementById(`reading-row-${i}`);
      }
      for (let tries = 0; tries < 3 && tr; ++tries) {
        const { top, bottom } = view();
        const rect = tr.getBoundingClientRect();
        const by = rect.top < top ? rect.top - top : Math.max(0, rect.bottom - bottom);
        if (Math.abs(by) < 0.5) {
          return;
        }
        scroll.scrollTop += by;
        drawInView();
        tr = document.getElementById(`reading-row-${i}`);
      }
    };
    const activate = (i) => {
      active = Math.max(0, Math.min(count - 1, i));
      bringIntoView(active);
      drawInView();
    };
    const rowsInView = () => Math.max(1, Math.floor(scroll.clientHeight / (rowHeight || 30)) - 1);
    const moves = {
      ArrowDown: () => active + 1, ArrowUp: () => active - 1,
      PageDown: () => active + rowsInView(), PageUp: () => active - rowsInView(),
      Home: () => 0, End: () => count - 1,
    };
    table.addEventListener("keydown", (event) => {
      if (count === 0 || event.altKey || event.ctrlKey || event.metaKey) {
        return;
      }
      if (event.key in moves) {
        event.preventDefault();
        activate(moves[event.key]());
      } else if (event.key === "Enter" || event.key === " ") {
        event.preventDefault();
        chosen(active);
      }
    });
    // Focused, the grid's active row is one in view, where the pointer or
    // the eye is, and nothing scrolls under a click.
    table.addEventListener("focus", () => {
      if (count > 0 && !document.getElementById(`reading-row-${active}`)) {
        active = Number(body.querySelector("tr[data-row]").dataset.row);
        markRows();
      }
    });
    body.addEventListener("click", (event) => {
      const tr = event.target.closest("tr[data-row]");
      if (tr) {
        activate(Number(tr.dataset.row));
        chosen(active);
      }
    });
    return {
      // The text's pieces of bytes: its first characters are listed.
      set(parts) {
        let lengths;
        ({ bytes, lengths } = firstCharacters(parts));
        count = Math.min(lengths.length, mostRows);
        starts = new Uint32Array(count + 1);
        for (let i = 0; i < count; ++i) {
          starts[i + 1] = starts[i] + lengths[i];
        }
        active = Math.min(active, Math.max(0, count - 1));
        drawInView();
        return count;
      },
      // Where the first `n` characters listed end, in bytes.
      endOf: (n) => starts[Math.min(n, count)],
      drawInView,
      // Larger letters or another width change the rows' height.
      measure() {
        rowHeight = 0;
        mostHeight = 0;
        drawInView();
      },
      // Every row, to print.
      drawAll: () => draw(0, count),
      count: () => count,
      // fn(i) is called for row i chosen by click or key.
      onChoose(fn) {
        chosen = fn;
      },
      // What row i says, as one utterance: its case word, then its word.
      said(i) {
        const [{ caseWord, word }] = api.speakBytes(bytesOfRow(i), alphabet());
        return caseWord === "" ? word : `${caseWord} ${word}`;
      },
      // Marks the row being spoken, and brings it into view; -1 for none.
      // The active row goes with it, unless someone is moving it by key.
      mark(i) {
        marked = i;
        if (i >= 0) {
          if (document.activeElement !== table) {
            active = i;
          }
          bringIntoView(i);
        }
        drawInView();
      },
    };
  }

  // A language tag as voice lists write it, "en_US" too, in one case.
  const tagOf = (lang) => lang.replace(/_/g, "-").toLowerCase();
  // Voice lists name Norwegian Bokm\u00e5l "nb" as often as "no".
  const sameLanguage = { nb: "no" };
  const languageOf = (lang) => {
    const primary = tagOf(lang).split("-")[0];
    return sameLanguage[primary] ?? primary;
  };
  // What a voice list calls the French of France.
  const askedFor = { fr: "fr-FR" };
  const languageNames = new Intl.DisplayNames(["en"], { type: "language" });

  // The voice to say words of the language tag in: one of this machine's
  // own of that language, as a voice that is not a local service would
  // send the text away. The best is of the tag asked for ("fr" asks for
  // fr-FR), then of the tag itself, then of its language alone (de-AT's
  // is de), then any of the language; the default voice first among
  // equals. Null for none.
  function voiceFor(voices, tag) {
    const wanted = [askedFor[tag] ?? tag, tag, tag.split("-")[0]].map(tagOf);
    const rank = (voice) => {
      const at = wanted.indexOf(tagOf(voice.lang));
      return (at < 0 ? wanted.length : at) * 2 + (voice.default ? 0 : 1);
    };
    return voices.filter((voice) => voice.localService && languageOf(voice.lang) ===
      languageOf(tag)).sort((a, b) => rank(a) - rank(b))[0] ?? null;
  }

  // Reading the rows aloud with the Web Speech API, a row an utterance,
  // in a voice of this machine's own of the alphabet's language: a voice
  // that is not a local service would send the text away, so none such is
  // ever used, and where there is none, the button says so.
  // One button reads, pauses after the row being said, and goes on from
  // the next; a row chosen is said at once, and reading, if on, goes on
  // from it. Each utterance has its turn: the end of one that was cut
  // short starts nothing, so no row is ever said twice over.
  function speech(reading, $, language) {
    const synth = window.speechSynthesis;
    const [play, stop, again] = ["speak", "speak-stop", "speak-again"].map($);
    const status = $("speak-status");
    const place = $("speak-place");
    const state = {
      language, voice: null, next: 0, saying: -1, reading: false, last: -1, turn: 0,
    };
    const rowOf = (i) => `row ${i + 1} of ${reading.count()}`;
    const languageName = () => languageNames.of(languageOf(state.language));
    const chooseVoice = () => {
      const voices = synth?.getVoices() ?? [];
      state.voice = voiceFor(voices, state.language);
      play.disabled = state.voice === null;
      const remote = voices.some((voice) => !voice.localService &&
        languageOf(voice.lang) === languageOf(state.language));
      const name = languageName();
      const offered = remote ? "only a speech service's, which would hear the text, so it " +
        "is not used for a secret" : "none";
      status.textContent = state.voice !== null ? "" : `Reading aloud needs ${
        /^[AEIOU]/.test(name) ? "an" : "a"} ${name} voice that runs on this device, and ` +
        `this browser offers ${offered}: the page never sends your text to a speech service.`;
    };
    const showState = () => {
      play.textContent = state.voice === null ? `No ${languageName()} voice on this device`
        : state.reading ? "Pause" : state.next > 0 ? "Go on" : "Read aloud";
      stop.disabled = !state.reading && state.saying < 0 && state.next === 0;
      again.disabled = state.last < 0 || state.voice === null || state.reading;
      place.textContent = state.saying >= 0 ? `Saying ${rowOf(state.saying)}`
        : state.next > 0 ? `Next: ${rowOf(state.next)}` : "";
    };
    const rowSaid = (i, failure) => {
      state.saying = -1;
      state.next = i + 1 < reading.count() ? i + 1 : 0;
      if (failure) {
        state.reading = false;
        status.textContent = `Reading aloud stopped at ${rowOf(i)}: the voice failed (${failure}).`;
      } else if (state.reading && state.next > 0) {
        sayRow(state.next);
        return;
      } else if (state.next === 0) {
        state.reading = false;
        status.textContent = `Read to the end, ${rowOf(i)}.`;
      } else {
        status.textContent = `Paused after ${rowOf(i)}.`;
      }
      reading.mark(-1);
      showState();
    };
    function sayRow(i) {
      const turn = ++state.turn;
      if (state.saying >= 0) {
        synth.cancel();
      }
      const utterance = new SpeechSynthesisUtterance(reading.said(i));
      utterance.voice = state.voice;
      utterance.lang = state.voice.lang;
      utterance.rate = Number($("speak-rate").value);
      utterance.onend = () => turn === state.turn && rowSaid(i);
      utterance.onerror = (event) => turn === state.turn && rowSaid(i, event?.error ?? "error");
      state.saying = i;
      state.last = i;
      status.textContent = "";
      reading.mark(i);
      showState();
      synth.speak(utterance);
    }
    play.addEventListener("click", () => {
      if (state.reading) {
        // The row being said ends, and reading waits there.
        state.reading = false;
        status.textContent = `Pausing after ${rowOf(state.saying)}.`;
      } else {
        state.reading = true;
        if (state.saying < 0) {
          sayRow(state.next);
        }
      }
      showState();
    });
    const end = () => {
      ++state.turn;
      if (state.saying >= 0) {
        synth.cancel();
        reading.mark(-1);
      }
      state.reading = false;
      state.saying = -1;
      state.next = 0;
    };
    stop.addEventListener("click", () => {
      end();
      status.textContent = "Stopped.";
      showState();
      play.focus();
    });
    const sayChosen = (i) => {
      if (state.voice !== null) {
        sayRow(i);
      }
    };
    again.addEventListener("click", () => sayChosen(state.last));
    reading.onChoose(sayChosen);
    $("speak-rate").addEventListener("input", (event) => {
      const rate = Number(event.target.value).toFixed(1);
      $("speak-rate-value").textContent = `${rate}\u00d7`;
      event.target.setAttribute("aria-valuetext", `${rate} times normal speed`);
    });
    const voicesChanged = () => {
      chooseVoice();
      showState();
    };
    if (synth) {
      synth.addEventListener("voiceschanged", voicesChanged);
    }
    voicesChanged();
    const api = {
      // A new text, or none: nothing more is said, of this or of any row.
      reset() {
        if (state.saying >= 0 || state.next > 0 || state.last >= 0) {
          end();
          state.last = -1;
          if (state.voice !== null) {
            status.textContent = "";
          }
          showState();
        }
      },
      // Words of another language from now on, in a voice of its own.
      useLanguage(tag) {
        api.reset();
        state.language = tag;
        voicesChanged();
      },
    };
    return api;
  }

  // Alphabets that no browser's language chooses: each is of the same
  // language as another, the one most of its speakers use today.
  const byChoiceOnly = new Set(["apco", "de-classic"]);

  // The alphabet of the first of the browser's languages that has one, by
  // the whole tag (de-AT) or else by its language (de-DE takes de), and the
  // tag that chose it; else ICAO's, the first, with no tag.
  function alphabetOf(languages, alphabets) {
    const offered = alphabets.filter(({ id }) => !byChoiceOnly.has(id));
    for (const tag of languages) {
      const alphabet = offered.find(({ language }) => tagOf(language) === tagOf(tag)) ??
        offered.find(({ language }) => tagOf(language) === tagOf(tag).split("-")[0]);
      if (alphabet) {
        return { alphabet, tag };
      }
    }
    return { alphabet: alphabets[0], tag: null };
  }

  // Puts the value on the clipboard by the copy command, where the
  // clipboard API is not granted, whatever is selected or hidden; false
  // where the browser refuses that too.
  function copyByCommand(value) {
    const put = (event) => {
      event.clipboardData.setData("text/plain", value);
      event.preventDefault();
    };
    document.addEventListener("copy", put);
    const done = document.execCommand("copy");
    document.removeEventListener("copy", put);
    return done;
  }

  function start(api) {
    const $ = (id) => document.getElementById(id);
    const text = $("text");
    const spelled = $("spelled");
    const toDecode = $("to-decode");
    const decoded = $("decoded");
    const fault = $("fault");
    const faultAlert = $("fault-alert");
    const lenient = $("mode-lenient");
    const scroll = $("reading-scroll");
    const hide = $("hide");

    // The alphabet of what is said and of typed text: at first the one of
    // the browser's language, chosen afresh on each visit, as the page
    // stores nothing; the note says so until someone chooses another.
    const choice = $("alphabet");
    choice.replaceChildren(...api.alphabets.map(({ id, name }) => new Option(name, id)));
    const languages = navigator.languages ?? [];
    const { alphabet: first, tag } = alphabetOf(languages, api.alphabets);
    choice.value = first.id;
    const chosen = () => api.alphabets[choice.selectedIndex];
    const choiceNote = $("alphabet-note");
    const language = (of) => `${languageNames.of(languageOf(of))} (${of})`;
    choiceNote.textContent = tag !== null
      ? `Chosen from your browser's language, ${language(tag)}.`
      : languages.length > 0 ? "ICAO's, as no alphabet here is of your browser's " +
        `language, ${language(languages[0])}.` : "";
    choiceNote.hidden = choiceNote.textContent === "";

    const reading = readingView(api, scroll, $("reading"), () => hide.checked,
      () => choice.selectedIndex);
    const statuses = ["spelled-status", "spoken-status", "decoded-status", "clear-status"]
      .map($);
    const aloud = speech(reading, $, first.language);

    // What the page spells and decodes, as pieces of bytes: the boxes'
    // texts, or what a box cannot hold (a long text, or a file, which is
    // kept byte for byte), held here.
    const page = {
      source: null, toDecode: null, spelled: [], decoded: [], fault: null,
    };
    const sourceParts = () => page.source ?? bytesOf(text.value);
    const decodeParts = () => page.toDecode ?? bytesOf(toDecode.value);

    const clearStatuses = () => {
      for (const status of statuses) {
        status.textContent = "";
      }
    };
    // An action that could not be done says why, beside its control.
    const stopped = (status, what, error) => {
      status.textContent = error instanceof ShortOfMemory || error instanceof RangeError
        ? `${what} stopped: there is not memory enough (${error.message}). ` +
          "Try a shorter text, or the radiospell program."
        : `${what} stopped: ${error.message}.`;
      console.error(error);
    };

    // The words for the digits and the other characters, from the core.
    const others = "0123456789 \t\n\r!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    const showWords = () => $("words").tBodies[0].replaceChildren(...api.speak(others,
      chosen().index).map(({ word }, i) => {
      const tr = row([blankSigns[others[i]] ?? others[i], word], "");
      sizeFor(tr.lastChild, word);
      return tr;
    }));

    // A long text is spelled and decoded a piece at a time; `jobs` tells a
    // job whether a newer one has begun.
    // `shown` is the spelling job whose result the page shows.
    const jobs = { spell: 0, decode: 0, spoken: 0, shown: -1 };
    // Lets the page draw between the pieces of a long job; says whether a
    // newer job has begun.
    const between = (kind, job) => async () => {
      await nextTask();
      return job !== jobs[kind];
    };
    // The spelled text of each four characters, for the eye, as far as the
    // box would show it. Each ASCII letter is spelled up to the space that
    // ends its word, and every other byte is copied, so the spelled text
    // is cut where each group's bytes end.
    const grouped = $("spelled-grouped");
    let groupsDrawn = "";
    const drawGroups = () => {
      const on = $("groups").checked;
      grouped.hidden = !on;
      spelled.classList.toggle("visually-hidden", on);
      if (!on) {
        groupsDrawn = "";
        return;
      }
      const source = startOf(sourceParts(), reading.endOf(mostInBox));
      const spelledStart = startOf(page.spelled, mostInBox);
      const groups = [];
      let at = 0;
      for (let i = 0; i < reading.count() && at < spelledStart.length; i += 4) {
        const begin = at;
        for (let byte = reading.endOf(i); byte < reading.endOf(i + 4); ++byte) {
          const letter = (source[byte] | 0x20) >= 0x61 && (source[byte] | 0x20) <= 0x7a;
          at = letter ? spelledStart.indexOf(0x20, at) + 1 || spelledStart.length : at + 1;
        }
        groups.push(textOf(spelledStart.subarray(begin, at)));
      }
      // A keystroke past what the groups show changes none of them.
      const drawing = groups.join("\n");
      if (drawing !== groupsDrawn) {
        groupsDrawn = drawing;
        grouped.replaceChildren(...groups.map((group) => {
          const span = document.createElement("span");
          span.textContent = group;
          return span;
        }));
      }
    };
    const spelledShown = (source) => {
      show(spelled, $("spelled-notice"), page.spelled, "The spelled text");
      const rows = reading.set(source);
      drawGroups();
      const notice = $("reading-notice");
      notice.hidden = rows < mostRows || lengthOf(source) === reading.endOf(rows);
      notice.textContent = `The reading view lists the first ${mostRows.toLocaleString("en")}` +
        ` characters of ${sizeOf(source)}.`;
      document.body.dataset.spelled = String(lengthOf(source));
    };
    const respell = eachFrame(async () => {
      const source = sourceParts();
      const job = ++jobs.spell;
      try {
        const spelledParts = lengthOf(source) <= mostInBox
          ? [api.spellBytes(startOf(source, Infinity))]
          : await api.spellParts(source, between("spell", job));
        if (spelledParts !== null) {
          page.spelled = spelledParts;
          spelledShown(source);
          jobs.shown = job;
        }
      } catch (error) {
        stopped($("spelled-status"), "Spelling", error);
      }
    });
    // The spelled text is radiospell's whatever the alphabet: a choice of
    // another draws the rows and groups again from it, and spells the
    // text again only where a newer spelling is under way, or none shown.
    const reshow = eachFrame(() => {
      if (jobs.shown === jobs.spell) {
        spelledShown(sourceParts());
      } else {
        respell();
      }
    });

    // Hidden, a fault says where, and masks what it quotes of the text.
    const faultShown = () => {
      const message = page.fault ? page.fault.message : "";
      return hide.checked ? message.replace(/"(?:[^"\\]|\\.)*"/g, `"${mask}"`) : message;
    };
    const showFault = () => {
      fault.textContent = faultShown();
    };
    const showFaultAfterPause = afterPause(showFault, pause);
    const redecode = eachFrame(async () => {
      const source = decodeParts();
      const job = ++jobs.decode;
      try {
        const result = await api.decodeParts(source, lenient.checked,
          lengthOf(source) <= mostInBox ? async () => false : between("decode", job),
          chosen().index);
        if (result === null) {
          return;
        }
        page.decoded = result.parts;
        page.fault = result.fault;
        show(decoded, $("decoded-notice"), page.decoded, "The decoded text");
        // A fault while someone types is most often a word not yet
        // finished: it is shown once typing pauses.
        fault.textContent = "";
        faultAlert.textContent = "";
        showFaultAfterPause();
        document.body.dataset.decoded = String(lengthOf(source));
      } catch (error) {
        stopped($("decoded-status"), "Decoding", error);
      }
    });

    // A text the box cannot hold, long or a file's bytes, is held here;
    // the box shows its start.
    const hold = (box, notice, key, held, what, redo) => {
      page[key] = held;
      box.value = shownOf(held);
      box.readOnly = true;
      notice.hidden = false;
      notice.textContent = `${what}: ${sizeOf(held)}, kept byte for byte.` +
        " The box shows its start as text; everything else takes all of it." +
        " Clear everything to type again.";
      redo();
    };
    const readable = { clipboard: false };
    navigator.permissions?.query({ name: "clipboard-read" }).then((permission) => {
      const update = () => {
        readable.clipboard = permission.state === "granted";
      };
      update();
      permission.addEventListener("change", update);
    }, () => {});
    // What is pasted goes into the box as a person's paste does, or, where
    // the box would hold too much, is held. Where the page may read the
    // clipboard itself, it reads it as bytes, which takes the browser no
    // long task however long it is; else the paste event's copy of it.
    const pasted = (box, notice, key, redo, content) => {
      if (typeof content === "string" && box.value.length + content.length <= mostInBox &&
          !content.includes("\r")) {
        box.focus();
        document.execCommand("insertText", false, content);
        return;
      }
      const parts = typeof content === "string" ? bytesOf(content) : content;
      hold(box, notice, key, [...bytesOf(box.value.slice(0, box.selectionStart)), ...parts,
        ...bytesOf(box.value.slice(box.selectionEnd))], "A long text", redo);
    };
    const takePaste = (box, notice, key, redo) => async (event) => {
      if (box.readOnly) {
        event.preventDefault();
        return;
      }
      if (!readable.clipboard) {
        const content = event.clipboardData?.getData("text/plain") ?? "";
        if (box.value.length + content.length > mostInBox || content.includes("\r")) {
          event.preventDefault();
          pasted(box, notice, key, redo, bytesOf(content));
        }
        return;
      }
      event.preventDefault();
      const status = key === "source" ? $("spelled-status") : $("decoded-status");
      try {
        const [item] = await navigator.clipboard.read();
        const blob = item && item.types.includes("text/plain")
          ? await item.getType("text/plain") : new Blob([]);
        if (blob.size <= mostInBox) {
          pasted(box, notice, key, redo, textOf(new Uint8Array(await blob.arrayBuffer())));
        } else {
          pasted(box, notice, key, redo, [new Uint8Array(await blob.arrayBuffer())]);
        }
      } catch (error) {
        stopped(status, "Pasting", error);
      }
    };
    // A file is read as bytes, never as text, so that its line ends and
    // the bytes that are no UTF-8 stay as they are.
    const takeFile = async (file, box, notice, key, redo) => {
      const status = key === "source" ? $("spelled-status") : $("decoded-status");
      try {
        hold(box, notice, key, [new Uint8Array(await file.arrayBuffer())],
          `Opened ${file.name}`, redo);
      } catch (error) {
        stopped(status, `Opening ${file.name}`, error);
      }
    };

    text.addEventListener("input", () => {
      clearStatuses();
      aloud.reset();
      respell();
    });
    toDecode.addEventListener("input", () => {
      clearStatuses();
      redecode();
    });
    text.addEventListener("paste", takePaste(text, $("text-notice"), "source", respell));
    toDecode.addEventListener("paste", takePaste(toDecode, $("to-decode-notice"), "toDecode", redecode));
    for (const [box, notice, key, redo] of [[text, $("text-notice"), "source", respell],
      [toDecode, $("to-decode-notice"), "toDecode", redecode]]) {
      box.addEventListener("dragover", (event) => event.preventDefault());
      box.addEventListener("drop", (event) => {
        const file = event.dataTransfer?.files?.[0];
        if (file) {
          event.preventDefault();
          takeFile(file, box, notice, key, redo);
        }
      });
    }
    $("open-file").addEventListener("change", (event) => {
      const file = event.target.files[0];
      if (file) {
        takeFile(file, text, $("text-notice"), "source", respell);
      }
    });
    for (const mode of document.getElementsByName("mode")) {
      mode.addEventListener("change", redecode);
    }
    // Everything said, and typed text, in the alphabet chosen; its words in
    // its language, for a screen reader too.
    const useAlphabet = () => {
      for (const element of [$("reading"), $("words").tBodies[0], $("typed-example")]) {
        element.lang = chosen().language;
      }
      showWords();
      // What a person types, shown in the alphabet's own words, of a
      // letter of its own script.
      const { index, language } = chosen();
      $("typed-example").textContent = api.spokenLine(language === "ru" ? "\u0422-" : "T-", index)
        .toLocaleLowerCase(language);
      aloud.useLanguage(chosen().language);
      reshow();
      if (lenient.checked) {
        redecode();
      }
    };
    choice.addEventListener("change", () => {
      choiceNote.hidden = true;
      clearStatuses();
      useAlphabet();
    });
    scroll.addEventListener("scroll", eachFrame(reading.drawInView));
    // Hidden, the sheet says so in place of the rows.
    window.addEventListener("beforeprint", () => hide.checked || reading.drawAll());
    window.addEventListener("afterprint", reading.drawInView);

    // The page as its toggles say, also where the browser has put back
    // their state on coming back to the page or on reloading it.
    const toggles = [["hide", "hidden-text", document.body],
      ["groups", "groups", scroll], ["larger", "larger", document.body]];
    const showToggles = () => {
      for (const [id, className, target] of toggles) {
        target.classList.toggle(className, $(id).checked);
      }
      reading.measure();
      drawGroups();
      if (fault.textContent !== "") {
        showFault();
      }
      if (faultAlert.textContent !== "") {
        faultAlert.textContent = faultShown();
      }
    };
    for (const [id] of toggles) {
      $(id).addEventListener("change", showToggles);
    }
    window.addEventListener("pageshow", showToggles);
    window.addEventListener("resize", eachFrame(reading.measure));
    window.addEventListener("pagehide", aloud.reset);

    // Copies the pieces of bytes, as text: through the clipboard as a
    // blob where the page may write it, which the browser reads without a
    // long task; else, on a page from a file, through a copy event.
    // Bytes that are no UTF-8 cannot be copied as they are: the status says
    // so, and saving keeps them.
    const copy = async (parts, status, what) => {
      if (parts === null || lengthOf(parts) === 0) {
        status.textContent = parts === null ? "" : "Nothing to copy.";
        return;
      }
      if (lengthOf(parts) > 1e6) {
        status.textContent = `Copying ${sizeOf(parts)}\u2026`;
      }
      try {
        await navigator.clipboard.write([new ClipboardItem({
          "text/plain": Promise.resolve(new Blob(parts, { type: "text/plain" })),
        })]);
      } catch {
        // Where the clipboard is not granted, as on a page from a file.
        copyByCommand(parts.map((part) => decoder.decode(part, { stream: true })).join("") +
          decoder.decode());
      }
      const exact = await isUtf8(parts, nextTask);
      status.textContent = `${what} copied.${exact ? "" : " Its bytes that are no UTF-8" +
        " were copied as \ufffd: save it as a file to keep them."}`;
    };
    const save = (parts, name, status) => {
      if (lengthOf(parts) === 0) {
        status.textContent = "Nothing to save.";
        return;
      }
      const url = URL.createObjectURL(new Blob(parts, { type: "application/octet-stream" }));
      const link = document.createElement("a");
      link.href = url;
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(url), 1000);
      status.textContent = `Saved as ${name}.`;
    };
    const spokenParts = async () => {
      const job = ++jobs.spoken;
      try {
        return await api.spokenParts(sourceParts(), between("spoken", job), chosen().index);
      } catch (error) {
        stopped($("spoken-status"), "Copying what to say", error);
        return null;
      }
    };
    $("copy-spelled").addEventListener("click", () =>
      copy(page.spelled, $("spelled-status"), "Spelled text"));
    $("save-spelled").addEventListener("click", () =>
      save(page.spelled, "spelled.txt", $("spelled-status")));
    $("copy-spoken").addEventListener("click", async () => {
      $("spoken-status").textContent = lengthOf(sourceParts()) > mostInBox
        ? "Making what to say\u2026" : "";
      copy(await spokenParts(), $("spoken-status"), "What to say");
    });
    $("copy-decoded").addEventListener("click", () =>
      copy(page.decoded, $("decoded-status"), "Decoded text"));
    $("save-decoded").addEventListener("click", () =>
      save(page.decoded, "decoded.txt", $("decoded-status")));
    $("decode").addEventListener("click", () => {
      redecode();
      requestAnimationFrame(() => {
        showFault();
        // Asked for, a fault is worth interrupting for.
        faultAlert.textContent = faultShown();
      });
    });
    $("decode-this").addEventListener("click", async () => {
      $("mode-exact").checked = true;
      page.toDecode = null;
      toDecode.readOnly = false;
      $("to-decode-notice").hidden = true;
      if (await boxHolds(page.spelled)) {
        toDecode.value = textOf(startOf(page.spelled, Infinity));
        redecode();
      } else {
        hold(toDecode, $("to-decode-notice"), "toDecode", page.spelled, "The spelled text",
          redecode);
      }
      toDecode.focus();
    });
    $("clear").addEventListener("click", async () => {
      clearStatuses();
      aloud.reset();
      for (const [box, key] of [[text, "source"], [toDecode, "toDecode"]]) {
        page[key] = null;
        box.value = "";
        box.readOnly = false;
      }
      for (const id of ["text-notice", "to-decode-notice"]) {
        $(id).hidden = true;
      }
      $("open-file").value = "";
      respell();
      redecode();
      // Whoever filled the clipboard, the page or Ctrl+C, it is emptied.
      let emptied = true;
      try {
        await navigator.clipboard.writeText("");
      } catch {
        emptied = copyByCommand("");
      }
      $("clear-status").textContent = "Cleared the text, the spelled text, both decode " +
        "boxes, the file chosen and the speech" + (emptied ? ", and emptied the clipboard."
          : "; this browser keeps the page from emptying the clipboard.");
    });
    showToggles();
    useAlphabet();
    redecode();
  }

  // window.radiospell: the core's functions, for the console and for tests.
  window.radiospell = loadCore().then((core) => {
    const api = apiOf(core);
    start(api);
    return api;
  }).catch((error) => {
    const failure = document.getElementById("start-failure");
    failure.hidden = false;
    failure.textContent = "radiospell could not start, so nothing on this page works:" +
      ` its spelling core did not load (${error.message}). Open index.html from the` +
      " folder it was unpacked in, with all of its files beside it.";
    throw error;
  });
})();
