// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#ifndef RADIOSPELL_TYPED_WORDS_HPP
#define RADIOSPELL_TYPED_WORDS_HPP

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "radiospell/alphabet.hpp"
#include "radiospell/code_words.hpp"
#include "radiospell/unicode_case.hpp"
#include "radiospell/unspell.hpp"

// The words and phrases that typed text may hold in an alphabet, made
// from its data and ICAO's, and their lookup without regard to case.
namespace radiospell {

constexpr char fold(char c) {
  return is_ascii_letter(static_cast<unsigned char>(c))
             ? static_cast<char>(c | 0x20)
             : c;
}

// ASCII letters compared without regard to case, every other byte as it is.
constexpr bool same_word(std::string_view found, std::string_view spelling) {
  if (found.size() != spelling.size()) {
    return false;
  }
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (fold(found[i]) != fold(spelling[i])) {
      return false;
    }
  }
  return true;
}

// The length of the UTF-8 sequence that a byte begins: 1 for ASCII, 0 for
// a byte that begins none.
constexpr std::size_t utf8_length(unsigned char lead) {
  return lead < 0x80   ? 1
         : lead < 0xC2 ? 0
         : lead < 0xE0 ? 2
         : lead < 0xF0 ? 3
         : lead < 0xF5 ? 4
                       : 0;
}

// The code point of the well-formed sequence of `length` bytes at `at`.
constexpr char32_t code_point_at(const char* at, std::size_t length) {
  if (length == 1) {
    return static_cast<unsigned char>(at[0]);
  }
  char32_t c = static_cast<unsigned char>(at[0]) & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    c = (c << 6) | (static_cast<unsigned char>(at[i]) & 0x3FU);
  }
  return c;
}

// Writes the UTF-8 of `c` at `out` and returns its length.
constexpr std::size_t put_code_point(char32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  const std::size_t length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  for (std::size_t i = length - 1; i > 0; --i) {
    out[i] = static_cast<char>(0x80 | (c & 0x3F));
    c >>= 6;
  }
  out[0] = static_cast<char>((0xF00U >> length) | c);
  return length;
}

// What a word or phrase says.
enum class word_role : unsigned char {
  none,        // nothing alone: the start of a phrase, or a phrase's later word
  letter,      // a letter, its case from its first letter or a case word
  character,   // a digit or another character
  capital,     // the letter's word after it is a capital
  small,       // the letter's word after it is small
  code_point,  // a code point in hex follows, for the character
  byte_value,  // a byte in hex follows, for the byte
};

// The most bytes a word or phrase stands for: a letter beyond ASCII
// ("ẞ") or a group said as one ("Sch").
inline constexpr std::size_t max_value_length = 4;

// The most words a phrase has.
inline constexpr std::size_t max_phrase_words = 3;

// A word, or the words of a phrase read so far; what the decoder reads of
// every word first.
struct typed_word {
  word_role role = word_role::none;
  // A letter or a character that no longer phrase begins with: what most
  // words are.
  bool stands_alone = false;
  unsigned char length = 0;  // of each value
  unsigned char small_length = 0;
  char value[max_value_length] = {};  // a letter's capital form
  char small_value[max_value_length] = {};
  bool leads_to_letter = false;   // it, or a phrase it begins, is a letter
  std::uint16_t steps_begin = 0;  // its steps to longer phrases
  std::uint16_t steps_end = 0;
  std::string_view spelling;  // as a hint shows it: "Köln", "Umlaut Aachen"
  // The first phrase that goes on from it, as a hint shows it
  // ("question mark"), or "".
  std::string_view goes_on_as;
  [[nodiscard]] constexpr bool goes_on() const {
    return steps_begin != steps_end;
  }
  // The value in the case asked for.
  [[nodiscard]] constexpr std::string_view value_in(bool small) const {
    return small ? std::string_view(small_value, small_length)
                 : std::string_view(value, length);
  }
};

// From a phrase read so far, with one more word, to the longer phrase.
struct phrase_step {
  std::uint16_t from;
  std::uint16_t word;  // the word's own entry
  std::uint16_t to;
};

