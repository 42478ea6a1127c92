// The page's script: loads radiospell.wasm, the C++ core of the programs,
// through radiospell-core.js, and ties it to the page. A classic script, not
// an ES module, so that the page also works opened from a file, where
// browsers load no modules.
"use strict";

(() => {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  // A text area holding megabytes freezes the tab while the browser lays it
  // out: past this many characters, a text is held here and a box shows
  // only its start.
  const mostInBox = 20000;
  // The most characters the reading view lists.
  const mostRows = 100000;
  // How long typing must pause before a fault is shown, in ms.
  const pause = 700;
  // What stands in the reading view for characters that show nothing.
  const blankSigns = { " ": "\u2423", "\t": "\u21e5", "\n": "\u21b5", "\r": "\u240d" };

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

  // The message of a fault with its column counted in characters, as a
  // person counts them, rather than in the bytes of UTF-8.
  function inCharacters(text, fault) {
    const line = text.split("\n", fault.line)[fault.line - 1] ?? "";
    const before = encoder.encode(line).subarray(0, fault.column - 1);
    const column = [...decoder.decode(before)].length + 1;
    return {
      line: fault.line,
      column,
      message: fault.message
        .replace(/^line (\d+), column \d+/, `line $1, column ${column}`)
        // The page's own name for the lenient mode.
        .replace("decodes with --lenient", "decodes as \u201ctyped by a person\u201d"),
    };
  }

  function apiOf(core) {
    const spellBytes = (bytes) =>
      run(core, bytes, core.spell_capacity(bytes.length) >>> 0, core.spell_into);
    const faultMessage = () => {
      const at = core.fault_text();
      const memory = new Uint8Array(core.memory.buffer);
      return decoder.decode(memory.subarray(at, memory.indexOf(0, at)));
    };
    const decodeBytes = (bytes, lenient) => {
      const decoded = run(core, bytes, core.decode_capacity(bytes.length) >>> 0,
        (input, n, output) => core.decode_into(input, n, output, lenient ? 1 : 0));
      const message = faultMessage();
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
        return { text: decoder.decode(bytes), fault: fault && inCharacters(text, fault) };
      },
      // What to say for each character, from the core: its case word
      // ("capital", "small" or "") and its word.
      speak: (text) => spoken(text, core.speak_into)
        .split("\n").slice(0, -1).map((entry) => {
          const [caseWord, word] = entry.split("\t");
          return { caseWord, word };
        }),
      spokenLine: (text) => spoken(text, core.spoken_line_into),
      // A long text a piece at a time, letting the page draw between
      // pieces; null where stale() says the text has changed meanwhile.
      async spellLong(text, stale) {
        const parts = [];
        for (const piece of piecesOf(text, 1 << 20)) {
          parts.push(decoder.decode(spellBytes(encoder.encode(piece))));
          await nextTask();
          if (stale()) {
            return null;
          }
        }
        return parts.join("");
      },
      async decodeLong(text, lenient, stale) {
        core.decode_start(lenient ? 1 : 0);
        const parts = [];
        const stream = new TextDecoder();
        let message = "";
        for (const piece of piecesOf(text, 2 << 20)) {
          const bytes = encoder.encode(piece);
          parts.push(stream.decode(run(core, bytes, core.decode_capacity(bytes.length) >>> 0,
            core.decode_more), { stream: true }));
          message = faultMessage();
          await nextTask();
          if (stale()) {
            return null;
          }
          if (message !== "") {
            break;
          }
        }
        if (message === "") {
          parts.push(stream.decode(run(core, new Uint8Array(0),
            core.decode_capacity(0) >>> 0, (input, n, output) => core.decode_end(output))));
          message = faultMessage();
        }
        const fault = message === "" ? null : inCharacters(text,
          { message, line: core.fault_line(), column: core.fault_column() });
        return { text: parts.join(""), fault };
      },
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

  // A text in pieces of about `size` UTF-16 units, none cut inside a
  // surrogate pair.
  function* piecesOf(text, size) {
    for (let start = 0; start < text.length;) {
      let end = Math.min(text.length, start + size);
      const unit = text.charCodeAt(end - 1);
      if (end < text.length && unit >= 0xd800 && unit <= 0xdbff) {
        ++end;
      }
      yield text.slice(start, end);
      start = end;
    }
  }

  // How many characters (code points) a text holds, without making an
  // array of them.
  function characterCount(text) {
    let count = 0;
    for (let i = 0; i < text.length; ++i) {
      const unit = text.charCodeAt(i);
      if (unit < 0xdc00 || unit > 0xdfff || i === 0 ||
          text.charCodeAt(i - 1) < 0xd800 || text.charCodeAt(i - 1) > 0xdbff) {
        ++count;
      }
    }
    return count;
  }

  // Shows a text in a box, or its start where it is too long, saying so.
  function show(box, notice, text, what) {
    const shown = text.length > mostInBox ? text.slice(0, mostInBox) : text;
    if (box.value !== shown) {
      box.value = shown;
    }
    notice.hidden = shown === text;
    if (!notice.hidden) {
      // Counting the characters of tens of megabytes would hold up the
      // page: past a million, the count of UTF-16 units is near enough.
      const count = text.length > 1e6 ? `about ${text.length.toLocaleString("en")}`
        : characterCount(text).toLocaleString("en");
      notice.textContent = `${what} is ${count} characters long; the box shows its ` +
        "start, and copying and saving take all of it.";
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

  // Hidden, the case, the character and its word show as this, one width
  // whatever they are.
  const mask = "\u2022\u2022\u2022\u2022";

  // The reading view draws only the rows in view, and a spacer for the
  // rest, so that a long text costs no more than a short one. It is a grid
  // of one focus: the arrows, Page Up, Page Down, Home and End move the
  // active row, and Enter, Space or a click choose it.
  function readingView(api, scroll, body, isHidden) {
    const table = scroll.querySelector("table");
    const header = table.tHead;
    let characters = [];
    let rowHeight = 0;
    let marked = -1;
    let active = 0;
    let chosen = () => {};
    // What is drawn: rows drawn again as they are only change their marks,
    // so that a row under the pointer stays the same row for its click.
    let drawn = "";
    let version = 0;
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
      if (characters.length > 0) {
        table.setAttribute("aria-activedescendant", `reading-row-${active}`);
      } else {
        table.removeAttribute("aria-activedescendant");
      }
    };
    const draw = (first, last) => {
      const what = `${version} ${first} ${last} ${isHidden()} ${rowHeight}`;
      if (what === drawn) {
        markRows();
        return;
      }
      drawn = what;
      const said = api.speak(characters.slice(first, last).join(""));
      const hidden = isHidden();
      const rows = said.map(({ caseWord, word }, i) => {
        const character = characters[first + i];
        const number = first + i + 1;
        const tr = row(hidden ? [String(number), mask, mask, mask]
          : [String(number), blankSigns[character] ?? character, caseWord, word],
        number % 4 === 0 ? "group-end" : "");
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
        spacer((characters.length - last) * rowHeight));
      table.setAttribute("aria-rowcount", String(characters.length + 1));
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
      if (rowHeight === 0 && characters.length > 0) {
        draw(0, 1);
        rowHeight = body.children[1].getBoundingClientRect().height || 30;
      }
      const first = Math.max(0, Math.floor(scroll.scrollTop / (rowHeight || 30)) - 5);
      const last = Math.min(characters.length,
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
      active = Math.max(0, Math.min(characters.length - 1, i));
      bringIntoView(active);
      drawInView();
    };
    const rowsInView = () => Math.max(1, Math.floor(scroll.clientHeight / (rowHeight || 30)) - 1);
    const moves = {
      ArrowDown: () => active + 1, ArrowUp: () => active - 1,
      PageDown: () => active + rowsInView(), PageUp: () => active - rowsInView(),
      Home: () => 0, End: () => characters.length - 1,
    };
    table.addEventListener("keydown", (event) => {
      if (characters.length === 0 || event.altKey || event.ctrlKey || event.metaKey) {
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
      if (characters.length > 0 && !document.getElementById(`reading-row-${active}`)) {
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
      set(text) {
        // Twice as many UTF-16 units as rows hold at least as many
        // characters, and bound the work for a long text.
        characters = Array.from(text.slice(0, 2 * mostRows)).slice(0, mostRows);
        ++version;
        active = Math.min(active, Math.max(0, characters.length - 1));
        drawInView();
        return characters.length;
      },
      drawInView,
      // Larger letters or another width change the rows' height.
      measure() {
        rowHeight = 0;
        mostHeight = 0;
        drawInView();
      },
      // Every row, to print.
      drawAll: () => draw(0, characters.length),
      count: () => characters.length,
      // fn(i) is called for row i chosen by click or key.
      onChoose(fn) {
        chosen = fn;
      },
      // What row i says, as one utterance: its case word, then its word.
      said(i) {
        const [{ caseWord, word }] = api.speak(characters[i]);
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

  // Reading the rows aloud with the Web Speech API, a row an utterance,
  // in an English voice of this machine's own: a voice that is not a
  // local service would send the text away, so none such is ever used.
  // One button reads, pauses after the row being said, and goes on from
  // the next; a row chosen is said at once, and reading, if on, goes on
  // from it. Each utterance has its turn: the end of one that was cut
  // short starts nothing, so no row is ever said twice over.
  function speech(reading, $) {
    const synth = window.speechSynthesis;
    const [play, stop, again] = ["speak", "speak-stop", "speak-again"].map($);
    const status = $("speak-status");
    const place = $("speak-place");
    const state = { voice: null, next: 0, saying: -1, reading: false, last: -1, turn: 0 };
    const rowOf = (i) => `row ${i + 1} of ${reading.count()}`;
    const chooseVoice = () => {
      const voices = (synth?.getVoices() ?? []).filter((voice) =>
        voice.localService && /^en([-_]|$)/i.test(voice.lang));
      state.voice = voices.find((voice) => voice.default) ??
        voices.find((voice) => /^en[-_]US$/i.test(voice.lang)) ?? voices[0] ?? null;
      play.disabled = state.voice === null;
      status.textContent = state.voice !== null ? "" : "Reading aloud needs an English " +
        "voice that runs on this machine, and this browser offers none: the page " +
        "never sends your text to a speech service.";
    };
    const showState = () => {
      play.textContent = state.reading ? "Pause" : state.next > 0 ? "Go on" : "Read aloud";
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
    if (synth) {
      synth.addEventListener("voiceschanged", chooseVoice);
    }
    chooseVoice();
    showState();
    return {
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
    };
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
    const reading = readingView(api, scroll, $("reading"), () => hide.checked);
    const statuses = ["spelled-status", "spoken-status", "decoded-status", "clear-status"]
      .map($);
    const aloud = speech(reading, $);

    // What the page spells and decodes: the boxes' texts, or texts too
    // long for a box, held here.
    const page = {
      source: null, toDecode: null, spelled: "", decoded: "", fault: null,
    };
    const sourceText = () => page.source ?? text.value;
    const decodeText = () => page.toDecode ?? toDecode.value;

    const clearStatuses = () => {
      for (const status of statuses) {
        status.textContent = "";
      }
    };

    // The words for the digits and the other characters, from the core.
    const others = "0123456789 \t\n\r!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    $("words").tBodies[0].replaceChildren(...api.speak(others).map(({ word }, i) =>
      row([blankSigns[others[i]] ?? others[i], word], "")));

    // A long text is spelled and decoded a piece at a time; `jobs` tells a
    // job whether a newer one has begun.
    const jobs = { spell: 0, decode: 0 };
    // The spelled text of each four characters, for the eye, as far as the
    // box would show it.
    const grouped = $("spelled-grouped");
    const drawGroups = () => {
      const on = $("groups").checked;
      grouped.hidden = !on;
      spelled.classList.toggle("visually-hidden", on);
      if (!on) {
        return;
      }
      const characters = Array.from(sourceText().slice(0, mostInBox));
      const groups = [];
      let length = 0;
      for (let i = 0; i < characters.length && length < mostInBox; i += 4) {
        const span = document.createElement("span");
        span.textContent = api.spell(characters.slice(i, i + 4).join(""));
        length += span.textContent.length;
        groups.push(span);
      }
      grouped.replaceChildren(...groups);
    };
    const spelledShown = (source) => {
      show(spelled, $("spelled-notice"), page.spelled, "The spelled text");
      drawGroups();
      const rows = reading.set(source);
      const count = source.length > mostInBox ? characterCount(source) : rows;
      const notice = $("reading-notice");
      notice.hidden = count <= mostRows;
      notice.textContent = `The reading view lists the first ${mostRows.toLocaleString("en")}` +
        ` characters of ${count.toLocaleString("en")}.`;
      document.body.dataset.spelled = String(source.length);
    };
    const respell = eachFrame(async () => {
      const source = sourceText();
      const job = ++jobs.spell;
      if (source.length <= mostInBox) {
        page.spelled = api.spell(source);
      } else {
        const spelledText = await api.spellLong(source, () => job !== jobs.spell);
        if (spelledText === null) {
          return;
        }
        page.spelled = spelledText;
      }
      spelledShown(source);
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
      const source = decodeText();
      const job = ++jobs.decode;
      const result = source.length <= mostInBox ? api.decode(source, lenient.checked)
        : await api.decodeLong(source, lenient.checked, () => job !== jobs.decode);
      if (result === null) {
        return;
      }
      page.decoded = result.text;
      page.fault = result.fault;
      show(decoded, $("decoded-notice"), page.decoded, "The decoded text");
      // A fault while someone types is most often a word not yet finished:
      // it is shown once typing pauses.
      fault.textContent = "";
      faultAlert.textContent = "";
      showFaultAfterPause();
      document.body.dataset.decoded = String(source.length);
    });

    // A text too long for the box is held here; the box shows its start.
    const hold = (box, notice, key, held, redo) => {
      page[key] = held;
      box.value = held.slice(0, mostInBox);
      box.readOnly = true;
      notice.hidden = false;
      notice.textContent = `A long text: ${characterCount(held).toLocaleString("en")}` +
        " characters. The box shows its start; everything else takes all of it." +
        " Clear everything to type again.";
      redo();
    };
    const takeLong = (box, notice, key, redo) => (event) => {
      const pasted = event.clipboardData?.getData("text/plain") ?? "";
      if (box.value.length + pasted.length <= mostInBox) {
        return;
      }
      event.preventDefault();
      hold(box, notice, key,
        box.value.slice(0, box.selectionStart) + pasted + box.value.slice(box.selectionEnd), redo);
    };
    const takeFile = async (file, box, notice, key, redo) => {
      const content = await file.text();
      if (content.length > mostInBox) {
        hold(box, notice, key, content, redo);
      } else {
        box.value = content;
        redo();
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
    text.addEventListener("paste", takeLong(text, $("text-notice"), "source", respell));
    toDecode.addEventListener("paste", takeLong(toDecode, $("to-decode-notice"), "toDecode", redecode));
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

    const copy = async (value, status, what) => {
      if (value === "") {
        status.textContent = "Nothing to copy.";
        return;
      }
      try {
        await navigator.clipboard.writeText(value);
      } catch {
        // Where the clipboard is not granted, as on a page from a file.
        copyByCommand(value);
      }
      status.textContent = `${what} copied.`;
    };
    const save = (value, name, status) => {
      if (value === "") {
        status.textContent = "Nothing to save.";
        return;
      }
      const url = URL.createObjectURL(new Blob([value], { type: "text/plain" }));
      const link = document.createElement("a");
      link.href = url;
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(url), 1000);
      status.textContent = `Saved as ${name}.`;
    };
    $("copy-spelled").addEventListener("click", () =>
      copy(page.spelled, $("spelled-status"), "Spelled text"));
    $("save-spelled").addEventListener("click", () =>
      save(page.spelled, "spelled.txt", $("spelled-status")));
    $("copy-spoken").addEventListener("click", () =>
      copy(api.spokenLine(sourceText()), $("spoken-status"), "What to say"));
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
    $("decode-this").addEventListener("click", () => {
      $("mode-exact").checked = true;
      page.toDecode = null;
      toDecode.readOnly = false;
      $("to-decode-notice").hidden = true;
      if (page.spelled.length > mostInBox) {
        hold(toDecode, $("to-decode-notice"), "toDecode", page.spelled, redecode);
      } else {
        toDecode.value = page.spelled;
        redecode();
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
    respell();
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
