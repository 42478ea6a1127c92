// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "lenient_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "block_harness.hpp"
#include "lenient_paths.hpp"
#include "radiospell/spell.hpp"
#include "radiospell/spoken.hpp"
#include "radiospell/unspell.hpp"
#include "typed_words.hpp"

// The lenient decoder's fast path against the word machine alone: the
// same text and the same fault, byte for byte, whole and in blocks.
namespace radiospell {
namespace {

using harness::lenient_in_blocks_by;
using harness::result_of;

// A text decoded by both paths, whole and in blocks cut at random; fails
// where they differ, and returns the word machine's result.
unspelled both_paths(std::string_view text, const alphabet& a,
                     std::mt19937& random) {
  const harness::cut_points whole{0, text.size()};
  unspelled reference =
      lenient_in_blocks_by(text, whole, a, lenient_path::word_machine);
  const std::string expected = result_of(reference);
  EXPECT_EQ(result_of(lenient_in_blocks_by(text, whole, a, lenient_path::fast)),
            expected)
      << a.id << ": " << text;
  const harness::cut_points cuts =
      harness::random_cuts(text.size(), 1 + random() % 300, random);
  EXPECT_EQ(result_of(lenient_in_blocks_by(text, cuts, a, lenient_path::fast)),
            expected)
      << a.id << ", in blocks: " << text;
  return reference;
}

// What stands between two words, what it decodes to, and the run of
// letters that is a fault, if any; each is tried at every place in a
// window, after a word alone and after many.
struct between_words {
  std::string typed;
  std::string decoded;
  std::string fault_found;
};

const between_words cases[] = {
    // The gap rules: blanks that touch a word, and a comma or a hyphen
    // alone among blanks, go; the rest stays.
    {" ", "", ""},
    {"\t  ,  \t", "", ""},
    {" - ", "", ""},
    {",", "", ""},
    {", ,", ", ,", ""},
    {"--", "--", ""},
    {" ,. ", ",.", ""},
    {" . ", ".", ""},
    {" 1 2 ", "1 2", ""},
    // Runs of other bytes, as spelled binary data has them: one longer than
    // a store, and one that runs into the next word's first letter.
    {" 0123456789.;:0123456789! ", "0123456789.;:0123456789!", ""},
    {" ~@#$%^&*()_+=[]{}|;:'<>?/0123alpha\x7F!golf",
     "~@#$%^&*()_+=[]{}|;:'<>?/0123a\x7F!g", ""},
    {"\n", "\n", ""},
    {" \r\n\t ", "\r\n", ""},
    {" , \n , ", ", \n ,", ""},
    // More blanks than wait for a word stay, and the tail's space with
    // them.
    {"                                   "
     "                                   ."
     "                                   "
     "                                   ",
     ".                                   "
     "                                    ",
     ""},
    // Bytes of 0x80 or more: other bytes, or blanks and dashes of more
    // than one byte, or the first byte of one alone.
    {" \xE9 ", "\xE9", ""},
    {" \xE9\x80 \xFF\t", "\xE9\x80 \xFF", ""},
    {" \xC2\xA0 ", "", ""},
    {" \xE2\x80\x93 ", "", ""},
    {" \xE2\x80\x93\xE2\x80\x94 ", "\xE2\x80\x93\xE2\x80\x94", ""},
    // Such a blank between two words, before a word that waits for the
    // next one and after words taken: the words after it are left to the
    // next window or to the word machine.
    {" alpha\xC2\xA0 bravo ", "ab", ""},
    {" capital\xC2\xA0"
     "alpha ",
     "A", ""},
    {" at\xC2\xA0sign ", "@", ""},
    {" question\xE2\x80\xAFmark, x-ray\xE2\x80\x8B ", "?x", ""},
    {" \xC2 ", "\xC2", ""},
    {" \xEF\xBB\xBF ", "\xEF\xBB\xBF", ""},
    // A lead byte that begins no sequence is an other byte, and the byte
    // after it is read on its own.
    {"\xC2"
     "alpha",
     "\xC2"
     "a",
     ""},
    {" \xC2\xC2\xA0 ", "\xC2", ""},
    {" \xE2\x80 ", "\xE2\x80", ""},
    {" \xE2\x80\x80\xE2\x81\x93 ", "\xE2\x80\x80\xE2\x81\x93", ""},
    {" \xE2\xE2\x80\x94 ", "\xE2\xE2\x80\x94", ""},
    // A sequence after a lead byte that begins none, further on in the
    // window: a blank between words, which goes.
    {" \xE2 alpha\xC2\xA0"
     "bravo ",
     "\xE2"
     "ab",
     ""},
    {"\xE2\x80\xAF"
     "alpha\xE2\x80",
     "a\xE2\x80", ""},
    {" \xEF ", "\xEF", ""},
    {" \xEF\xBB"
     "alpha",
     "\xEF\xBB"
     "a",
     ""},
    // Words the fast path takes, in any case, and X-ray's hyphen.
    {" x-ray ", "x", ""},
    {" X-RAY, Xray ", "XX", ""},
    // A hyphen right after another word's letter, which is no X-ray's
    // and parts two words, and one before X-ray.
    {" alpha-bravo delta-x-ray Kilo-X-RAY ", "abdxKX", ""},
    {" NINER one ", "91", ""},
    {" dot Dash ", ".-", ""},
    // Words about the eight bytes that one half of a key holds, and the
    // first eight bytes of a longer word alone.
    {" Juliett NOVEMBER november semicolon ", "JNn;", ""},
    {" exclamat ", "", "exclamat"},
    {" parenthe ", "", "parenthe"},
    // Case words, and what may stand between them and the letter's word.
    {" capital alpha ", "A", ""},
    {" small, ALPHA ", "a", ""},
    {" CAP - x-ray ", "X", ""},
    {" upper case alpha ", "A", ""},
    {" capital , , alpha ", "", "capital"},
    {" capital 1 alpha ", "", "capital"},
    {" capital two ", "", "capital"},
    {" small\nalpha ", "", "small"},
    // Words the word machine takes: names of two, hex after its word.
    {" question mark ", "?", ""},
    {" Question  MARK\tfull stop ", "?.", ""},
    {" question, mark ", "", "question"},
    {" at sign at ", "@@", ""},
    {" close parenthesis ", ")", ""},
    {" exclamation POINT, Question Mark ", "!?", ""},
    {" close parenthesisx ", "", "close"},
    {" close parenthesix ", "", "close"},
    // A word that may begin a name stands alone where a comma, a line end
    // or another byte ends the name; a blank, a hyphen or a word may not.
    {" at, alpha ", "@a", ""},
    {" At.\n at,\n", "@.\n@,\n", ""},
    {" at - alpha ", "@a", ""},
    {" at\talpha at  sign ", "@a@", ""},
    {" at-sign ", "@-", "sign"},
    {" capital at ", "", "capital"},
    {" unicode E9 byte ff ", "\xC3\xA9\xFF", ""},
    // Faults after what the fast path took.
    {" alphax ", "", "alphax"},
    {"\n\n alfa-brav ", "\n\na-", "brav"},
    {" abcdefghijklmnopq ", "", "abcdefghijkl"},
    {" x-", "", "x-"},
    {" x-r ", "", "x-r"},
    // A word misspelled at the end of a run of other bytes, as in binary
    // data, after runs that check out.
    {" 0123alphx ", "0123", "alphx"},
    {" 01alpha 23bravo\x80\x81 45charlie 67deltx ", "01a23b\x80\x81 45c67",
     "deltx"},
};

// Decodes what stands between two words at every place in a window, after
// a word alone and after many, with words after it, by both paths, and
// checks what the word machine makes of it.
void check_at_every_offset(const between_words& c, const alphabet& a,
                           std::mt19937& random) {
  std::string tail;
  std::string tail_decoded;
  for (int i = 0; i < 16; ++i) {
    tail += " bravo";
    tail_decoded += 'b';
  }
  for (const std::string lead : {"Kilo",
                                 "alpha alpha alpha alpha alpha "
                                 "alpha alpha alpha alpha alpha "
                                 "alpha alpha Kilo"}) {
    std::string decoded(lead.size() > 4 ? 12 : 0, 'a');
    decoded.append("K").append(c.decoded);
    for (std::size_t pad = 0; pad <= 70; ++pad) {
      std::string typed = lead;
      typed.append(pad, ' ').append(c.typed).append(tail);
      const unspelled u = both_paths(typed, a, random);
      if (c.fault_found.empty()) {
        EXPECT_EQ(u.text, decoded + tail_decoded) << a.id << ": " << typed;
        EXPECT_FALSE(u.fault) << a.id << ": " << typed;
      } else {
        EXPECT_EQ(u.text, decoded) << a.id << ": " << typed;
        ASSERT_TRUE(u.fault) << a.id << ": " << typed;
        EXPECT_EQ(std::string(u.fault->found, u.fault->found_length),
                  c.fault_found)
            << a.id << ": " << typed;
      }
    }
  }
}

TEST(lenient_window, agrees_with_the_word_machine_at_every_window_offset) {
  std::mt19937 random(29);
  for (const between_words& c : cases) {
    check_at_every_offset(c, alphabets::icao, random);
  }
}

// Words with letters beyond ASCII, in the alphabets that have them, and
// bytes of 0x80 or more beside them: each sequence is cut by a window's
// end at one place or another.
struct in_alphabet {
  std::string_view alphabet;
  between_words words;
};

const in_alphabet beyond_ascii_cases[] = {
    // The first letter's case, ASCII or not, gives the value's.
    {"de", {" Düsseldorf düsseldorf Duesseldorf ", "DdD", ""}},
    {"de", {" DÜSSELDORF DUSSELDORF ", "DD", ""}},
    {"de-classic", {" Ärger ärger ", "Ää", ""}},
    {"fr-CA", {" Édouard édouard ", "Ee", ""}},
    {"fr-CA", {" Édouard accent aigu ", "É", ""}},
    {"ru", {" Анна анна ", "Аа", ""}},
    // Ж, and capitals throughout, and a small first letter before them.
    {"ru", {" Жук ЖУК жУК ", "ЖЖж", ""}},
    // Р and р differ in their first byte.
    {"ru", {" Роман роман ", "Рр", ""}},
    {"ru", {" Ёлка ёлка Фёдор ", "ЁёФ", ""}},
    // Longer than a key, and a phrase that the next word decides; a byte
    // more after a key's worth, a key's worth more, and longer than two.
    {"ru", {" Константин Иван краткий ", "КЙ", ""}},
    {"ru", {" строчная анна строчнаяа ", "а", "строчнаяа"}},
    {"ru", {" заглавная Анна заглавнаяя ", "А", "заглавнаяя"}},
    {"ru", {" восклицательный знак Мягкий знак мягкий знак ", "!Ьь", ""}},
    // Capitals throughout, a letter's word and a digit's, where the first
    // letter is ASCII and where it is not; a phrase of two in capitals.
    {"de", {" KÖLN FÜNF FÜNEF Köln ", "K55K", ""}},
    {"ru", {" ЖУК ЁЛКА НОЛЬ Ноль ноль ", "ЖЁ000", ""}},
    {"ru", {" МЯГКИЙ ЗНАК Мягкий знак ИВАН КРАТКИЙ ", "ЬЬЙ", ""}},
    {"sv", {" Åtta ÅTTA TVÅA åtta ", "8828", ""}},
    {"nl", {" ÉÉN QUOTIËNT één ", "1Q1", ""}},
    {"fr-CA", {" ÉDOUARD, ", "E", ""}},
    // Other mixes, which the word machine takes alone, and a word in
    // capitals that is none.
    {"ru", {" ЖуК ЖУк ", "ЖЖ", ""}},
    {"de", {" KöLN KÖln ", "KK", ""}},
    {"de", {" EßZETT ESZETT ", "ẞẞ", ""}},
    {"ru", {" ЖУЙ ", "", "ЖУЙ"}},
    // Values of more than one byte, after case words too: ẞ and ß, Ä.
    {"de", {" Eszett eszett ", "ẞß", ""}},
    {"de", {" groß eszett klein Düsseldorf GROSS alpha ", "ẞdA", ""}},
    {"de", {" Umlaut Aachen umlaut aachen ", "Ää", ""}},
    {"ru", {" заглавная анна строчная Анна ", "Аа", ""}},
    // Words that differ from one in a continuation byte: Ö inside a word,
    // which the word machine lowers, ÷, no letter, and Ш for Щ.
    {"de", {" Köln KÖLN ", "KK", ""}},
    {"de", {" K÷ln ", "", "K"}},
    {"ru", {" Шука ", "", "Шука"}},
    // A first byte that a fold by OR 0x20 would take for a letter's: E3
    // for C3, F0 for D0.
    {"de", {" K\xE3\xB6ln ", "", "K"}},
    {"ru", {" \xF0\x90нна ", "\xF0\x90", "нна"}},
    // Invalid UTF-8 beside a word: a first byte alone, a continuation
    // byte alone.
    {"de", {" Köln\xC3 \xC3Köln Köln\x80 ", "K\xC3 \xC3KK\x80", ""}},
    {"ru", {" Анна\xD0 \xBDАнна ", "А\xD0 \xBDА", ""}},
    // A word that may begin a phrase, before a word that goes on with none
    // (a case word among them), before one that goes on with it, with a
    // longer one only, or another, and where more than blanks lie between.
    {"fr", {" Anatole Berthe deux\tTrois deux majuscule Irma ", "AB232I", ""}},
    {"fr", {" Anatole Eugène liés Anatole Eugène Berthe ", "ÆAEB", ""}},
    {"fr", {" Anatole Anatole accent grave Eugène accent aigu ", "AÀÉ", ""}},
    {"fr", {" Anatole -Berthe Anatole- Berthe Anatole.Berthe ", "ABABA.B", ""}},
    {"fr", {" Eugène aigu ", "E", "aigu"}},
    {"fr", {" deux points deux Zoé ", ":2Z", ""}},
    // The same after a case word: a letter's word that may begin a phrase.
    {"fr", {" majuscule Irma Berthe minuscule Irma, Zoé ", "IBiZ", ""}},
    {"fr",
     {" minuscule Eugène accent aigu majuscule Eugène liés ", "éE", "liés"}},
    // Case words of two words, before a letter's word, after a comma, and
    // before what is no letter's word, and the first word alone.
    {"nl", {" kleine letter anton Kleine Letter, Bernard ", "ab", ""}},
    {"nl", {" kleine letter - izaak hoofdletter Zaandam ", "iZ", ""}},
    {"nl", {" kleine letter vier ", "", "kleine"}},
    {"nl", {" kleine  letter anton ", "a", ""}},
    {"nl", {" kleine anton kleine letter, , anton ", "a", "kleine"}},
    {"sv", {" liten bokstav adam stor bokstav Bertil ", "aB", ""}},
    {"fr",
     {" majuscule Anatole Eugène liés minuscule Anatole deux ", "Æa2", ""}},
    {"fr", {" majuscule Irma minuscule Anatole ", "Ia", ""}},
    {"it", {" Empoli Firenze Empoli accento grave Empoli ", "EFÈE", ""}},
    {"ru", {" Иван Анна Иван краткий Иван ", "ИАЙИ", ""}},
    // Names of three words, in any case and as written; a name of two that
    // a longer one goes on from, before what ends it and what goes on with
    // it; and the first two words of one, before a word that ends it.
    {"fr",
     {" Anatole accent grave EUGÈNE ACCENT AIGU Oscar Eugène liés ", "ÀÉŒ",
      ""}},
    {"fr", {" eugène accent circonflexe Ursule Accent Grave ", "êÙ", ""}},
    {"fr",
     {" point et virgule barre oblique inverse barre oblique, barre oblique "
      "Berthe ",
      ";\\//B", ""}},
    {"fr", {" plus petit que plus petit Berthe ", "<+b", ""}},
    {"fr", {" barre oblique  inverse barre\toblique\tinverse ", "\\\\", ""}},
    {"it", {" Empoli accento  grave Empoli  accento grave ", "ÈÈ", ""}},
    {"fr",
     {" Yvonne Eugène accent aigu Anatole Eugène accent aigu ", "YÉAÉ", ""}},
    {"fr", {" Anatole accent Berthe ", "A", "accent"}},
    {"fr", {" point et Zoé ", ".", "et"}},
    {"fr-CA",
     {" Alice Édouard liés ALICE ÉDOUARD LIÉS Olivier Édouard Liés ", "ÆÆŒ",
      ""}},
    {"fr-CA", {" alice Édouard liés ", "æ", ""}},
    {"it",
     {" Empoli accento acuto OTRANTO ACCENTO GRAVE udine accentata ", "ÉÒù",
      ""}},
    {"it", {" Udine accento Empoli ", "U", "accento"}},
    // A key's worth of a name of more, and a byte more.
    {"it", {" Empoli accento a ", "E", "accento"}},
    {"it", {" Empoli accento ac ", "E", "accento"}},
    {"nl",
     {" vierkant haakje openen is gelijk aan vierkant haakje sluiten ", "[=]",
      ""}},
    {"de", {" geschweifte Klammer auf eckige Klammer zu ", "{]", ""}},
    {"ru", {" точка с запятой ", ";", ""}},
    // Names longer than a key and a tail, by a byte, by a key and by more;
    // the first 32 bytes of one, and one with a letter changed after them.
    {"ru",
     {" открывающая скобка вопросительный знак обратная косая черта "
      "закрывающая квадратная скобка закрывающая фигурная скобка ",
      "(?\\]}", ""}},
    {"ru", {" открывающая квадратн Анна ", "", "открывающая"}},
    {"ru", {" закрывающая фигурная скобкa ", "", "закрывающая"}},
};

TEST(lenient_window, agrees_with_the_word_machine_beyond_ascii) {
  std::mt19937 random(37);
  for (const in_alphabet& c : beyond_ascii_cases) {
    check_at_every_offset(c.words, *find_alphabet(c.alphabet), random);
  }
}

// The fast path of each alphabet, by its place in alphabets::all.
using take_function = window_taken (*)(window_taken, const char*, unsigned&);

template <std::size_t... index>
constexpr std::array<take_function, sizeof...(index)> take_functions_of(
    std::index_sequence<index...> /*alphabets*/) {
  return {&lenient_window<index>::take...};
}

window_taken take_in(const alphabet& a, const std::string& text) {
  static constexpr auto functions =
      take_functions_of(std::make_index_sequence<std::size(alphabets::all)>());
  const auto* const place =
      std::find(std::begin(alphabets::all), std::end(alphabets::all), &a);
  std::string out(lenient_capacity(text.size()), '\0');
  unsigned typed_windows = 0;
  return functions[static_cast<std::size_t>(place -
                                            std::begin(alphabets::all))](
      {text.data(), out.data(), 0, nullptr}, text.data() + text.size(),
      typed_windows);
}

// What people type most in each alphabet, which the fast path takes by
// itself, in every case it is typed in, rather than hand to the word
// machine; what it makes of it is checked above.
TEST(lenient_window, takes_common_words_in_every_case_by_itself) {
  const in_alphabet common[] = {
      {"de", {" KÖLN köln Köln FÜNF fünf DÜSSELDORF UMLAUT AACHEN ", "", ""}},
      {"de-classic", {" ÄRGER CÄSAR ÜBERMUT ZWO ", "", ""}},
      {"de-AT", {" ZÜRICH Zürich CÄSAR ÖSTERREICH ", "", ""}},
      {"de-CH", {" ZÜRICH CÄSAR FÜNF ", "", ""}},
      {"nl", {" ÉÉN één QUOTIËNT Quotiënt ", "", ""}},
      {"sv", {" ÅTTA Åtta åtta TVÅA Tvåa ZÄTA ÅKE ", "", ""}},
      {"ru", {" ЖУК Жук жук НОЛЬ Ноль ноль ЁЛКА МЯГКИЙ ЗНАК ", "", ""}},
      {"fr-CA", {" ÉDOUARD, Édouard, édouard, ", "", ""}},
      {"fr", {" Anatole Berthe deux trois Eugène majuscule Irma Zoé ", "", ""}},
      {"it", {" Empoli Firenze Empoli Ancona ", "", ""}},
      {"fr",
       {" Anatole accent grave EUGÈNE ACCENT AIGU Oscar Eugène liés ", "", ""}},
      {"fr-CA", {" Alice Édouard liés ÉDOUARD ACCENT AIGU ", "", ""}},
      {"it", {" Empoli accento acuto UDINE ACCENTO GRAVE ", "", ""}},
      {"ru", {" Иван Анна Иван ", "", ""}},
      {"nl",
       {" kleine letter izaak hoofdletter Karel kleine letter anton ", "", ""}},
      {"sv", {" liten bokstav adam stor bokstav Bertil ", "", ""}},
      // The letter's word, or the case word's second, in the next window.
      {"nl",
       {" bravo bravo bravo bravo bravo bravo bravo bravo kleine letter izaak ",
        "", ""}},
      {"nl",
       {" bravo bravo bravo bravo bravo bravo bravo bravo bravo kleine letter "
        "izaak ",
        "", ""}},
  };
  std::string tail;
  for (int i = 0; i < 32; ++i) {
    tail += " bravo";
  }
  for (const in_alphabet& c : common) {
    const std::string text = c.words.typed + tail;
    const window_taken t = take_in(*find_alphabet(c.alphabet), text);
    EXPECT_GE(t.at - text.data(),
              static_cast<std::ptrdiff_t>(c.words.typed.size()) - 1)
        << c.alphabet << ": " << c.words.typed;
  }
}

// Where a hyphen may join the words of a name, as in French, a word that
// may begin one stands alone before a comma, not before a hyphen.
TEST(lenient_window, takes_a_word_that_may_begin_a_name_where_it_ends_one) {
  struct joined {
    std::string typed;
    std::string decoded;
  };
  const joined names[] = {
      {" deux-points ", ":"},     {" deux - deux ", "22"},
      {" deux, alpha ", "2a"},    {" deux, deux points, ", "2:"},
      {" capital eugene, ", "E"}, {" capital eugene accent aigu, ", "\xC3\x89"},
  };
  std::mt19937 random(37);
  const alphabet& french = *find_alphabet("fr");
  const std::string tail = " bravo bravo bravo bravo bravo bravo bravo bravo";
  for (const joined& c : names) {
    for (std::size_t pad = 0; pad <= 70; ++pad) {
      const std::string typed =
          "alpha" + std::string(pad, ' ') + c.typed + tail;
      const unspelled u = both_paths(typed, french, random);
      EXPECT_EQ(u.text, "a" + c.decoded + "bbbbbbbb") << typed;
    }
  }
}

// A word that the fast path should decode by itself, and its value.
struct taken {
  std::string typed;
  std::string decoded;
};

// Decodes each word at every place in a window by the fast path of the
// alphabet at `alphabet_index` alone: the word machine, which decodes it
// too, would hide a word that the fast path no longer finds.
template <std::size_t alphabet_index>
void check_taken_alone(const std::vector<taken>& words) {
  std::string tail;
  for (int i = 0; i < 24; ++i) {
    tail += " bravo";
  }
  for (const taken& w : words) {
    // A window with no whole word in it is left to the word machine: the
    // word lies whole in the first.
    for (std::size_t pad = 1; pad + w.typed.size() + 1 < window; ++pad) {
      const std::string typed = "Kilo" + std::string(pad, ' ') + w.typed + tail;
      std::string out(typed.size() + 64, '\0');
      unsigned typed_windows = 64;
      const window_taken t = lenient_window<alphabet_index>::take(
          {typed.data() + 4, out.data(), 0, nullptr},
          typed.data() + typed.size(), typed_windows);
      // It goes on to the last words, which fill less than a window.
      ASSERT_GE(t.at - typed.data(),
                static_cast<std::ptrdiff_t>(typed.size() - window_reach))
          << typed;
      const std::string decoded =
          out.substr(0, static_cast<std::size_t>(t.out - out.data()));
      EXPECT_EQ(decoded.substr(0, w.decoded.size() + 1), w.decoded + "b")
          << typed;
    }
  }
}

// Radiospell's output and typed text after it: the window that fails the
// check of radiospell's output is taken word by word, with its own masks,
// in the same pass, at every place where the output's windows end.
TEST(lenient_window, takes_typed_text_after_radiospells_output_by_itself) {
  const taken typed[] = {
      {" capital alpha bravo charlie ", "Abc"},
      {" ALPHA BRAVO ", "AB"},
      {" one two three ", "123"},
      {"\nzulu, x-ray ", "\nzx"},
  };
  std::string spelled;
  std::string decoded;
  for (int i = 0; i < 4; ++i) {
    spelled += "Hotel echo lima lima oscar ";
    decoded += "Hello";
  }
  std::string tail;
  for (int i = 0; i < 24; ++i) {
    tail += " bravo";
  }
  for (const taken& w : typed) {
    for (std::size_t pad = 0; pad < window; ++pad) {
      std::string text = "Kilo";
      text.append(pad, ' ').append(spelled).append(w.typed).append(tail);
      std::string out(lenient_capacity(text.size()), '\0');
      unsigned typed_windows = 0;
      const window_taken t =
          lenient_window<0>::take({text.data() + 4, out.data(), 0, nullptr},
                                  text.data() + text.size(), typed_windows);
      ASSERT_GE(t.at - text.data(),
                static_cast<std::ptrdiff_t>(text.size() - tail.size()))
          << pad << ": " << w.typed;
      const std::string wanted = decoded + w.decoded + "b";
      EXPECT_EQ(out.substr(0, wanted.size()), wanted) << pad << ": " << w.typed;
    }
  }
}

// Words about the eight bytes of a key's half, names and case words, and
// in German, words with letters beyond ASCII.
TEST(lenient_window, takes_its_words_by_itself) {
  check_taken_alone<0>({
      {"Juliett", "J"},
      {"NOVEMBER", "N"},
      {"november", "n"},
      {"semicolon", ";"},
      {"X-ray", "X"},
      {"close parenthesis", ")"},
      {"capital golf", "G"},
      {"small, GOLF", "g"},
  });
  ASSERT_EQ(alphabets::all[1]->id, "de");
  check_taken_alone<1>({
      {"Aachen", "A"},
      {"K\xC3\xB6ln", "K"},
      {"k\xC3\xB6ln", "k"},
      {"D\xC3\xBCsseldorf", "D"},
      {"Zwo", "2"},
      {"Umlaut Unna", "\xC3\x9C"},
      {"november", "n"},
      // A name of three words, the first of them no word alone.
      {"geschweifte Klammer auf", "{"},
  });
  // A word that may begin a phrase, before a word that goes on with none.
  ASSERT_EQ(alphabets::all[5]->id, "fr");
  check_taken_alone<5>({
      {"Anatole Berthe", "AB"},
      {"deux trois", "23"},
      {"Eug\xC3\xA8ne Zo\xC3\xA9", "EZ"},
      {"majuscule irma Berthe", "IB"},
      {"minuscule Anatole deux", "a2"},
      // Letters' phrases of three words.
      {"Anatole accent grave", "\xC3\x80"},
      {"EUG\xC3\x88NE ACCENT AIGU", "\xC3\x89"},
      {"Oscar Eug\xC3\xA8ne li\xC3\xA9s", "\xC5\x92"},
      // Names of three words, the first of them a word alone.
      {"point et virgule", ";"},
      {"barre oblique inverse", "\\"},
  });
  ASSERT_EQ(alphabets::all[6]->id, "fr-CA");
  check_taken_alone<6>({
      {"Alice \xC3\x89"
       "douard li\xC3\xA9s",
       "\xC3\x86"},
      {"olivier \xC3\x89"
       "douard li\xC3\xA9s",
       "\xC5\x93"},
  });
  ASSERT_EQ(alphabets::all[7]->id, "it");
  check_taken_alone<7>({
      {"Empoli Firenze", "EF"},
      {"Empoli accento grave", "\xC3\x88"},
      {"udine accento grave", "\xC3\xB9"},
  });
  // A case word of two words.
  ASSERT_EQ(alphabets::all[8]->id, "nl");
  check_taken_alone<8>({
      {"kleine letter izaak", "i"},
      {"Kleine Letter, Anton", "a"},
      {"vierkant haakje openen", "["},
  });
  // Names of three words of letters beyond ASCII, one of 56 bytes.
  ASSERT_EQ(alphabets::all[10]->id, "ru");
  check_taken_alone<10>({
      {"\xD0\xB7\xD0\xB0\xD0\xBA\xD1\x80\xD1\x8B\xD0\xB2\xD0\xB0"
       "\xD1\x8E\xD1\x89\xD0\xB0\xD1\x8F \xD0\xBA\xD0\xB2\xD0\xB0"
       "\xD0\xB4\xD1\x80\xD0\xB0\xD1\x82\xD0\xBD\xD0\xB0\xD1\x8F "
       "\xD1\x81\xD0\xBA\xD0\xBE\xD0\xB1\xD0\xBA\xD0\xB0",
       "]"},
      {"\xD1\x82\xD0\xBE\xD1\x87\xD0\xBA\xD0\xB0 \xD1\x81 "
       "\xD0\xB7\xD0\xB0\xD0\xBF\xD1\x8F\xD1\x82\xD0\xBE\xD0\xB9",
       ";"},
  });
}

// A word of the alphabet's as people type it: as written, in lower or
// upper case, or with one letter changed (most often no word then).
std::string typed_word(std::string_view spelling, std::mt19937& random) {
  std::string word(spelling);
  switch (random() % 8) {
    case 0:
      for (char& c : word) {
        c = fold(c);
      }
      break;
    case 1:
      for (char& c : word) {
        c = is_ascii_letter(static_cast<unsigned char>(c))
                ? static_cast<char>(c & ~0x20)
                : c;
      }
      break;
    case 2:
      word[random() % word.size()] = "qzQZ-"[random() % 5];
      break;
    default:
      break;
  }
  return word;
}

// Typed text of the alphabet's words and what people put between them,
// now and then a byte of any value.
std::string random_typed(const word_list& t, std::mt19937& random) {
  // Letters beyond ASCII (ä, Ж) right after a word may go on with it.
  static const std::string_view gaps[] = {
      " ",   " ",  " ",        ", ",        ", ",
      " - ", "\n", "  ",       ",",         ".",
      " . ", "\t", "--",       ", ,",       "\r\n",
      " 1 ", "-",  "\xC3\xA4", "\xD0\x96 ", std::string_view()};
  std::string text;
  const std::size_t words = 20 + random() % 120;
  for (std::size_t i = 0; i < words; ++i) {
    text += typed_word(t.words[random() % t.word_count].spelling, random);
    const std::string_view gap = gaps[random() % std::size(gaps)];
    text += gap.empty() ? std::string(1, static_cast<char>(random())) : gap;
  }
  return text;
}

// Any bytes, most of them printable ASCII.
std::string random_bytes(std::mt19937& random) {
  std::string text(random() % 200, ' ');
  for (char& c : text) {
    c = static_cast<char>(random() % 4 == 0 ? random() % 256
                                            : 0x20 + random() % 95);
  }
  return text;
}

// A byte here and there changed, dropped or doubled.
void damage(std::string& text, std::mt19937& random) {
  const std::size_t changes = random() % 4;
  for (std::size_t i = 0; i < changes && !text.empty(); ++i) {
    const std::size_t at = random() % text.size();
    switch (random() % 3) {
      case 0:
        text[at] = static_cast<char>(random());
        break;
      case 1:
        text.erase(at, 1);
        break;
      default:
        text.insert(at, 1, text[at]);
        break;
    }
  }
}

// Lines of radiospell's output over many windows and a fault after them:
// its line and column count the line ends that the windows passed, in
// runs that end at a window the check fails (a case word, which the
// output never holds, typed text after it) and at a block's end.
TEST(lenient_window, counts_the_line_ends_it_passes) {
  const struct {
    const char* name;
    std::string line;
  } lines[] = {
      {"a line end after a word's space", "Hotel echo lima lima oscar \n"},
      {"line ends after blanks and among other bytes",
       "Hotel  echo \t\n\n0\n1 lima \n"},
      {"a line end before a word", "\nx-ray yankee zulu "},
      {"typed text", "capital alpha\nbravo \n"},
  };
  std::mt19937 random(43);
  for (const auto& l : lines) {
    for (const std::size_t count : {1, 7, 40}) {
      for (std::size_t pad = 1; pad < window; pad += 9) {
        std::string text = "Kilo" + std::string(pad, ' ');
        std::size_t line_ends = 0;
        for (std::size_t i = 0; i < count; ++i) {
          text += l.line;
          line_ends += static_cast<std::size_t>(
              std::count(l.line.begin(), l.line.end(), '\n'));
        }
        const std::size_t line_start = text.rfind('\n') + 1;
        const std::size_t fault_at = text.size() + 1;
        text += " alphx bravo bravo bravo bravo bravo bravo bravo bravo";
        const unspelled u = both_paths(text, alphabets::icao, random);
        ASSERT_TRUE(u.fault) << l.name << ", " << count;
        EXPECT_EQ(u.fault->offset, fault_at) << l.name << ", " << count;
        EXPECT_EQ(u.fault->line, line_ends + 1) << l.name << ", " << count;
        EXPECT_EQ(u.fault->column, fault_at - line_start + 1)
            << l.name << ", " << count;
      }
    }
  }
}

TEST(lenient_window, agrees_with_the_word_machine_in_every_alphabet) {
  std::mt19937 random(31);
  for (const alphabet* a : alphabets::all) {
    const word_list& t = word_tables_of(*a);
    for (int round = 0; round < 300; ++round) {
      std::string text;
      switch (round % 3) {
        case 0:
          text = random_typed(t, random);
          break;
        case 1:
          text = spoken_line(random_bytes(random), *a);
          break;
        default:
          text = spell(random_bytes(random));
          break;
      }
      if (round % 2 == 1) {
        damage(text, random);
      }
      both_paths(text, *a, random);
    }
  }
}

}  // namespace
}  // namespace radiospell