// A spelling that typed text may hold, in lower case: one of a word's own
// or one derived from it in ASCII.
struct word_spelling {
  std::uint16_t start;  // in the tables' pool
  unsigned char length;
  std::uint16_t word;
  // Of the alphabet's own words, not ICAO's: what a hint names first.
  // cppcheck-suppress unusedStructMember
  bool own;
};

inline constexpr std::size_t max_words = 400;
inline constexpr std::size_t max_spellings = 400;
inline constexpr std::size_t max_steps = 128;
inline constexpr std::size_t max_pool = 3072;
static_assert(1024 > 2 * max_spellings, "the builder's slots stay sparse");
inline constexpr std::size_t max_letters_beyond_ascii = 48;
// A spelling's bucket: the low five bits of its first code point, and
// its length in bytes.
inline constexpr std::size_t bucket_count = std::size_t{32} * 64;

// What every alphabet's tables hold, whatever their keys' size: what the
// decoder's slow paths and describe() use.
struct word_list {
  typed_word words[max_words];
  std::size_t word_count = 0;
  word_spelling spellings[max_spellings];
  std::size_t spelling_count = 0;
  char pool[max_pool] = {};
  std::size_t pool_length = 0;
  phrase_step steps[max_steps];
  std::size_t step_count = 0;
  // The letters beyond ASCII that the words hold, in lower case.
  char32_t letters[max_letters_beyond_ascii] = {};
  std::size_t letter_count = 0;
  // The most bytes a word takes typed, in any case, and that a word or
  // phrase stands for.
  std::size_t longest = 0;
  std::size_t longest_value = 0;
  // cppcheck-suppress unusedStructMember
  char hyphen_letter = 0;  // see hyphen_letter()
  bool fits = true;        // every table held what it was given

  [[nodiscard]] constexpr std::string_view text_of(
      const word_spelling& s) const {
    return {pool + s.start, s.length};
  }

  // Whether `c`, in lower case, is one of the letters beyond ASCII.
  [[nodiscard]] constexpr bool holds_letter(char32_t lower) const {
    for (std::size_t i = 0; i < letter_count; ++i) {
      if (letters[i] == lower) {
        return true;
      }
    }
    return false;
  }

  // The longer phrase that `word` makes of the phrase `from`, or -1.
  [[nodiscard]] constexpr int step(std::size_t from, std::size_t word) const {
    const typed_word& w = words[from];
    for (std::size_t i = w.steps_begin; i < w.steps_end; ++i) {
      if (steps[i].word == word) {
        return steps[i].to;
      }
    }
    return -1;
  }
};

// Latin-1's small letters from à on, by their base letter; "" for ÷.
inline constexpr std::string_view latin1_bases[] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e",  "e", "e",
    "e", "i", "i", "i", "i", "d", "n",  "o", "o",  "o", "o",
    "o", "",  "o", "u", "u", "u", "u",  "y", "th", "y"};

// The ASCII that a letter beyond ASCII, in lower case, is also typed as:
// stripped of its diacritics, or as German writes it (ä as ae). ё is also
// typed е. "" where there is none.
constexpr std::string_view typed_without(char32_t lower, bool german) {
  if (german) {
    switch (lower) {
      case 0xE4:  // ä
        return "ae";
      case 0xF6:  // ö
        return "oe";
      case 0xFC:  // ü
        return "ue";
      case 0xE5:  // å
        return "aa";
      default:
        break;
    }
  }
  if (lower == 0xDF) {
    return "ss";
  }
  if (lower >= 0xE0 && lower <= 0xFF) {
    return latin1_bases[lower - 0xE0];
  }
  switch (lower) {
    case 0x0153:  // œ
      return "oe";
    case 0x0451:  // ё
      return "\xD0\xB5";
    default:
      return "";
  }
}

