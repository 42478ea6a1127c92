// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "typed_words_plain.hpp"

#include <algorithm>
#include <iterator>

#include "radiospell/unicode_case.hpp"
#include "reference_words.hpp"

namespace radiospell::reference {
namespace {

// The phrase's words, split at its spaces, each folded.
std::vector<std::string> words_of(std::string_view phrase) {
  std::vector<std::string> words;
  while (!phrase.empty()) {
    const std::size_t space = phrase.find(' ');
    words.push_back(folded(phrase.substr(0, space)));
    phrase.remove_prefix(space == std::string_view::npos ? phrase.size()
                                                         : space + 1);
  }
  return words;
}

void add(std::vector<typed_phrase>& phrases, std::string_view phrase,
         word_kind kind, std::string_view stands_for) {
  phrases.push_back({words_of(phrase), std::string(phrase), kind,
                     std::string(stands_for), true});
}

// What a letter beyond ASCII is written as without its diacritics: the
// bare letter, or the German way (ä as ae); "" where it stays.
struct bare_letter {
  char32_t letter;
  // cppcheck-suppress unusedStructMember
  std::string_view stripped;
  // cppcheck-suppress unusedStructMember
  std::string_view german;
};
constexpr bare_letter bare_letters[] = {
    {U'à', "a", "a"},  {U'á', "a", "a"},   {U'â', "a", "a"},   {U'ã', "a", "a"},
    {U'ä', "a", "ae"}, {U'å', "a", "aa"},  {U'æ', "ae", "ae"}, {U'ç', "c", "c"},
    {U'è', "e", "e"},  {U'é', "e", "e"},   {U'ê', "e", "e"},   {U'ë', "e", "e"},
    {U'ì', "i", "i"},  {U'í', "i", "i"},   {U'î', "i", "i"},   {U'ï', "i", "i"},
    {U'ñ', "n", "n"},  {U'ò', "o", "o"},   {U'ó', "o", "o"},   {U'ô', "o", "o"},
    {U'õ', "o", "o"},  {U'ö', "o", "oe"},  {U'ø', "o", "o"},   {U'ù', "u", "u"},
    {U'ú', "u", "u"},  {U'û', "u", "u"},   {U'ü', "u", "ue"},  {U'ý', "y", "y"},
    {U'ÿ', "y", "y"},  {U'ß', "ss", "ss"}, {U'œ', "oe", "oe"}, {U'ё', "е", "е"},
};

// A phrase written without its diacritics, one way or the other, a
// capital's bare form begun with a capital (Ä as Ae).
std::string bare(std::string_view phrase, bool german) {
  std::string out;
  for (std::size_t i = 0; i < phrase.size();) {
    char32_t c = 0;
    const std::size_t length =
        std::max<std::size_t>(code_point_at(phrase.substr(i), c), 1);
    const char32_t low = simple_lowercase(c);
    const auto* b =
        std::find_if(std::begin(bare_letters), std::end(bare_letters),
                     [low](const bare_letter& l) { return l.letter == low; });
    if (b == std::end(bare_letters)) {
      out += phrase.substr(i, length);
    } else {
      std::string_view with = german ? b->german : b->stripped;
      char32_t first = 0;
      const std::size_t first_length = code_point_at(with, first);
      if (low != c) {
        append_utf8(out, simple_uppercase(first));
        with.remove_prefix(first_length);
      }
      out += with;
    }
    i += length;
  }
  return out;
}

// Each phrase, then its spellings without diacritics where they differ,
// which a hint names as the phrase is listed.
std::vector<typed_phrase> with_bare_spellings(
    const std::vector<typed_phrase>& listed) {
  std::vector<typed_phrase> phrases;
  for (const typed_phrase& p : listed) {
    phrases.push_back(p);
    for (const bool german : {false, true}) {
      typed_phrase derived = p;
      derived.words = words_of(bare(p.spelling, german));
      const bool known = std::any_of(
          phrases.begin(), phrases.end(),
          [&](const typed_phrase& q) { return q.words == derived.words; });
      if (!known) {
        phrases.push_back(derived);
      }
    }
  }
  return phrases;
}

// Indexes the phrases: where each list of words first stands, the first
// words, the longest word and the letters the words hold.
void index_phrases(reference_alphabet& a) {
  for (std::size_t i = 0; i < a.phrases.size(); ++i) {
    a.first_of.emplace(a.phrases[i].words, i);
    a.first_words.insert(a.phrases[i].words.front());
  }
  for (const typed_phrase& p : a.phrases) {
    for (const std::string& word : p.words) {
      a.longest_word = std::max(a.longest_word, word.size());
      for (std::size_t i = 0; i < word.size();) {
        char32_t c = 0;
        i += std::max<std::size_t>(code_point_at(word.substr(i), c), 1);
        if (c != U'-' && a.letters.find(c) == std::u32string::npos) {
          a.letters += c;
        }
      }
    }
  }
}

std::vector<typed_phrase> icao_phrases() {
  std::vector<typed_phrase> p;
  for (std::size_t i = 0; i < std::size(code_words); ++i) {
    add(p, code_words[i], word_kind::letter,
        std::string(1, static_cast<char>('A' + i)));
  }
  for (const word_for& w : letter_variants) {
    add(p, w.word, word_kind::letter, std::string(1, w.stands_for));
  }
  for (const word_for& w : digit_variants) {
    add(p, w.word, word_kind::character, std::string(1, w.stands_for));
  }
  for (const case_word& w : case_words) {
    add(p, w.word, w.capital ? word_kind::capital : word_kind::small, "");
  }
  for (const std::string_view taker : case_takers) {
    const bool capital = taker == "upper";
    add(p, std::string(taker) + " " + std::string(case_second),
        capital ? word_kind::capital : word_kind::small, "");
  }
  add(p, unicode_word, word_kind::unicode, "");
  add(p, byte_word, word_kind::byte, "");
  for (std::size_t d = 0; d < std::size(spoken_digits); ++d) {
    add(p, spoken_digits[d], word_kind::character,
        std::string(1, static_cast<char>('0' + d)));
  }
  for (const name& n : names) {
    add(p,
        n.second.empty() ? std::string(n.first)
                         : std::string(n.first) + " " + std::string(n.second),
        word_kind::character, std::string(1, n.character));
  }
  return p;
}

reference_alphabet make_icao() {
  reference_alphabet a{"icao", icao_phrases(), {}, {},
                       {},     false,          0,  plain_icao()};
  index_phrases(a);
  return a;
}

// Whether p is what the spoken form says for what it stands for: the
// first in its list that stands for it.
bool is_said(std::span<const phrase_for> list, const phrase_for& p) {
  return std::find_if(list.begin(), list.end(), [&p](const phrase_for& q) {
           return q.stands_for == p.stands_for;
         })->phrase == p.phrase;
}

// The spoken form: of the phrases for one thing, the first.
plain_alphabet spoken_of(const written_alphabet& w) {
  plain_alphabet s;
  for (const phrase_for& l : w.letters) {
    if (is_said(w.letters, l)) {
      s.letters.push_back({std::string(l.stands_for), folded(l.stands_for),
                           std::string(l.phrase), folded(l.phrase)});
    }
  }
  for (const phrase_for& d : w.digits) {
    if (is_said(w.digits, d)) {
      s.digits[static_cast<std::size_t>(d.stands_for[0] - '0')] = d.phrase;
    }
  }
  s.capital = w.capital.front();
  s.small = w.small.front();
  s.code_point = unicode_word;
  s.byte = byte_word;
  for (const phrase_for& n : w.names) {
    if (is_said(w.names, n)) {
      s.names.push_back({n.stands_for[0], std::string(n.phrase)});
    }
  }
  return s;
}

// The alphabet's own phrases, in the order of ICAO's: the letters' said
// words, their other words, the digits' other words before their said
// ones (Nine, not Niner), the case words, unicode and byte, the said
// digits and the names.
std::vector<typed_phrase> own_phrases(const written_alphabet& w) {
  std::vector<typed_phrase> own;
  for (const bool said : {true, false}) {
    for (const phrase_for& l : w.letters) {
      if (is_said(w.letters, l) == said) {
        add(own, l.phrase, word_kind::letter, l.stands_for);
      }
    }
  }
  for (const phrase_for& d : w.digits) {
    if (!is_said(w.digits, d)) {
      add(own, d.phrase, word_kind::character, d.stands_for);
    }
  }
  for (const std::string_view c : w.capital) {
    add(own, c, word_kind::capital, "");
  }
  for (const std::string_view c : w.small) {
    add(own, c, word_kind::small, "");
  }
  add(own, unicode_word, word_kind::unicode, "");
  add(own, byte_word, word_kind::byte, "");
  for (const phrase_for& d : w.digits) {
    if (is_said(w.digits, d)) {
      add(own, d.phrase, word_kind::character, d.stands_for);
    }
  }
  for (const phrase_for& n : w.names) {
    add(own, n.phrase, word_kind::character, n.stands_for);
  }
  return own;
}

// ICAO's phrases after the alphabet's own, but for those it spells alike.
void add_icao_phrases(reference_alphabet& a) {
  const std::size_t own_count = a.phrases.size();
  for (typed_phrase p : icao_phrases()) {
    const auto begin = a.phrases.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(own_count);
    if (std::none_of(begin, end, [&p](const typed_phrase& q) {
          return q.words == p.words;
        })) {
      p.own = false;
      a.phrases.push_back(p);
    }
  }
}

}  // namespace

reference_alphabet reference_of(const written_alphabet& w) {
  reference_alphabet a{std::string(w.id),
                       with_bare_spellings(own_phrases(w)),
                       {},
                       {},
                       {},
                       true,
                       0,
                       spoken_of(w)};
  add_icao_phrases(a);
  index_phrases(a);
  return a;
}

namespace {

std::vector<reference_alphabet> make_all() {
  std::vector<reference_alphabet> all{make_icao()};
  for (const written_alphabet& w : written_alphabets) {
    all.push_back(reference_of(w));
  }
  return all;
}

}  // namespace

std::span<const reference_alphabet> reference_alphabets() {
  static const std::vector<reference_alphabet> all = make_all();
  return all;
}

const reference_alphabet& icao_reference() {
  return reference_alphabets().front();
}

const reference_alphabet* reference_alphabet_of(std::string_view id) {
  for (const reference_alphabet& a : reference_alphabets()) {
    if (a.id == id) {
      return &a;
    }
  }
  return nullptr;
}

bool same_word(std::string_view a, std::string_view b) {
  return folded(a) == folded(b);
}

bool is_word_letter(const reference_alphabet& a, char32_t c) {
  const char32_t low = simple_lowercase(c);
  return (c < 0x80) == (low < 0x80) &&
         a.letters.find(low) != std::u32string::npos;
}

const typed_phrase* phrase_of(const reference_alphabet& a,
                              const std::vector<std::string_view>& words) {
  std::vector<std::string> typed;
  typed.reserve(words.size());
  for (const std::string_view w : words) {
    typed.push_back(folded(w));
  }
  const auto found = a.first_of.find(typed);
  return found == a.first_of.end() ? nullptr : &a.phrases[found->second];
}

bool is_first_word(const reference_alphabet& a, std::string_view word) {
  // Folded alone, "s", U+0130 and "x" would make "six", yet ICAO's words
  // have no letter beyond ASCII: the lenient mode reads no word there.
  for (std::size_t i = 0; i < word.size();) {
    char32_t c = 0;
    const std::size_t length = code_point_at(word.substr(i), c);
    if (length == 0 || (c != '-' && !is_word_letter(a, c))) {
      return false;
    }
    i += length;
  }
  return a.first_words.contains(folded(word));
}

}  // namespace radiospell::reference
