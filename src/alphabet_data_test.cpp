// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

// The rules every alphabet's data keeps, checked on each of them: what
// its letters and words may be, that every word means one thing, and that
// the spoken form reads back one way only.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "plain_utf8.hpp"
#include "radiospell/alphabet.hpp"
#include "radiospell/unicode_case.hpp"

namespace radiospell {
namespace {

using reference::code_points;

std::u32string lowered(std::string_view text) {
  std::u32string out = code_points(text);
  std::transform(out.begin(), out.end(), out.begin(), simple_lowercase);
  return out;
}

// ß is a small letter whose capital the simple mapping cannot give back.
bool is_letter(char32_t c) {
  return simple_lowercase(c) != c || simple_uppercase(c) != c || c == 0xDF;
}

bool is_caseless(char32_t c) {
  return simple_lowercase(c) == c && simple_uppercase(c) == c && c != 0xDF;
}

// A word as said, with what it says: "letter A", "digit 3", "name ;".
struct said_word {
  std::string_view word;
  std::string meaning;
};

void add_words(std::vector<said_word>& words, std::string_view word,
               other_words also, const std::string& meaning) {
  words.push_back({word, meaning});
  for_each_other(also, [&words, &meaning](std::string_view other) {
    words.push_back({other, meaning});
  });
}

// Every word and variant of an alphabet, with its meaning.
std::vector<said_word> words_of(const alphabet& a) {
  std::vector<said_word> words;
  for (const letter_entry& l : a.letters) {
    add_words(words, l.word, l.also, "letter " + std::string(l.letters));
  }
  for (std::size_t d = 0; d < a.digits.size(); ++d) {
    add_words(words, a.digits[d].word, a.digits[d].also,
              "digit " + std::to_string(d));
  }
  add_words(words, a.capital.word, a.capital.also, "capital");
  add_words(words, a.small.word, a.small.also, "small");
  add_words(words, a.code_point_word, "", "code point");
  add_words(words, a.byte_word, "", "byte");
  for (const name_entry& n : a.names) {
    add_words(words, n.name, n.also, "name " + std::string(1, n.character));
  }
  return words;
}

std::vector<std::u32string> words_in(const std::u32string& phrase) {
  std::vector<std::u32string> words;
  for (std::size_t at = 0; at <= phrase.size();) {
    const std::size_t space = std::min(phrase.find(U' ', at), phrase.size());
    words.push_back(phrase.substr(at, space - at));
    at = space + 1;
  }
  return words;
}

std::u32string joined(const std::vector<std::u32string>& words,
                      std::size_t from, std::size_t to) {
  std::u32string phrase;
  for (std::size_t i = from; i < to; ++i) {
    phrase += (i == from ? U"" : U" ") + words[i];
  }
  return phrase;
}

// The ids people type, the tags voices are chosen by and the names they
// read, in the order the alphabets are listed.
TEST(alphabet_data, lists_the_alphabets_by_id) {
  const struct {
    std::string_view id, language, name;
  } expected[] = {
      {"icao", "en", "ICAO radiotelephony alphabet"},
      {"de", "de", "German (DIN 5009:2022)"},
      {"de-classic", "de", "German (DIN 5009 before 2022)"},
      {"de-AT", "de-AT", "Austrian German (ÖNORM A 1081)"},
      {"de-CH", "de-CH", "Swiss German"},
      {"fr", "fr", "French (France)"},
      {"fr-CA", "fr-CA", "French (Québec, OQLF)"},
      {"it", "it", "Italian"},
      {"nl", "nl", "Dutch"},
      {"sv", "sv", "Swedish"},
      {"ru", "ru", "Russian"},
      {"apco", "en-US", "US police (APCO)"},
  };
  const auto& all = alphabets::all;
  ASSERT_EQ(std::size(all), std::size(expected));
  std::set<std::string_view> ids;
  for (std::size_t i = 0; i < std::size(all); ++i) {
    EXPECT_EQ(all[i]->id, expected[i].id);
    EXPECT_EQ(all[i]->language, expected[i].language) << all[i]->id;
    EXPECT_EQ(all[i]->name, expected[i].name) << all[i]->id;
    EXPECT_EQ(all[i]->code_point_word, "unicode") << all[i]->id;
    EXPECT_EQ(all[i]->byte_word, "byte") << all[i]->id;
    EXPECT_TRUE(ids.insert(all[i]->id).second) << all[i]->id << " twice";
  }
}

// Each alphabet has A to Z and its language's own letters, once each.
TEST(alphabet_data, has_the_letters_of_its_language) {
  const std::string latin =
      "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z";
  const std::map<std::string_view, std::string> expected = {
      {"icao", latin},
      {"de", latin + " Ä Ö Ü ẞ"},
      {"de-classic", latin + " Ä Ö Ü ẞ Ch Sch"},
      {"de-AT", latin + " Ä Ö Ü ẞ Ch Sch"},
      {"de-CH", latin + " Ä Ö Ü ẞ Ch"},
      {"fr", latin + " À Â Æ Ç É È Ê Ë Î Ï Ô Œ Ù Û Ü Ÿ"},
      {"fr-CA", latin + " À Â Æ Ç É È Ê Ë Î Ï Ô Œ Ù Û Ü Ÿ"},
      {"it", latin + " À È É Ì Ò Ù"},
      {"nl", latin + " IJ"},
      {"sv", latin + " Å Ä Ö Ü"},
      {"ru", latin + " А Б В Г Д Е Ё Ж З И Й К Л М Н О П Р С Т У Ф Х Ц Ч"
                     " Ш Щ Ъ Ы Ь Э Ю Я"},
      {"apco", latin},
  };
  for (const alphabet* a : alphabets::all) {
    std::multiset<std::string> want;
    std::istringstream letters(expected.at(a->id));
    for (std::string l; letters >> l;) {
      want.insert(l);
    }
    std::multiset<std::string> have;
    for (const letter_entry& l : a->letters) {
      have.insert(std::string(l.letters));
    }
    EXPECT_EQ(have, want) << a->id;
  }
}

// A letter is written in its capital form, whose small form differs;
// only a letter without case could be the same in both.
TEST(alphabet_data, writes_letters_as_capitals) {
  for (const alphabet* a : alphabets::all) {
    for (const letter_entry& l : a->letters) {
      const std::u32string letters = code_points(l.letters);
      const bool caseless =
          std::all_of(letters.begin(), letters.end(), is_caseless);
      EXPECT_TRUE(caseless || lowered(l.letters) != letters)
          << a->id << ": " << l.letters;
      EXPECT_FALSE(letters.empty()) << a->id;
    }
  }
}

// One to three words of letters, one space between; X-ray's is the only
// hyphen.
TEST(alphabet_data, words_are_one_to_three_words_of_letters) {
  for (const alphabet* a : alphabets::all) {
    for (const said_word& w : words_of(*a)) {
      if (w.word == "X-ray") {
        continue;
      }
      const std::vector<std::u32string> words = words_in(code_points(w.word));
      EXPECT_LE(words.size(), 3U) << a->id << ": " << w.word;
      for (const std::u32string& word : words) {
        EXPECT_TRUE(!word.empty() &&
                    std::all_of(word.begin(), word.end(), is_letter))
            << a->id << ": \"" << w.word << "\" (" << w.meaning << ")";
      }
    }
  }
}

// The small letters with diacritics and what they are without them,
// written out: the ASCII spellings people type where a keyboard lacks
// them.
constexpr std::u32string_view accented = U"àáâãäåçèéêëìíîïñòóôõöùúûüýÿё";
constexpr std::u32string_view plain = U"aaaaaaceeeeiiiinooooouuuuyyе";
static_assert(accented.size() == plain.size());

// How the German way writes these letters: each in two, "ae" for ä.
constexpr std::u32string_view written_in_two = U"äöüåßæœ";
constexpr std::u32string_view the_two = U"aeoeueaassaeoe";
static_assert(written_in_two.size() * 2 == the_two.size());

std::u32string stripped_of(const std::u32string& word) {
  std::u32string stripped;
  for (const char32_t c : word) {
    const std::size_t at = accented.find(c);
    stripped += at == std::u32string_view::npos ? c : plain[at];
  }
  return stripped;
}

std::u32string written_german_way(const std::u32string& word) {
  std::u32string written;
  for (const char32_t c : word) {
    const std::size_t at = written_in_two.find(c);
    written += at == std::u32string_view::npos ? std::u32string(1, c)
                                               : the_two.substr(at * 2, 2);
  }
  return stripped_of(written);
}

// A lowered word as it is also typed: stripped of its diacritics
// ("koln"), or written the German way ("koeln", "aake", "grosse").
std::set<std::u32string> spellings_of(const std::u32string& word) {
  return {word, stripped_of(word), written_german_way(word)};
}

// No word means two things in one alphabet, in any case or spelling
// typed, nor means there what ICAO's word spelled alike means elsewhere.
TEST(alphabet_data, every_word_means_one_thing) {
  for (const alphabet* a : alphabets::all) {
    std::map<std::u32string, std::string> meanings;
    for (const alphabet* source : {a, &alphabets::icao}) {
      for (const said_word& w : words_of(*source)) {
        for (const std::u32string& spelling : spellings_of(lowered(w.word))) {
          const auto [at, added] = meanings.emplace(spelling, w.meaning);
          EXPECT_TRUE(added || at->second == w.meaning)
              << a->id << ": \"" << w.word << "\" is " << at->second << " and "
              << w.meaning;
        }
      }
    }
  }
}

// What the decoder of an alphabet reads, in every spelling typed: its
// own words, and ICAO's where none of its own is spelled alike. Keyed by
// the lowered phrase.
std::map<std::u32string, std::string> phrases_read_in(const alphabet& a) {
  std::map<std::u32string, std::string> phrases;
  for (const alphabet* source : {&a, &alphabets::icao}) {
    for (const said_word& w : words_of(*source)) {
      for (const std::u32string& spelling : spellings_of(lowered(w.word))) {
        phrases.emplace(spelling, w.meaning);
      }
    }
  }
  return phrases;
}

// The first words of each of an alphabet's own phrases, in every
// spelling: "a la" of "à la ligne".
std::set<std::u32string> starts_of_phrases(const alphabet& a) {
  std::set<std::u32string> starts;
  for (const said_word& w : words_of(a)) {
    for (const std::u32string& spelling : spellings_of(lowered(w.word))) {
      const std::vector<std::u32string> words = words_in(spelling);
      for (std::size_t to = 1; to < words.size(); ++to) {
        starts.insert(joined(words, 0, to));
      }
    }
  }
  return starts;
}

// Whether a phrase's words can be read as a run of other phrases, or as
// such a run and the first words of one of the alphabet's own phrases.
// read[i] says that the first i words are such a run.
bool reads_otherwise(const std::vector<std::u32string>& words,
                     const std::map<std::u32string, std::string>& phrases,
                     const std::set<std::u32string>& starts) {
  std::vector<bool> read(words.size(), false);
  read[0] = true;
  for (std::size_t from = 0; from < words.size(); ++from) {
    for (std::size_t to = from + 1; read[from] && to <= words.size(); ++to) {
      if (from == 0 && to == words.size()) {
        break;
      }
      const std::u32string piece = joined(words, from, to);
      if (to == words.size() &&
          (phrases.contains(piece) || starts.contains(piece))) {
        return true;
      }
      if (to < words.size() && phrases.contains(piece)) {
        read[to] = true;
      }
    }
  }
  return false;
}

// No phrase that an alphabet reads, ICAO's too, is other words said one
// after the other ("point virgule" beside "point" and "virgule"), nor
// words and the start of another of the alphabet's phrases ("égal à"
// beside "à la ligne"): a decoder taking the longest phrase would read
// the spoken form wrongly.
TEST(alphabet_data, spoken_words_read_back_one_way) {
  for (const alphabet* a : alphabets::all) {
    const std::map<std::u32string, std::string> phrases = phrases_read_in(*a);
    const std::set<std::u32string> starts = starts_of_phrases(*a);
    for (const auto& [phrase, meaning] : phrases) {
      const std::vector<std::u32string> words = words_in(phrase);
      EXPECT_FALSE(words.size() > 1 && reads_otherwise(words, phrases, starts))
          << a->id << ": the phrase for " << meaning << " reads as other words";
    }
  }
}

// The blanks, line ends and printable ASCII punctuation, each named once.
TEST(alphabet_data, names_every_character_once) {
  const std::string_view named = " \t\n\r!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
  for (const alphabet* a : alphabets::all) {
    std::multiset<char> have;
    for (const name_entry& n : a->names) {
      have.insert(n.character);
    }
    EXPECT_EQ(have, std::multiset<char>(named.begin(), named.end())) << a->id;
  }
}

}  // namespace
}  // namespace radiospell
