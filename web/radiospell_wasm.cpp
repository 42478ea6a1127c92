// The core for the page: plain C functions over buffers in the module's
// memory, which the page's script fills and reads.

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "radiospell/spell.hpp"
#include "radiospell/spoken.hpp"
#include "radiospell/unspell.hpp"

namespace {

// The fault of the last decoding, told as unradiospell tells it.
radiospell::fault_description last_fault;
std::uint32_t last_line;
std::uint32_t last_column;

void keep(const std::optional<radiospell::unspell_fault>& fault) {
  last_fault = {};
  last_line = last_column = 0;
  if (fault) {
    last_fault = radiospell::describe(*fault);
    last_line = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(fault->line, UINT32_MAX));
    last_column = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(fault->column, UINT32_MAX));
  }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* buffer_of(std::size_t n) {
  return static_cast<char*>(std::malloc(n));
}

EMSCRIPTEN_KEEPALIVE void free_buffer(char* b) { std::free(b); }

EMSCRIPTEN_KEEPALIVE std::size_t spell_capacity(std::size_t n) {
  return radiospell::spelled_capacity(n);
}

EMSCRIPTEN_KEEPALIVE std::size_t spell_into(const char* in, std::size_t n,
                                            char* out) {
  return radiospell::spell_block({in, n},
                                 {out, radiospell::spelled_capacity(n)});
}

// Room for either decoder's output, the lenient one's end included.
EMSCRIPTEN_KEEPALIVE std::size_t decode_capacity(std::size_t n) {
  return std::max(
      radiospell::unspelled_capacity(n),
      radiospell::lenient_capacity(n) + radiospell::lenient_capacity(0));
}

// One stream decoded in pieces, as the page feeds it a long text: begun by
// decode_start, fed by decode_more, and ended by decode_end, which also
// keeps its fault for fault_text().
namespace {
radiospell::unspell_state exact_stream;
radiospell::lenient_state lenient_stream;
bool stream_is_lenient = false;
}  // namespace

EMSCRIPTEN_KEEPALIVE void decode_start(int lenient) {
  exact_stream = {};
  lenient_stream = {};
  stream_is_lenient = lenient != 0;
  keep(std::nullopt);
}

// Decodes the next piece into out, of decode_capacity(n) bytes, and returns
// the length of what it decoded; fault_text() then tells of a fault found
// so far.
EMSCRIPTEN_KEEPALIVE std::size_t decode_more(const char* in, std::size_t n,
                                             char* out) {
  const std::size_t length =
      stream_is_lenient
          ? radiospell::unspell_lenient_block(
                {in, n}, {out, radiospell::lenient_capacity(n)}, lenient_stream)
          : radiospell::unspell_block({in, n},
                                      {out, radiospell::unspelled_capacity(n)},
                                      exact_stream);
  keep(stream_is_lenient ? lenient_stream.fault : exact_stream.fault);
  return length;
}

// Ends the stream, writing into out, of decode_capacity(0) bytes, what
// waited for more; returns its length.
EMSCRIPTEN_KEEPALIVE std::size_t decode_end(char* out) {
  std::size_t length = 0;
  if (stream_is_lenient) {
    length = radiospell::unspell_lenient_finish(
        lenient_stream, {out, radiospell::lenient_capacity(0)});
    keep(lenient_stream.fault);
  } else {
    radiospell::unspell_finish(exact_stream);
    keep(exact_stream.fault);
  }
  return length;
}

// Decodes a whole text, exactly or as typed, and returns the length of
// what it decoded; fault_text() then tells why it stopped, or is empty.
EMSCRIPTEN_KEEPALIVE std::size_t decode_into(const char* in, std::size_t n,
                                             char* out, int lenient) {
  decode_start(lenient);
  const std::size_t length = decode_more(in, n, out);
  return length + decode_end(out + length);
}

// Room for what speak_into or spoken_line_into writes for n bytes: what to
// say for a character, with what parts it from the next, never takes more
// than 24 bytes a byte. SIZE_MAX, which no buffer reaches, past that.
EMSCRIPTEN_KEEPALIVE std::size_t speak_capacity(std::size_t n) {
  return n > (SIZE_MAX - 16) / 24 ? SIZE_MAX : n * 24 + 16;
}

// What to say for each character of the text: its case word, a tab, its
// word and a line end, in order.
EMSCRIPTEN_KEEPALIVE std::size_t speak_into(const char* in, std::size_t n,
                                            char* out) {
  std::string said;
  for (const radiospell::spoken_character& c :
       radiospell::spoken_characters({in, n})) {
    said += c.case_word;
    said += '\t';
    said += c.word;
    said += '\n';
  }
  std::memcpy(out, said.data(), said.size());
  return said.size();
}

// The spoken form of the text on one line.
EMSCRIPTEN_KEEPALIVE std::size_t spoken_line_into(const char* in, std::size_t n,
                                                  char* out) {
  const std::string line = radiospell::spoken_line({in, n});
  std::memcpy(out, line.data(), line.size());
  return line.size();
}

EMSCRIPTEN_KEEPALIVE const char* fault_text() { return last_fault.text; }
EMSCRIPTEN_KEEPALIVE std::uint32_t fault_line() { return last_line; }
EMSCRIPTEN_KEEPALIVE std::uint32_t fault_column() { return last_column; }

}  // extern "C"