// The most bytes a letter, given in lower case, takes in either case: ß
// is also typed as the capital ẞ.
constexpr std::size_t typed_length(char32_t lower) {
  char bytes[4] = {};
  const std::size_t small = put_code_point(lower, bytes);
  const std::size_t capital = put_code_point(
      lower == 0xDF ? char32_t{0x1E9E} : simple_uppercase(lower), bytes);
  return std::max(small, capital);
}

// An alphabet's tables as they are built.
class word_list_builder {
 public:
  constexpr explicit word_list_builder(word_list& list) : list_(list) {}

  // Every phrase of an alphabet, in the order that a hint prefers where
  // words mean the same: the letters' words, then the other words for
  // them, the digits as written before their spoken forms (Nine, not
  // Niner), the case words, the words said before hex, and the names.
  constexpr void add_alphabet(const alphabet& a, bool own) {
    own_ = own;
    for (const letter_entry& l : a.letters) {
      add_letter(l.word, l.letters);
    }
    for (const letter_entry& l : a.letters) {
      for_each_other(l.also, [this, &l](std::string_view other) {
        add_letter(other, l.letters);
      });
    }
    for (std::size_t d = 0; d < a.digits.size(); ++d) {
      const char digit[] = {static_cast<char>('0' + d)};
      for_each_other(a.digits[d].also, [this, &digit](std::string_view other) {
        add_phrase(other, word_role::character, {digit, 1}, {digit, 1});
      });
    }
    add_case_words(a.capital, word_role::capital);
    add_case_words(a.small, word_role::small);
    add_phrase(a.code_point_word, word_role::code_point, {}, {});
    add_phrase(a.byte_word, word_role::byte_value, {}, {});
    for (std::size_t d = 0; d < a.digits.size(); ++d) {
      const char digit[] = {static_cast<char>('0' + d)};
      add_phrase(a.digits[d].word, word_role::character, {digit, 1},
                 {digit, 1});
    }
    for (const name_entry& n : a.names) {
      const char named[] = {n.character};
      add_phrase(n.name, word_role::character, {named, 1}, {named, 1});
      for_each_other(n.also, [this, &named](std::string_view other) {
        add_phrase(other, word_role::character, {named, 1}, {named, 1});
      });
    }
  }

  // The steps in order of the phrase they start from, and what each word
  // leads to.
  constexpr void finish() {
    std::sort(list_.steps, list_.steps + list_.step_count,
              [](const phrase_step& a, const phrase_step& b) {
                return a.from < b.from;
              });
    for (std::size_t i = list_.step_count; i > 0; --i) {
      typed_word& w = list_.words[list_.steps[i - 1].from];
      w.steps_begin = static_cast<std::uint16_t>(i - 1);
      if (w.steps_end == 0) {
        w.steps_end = static_cast<std::uint16_t>(i);
      }
    }
    for (std::size_t i = 0; i < list_.word_count; ++i) {
      typed_word& w = list_.words[i];
      w.stands_alone = !w.goes_on() && (w.role == word_role::letter ||
                                        w.role == word_role::character);
      list_.longest_value =
          std::max<std::size_t>({list_.longest_value, list_.words[i].length,
                                 list_.words[i].small_length});
    }
    // A phrase's step leads to a later entry: from the last back, each
    // entry knows what its longer phrases lead to.
    for (std::size_t i = list_.word_count; i > 0; --i) {
      typed_word& w = list_.words[i - 1];
      w.leads_to_letter = w.role == word_role::letter;
      for (std::size_t s = w.steps_begin; s < w.steps_end; ++s) {
        w.leads_to_letter =
            w.leads_to_letter || list_.words[list_.steps[s].to].leads_to_letter;
      }
    }
  }

 private:
  constexpr void add_letter(std::string_view phrase, std::string_view letters) {
    char small[max_value_length] = {};
    std::size_t small_length = 0;
    for (std::size_t i = 0; i < letters.size() && list_.fits;) {
      const std::size_t length =
          utf8_length(static_cast<unsigned char>(letters[i]));
      const char32_t lower =
          simple_lowercase(code_point_at(letters.data() + i, length));
      char bytes[4] = {};
      const std::size_t n = put_code_point(lower, bytes);
      list_.fits = list_.fits && length != 0 &&
                   small_length + n <= max_value_length &&
                   letters.size() <= max_value_length;
      for (std::size_t k = 0; k < n && list_.fits; ++k) {
        small[small_length++] = bytes[k];
      }
      i += length == 0 ? letters.size() : length;
    }
    add_phrase(phrase, word_role::letter, letters, {small, small_length});
  }

