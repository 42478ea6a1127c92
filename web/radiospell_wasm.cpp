// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT
//
// The core for the page: plain C functions over buffers in the module's
// memory, which the page's script fills and reads. Every function that
// writes is told the size of its output and checks it, as the native block
// forms do; where the output would not fit it writes nothing and returns
// too_small, which the page reports. What is said, and what typed text is
// decoded from, is in an alphabet of alphabets::all, given by its index;
// the speller and the exact decoder are radiospell's, ICAO's only.

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "radiospell/alphabet.hpp"
#include "radiospell/spell.hpp"
#include "radiospell/spoken.hpp"
#include "radiospell/unspell.hpp"

namespace {

// What a function returns for an output too small for what it would write:
// no length a buffer in 32-bit memory can have.
constexpr std::size_t too_small = SIZE_MAX;

// One text decoded in pieces, exactly or as typed, with the fault that
// stopped it, told as unradiospell tells it.
struct decode_stream {
  decode_stream(bool typed_text, const radiospell::alphabet& alphabet)
      : lenient(typed_text), typed(alphabet) {}

  bool lenient;
  radiospell::unspell_state exact;
  radiospell::lenient_state typed;
  radiospell::fault_description description{};

  const std::optional<radiospell::unspell_fault>& fault() const {
    return lenient ? typed.fault : exact.fault;
  }
  void describe() {
    if (!fault()) {
      description = {};
    } else if (lenient) {
      description = radiospell::describe(*fault(), typed.alphabet_used());
    } else {
      description = radiospell::describe(*fault());
    }
  }
};

// Where output is written piece by piece: each piece is checked against
// what is left, and once one does not fit, nothing more is written.
class output {
 public:
  output(char* data, std::size_t size) : data_(data), size_(size) {}

  void put(std::string_view piece) {
    if (fits_ && piece.size() <= size_ - length_) {
      std::memcpy(data_ + length_, piece.data(), piece.size());
      length_ += piece.size();
    } else {
      fits_ = false;
    }
  }
  void put(char c) { put(std::string_view(&c, 1)); }
  std::size_t length() const { return fits_ ? length_ : too_small; }

 private:
  char* data_;
  std::size_t size_;
  std::size_t length_ = 0;
  bool fits_ = true;
};

// A number of up to 2^53 as a JavaScript number holds it exactly.
double as_number(std::uint64_t n) { return static_cast<double>(n); }

constexpr std::size_t alphabet_total = std::size(radiospell::alphabets::all);

// The most bytes said for one byte of text, in each alphabet.
constexpr std::array<std::size_t, alphabet_total> max_said_lengths() {
  std::array<std::size_t, alphabet_total> longest{};
  for (std::size_t i = 0; i < alphabet_total; ++i) {
    longest[i] = radiospell::max_said_length(*radiospell::alphabets::all[i]);
  }
  return longest;
}
constexpr std::array<std::size_t, alphabet_total> max_said = max_said_lengths();

// An index of alphabets::all. The page takes its indexes from
// alphabet_count: any other is a broken contract, which ends the call.
std::size_t checked_index(std::size_t index) {
  if (index >= alphabet_total) {
    std::abort();
  }
  return index;
}

const radiospell::alphabet& alphabet_at(std::size_t index) {
  return *radiospell::alphabets::all[checked_index(index)];
}

}  // namespace

