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
    td.style.height = `${height}px`;
    td.style.border = "none";
    tr.append(td);
    return tr;
  }

  // The reading view draws only the rows in view, and a spacer for the
  // rest, so that a long text costs no more than a short one.
  function readingView(api, scroll, body) {
    let characters = [];
    let rowHeight = 0;
    let marked = -1;
    const draw = (first, last) => {
      const said = api.speak(characters.slice(first, last).join(""));
      const rows = said.map(({ caseWord, word }, i) => {
        const character = characters[first + i];
        const number = first + i + 1;
        const tr = row([String(number), blankSigns[character] ?? character, caseWord, word],
          number % 4 === 0 ? "group-end" : "");
        tr.dataset.row = String(first + i);
        if (first + i === marked) {
          tr.classList.add("speaking");
          tr.setAttribute("aria-current", "true");
        }
        return tr;
      });
      body.replaceChildren(spacer(first * rowHeight), ...rows,
        spacer((characters.length - last) * rowHeight));
    };
    const drawInView = () => {
      if (rowHeight === 0 && characters.length > 0) {
        draw(0, 1);
        rowHeight = body.children[1].getBoundingClientRect().height || 30;
      }
      const first = Math.max(0, Math.floor(scroll.scrollTop / (rowHeight || 30)) - 5);
      const last = Math.min(characters.length,
        first + Math.ceil(scroll.clientHeight / (rowHeight || 30)) + 10);
      draw(first, last);
    };
    return {
      set(text) {
        // Twice as many UTF-16 units as rows hold at least as many
        // characters, and bound the work for a long text.
        characters = Array.from(text.slice(0, 2 * mostRows)).slice(0, mostRows);
        drawInView();
        return characters.length;
      },
      drawInView,
      // Every row, to print.
      drawAll: () => draw(0, characters.length),
      count: () => characters.length,
      // What row i says, as one utterance: its case word, then its word.
      said(i) {
        const [{ caseWord, word }] = api.speak(characters[i]);
        return caseWord === "" ? word : `${caseWord} ${word}`;
      },
      // Marks the row being spoken, and brings it into view; -1 for none.
      mark(i) {
        marked = i;
        if (i >= 0 && rowHeight > 0) {
          const top = i * rowHeight;
          if (top < scroll.scrollTop || top + rowHeight > scroll.scrollTop + scroll.clientHeight) {
            scroll.scrollTop = top - rowHeight;
          }
        }
        drawInView();
      },
    };
  }

  // Reading the rows aloud with the Web Speech API, a row an utterance,
  // in an English voice of this machine's own: a voice that is not a
  // local service would send the text away, so none such is ever used.
  function speech(reading, $) {
    const synth = window.speechSynthesis;
    const buttons = ["speak", "speak-pause", "speak-stop", "speak-again"].map($);
    const [play, pauseButton, stop, again] = buttons;
    const status = $("speak-status");
    const state = { voice: null, next: 0, last: -1, playing: false };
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
      play.textContent = state.next > 0 && !state.playing ? "Go on" : "Read aloud";
      pauseButton.disabled = !state.playing;
      stop.disabled = !state.playing && state.next === 0;
      again.disabled = state.last < 0 || state.voice === null;
    };
    const say = (i, then) => {
      const utterance = new SpeechSynthesisUtterance(reading.said(i));
      utterance.voice = state.voice;
      utterance.lang = state.voice.lang;
      utterance.rate = Number($("speak-rate").value);
      utterance.onend = then;
      utterance.onerror = then;
      state.last = i;
      reading.mark(i);
      synth.speak(utterance);
    };
    const sayFrom = (i) => {
      if (!state.playing || i >= reading.count()) {
        state.playing = false;
        state.next = 0;
        reading.mark(-1);
        showState();
        return;
      }
      say(i, () => {
        state.next = i + 1;
        sayFrom(i + 1);
      });
    };
    play.addEventListener("click", () => {
      state.playing = true;
      showState();
      sayFrom(state.next);
    });
    // Pausing lets the row being said end, and going on starts at the next.
    pauseButton.addEventListener("click", () => {
      state.playing = false;
      showState();
    });
    stop.addEventListener("click", () => {
      state.playing = false;
      state.next = 0;
      synth.cancel();
      reading.mark(-1);
      showState();
    });
    const sayAgain = (i) => {
      if (state.voice !== null && !state.playing) {
        say(i, () => reading.mark(-1));
        showState();
      }
    };
    again.addEventListener("click", () => sayAgain(state.last));
    $("reading").addEventListener("click", (event) => {
      const tr = event.target.closest("tr[data-row]");
      if (tr) {
        sayAgain(Number(tr.dataset.row));
      }
    });
    if (synth) {
      synth.addEventListener("voiceschanged", chooseVoice);
    }
    chooseVoice();
    showState();
    return {
      // A new text: what was being read is stopped.
      reset() {
        if (state.playing || state.next > 0) {
          stop.click();
        }
        state.last = -1;
        showState();
      },
    };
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
    const reading = readingView(api, scroll, $("reading"));
    const statuses = ["spelled-status", "spoken-status", "decoded-status", "clear-status"]
      .map($);
    const aloud = speech(reading, $);

    // What the page spells and decodes: the boxes' texts, or texts too
    // long for a box, held here.
    const page = {
      source: null, toDecode: null, spelled: "", decoded: "", fault: null, copied: false,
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

    const showFault = () => {
      fault.textContent = page.fault ? page.fault.message : "";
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
    window.addEventListener("beforeprint", reading.drawAll);
    window.addEventListener("afterprint", reading.drawInView);

    for (const [id, className, target] of [["hide", "hidden-text", document.body],
      ["groups", "groups", scroll], ["larger", "larger", document.body]]) {
      $(id).addEventListener("change", (event) => {
        target.classList.toggle(className, event.target.checked);
        reading.drawInView();
        drawGroups();
      });
    }

    const copy = async (value, box, status, what) => {
      if (value === "") {
        status.textContent = "Nothing to copy.";
        return;
      }
      try {
        await navigator.clipboard.writeText(value);
      } catch {
        // Where the clipboard is not granted, as on a page from a file.
        const previous = box.value;
        box.value = value;
        box.select();
        document.execCommand("copy");
        box.value = previous;
      }
      page.copied = true;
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
      copy(page.spelled, spelled, $("spelled-status"), "Spelled text"));
    $("save-spelled").addEventListener("click", () =>
      save(page.spelled, "spelled.txt", $("spelled-status")));
    $("copy-spoken").addEventListener("click", () =>
      copy(api.spokenLine(sourceText()), spelled, $("spoken-status"), "What to say"));
    $("copy-decoded").addEventListener("click", () =>
      copy(page.decoded, decoded, $("decoded-status"), "Decoded text"));
    $("save-decoded").addEventListener("click", () =>
      save(page.decoded, "decoded.txt", $("decoded-status")));
    $("decode").addEventListener("click", () => {
      redecode();
      requestAnimationFrame(() => {
        showFault();
        // Asked for, a fault is worth interrupting for.
        faultAlert.textContent = fault.textContent;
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
      respell();
      redecode();
      let said = "Cleared.";
      if (page.copied) {
        try {
          await navigator.clipboard.writeText("");
          said = "Cleared, and the clipboard emptied.";
        } catch {
          said = "Cleared; this browser keeps the page from emptying the clipboard.";
        }
        page.copied = false;
      }
      $("clear-status").textContent = said;
    });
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
