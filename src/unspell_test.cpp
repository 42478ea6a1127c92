// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "radiospell/unspell.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "block_harness.hpp"
#include "describe_plain.hpp"
#include "radiospell/spell.hpp"
#include "random_texts.hpp"
#include "spell_plain.hpp"
#include "unspell_lenient_plain.hpp"
#include "unspell_plain.hpp"

namespace radiospell {
namespace {

using namespace std::string_literals;

// Decodes text cut into blocks at random points, as a stream is read.
unspelled unspell_in_blocks(std::string_view text, std::mt19937& random) {
  return harness::unspell_in_blocks(
      text, harness::random_cuts(text.size(), 300, random));
}

// Gives "accepted" where there is no fault, so that a missing or unexpected fault shows as a
// readable mismatch of strings, without reading an empty fault.
std::string describe_result(const unspelled& u) {
  return u.fault ? describe(*u.fault).text : "accepted";
}

// Goes through describe_plain, so comparing it with describe_result checks the two ways of wording
// a fault along with the two decoders. Both helpers must keep the same "accepted".
std::string describe_plain_result(const unspelled& u) {
  return u.fault ? describe_plain(*u.fault) : "accepted";
}

// The same text and the same fault, but for what the fault quotes: a word
// cut by the end of a block is reported as soon as its bytes so far show it
// wrong, so `cut` may quote only the start of what `whole` quotes.
testing::AssertionResult same_as_whole(const unspelled& cut,
                                       const unspelled& whole) {
  if (harness::same_result(cut, whole, harness::quote::may_be_cut)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << harness::result_of(cut) << " against " << harness::result_of(whole);
}

// Holds the byte values 0 to 255 in order, NUL included. The counter is an int because a char
// could never reach 256 to end the loop.
std::string all_bytes() {
  std::string all;
  for (int c = 0; c < 256; ++c) {
    all += static_cast<char>(c);
  }
  return all;
}

TEST(unspell, turns_spelled_text_back) {
  // One space belongs to each code word and a second one is text, so "Alpha  bravo " gives "A b".
  // A hyphen is text too unless it stands inside x-ray: "X-ray x-ray -romeo " gives "Xx-r". The s
  // suffix in the last case keeps the leading NUL, at which a plain literal would end.
  const struct {
    std::string spelled, text;
  } cases[] = {
      {"", ""},
      {"Hotel echo lima lima oscar , Whiskey oscar romeo lima delta !\n",
       "Hello, World!\n"},
      {"Alpha  bravo ", "A b"},
      {"X-ray x-ray -romeo ", "Xx-r"},
      {"Golf -Alpha Bravo Charlie Delta  42", "G-ABCD 42"},
      {"\x00november \xff\r\n"s, "\x00n\xff\r\n"s},
  };
  for (const auto& c : cases) {
    const unspelled u = unspell(c.spelled);
    EXPECT_EQ(u.text, c.text) << c.spelled;
    EXPECT_FALSE(u.fault) << describe_result(u);
  }
}

TEST(unspell, undoes_spell_however_the_input_is_cut) {
  // The second alphabet holds N and X twice, which gives more weight to the long "November " and
  // to "X-ray " with its hyphen. In the third only 2 of 75 bytes are letters, so its texts are
  // mostly bytes that stand for themselves, with a word here and there.
  const std::string alphabets[] = {
      all_bytes(),
      "abcdefghijklmnopqrstuvwxyzNNXX- ,.\n",
      std::string(60, '.') + "0123456789\x00\xff-Nx"s,
  };
  // The seed fixes the generator's numbers everywhere, but uniform_int_distribution may map them
  // differently in another standard library, so a round number names the same text only under the
  // same one.
  std::mt19937 random(20261222);
  // Covers each byte value for certain, which the random rounds cannot promise.
  EXPECT_EQ(unspell(spell(all_bytes())).text, all_bytes());
  for (const std::string& alphabet : alphabets) {
    for (int round = 0; round < 100; ++round) {
      const std::string text = harness::random_bytes(
          alphabet, std::uniform_int_distribution<int>(0, 3000)(random),
          random);
      // The input comes from spell_plain and not from spell, so an error in spell cannot cancel
      // out a matching one in the decoder.
      const unspelled u = unspell_in_blocks(spell_plain(text), random);
      ASSERT_FALSE(u.fault) << describe_result(u);
      ASSERT_EQ(u.text, text) << "round " << round;
    }
  }
}

TEST(unspell, stops_at_the_first_word_radiospell_cannot_have_written) {
  const struct {
    std::string spelled, decoded, message;
  } cases[] = {
      {"Hotel\nGolf\nab Alfa Bravo ", "",
       R"(line 1, column 1: "Hotel" is not followed by its space; text typed by hand decodes with --lenient)"},
      {"1\n22\n333 Alfa ", "1\n22\n333 ",
       R"(line 3, column 5: "Alfa " is not a code word; expected "Alpha "; text typed by hand decodes with --lenient)"},
      {"ALPHA ", "",
       R"(line 1, column 1: "ALPHA " is not a code word; expected "Alpha "; text typed by hand decodes with --lenient)"},
      {"Xray x", "",
       R"(line 1, column 1: "Xray " is not a code word; expected "X-ray "; text typed by hand decodes with --lenient)"},
      {"One ", "",
       R"(line 1, column 1: "One " is not a code word; expected "Oscar "; text typed by hand decodes with --lenient)"},
      {"Juliett ", "",
       R"(line 1, column 1: "Juliet" is not followed by its space; text typed by hand decodes with --lenient)"},
      {"Julie ", "",
       R"(line 1, column 1: "Julie " is not a code word; expected "Juliet ")"},
      {"Hotel india\r\n", "H",
       R"(line 1, column 7: "india" is not followed by its space; text typed by hand decodes with --lenient)"},
      {"bravo alpha", "b",
       R"(line 1, column 7: "alpha" is not followed by its space; text typed by hand decodes with --lenient)"},
      {"Kil", "",
       R"(line 1, column 1: the input ends inside "Kil"; expected "Kilo ")"},
      {"Kilx", "",
       R"(line 1, column 1: "Kilx" is not a code word; expected "Kilo ")"},
      {"a\"\\\xff\x01 ", "",
       R"(line 1, column 1: "a\x22\x5C\xFF\x01 " is not a code word; expected "alpha ")"},
      // A CR where X-ray has its hyphen: no word of typed text either.
      {"X\rray ", "",
       R"(line 1, column 1: "X\x0Dray " is not a code word; expected "X-ray ")"},
      {"x\rray x-ray ", "",
       R"(line 1, column 1: "x\x0Dray " is not a code word; expected "x-ray ")"},
      {"x-ray -rx", "x-",
       R"(line 1, column 8: "rx" is not a code word; expected "romeo ")"},
  };
  std::mt19937 random(7);
  for (const auto& c : cases) {
    const unspelled whole = unspell(c.spelled);
    EXPECT_EQ(whole.text, c.decoded) << c.spelled;
    EXPECT_EQ(describe_result(whole), c.message);
    // The plain decoder is held to the same literals, so an error common to both decoders does not
    // pass as agreement.
    const unspelled plain = unspell_plain(c.spelled);
    EXPECT_EQ(plain.text, c.decoded) << c.spelled;
    EXPECT_EQ(describe_plain_result(plain), c.message);
    // A single draw of cuts may leave the faulty word in one piece, so each case gets several.
    for (int round = 0; round < 20; ++round) {
      EXPECT_TRUE(same_as_whole(unspell_in_blocks(c.spelled, random), whole))
          << c.spelled;
    }
  }
}

// Spelled text with a few bytes changed, so that faults fall anywhere:
// after long valid stretches, across windows and across blocks.
TEST(unspell_block, matches_the_plain_loop_on_damaged_text) {
  std::mt19937 random(11);
  const std::string alphabet = "abcXxNn-\n \x00\xff"s;
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 400; ++round) {
    std::string text(std::uniform_int_distribution<int>(0, 600)(random), '\0');
    for (char& byte : text) {
      byte = alphabet[pick(random)];
    }
    std::string spelled = spell_plain(text);
    // A drawn byte may equal the one it replaces, or put one byte that stands for itself in place
    // of another, so damaged text can still be valid. The plain decoder's result decides which it
    // is.
    const int damage = std::uniform_int_distribution<int>(0, 2)(random);
    // On an empty text the upper bound, 0 - 1, would wrap to the largest size and the write would
    // fall outside the string.
    for (int i = 0; i < damage && !spelled.empty(); ++i) {
      spelled[std::uniform_int_distribution<std::size_t>(
          0, spelled.size() - 1)(random)] = alphabet[pick(random)];
    }
    const unspelled expected = unspell_plain(spelled);
    const unspelled whole = unspell(spelled);
    const unspelled cut = unspell_in_blocks(spelled, random);
    ASSERT_EQ(whole.text, expected.text) << round;
    ASSERT_EQ(describe_result(whole), describe_plain_result(expected)) << round;
    ASSERT_TRUE(same_as_whole(cut, expected)) << round;
    if (expected.fault) {
      // The messages give line and column but not the offset, so it is compared by itself.
      // whole.fault is set here, because the descriptions were asserted equal above.
      EXPECT_EQ(whole.fault->offset, expected.fault->offset);
    } else {
      // Accepted input is the one spelling of its text, so spelling the result again must give
      // back the same bytes. A decoder that accepted too much would fail here.
      EXPECT_EQ(spell(whole.text), spelled);
    }
  }
}

// Buffers of exactly their size, with nothing behind them: 80 bytes are
// the least that a window is taken for, and the words end at the window's
// end and one byte short of it.
TEST(unspell_block, reads_and_writes_only_inside_exact_buffers) {
  // 79 is one byte too few for a window, and 144 leaves 80 bytes behind the first 64.
  for (const std::size_t size : {79, 80, 81, 144}) {
    for (const std::ptrdiff_t word_end : {63, 64, 65}) {
      // A vector has no terminator behind its last byte, as a string has, so a tool such as
      // AddressSanitizer can notice a read one byte too far.
      std::vector<char> in(size, '.');
      const std::string word = "November ";
      // word_end is the index just behind the word's space: at 64 the nine bytes fill indexes 55
      // to 63. The latest word ends at 65, well inside the smallest buffer.
      std::copy(word.begin(), word.end(), in.begin() + (word_end - 9));
      std::vector<char> out(unspelled_capacity(size));
      unspell_state state;
      const std::size_t length = unspell_block(in, out, state);
      EXPECT_TRUE(unspell_finish(state));
      const unspelled expected = unspell_plain({in.data(), in.size()});
      EXPECT_EQ(std::string(out.data(), length), expected.text)
          << size << ", " << word_end;
    }
  }
}

// A word cut by the end of a block waits only while it is still the start
// of its code word: at a terminal, "Alfa" and Enter is reported at once.
TEST(unspell_block, reports_a_fault_before_the_word_ends) {
  // The blocks of a case share one state, so positions run on across the cut. In the second case
  // "Nov" waits at the end of the first block, the "x" of the next makes it "Novx", and the fault
  // is placed at column 16, where the N stood.
  const struct {
    std::vector<std::string> blocks;
    std::string decoded, message;
  } cases[] = {
      {{"Alfa\n"},
       "",
       R"(line 1, column 1: "Alfa\x0A" is not a code word; expected "Alpha ")"},
      {{"Hotel india  1 Nov", "x"},
       "Hi 1 ",
       R"(line 1, column 16: "Novx" is not a code word; expected "November ")"},
      {{"Xr"},
       "",
       R"(line 1, column 1: "Xr" is not a code word; expected "X-ray ")"},
  };
  for (const auto& c : cases) {
    unspell_state state;
    std::string decoded;
    for (const std::string& block : c.blocks) {
      // The room is reckoned from this block alone, so it must be enough even when a word is
      // waiting from the block before.
      std::string out(unspelled_capacity(block.size()), '\0');
      // append takes `out` by reference, so it copies the bytes after unspell_block has written
      // them.
      decoded.append(out, 0, unspell_block(block, out, state));
    }
    // unspell_finish is not called: the blocks alone must have raised the fault.
    ASSERT_TRUE(state.fault) << c.message;
    EXPECT_EQ(decoded, c.decoded);
    EXPECT_EQ(describe(*state.fault).text, c.message);
  }
  // Still the start of its word: it waits.
  unspell_state state;
  std::string out(unspelled_capacity(3), '\0');
  // Not even the N is written yet, since the word can still turn out wrong.
  EXPECT_EQ(unspell_block({"Nov", 3}, out, state), 0U);
  EXPECT_FALSE(state.fault);
}

// Fields not set here keep the values of an empty fault. `found` must fit the fault's array, as
// std::copy checks no bounds; the longest passed in this file is 16 bytes.
unspell_fault fault_of(fault_kind kind, std::string_view found,
                       std::uint64_t line = 1, std::uint64_t column = 1) {
  unspell_fault f{};
  f.line = line;
  f.column = column;
  f.kind = kind;
  f.found_length = found.size();
  std::copy(found.begin(), found.end(), f.found);
  return f;
}

// Faults built by hand, for the escapes at each edge of printable ASCII
// and for the longest message there can be.
TEST(describe, tells_each_fault_on_one_line) {
  // Twenty digits, the most a 64-bit line or column can take in a message.
  constexpr std::uint64_t most = UINT64_MAX;
  // Each \xff is quoted as four characters, so these 16 bytes become 1 + 15 * 4 = 61 in the
  // message.
  const std::string longest_found = "N" + std::string(15, '\xff');
  std::string escaped;
  for (int i = 0; i < 15; ++i) {
    escaped += "\\xFF";
  }
  // 0x1F and 0x7F lie just outside printable ASCII and are escaped; the space and "~" lie just
  // inside and are quoted as they are. The quote mark and the backslash are printable but escaped
  // as well. For no_space only the word is quoted, so "india\r" loses its CR. An unknown_word gets
  // a near word as a suggestion instead of an expected one.
  const struct {
    unspell_fault fault;
    std::string text;
  } cases[] = {
      {fault_of(fault_kind::not_a_code_word, "a\x1f"),
       R"(line 1, column 1: "a\x1F" is not a code word; expected "alpha ")"},
      {fault_of(fault_kind::not_a_code_word, "a "),
       R"(line 1, column 1: "a " is not a code word; expected "alpha ")"},
      {fault_of(fault_kind::not_a_code_word, "a~\x7f"),
       R"(line 1, column 1: "a~\x7F" is not a code word; expected "alpha ")"},
      {fault_of(fault_kind::not_a_code_word, "a\x80\"\\"),
       R"(line 1, column 1: "a\x80\x22\x5C" is not a code word; expected "alpha ")"},
      {fault_of(fault_kind::ends_inside_word, "Kil", 2, 30),
       R"(line 2, column 30: the input ends inside "Kil"; expected "Kilo ")"},
      {fault_of(fault_kind::no_space, "india\r"),
       R"(line 1, column 1: "india" is not followed by its space; text typed by hand decodes with --lenient)"},
      {fault_of(fault_kind::no_space, "alpha"),
       R"(line 1, column 1: "alpha" is not followed by its space; text typed by hand decodes with --lenient)"},
      {fault_of(fault_kind::unknown_word, "Alfx", 1, 7),
       R"(line 1, column 7: "Alfx" is not a code word; did you mean "Alfa"?)"},
      {fault_of(fault_kind::unknown_word, "Fie"),
       R"(line 1, column 1: "Fie" is not a code word; did you mean "Five"?)"},
      {fault_of(fault_kind::ends_inside_word, longest_found, most, most),
       "line 18446744073709551615, column 18446744073709551615: the input "
       "ends inside \"N" +
           escaped + R"("; expected "November ")"},
      {fault_of(fault_kind::unknown_word, "Terrathreee", most, most),
       "line 18446744073709551615, column 18446744073709551615: "
       "\"Terrathreee\" is not a code word; did you mean \"Terrathree\"?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(describe(c.fault).text, c.text);
    EXPECT_EQ(describe_plain(c.fault), c.text);
  }
}

// Where death tests run: not in WebAssembly, which has no processes.
#if GTEST_HAS_DEATH_TEST
TEST(unspell_block_death, refuses_too_small_an_output) {
  unspell_state exact;
  char out[4];
  // The decoded "A" would fit in 4 bytes, but the check is on the capacity: 6 bytes of input and
  // 16 of slack make 22. The lenient calls add 72 instead, hence 77 for "Alpha" and 72 for
  // finishing, which has no input.
  EXPECT_DEATH(unspell_block({"Alpha ", 6}, out, exact),
               "unspell_block: output of 4 bytes, needs 22");
  lenient_state lenient;
  EXPECT_DEATH(unspell_lenient_block({"Alpha", 5}, out, lenient),
               "unspell_lenient_block: output of 4 bytes, needs 77");
  // EXPECT_DEATH runs its statement in a child process, so the call above has left `lenient`
  // unchanged here.
  EXPECT_DEATH(unspell_lenient_finish(lenient, out),
               "unspell_lenient_finish: output of 4 bytes, needs 72");
}
#endif

// The sum stops at SIZE_MAX: SIZE_MAX - unspell_slack is the last size for which it fits, and one
// more would wrap to 0. A wrapped result would let a tiny buffer pass as large enough for a huge
// input.
TEST(unspelled_capacity, never_wraps) {
  EXPECT_EQ(unspelled_capacity(0), unspell_slack);
  EXPECT_EQ(unspelled_capacity(SIZE_MAX - unspell_slack), SIZE_MAX);
  EXPECT_EQ(unspelled_capacity(SIZE_MAX - unspell_slack + 1), SIZE_MAX);
  EXPECT_EQ(unspelled_capacity(SIZE_MAX), SIZE_MAX);
}

}  // namespace
}  // namespace radiospell