  // A case word and the others for it, of one word or more.
  constexpr void add_case_words(const word_entry& e, word_role role) {
    add_phrase(e.word, role, {}, {});
    for_each_other(e.also, [this, role](std::string_view other) {
      add_phrase(other, role, {}, {});
    });
  }

  // A phrase of one to three words, single spaces between, as written and
  // in the ASCII spellings derived from it.
  constexpr void add_phrase(std::string_view phrase, word_role role,
                            std::string_view value,
                            std::string_view small_value) {
    std::size_t written[max_phrase_words] = {};
    add_spelled(phrase, phrase, written, false, role, value, small_value);
    for (const bool german : {false, true}) {
      char derived[128] = {};
      std::size_t length = 0;
      for (std::size_t i = 0; i < phrase.size() && list_.fits;) {
        const std::size_t n = std::max<std::size_t>(
            1, utf8_length(static_cast<unsigned char>(phrase[i])));
        const char32_t lower =
            simple_lowercase(code_point_at(phrase.data() + i, n));
        std::string_view instead = typed_without(lower, german);
        if (n == 1 || instead.empty()) {
          instead = phrase.substr(i, n);
        }
        list_.fits = length + instead.size() <= sizeof derived;
        for (std::size_t k = 0; k < instead.size() && list_.fits; ++k) {
          derived[length++] = instead[k];
        }
        i += n;
      }
      // Where it is spelled as another word is, that word keeps it.
      const std::string_view ascii(derived, length);
      if (list_.fits && !same_word(ascii, phrase)) {
        add_spelled(ascii, phrase, written, true, role, value, small_value);
      }
    }
  }

  // A phrase's words, each found or added, and the steps between them.
  // `shown` is the phrase as a hint shows it; `written` the entries of its
  // words as written, which a derived spelling's words are other
  // spellings of.
  constexpr void add_spelled(std::string_view spelled, std::string_view shown,
                             std::size_t (&written)[max_phrase_words],
                             bool derived, word_role role,
                             std::string_view value,
                             std::string_view small_value) {
    std::size_t path[max_phrase_words] = {};
    std::size_t count = 0;
    std::size_t at = 0;
    std::size_t shown_at = 0;
    while (at <= spelled.size() && list_.fits) {
      const std::size_t space = std::min(spelled.find(' ', at), spelled.size());
      const std::size_t shown_space =
          std::min(shown.find(' ', shown_at), shown.size());
      list_.fits = count < max_phrase_words;
      if (!list_.fits) {
        return;
      }
      const std::size_t word =
          word_of(spelled.substr(at, space - at),
                  shown.substr(shown_at, shown_space - shown_at),
                  derived ? written[count] : max_words);
      // A derived spelling that another word has already does not make
      // the next derived one that word's.
      if (!derived) {
        written[count] = word;
      }
      path[count] = count == 0 ? word
                               : step_to(path[count - 1], word,
                                         shown.substr(0, shown_space));
      ++count;
      at = space + 1;
      shown_at = shown_space + 1;
    }
    if (!list_.fits) {
      return;
    }
    // The first meaning given stands: the alphabet's own before ICAO's.
    typed_word& w = list_.words[path[count - 1]];
    if (w.role == word_role::none) {
      // A word met first inside a phrase is shown as it means alone.
      if (count == 1) {
        w.spelling = shown;
      }
      w.role = role;
      w.length = static_cast<unsigned char>(value.size());
      w.small_length = static_cast<unsigned char>(small_value.size());
      std::copy(value.begin(), value.end(), w.value);
      std::copy(small_value.begin(), small_value.end(), w.small_value);
    }
    // What a hint names for the words it begins, where none went on as
    // another before.
    for (std::size_t i = 0; i + 1 < count; ++i) {
      typed_word& start = list_.words[path[i]];
      if (start.goes_on_as.empty()) {
        start.goes_on_as = shown;
      }
    }
  }

