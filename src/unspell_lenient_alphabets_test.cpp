// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "block_harness.hpp"
#include "radiospell/unspell.hpp"

namespace radiospell {
namespace {

using harness::result_of;

struct typed_case {
  std::string_view alphabet;  // its id
  std::string typed, result;  // after a '|', the fault's message
};

// Each case whole, and cut in two at every byte and into one-byte blocks,
// so that every held state (a letter's sequence, a phrase, its hyphen)
// meets a block's end.
void expect_cases(std::initializer_list<typed_case> cases) {
  for (const typed_case& c : cases) {
    const alphabet* a = find_alphabet(c.alphabet);
    ASSERT_NE(a, nullptr) << c.alphabet;
    EXPECT_EQ(result_of(unspell_lenient(c.typed, *a), *a), c.result)
        << c.alphabet << ": " << c.typed;
    harness::cut_points bytes{0};
    for (std::size_t i = 1; i <= c.typed.size(); ++i) {
      bytes.push_back(i);
    }
    EXPECT_EQ(result_of(harness::lenient_in_blocks(c.typed, bytes, *a), *a),
              c.result)
        << c.alphabet << ": " << c.typed << " in bytes";
    for (std::size_t i = 0; i <= c.typed.size(); ++i) {
      EXPECT_EQ(result_of(harness::lenient_in_blocks(
                              c.typed, {0, i, c.typed.size()}, *a),
                          *a),
                c.result)
          << c.alphabet << ": " << c.typed << " cut at " << i;
    }
  }
}

// Letters beyond ASCII in UTF-8, in either case by Unicode's simple case
// mapping, and the characters of no letter that stay as they are.
TEST(unspell_lenient_alphabets, reads_letters_beyond_ascii) {
  expect_cases({
      {"de", "Köln KÖLN köln Düsseldorf", "KKkD"},
      {"de", "Völklingen, völklingen", "Vv"},
      {"de-classic", "Ärger ÄRGER ärger Übermut übel Ökonom", "ÄÄäÜüÖ"},
      {"sv", "Åke åke Ärlig Östen Tvåa", "ÅåÄÖ2"},
      {"ru", "Анна АННА анна Жук ЖУК жук", "ААаЖЖж"},
      {"ru", "Ёлка ЁЛКА ёлка", "ЁЁё"},
      // A character of no letter of the alphabet is kept, and the blanks
      // that touch a word are dropped.
      {"de", "Köln é Berlin", "KéB"},
      {"de", "Köln€", "K€"},
      {"ru", "Анна\xD0\x82", "А\xD0\x82"},
      // A byte that is no UTF-8 after a letter's first byte.
      {"de",
       "Köln\xC3"
       "Berlin",
       "K\xC3"
       "B"},
      {"de", "K\xC3\xB6\xB6ln", "|line 1, column 1: \"Kö\" is not a code word"},
      // The hex ends before a letter beyond ASCII, which begins a word.
      {"de-classic", "unicode EÄrger", "\x0EÄ"},
      {"ru", "byte 4aж",
       "J|line 1, column 8: \"ж\" is not a code word; did you mean "
       "\"Женя\"?"},
  });
}

// A letter group said as one, and a letter's value of several bytes, in
// the case of the word's first letter or of its case word.
TEST(unspell_lenient_alphabets, reads_groups_and_their_case) {
  expect_cases({
      {"de-classic", "Charlotte charlotte CHARLOTTE Schule schule",
       "ChchChSchsch"},
      {"de-classic", "klein Charlotte, groß schule, Cäsar Heinrich", "chSchCH"},
      {"de-AT", "Christine christine Schule", "ChchSch"},
      {"nl", "IJmuiden ijmuiden IJMUIDEN", "IJijIJ"},
      {"de", "Eszett eszett Eßzett EẞZETT Esszett", "ẞßẞẞẞ"},
      {"de", "scharfes S, Scharfes S, klein Eszett, groß eszett", "ßẞßẞ"},
      {"de", "Kleinbuchstabe Berlin Großbuchstabe berlin", "bB"},
  });
}

// Phrases of two and three words, with blanks or one hyphen between, and
// the longest phrase the words make.
TEST(unspell_lenient_alphabets, reads_phrases) {
  expect_cases({
      {"de", "Umlaut Aachen, Berlin", "ÄB"},
      {"de", "umlaut-aachen umlaut \t unna Umlaut\xC2\xA0Offenbach", "äüÖ"},
      {"de", "klein Umlaut Aachen groß umlaut-unna", "äÜ"},
      {"de", "Klammer auf Klammer-zu runde Klammer auf eckige-Klammer-zu",
       "()(]"},
      {"fr", "Eugène accent aigu, eugène accent grave, Eugène", "ÉèE"},
      {"fr", "Eugène-accent-circonflexe Eugène Anatole", "ÊEA"},
      {"fr", "Anatole Eugène liés anatole eugène liés", "Ææ"},
      {"ru", "Иван краткий иван-краткий Иван Борис", "ЙйИБ"},
      {"ru", "заглавная анна строчная БОРИС большая иван краткий", "АбЙ"},
      {"nl", "kleine letter Anton hoofdletter anna kleine Karel", "aAk"},
      {"sv", "stor bokstav adam liten bokstav Bertil liten Cesar", "Abc"},
      // A hyphen after blanks, or blanks after a hyphen, end the phrase.
      {"de", "Umlaut -Aachen",
       "|line 1, column 1: \"Umlaut\" is not followed by the rest of its "
       "name, as in \"Umlaut Aachen\""},
      {"de", "Umlaut- Aachen",
       "|line 1, column 1: \"Umlaut\" is not followed by the rest of its "
       "name, as in \"Umlaut Aachen\""},
      {"ru", "Иван- Борис Иван--Борис Иван-1", "ИБИ--БИ-1"},
      {"de", "Berlin, Umlaut Berlin",
       "B, |line 1, column 9: \"Umlaut\" is not followed by the rest of its "
       "name, as in \"Umlaut Aachen\""},
      // Two words that begin only longer phrases, the first of which means
      // something alone: it stands alone, and the second is read again.
      {"it", "Otranto accento circonflesso otranto-accento-grave", "O^ò"},
      {"it", "Otranto accento\tcirconflesso, Otranto-accento circonflesso",
       "O^O^"},
      {"fr", "Eugène accent",
       "E|line 1, column 9: \"accent\" is not a code word"},
      {"fr", "Eugène-accent 1",
       "E-|line 1, column 9: \"accent\" is not a code word"},
      {"de", "runde Klammer zu runde Klammer",
       ")|line 1, column 18: \"runde\" is not followed by the rest of its "
       "name, as in \"runde Klammer auf\""},
      {"de", "klein Umlaut Berlin",
       "|line 1, column 7: \"Umlaut\" is not followed by the rest of its "
       "name, as in \"Umlaut Aachen\""},
      {"de", "klein Klammer auf",
       "|line 1, column 1: \"klein\" is not followed by a letter's word"},
  });
}

// The ASCII spellings people type where a keyboard lacks the letters:
// stripped of diacritics, written as German does, ё as е.
TEST(unspell_lenient_alphabets, reads_derived_spellings) {
  expect_cases({
      {"de", "Koeln Muenchen Duesseldorf Tuebingen", "KMDT"},
      {"de", "Koln Munchen Dusseldorf Tubingen", "KMDT"},
      {"de", "koeln KOELN Fuenf Funf Fuenef Zwo Zwei", "kK55522"},
      {"de-classic", "Aerger Arger Caesar Casar Oekonom Uebermut", "ÄÄCCÖÜ"},
      {"sv", "Ake Aake Arlig Aerlig Osten Oesten Tva Tvaa", "ÅÅÄÄÖÖ22"},
      {"fr", "Eugene accent aigu, Kleber", "ÉK"},
      {"ru", "Семён Семен СЕМЕН Фёдор Федор", "СССФФ"},
      {"de", "Koelm",
       "|line 1, column 1: \"Koelm\" is not a code word; did you mean "
       "\"Köln\"?"},
  });
}

// Every alphabet takes ICAO's words too, where none of its own is spelled
// the same; its own words win.
TEST(unspell_lenient_alphabets, reads_icao_words) {
  expect_cases({
      {"de", "Alpha Bravo Charlie Nine Niner", "ABC99"},
      {"de", "capital alpha small BRAVO upper case charlie", "AbC"},
      {"de", "question mark, Fragezeichen at sign ät at", "??@@@"},
      {"ru", "Alpha Анна capital x-ray", "AАX"},
      {"sv", "Sex Six Sexa", "666"},
      {"de", "capital Umlaut Aachen", "Ä"},
      // A hyphen joins the words of ICAO's names too, but in ICAO's own
      // alphabet typed text reads as it always has.
      {"de", "question-mark upper-case alpha at-sign", "?A@"},
      {"icao", "at-sign", "@-|line 1, column 4: \"sign\" is not a code word"},
      {"icao", "upper-case alpha",
       "|line 1, column 7: \"case\" is not a code word"},
  });
}

// Faults and their hints in the alphabet's words: its own first, else
// ICAO's; a lone letter was meant as the alphabet's word for it.
TEST(unspell_lenient_alphabets, tells_faults_in_the_alphabets_words) {
  expect_cases({
      {"de", "Berlim",
       "|line 1, column 1: \"Berlim\" is not a code word; did you mean "
       "\"Berlin\"?"},
      {"de", "Düsseldorx",
       "|line 1, column 1: \"Düsseldorx\" is not a code word; did you mean "
       "\"Düsseldorf\"?"},
      {"de", "Chralie",
       "|line 1, column 1: \"Chralie\" is not a code word; did you mean "
       "\"Charlie\"?"},
      {"de", "x",
       "|line 1, column 1: \"x\" is not a code word; did you mean "
       "\"Xanten\"?"},
      {"de", "ä",
       "|line 1, column 1: \"ä\" is not a code word; did you mean "
       "\"Umlaut Aachen\"?"},
      {"de", "ß",
       "|line 1, column 1: \"ß\" is not a code word; did you mean "
       "\"Eszett\"?"},
      {"de-classic", "c",
       "|line 1, column 1: \"c\" is not a code word; did you mean "
       "\"Cäsar\"?"},
      {"ru", "Ж",
       "|line 1, column 1: \"Ж\" is not a code word; did you mean "
       "\"Женя\"?"},
      // A lone letter is taken for the word it is listed with, though
      // one of its other words (Знак) was met before, in Твёрдый знак.
      {"ru", "ь",
       "|line 1, column 1: \"ь\" is not a code word; did you mean "
       "\"Мягкий знак\"?"},
      {"ru", "Ь",
       "|line 1, column 1: \"Ь\" is not a code word; did you mean "
       "\"Мягкий знак\"?"},
      {"ru", "Аннв",
       "|line 1, column 1: \"Аннв\" is not a code word; did you mean "
       "\"Анна\"?"},
      {"ru", "Василий КОНСТАНТИНОВИЧ",
       "В|line 1, column 16: \"КОНСТАНТИНОВИЧ\" is not a code word"},
      {"ru", "Константинопольский",
       "|line 1, column 1: \"Константинопол\xD1\x8C\\xD1\" is not a code "
       "word"},
      {"de", "groß 1",
       "|line 1, column 1: \"groß\" is not followed by a letter's word"},
      {"de", "Klammer",
       "|line 1, column 1: \"Klammer\" is not followed by the rest of its "
       "name, as in \"Klammer auf\""},
      {"de", "unicode",
       "|line 1, column 1: \"unicode\" is not followed by a blank and a code "
       "point in hex, as in \"unicode E9\""},
  });
}

}  // namespace
}  // namespace radiospell