extern "C" {

// Room from the heap, or null where the module's memory cannot grow to it.
EMSCRIPTEN_KEEPALIVE char* buffer_of(std::size_t n) {
  return static_cast<char*>(std::malloc(n));
}

EMSCRIPTEN_KEEPALIVE void free_buffer(char* b) { std::free(b); }

EMSCRIPTEN_KEEPALIVE std::size_t too_small_length() { return too_small; }

// How many alphabets there are, for the page's choice of one.
EMSCRIPTEN_KEEPALIVE std::size_t alphabet_count() { return alphabet_total; }

// The alphabet at that index as `--alphabet list` prints it: its id, its
// language tag and its name, separated by tabs.
EMSCRIPTEN_KEEPALIVE std::size_t alphabet_into(std::size_t index, char* out,
                                               std::size_t size) {
  const radiospell::alphabet& alphabet = alphabet_at(index);
  output line(out, size);
  line.put(alphabet.id);
  line.put('\t');
  line.put(alphabet.language);
  line.put('\t');
  line.put(alphabet.name);
  return line.length();
}

EMSCRIPTEN_KEEPALIVE std::size_t spell_capacity(std::size_t n) {
  return radiospell::spelled_capacity(n);
}

EMSCRIPTEN_KEEPALIVE std::size_t spell_into(const char* in, std::size_t n,
                                            char* out, std::size_t size) {
  if (size < radiospell::spelled_capacity(n)) {
    return too_small;
  }
  return radiospell::spell_block({in, n}, {out, size});
}

// Room for either decoder's output for a piece of n bytes, and for what
// the end of a stream writes at n = 0.
EMSCRIPTEN_KEEPALIVE std::size_t decode_capacity(std::size_t n) {
  return std::max(radiospell::unspelled_capacity(n),
                  radiospell::lenient_capacity(n));
}

// Begins a stream, exactly spelled or typed text (in the alphabet at that
// index), fed by decode_more and ended by decode_end; freed by decode_free.
// Null where memory is short.
EMSCRIPTEN_KEEPALIVE decode_stream* decode_start(int lenient,
                                                 std::size_t alphabet) {
  return new (std::nothrow) decode_stream(lenient != 0, alphabet_at(alphabet));
}

EMSCRIPTEN_KEEPALIVE void decode_free(decode_stream* stream) { delete stream; }

// Decodes the next piece into out and returns the length of what it
// decoded; the fault functions then tell of a fault found so far.
EMSCRIPTEN_KEEPALIVE std::size_t decode_more(decode_stream* stream,
                                             const char* in, std::size_t n,
                                             char* out, std::size_t size) {
  std::size_t length = 0;
  if (stream->lenient) {
    if (size < radiospell::lenient_capacity(n)) {
      return too_small;
    }
    length =
        radiospell::unspell_lenient_block({in, n}, {out, size}, stream->typed);
  } else {
    if (size < radiospell::unspelled_capacity(n)) {
      return too_small;
    }
    length = radiospell::unspell_block({in, n}, {out, size}, stream->exact);
  }
  stream->describe();
  return length;
}

// Ends the stream, writing into out what waited for more, and returns its
// length.
EMSCRIPTEN_KEEPALIVE std::size_t decode_end(decode_stream* stream, char* out,
                                            std::size_t size) {
  std::size_t length = 0;
  if (stream->lenient) {
    if (size < radiospell::lenient_capacity(0)) {
      return too_small;
    }
    length = radiospell::unspell_lenient_finish(stream->typed, {out, size});
  } else {
    radiospell::unspell_finish(stream->exact);
  }
  stream->describe();
  return length;
}

// The stream's fault as unradiospell tells it, or "" for none.
EMSCRIPTEN_KEEPALIVE const char* fault_text(const decode_stream* stream) {
  return stream->description.text;
}

// The same without its start, "line L, column C: ", which the page writes
// itself with the column counted in characters.
EMSCRIPTEN_KEEPALIVE const char* fault_what(const decode_stream* stream) {
  const char* const text = stream->description.text;
  if (!stream->fault()) {
    return text;
  }
  char where[64];
  const int length =
      std::snprintf(where, sizeof where, "line %llu, column %llu: ",
                    static_cast<unsigned long long>(stream->fault()->line),
                    static_cast<unsigned long long>(stream->fault()->column));
  const auto start = static_cast<std::size_t>(std::max(length, 0));
  return std::strncmp(text, where, start) == 0 ? text + start : text;
}

// Where the fault is: its line from 1, its column from 1 in bytes, and the
// offset of its first byte from 0; 0 for all where there is none.
EMSCRIPTEN_KEEPALIVE double fault_line(const decode_stream* stream) {
  return stream->fault() ? as_number(stream->fault()->line) : 0;
}
EMSCRIPTEN_KEEPALIVE double fault_column(const decode_stream* stream) {
  return stream->fault() ? as_number(stream->fault()->column) : 0;
}
EMSCRIPTEN_KEEPALIVE double fault_offset(const decode_stream* stream) {
  return stream->fault() ? as_number(stream->fault()->offset) : 0;
}

// What to say for each character of the text in the alphabet at that
// index: the number of its bytes as one digit, a tab, its case word, a tab,
// its word and a line end.
EMSCRIPTEN_KEEPALIVE std::size_t speak_into(std::size_t alphabet,
                                            const char* in, std::size_t n,
                                            char* out, std::size_t size) {
  output said(out, size);
  for (const radiospell::spoken_character& c :
       radiospell::spoken_characters({in, n}, alphabet_at(alphabet))) {
    said.put(static_cast<char>('0' + c.text.size()));
    said.put('\t');
    said.put(c.case_word);
    said.put('\t');
    said.put(c.word);
    said.put('\n');
  }
  return said.length();
}

// The spoken form of the text on one line. The page joins the lines of a
// long text's pieces with ", ", as the line of the whole would have them.
EMSCRIPTEN_KEEPALIVE std::size_t spoken_line_into(std::size_t alphabet,
                                                  const char* in, std::size_t n,
                                                  char* out, std::size_t size) {
  output line(out, size);
  line.put(radiospell::spoken_line({in, n}, alphabet_at(alphabet)));
  return line.length();
}

// How many bytes each character of the text takes, as speak_into and
// spoken_line_into part it in that alphabet, one byte each: 1 to 4, or
// more for a group of letters said as one ("Sch").
EMSCRIPTEN_KEEPALIVE std::size_t character_lengths_into(std::size_t alphabet,
                                                        const char* in,
                                                        std::size_t n,
                                                        char* out,
                                                        std::size_t size) {
  output lengths(out, size);
  for (const radiospell::spoken_character& c :
       radiospell::spoken_characters({in, n}, alphabet_at(alphabet))) {
    lengths.put(static_cast<char>(c.text.size()));
  }
  return lengths.length();
}

// Room for what speak_into or spoken_line_into writes for n bytes in the
// alphabet at that index: a character's row adds its length, two tabs and a
// line end to what is said for it (the line, ", "), and nothing is said in
// more bytes a byte of text than the alphabet's longest. The functions
// check it all the same.
EMSCRIPTEN_KEEPALIVE std::size_t speak_capacity(std::size_t alphabet,
                                                std::size_t n) {
  const std::size_t per_byte = max_said[checked_index(alphabet)] + 4;
  return n > (SIZE_MAX - 16) / per_byte ? SIZE_MAX : n * per_byte + 16;
}

}  // extern "C"