  // Where a spelling in lower case is in the open-addressed slots.
  [[nodiscard]] constexpr std::size_t slot_of(std::string_view lower) const {
    std::uint32_t hash = 2166136261U;
    for (const char c : lower) {
      hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    std::size_t slot = hash % std::size(slots_);
    while (slots_[slot] != 0 &&
           list_.text_of(list_.spellings[slots_[slot] - 1]) != lower) {
      slot = (slot + 1) % std::size(slots_);
    }
    return slot;
  }

  // The entry of a word of one spelling: found, or added as a spelling of
  // `other` where that is an entry, or else as a word of its own.
  constexpr std::size_t word_of(std::string_view spelled,
                                std::string_view shown, std::size_t other) {
    char lower[64] = {};
    std::size_t length = 0;
    for (std::size_t i = 0; i < spelled.size() && list_.fits;) {
      const std::size_t n = std::max<std::size_t>(
          1, utf8_length(static_cast<unsigned char>(spelled[i])));
      const char32_t c = simple_lowercase(code_point_at(spelled.data() + i, n));
      if (c >= 0x80 && !list_.holds_letter(c)) {
        list_.fits = list_.letter_count < max_letters_beyond_ascii;
        if (list_.fits) {
          list_.letters[list_.letter_count++] = c;
        }
      }
      list_.fits = list_.fits && length + 4 <= sizeof lower;
      if (list_.fits) {
        length += put_code_point(c, lower + length);
      }
      i += n;
    }
    const std::string_view key(lower, length);
    const std::size_t slot = slot_of(key);
    if (slots_[slot] != 0) {
      return list_.spellings[slots_[slot] - 1].word;
    }
    list_.fits = list_.fits && list_.spelling_count < max_spellings &&
                 list_.pool_length + length <= max_pool &&
                 list_.word_count < max_words;
    if (!list_.fits) {
      return 0;
    }
    const std::size_t word =
        other < list_.word_count ? other : list_.word_count++;
    if (word != other) {
      list_.words[word].spelling = shown;
    }
    std::copy(lower, lower + length, list_.pool + list_.pool_length);
    list_.spellings[list_.spelling_count++] = {
        static_cast<std::uint16_t>(list_.pool_length),
        static_cast<unsigned char>(length), static_cast<std::uint16_t>(word),
        own_};
    slots_[slot] = static_cast<std::uint16_t>(list_.spelling_count);
    list_.pool_length += length;
    std::size_t typed = 0;
    for (std::size_t i = 0; i < length;) {
      const std::size_t n = utf8_length(static_cast<unsigned char>(lower[i]));
      typed += typed_length(code_point_at(lower + i, n));
      i += n;
    }
    list_.longest = std::max(list_.longest, typed);
    return word;
  }

  // The phrase that `from` and then `word` make: found, or added.
  constexpr std::size_t step_to(std::size_t from, std::size_t word,
                                std::string_view shown) {
    for (std::size_t i = 0; i < list_.step_count; ++i) {
      const phrase_step& s = list_.steps[i];
      if (s.from == from && s.word == word) {
        return s.to;
      }
    }
    list_.fits = list_.fits && list_.step_count < max_steps &&
                 list_.word_count < max_words;
    if (!list_.fits) {
      return 0;
    }
    const std::size_t to = list_.word_count++;
    list_.words[to].spelling = shown;
    list_.steps[list_.step_count++] = {static_cast<std::uint16_t>(from),
                                       static_cast<std::uint16_t>(word),
                                       static_cast<std::uint16_t>(to)};
    return to;
  }

  word_list& list_;
  bool own_ = true;
  // The spellings by the hash of their lower case, one more than their
  // place, 0 for none: far more slots than spellings.
  std::uint16_t slots_[1024] = {};
};

// A spelling in lower case packed into numbers, the same whatever the
// byte order, so that it is compared in a few comparisons.
template <std::size_t parts>
struct word_key {
  std::uint64_t part[parts];
  friend constexpr bool operator==(const word_key&, const word_key&) = default;
};

template <std::size_t parts>
constexpr word_key<parts> key_of_lower(const char* lower, std::size_t length) {
  word_key<parts> key{};
  for (std::size_t i = 0; i < length && i < parts * 8; ++i) {
    key.part[i / 8] |= std::uint64_t{static_cast<unsigned char>(lower[i])}
                       << (8 * (i % 8));
  }
  return key;
}

// The bucket of a spelling in lower case: its first code point's low five
// bits, and its length.
constexpr std::size_t bucket_of(const char* lower, std::size_t length) {
  const auto first = static_cast<unsigned char>(lower[0]);
  const std::size_t n = utf8_length(first);
  const auto low = static_cast<std::size_t>(
      (n <= 1 ? first : code_point_at(lower, n)) & 31U);
  return low * 64 + (length & 63U);
}

// An alphabet's tables: its words and phrases, and the buckets that its
// spellings are found by, whose keys take `parts` numbers.
template <std::size_t parts>
struct word_tables : word_list {
  word_key<parts> keys[max_spellings];
  std::uint16_t key_words[max_spellings] = {};
  std::uint16_t bucket_start[bucket_count + 1] = {};
};

// How many numbers a key of the alphabet's longest spelling takes: its
// words' and ICAO's, which it takes too.
constexpr std::size_t key_parts_of(const alphabet& a) {
  return (std::max(longest_typed_word(a), longest_typed_word(alphabets::icao)) +
          7) /
         8;
}

template <std::size_t parts>
constexpr word_tables<parts> make_word_tables(const alphabet& a) {
  word_tables<parts> t{};
  word_list_builder builder(t);
  builder.add_alphabet(a, true);
  if (&a != &alphabets::icao) {
    builder.add_alphabet(alphabets::icao, false);
  }
  builder.finish();
  // ICAO's X-ray is every alphabet's word, its hyphen too.
  t.hyphen_letter =
      hyphen_letter(a) != 0 ? hyphen_letter(a) : hyphen_letter(alphabets::icao);
  // The spellings in order of their buckets.
  for (std::size_t i = 0; i < t.spelling_count; ++i) {
    const std::string_view s = t.text_of(t.spellings[i]);
    ++t.bucket_start[bucket_of(s.data(), s.size()) + 1];
  }
  for (std::size_t b = 0; b < bucket_count; ++b) {
    t.bucket_start[b + 1] =
        static_cast<std::uint16_t>(t.bucket_start[b + 1] + t.bucket_start[b]);
  }
  std::uint16_t filled[bucket_count] = {};
  for (std::size_t i = 0; i < t.spelling_count; ++i) {
    const std::string_view s = t.text_of(t.spellings[i]);
    const std::size_t b = bucket_of(s.data(), s.size());
    const std::size_t place = t.bucket_start[b] + filled[b]++;
    t.keys[place] = key_of_lower<parts>(s.data(), s.size());
    t.key_words[place] = t.spellings[i].word;
  }
  return t;
}

// What the lookup assumes: every spelling is one of letters (X-ray's
// hyphen aside) that fits a key and is no shorter than what it stands
// for, and no bucket holds more than eight.
template <std::size_t parts>
constexpr bool words_fit(const word_tables<parts>& t) {
  if (!t.fits || t.longest > max_typed_word || t.longest > parts * 8) {
    return false;
  }
  for (std::size_t b = 0; b < bucket_count; ++b) {
    if (t.bucket_start[b + 1] - t.bucket_start[b] > 8) {
      return false;
    }
  }
  for (std::size_t i = 0; i < t.spelling_count; ++i) {
    const std::string_view s = t.text_of(t.spellings[i]);
    const typed_word& w = t.words[t.spellings[i].word];
    // The decoded text is never longer than what was typed.
    if (s.empty() || s[0] == '-' || s.size() < w.length ||
        s.size() < w.small_length) {
      return false;
    }
    for (std::size_t k = 0; k < s.size();) {
      const std::size_t n = utf8_length(static_cast<unsigned char>(s[k]));
      if (n == 0 || (n == 1 && !is_ascii_letter(s[k]) && s[k] != '-')) {
        return false;
      }
      k += n;
    }
  }
  return true;
}

// The tables of each alphabet, by its place in alphabets::all.
template <std::size_t index>
inline constexpr auto alphabet_words =
    make_word_tables<key_parts_of(*alphabets::all[index])>(
        *alphabets::all[index]);

template <std::size_t... index>
constexpr std::array<const word_list*, sizeof...(index)> tables_of_all(
    std::index_sequence<index...> /*alphabets*/) {
  return {&alphabet_words<index>...};
}

// The tables of an alphabet of alphabets::all, or for any other ICAO's.
constexpr const word_list& word_tables_of(const alphabet& a) {
  constexpr auto all =
      tables_of_all(std::make_index_sequence<std::size(alphabets::all)>());
  const auto* const place =
      std::find(std::begin(alphabets::all), std::end(alphabets::all), &a);
  return place == std::end(alphabets::all)
             ? *all[0]
             : *all[static_cast<std::size_t>(place -
                                             std::begin(alphabets::all))];
}

// The ICAO alphabet's.
inline constexpr const auto& icao_words = alphabet_words<0>;
static_assert(words_fit(icao_words));

// Writes `found`, a run of letters of an alphabet, in lower case at
// `lower`, which holds max_typed_word bytes, and returns its length; 0
// where it would not fit.
constexpr std::size_t lower_case_of(std::string_view found, char* lower) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < found.size();) {
    const auto lead = static_cast<unsigned char>(found[i]);
    if (lead < 0x80) {
      if (length == max_typed_word) {
        return 0;
      }
      lower[length++] = static_cast<char>(lead | 0x20U);  // '-' stays
      ++i;
      continue;
    }
    const std::size_t n = utf8_length(lead);
    if (n == 0 || n > found.size() - i) {
      return 0;
    }
    char bytes[4] = {};
    const std::size_t m = put_code_point(
        simple_lowercase(code_point_at(found.data() + i, n)), bytes);
    if (length + m > max_typed_word) {
      return 0;
    }
    std::copy(bytes, bytes + m, lower + length);
    length += m;
    i += n;
  }
  return length;
}

