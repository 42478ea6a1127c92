// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "block_harness.hpp"
#include "radiospell/spoken.hpp"
#include "radiospell/unicode_case.hpp"
#include "radiospell/unspell.hpp"
#include "random_texts.hpp"
#include "reference_words.hpp"
#include "spoken_plain.hpp"
#include "typed_words_plain.hpp"
#include "unspell_lenient_plain.hpp"

// The lenient decoder and the spoken form in every alphabet, against the
// references made from the written-out lists.
namespace radiospell {
namespace {

using harness::plain_result_of;
using harness::result_of;
using reference::reference_alphabet;

const reference_alphabet& reference_of(std::string_view id) {
  const reference_alphabet* r = reference::reference_alphabet_of(id);
  EXPECT_NE(r, nullptr) << "no reference alphabet " << id;
  return r == nullptr ? reference::icao_reference() : *r;
}

// The library's alphabet of the reference's id.
const alphabet& library_of(const reference_alphabet& r) {
  const alphabet* a = find_alphabet(r.id);
  EXPECT_NE(a, nullptr) << "no alphabet " << r.id << " in the library";
  return a == nullptr ? alphabets::icao : *a;
}

// Every alphabet of the library has a reference, in the same order.
TEST(every_alphabet, has_a_reference) {
  const std::span<const reference_alphabet> references =
      reference::reference_alphabets();
  ASSERT_EQ(references.size(), std::size(alphabets::all));
  for (std::size_t i = 0; i < references.size(); ++i) {
    EXPECT_EQ(references[i].id, alphabets::all[i]->id);
  }
}

// The characters a random text is made of: the alphabet's letters in both
// forms (groups too), the digits, ASCII's punctuation and blanks, and a
// few that the alphabet has no word for.
std::vector<std::string> characters_of(const reference_alphabet& r) {
  std::vector<std::string> characters;
  for (const plain_letter& l : r.spoken.letters) {
    characters.push_back(l.capital);
    characters.push_back(l.small);
  }
  for (char c = 0x20; c < 0x7F; ++c) {
    if (!reference::is_letter(c)) {
      characters.emplace_back(1, c);
    }
  }
  for (const char* other : {"\t", "\n", "\r", "\xE2\x82\xAC", "\xFF"}) {
    characters.emplace_back(other);
  }
  return characters;
}

// Each code point's case changed or left, at random.
std::string in_random_case(std::string_view said, std::mt19937& random) {
  std::uniform_int_distribution<int> coin(0, 1);
  std::string changed;
  for (std::size_t i = 0; i < said.size();) {
    char32_t c = 0;
    const std::size_t length = reference::code_point_at(said.substr(i), c);
    if (length == 0) {
      changed += said[i++];
      continue;
    }
    const char32_t other =
        simple_lowercase(c) == c ? simple_uppercase(c) : simple_lowercase(c);
    reference::append_utf8(changed, coin(random) == 0 ? c : other);
    i += length;
  }
  return changed;
}

// The spoken form of random texts, its characters apart by ", " or by
// spaces and its words in random case, decodes back exactly, whole, in
// blocks and by the plain decoder; and the library says what the
// reference says.
TEST(every_alphabet, takes_back_its_spoken_form) {
  std::mt19937 random(28);
  for (const reference_alphabet& r : reference::reference_alphabets()) {
    const alphabet& a = library_of(r);
    const std::vector<std::string> characters = characters_of(r);
    // The first text that fails in each alphabet.
    for (int round = 0; round < 300; ++round) {
      const std::string text = harness::random_pieces(
          characters, std::uniform_int_distribution<int>(0, 30)(random),
          random);
      const std::string separator = random() % 2 == 0 ? ", " : " ";
      std::string said;
      for (const plain_spoken_character& s :
           spoken_characters_plain(text, r.spoken)) {
        said += (said.empty() ? "" : separator) +
                (s.case_word.empty() ? "" : s.case_word + " ") + s.word;
      }
      said = in_random_case(said, random);
      const std::string whole = result_of(unspell_lenient(said, a), a);
      const std::string in_blocks =
          result_of(harness::lenient_in_blocks(
                        said, harness::random_cuts(said.size(), 40, random), a),
                    a);
      const std::string plain =
          plain_result_of(unspell_lenient_plain(said, r), r);
      if (spoken_line(text, a) != spoken_line_plain(text, r.spoken) ||
          whole != text || in_blocks != text || plain != text) {
        ADD_FAILURE() << r.id << ": " << said << "\n  spoken "
                      << spoken_line(text, a) << "\n  whole " << whole
                      << "\n  in blocks " << in_blocks << "\n  plain " << plain
                      << "\n  text " << text;
        break;
      }
    }
  }
}

// Typed text in an alphabet, and what it decodes to; after a '|', the
// fault's message.
struct typed_case {
  std::string_view id;
  std::string typed, result;
};

// Each case by the plain decoder and the library, whole and in blocks.
void expect_typed_cases(std::initializer_list<typed_case> cases) {
  std::mt19937 random(29);
  for (const typed_case& c : cases) {
    const reference_alphabet& r = reference_of(c.id);
    EXPECT_EQ(plain_result_of(unspell_lenient_plain(c.typed, r), r), c.result)
        << c.id << ": " << c.typed;
    const alphabet* a = &library_of(r);
    EXPECT_EQ(result_of(unspell_lenient(c.typed, *a), *a), c.result)
        << c.id << ": " << c.typed;
    for (int round = 0; round < 20; ++round) {
      const std::string in_blocks = result_of(
          harness::lenient_in_blocks(
              c.typed, harness::random_cuts(c.typed.size(), 10, random), *a),
          *a);
      if (in_blocks != c.result) {
        ADD_FAILURE() << c.id << ": " << c.typed << " in blocks: " << in_blocks;
        break;
      }
    }
  }
}

TEST(every_alphabet, decodes_what_people_type) {
  expect_typed_cases({
      // The ASCII spellings of words beyond ASCII, and the case of the
      // first letter.
      {"de", "Koeln Muenchen, Duesseldorf-Tuebingen", "KMDT"},
      {"de", "Koln munchen DUSSELDORF tÜbingen", "KmDt"},
      {"de", "Umlaut-Aachen Umlaut Aachen umlaut  aachen UMLAUT-AACHEN",
       "ÄÄäÄ"},
      {"de", "Eszett Eßzett EẞZETT Esszett scharfes S Scharfes s", "ẞẞẞẞßẞ"},
      {"de", "klein Umlaut Unna, groß umlaut offenbach gross eszett", "üÖẞ"},
      // ICAO's words too, where no word of the alphabet is spelled so.
      {"de", "Alpha Bravo One Niner capital Xray small Hotel", "AB19Xh"},
      {"de",
       "Null Eins Zwo Zwei Drei Vier Fünf Fuenf Fünef Sechs Sieben "
       "Acht Neun",
       "0122345556789"},
      // A phrase's words apart by one hyphen only in the alphabet's own.
      {"de", "Umlaut--Aachen",
       R"(|line 1, column 1: "Umlaut" is not followed by the rest of its name, as in "Umlaut Aachen")"},
      {"de", "Aachn",
       R"(|line 1, column 1: "Aachn" is not a code word; did you mean "Aachen"?)"},
      {"de", "k",
       R"(|line 1, column 1: "k" is not a code word; did you mean "Köln"?)"},
      // The common variants, and letter groups said as one.
      {"de-classic", "Siegfried Zeppelin Konrad Samuel Zacharias Kaufmann",
       "SZKSZK"},
      {"de-classic", "Charlotte charlotte CHARLOTTE Schule schule",
       "ChchChSchsch"},
      {"de-classic", "Ärger aerger Arger Scharf-S scharf s", "ÄäÄẞß"},
      {"de-classic", "Siegfrid",
       R"(|line 1, column 1: "Siegfrid" is not a code word; did you mean "Siegfried"?)"},
      {"de-AT", "Österreich Oesterreich osterreich Zürich Zuerich", "ÖÖöZZ"},
      {"de-AT", "Christin",
       R"(|line 1, column 1: "Christin" is not a code word; did you mean "Christine"?)"},
      {"de-CH", "Äsch Aesch Örlikon oerlikon Chiasso Zwei", "ÄÄÖöCh2"},
      {"de-CH", "Kaiserr",
       R"(|line 1, column 1: "Kaiserr" is not a code word; did you mean "Kaiser"?)"},
      {"fr", "Célestin Celestin Célestine celestine Zoé Zoe zoe", "CCCcZZz"},
      {"fr", "Eugène accent aigu, eugene accent grave, Célestin cédille",
       "ÉèÇ"},
      {"fr", "majuscule eugène tréma minuscule Oscar Eugène liés", "Ëœ"},
      {"fr", "Anatol",
       R"(|line 1, column 1: "Anatol" is not a code word; did you mean "Anatole"?)"},
      {"fr-CA", "Édouard Edouard édouard accent aigu Québec Quebec", "EEéQQ"},
      {"fr-CA", "Alise",
       R"(|line 1, column 1: "Alise" is not a code word; did you mean "Alice"?)"},
      {"it", "Empoli accento acuto, vu doppia doppia vu i greca Hotel acca",
       "ÉwwyHh"},
      {"it", "Milan",
       R"(|line 1, column 1: "Milan" is not a code word; did you mean "Milano"?)"},
      {"nl", "IJmuiden ijmuiden Quotiënt Quotient een één", "IJijQQ11"},
      {"nl", "kleine letter Anton hoofdletter anton", "aA"},
      {"nl", "Pietr",
       R"(|line 1, column 1: "Pietr" is not a code word; did you mean "Pieter"?)"},
      {"sv", "Åke Aake Ake Ärlig Aerlig Östen Oesten osten", "ÅÅÅÄÄÖÖö"},
      {"sv", "versal adam gemen Adam stor bokstav bertil Tvåa Tvaa två",
       "AaB222"},
      {"sv", "Bertl",
       R"(|line 1, column 1: "Bertl" is not a code word; did you mean "Bertil"?)"},
      // Cyrillic in either case, ё as е, and Latin letters in ICAO's words.
      {"ru", "АННА анна Анна Семён Семен ФЁДОР федор", "АаАССФф"},
      {"ru", "Иван краткий, строчная Иван, Alpha один", "ЙиA1"},
      {"ru", "Бориз",
       R"(|line 1, column 1: "Бориз" is not a code word; did you mean "Борис"?)"},
      {"ru", "ж",
       R"(|line 1, column 1: "ж" is not a code word; did you mean "Женя"?)"},
      // A lone letter is taken for the word the alphabet says for it, not
      // its other word ("Знак"), a phrase or not.
      {"ru", "ь",
       R"(|line 1, column 1: "ь" is not a code word; did you mean "Мягкий знак"?)"},
      {"ru", "Й",
       R"(|line 1, column 1: "Й" is not a code word; did you mean "Иван краткий"?)"},
      // A phrase's first words that begin a longer one, then another
      // phrase: the longest phrase the words make is taken.
      {"fr", "point et commercial, point et virgule", ".&;"},
      {"it", "punto e commerciale punto e virgola", ".&;"},
      // Of words that mean the same, a hint names the first: a digit's
      // other word before its said one, as in ICAO's.
      {"de", "Zwe",
       R"(|line 1, column 1: "Zwe" is not a code word; did you mean "Zwei"?)"},
      {"de", "Koln Kolm",
       R"(K|line 1, column 6: "Kolm" is not a code word; did you mean "Köln"?)"},
      {"apco", "Adam Boy Baker Bravo x-ray X-ray", "ABBBxX"},
      {"apco", "Zebr",
       R"(|line 1, column 1: "Zebr" is not a code word; did you mean "Zebra"?)"},
  });
}

// ICAO's X-ray is every alphabet's, its hyphen too; a hint names a word
// as it is listed; and where the alphabet's own words leave the hint
// unclear, there is none.
TEST(every_alphabet, reads_x_ray_and_names_hints_as_listed) {
  expect_typed_cases({
      {"de", "capital x-ray, X-ray Alpha", "XXA"},
      {"sv", "x-ray", "x"},
      {"ru", "Знакк",
       R"(|line 1, column 1: "Знакк" is not a code word; did you mean "Знак"?)"},
      // Two words of the alphabet's own one edit away (un, a commercial)
      // that mean different things: no hint, not one of ICAO's.
      {"fr", "an", R"(|line 1, column 1: "an" is not a code word)"},
  });
}

// The pieces of typed text in an alphabet: every word of its phrases,
// its own and ICAO's, with diacritics and without, and blanks,
// separators, hex and other bytes.
std::vector<std::string> typed_pieces(const reference_alphabet& r) {
  std::vector<std::string> pieces = {" ",
                                     "  ",
                                     "\t",
                                     "-",
                                     "\n",
                                     "\r\n",
                                     "7",
                                     ",",
                                     ", ",
                                     "x-",
                                     "\xC2\xA0",
                                     "\xE2\x80\x93",
                                     "E9",
                                     "1F511",
                                     "ff",
                                     "D800",
                                     std::string(65, ' ')};
  for (const reference::typed_phrase& p : r.phrases) {
    pieces.insert(pieces.end(), p.words.begin(), p.words.end());
    // A phrase of more words, whole, with blanks or a hyphen between.
    if (p.words.size() > 1) {
      std::string spaced = p.words.front();
      std::string hyphened = p.words.front();
      for (std::size_t i = 1; i < p.words.size(); ++i) {
        spaced += " " + p.words[i];
        hyphened += "-" + p.words[i];
      }
      pieces.push_back(spaced);
      pieces.push_back(hyphened);
    }
  }
  return pieces;
}

// What damages typed text: a letter of the alphabet's own, or another
// byte, put in the place of one of its bytes.
std::string damaged(std::string typed, const reference_alphabet& r,
                    std::mt19937& random) {
  const auto below = [&random](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  if (typed.empty() || below(2) == 0) {
    return typed;
  }
  const std::size_t at = below(typed.size());
  if (below(2) == 0) {
    std::string letter;
    reference::append_utf8(letter, r.letters[below(r.letters.size())]);
    return typed.replace(at, 1, letter);
  }
  typed[at] = "qZ -\xC3"[below(5)];
  return typed;
}

// Typed text of the alphabet's words, blanks, separators and other bytes,
// damaged at random: the library, whole and however cut, against the
// plain decoder, messages and hints included.
void expect_typed_text_as_the_plain_loop() {
  std::mt19937 random(30);
  for (const alphabet* a : alphabets::all) {
    const reference_alphabet& r = reference_of(a->id);
    const std::vector<std::string> pieces = typed_pieces(r);
    for (int round = 0; round < 1000; ++round) {
      const std::string pieced = harness::random_pieces(
          pieces, std::uniform_int_distribution<int>(0, 20)(random), random);
      const std::string typed =
          damaged(in_random_case(pieced, random), r, random);
      const std::string expected =
          plain_result_of(unspell_lenient_plain(typed, r), r);
      const std::string whole = result_of(unspell_lenient(typed, *a), *a);
      const std::string in_blocks = result_of(
          harness::lenient_in_blocks(
              typed, harness::random_cuts(typed.size(), 40, random), *a),
          *a);
      if (whole != expected || in_blocks != expected) {
        // The first text that fails in each alphabet.
        ADD_FAILURE() << a->id << ": " << typed << "\n  whole " << whole
                      << "\n  in blocks " << in_blocks << "\n  plain "
                      << expected;
        break;
      }
    }
  }
}

TEST(every_alphabet, decodes_typed_text_as_the_plain_loop_does) {
  expect_typed_text_as_the_plain_loop();
}

}  // namespace
}  // namespace radiospell