// The entry of the word that `found`, a run of letters, is, or -1.
template <std::size_t parts>
constexpr int find_typed_word(std::string_view found,
                              const word_tables<parts>& tables) {
  if (found.empty() || found.size() > tables.longest) {
    return -1;
  }
  char lower[max_typed_word] = {};
  const std::size_t length = lower_case_of(found, lower);
  if (length == 0 || length > parts * 8) {
    return -1;
  }
  const word_key<parts> key = key_of_lower<parts>(lower, length);
  const std::size_t b = bucket_of(lower, length);
  for (std::size_t i = tables.bucket_start[b]; i < tables.bucket_start[b + 1];
       ++i) {
    if (tables.keys[i] == key) {
      return tables.key_words[i];
    }
  }
  return -1;
}

// Whether a run's first letter is small: it is its own lower case.
constexpr bool begins_small(std::string_view found) {
  if (static_cast<unsigned char>(found[0]) < 0x80) {
    return fold(found[0]) == found[0];
  }
  const std::size_t n = std::max<std::size_t>(
      1, utf8_length(static_cast<unsigned char>(found[0])));
  const char32_t c = code_point_at(found.data(), n);
  return c < 0x80 ? fold(found[0]) == found[0] : simple_lowercase(c) == c;
}

// The most hex digits after "unicode" (10FFFF) and after "byte" (FF).
inline constexpr std::size_t max_code_point_digits = 6;
inline constexpr std::size_t max_byte_digits = 2;

}  // namespace radiospell

#endif
