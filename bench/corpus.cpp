// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "corpus.hpp"

#include <cstdint>
#include <random>
#include <vector>

#include "radiospell/spoken.hpp"
#include "radiospell/unicode_case.hpp"

namespace radiospell::bench {
namespace {

// mt19937's output is fixed by the standard; its distributions are not, so
// choices are taken from the raw numbers.
std::uint32_t below(std::mt19937& random, std::uint32_t n) {
  return static_cast<std::uint32_t>(random() % n);
}

constexpr std::string_view words[] = {
    "the",         "of",        "and",     "to",       "in",      "a",
    "is",          "that",      "for",     "it",       "as",      "was",
    "with",        "be",        "by",      "on",       "not",     "he",
    "this",        "are",       "or",      "his",      "from",    "at",
    "which",       "but",       "have",    "an",       "had",     "they",
    "you",         "were",      "their",   "one",      "all",     "we",
    "can",         "her",       "has",     "there",    "been",    "if",
    "more",        "when",      "will",    "would",    "who",     "so",
    "no",          "time",      "people",  "year",     "way",     "day",
    "man",         "thing",     "woman",   "life",     "child",   "world",
    "school",      "state",     "family",  "student",  "group",   "country",
    "problem",     "hand",      "part",    "place",    "case",    "week",
    "company",     "system",    "program", "question", "work",    "number",
    "night",       "point",     "home",    "water",    "room",    "mother",
    "area",        "money",     "story",   "fact",     "month",   "lot",
    "right",       "study",     "book",    "eye",      "job",     "word",
    "business",    "issue",     "side",    "kind",     "head",    "house",
    "service",     "friend",    "father",  "power",    "hour",    "game",
    "line",        "end",       "member",  "law",      "car",     "city",
    "name",        "president", "team",    "minute",   "idea",    "body",
    "information", "back",      "parent",  "face",     "others",  "level",
    "office",      "door",      "health",  "person",   "art",     "war",
    "history",     "party",     "result",  "change",   "morning", "reason",
    "research",    "girl",      "guy",     "moment",   "air",     "teacher",
    "force",       "education", "radio",   "signal",   "station", "weather",
    "pilot",       "tower",     "runway",  "clear",
};
constexpr std::string_view names[] = {
    "London", "Paris", "Oslo", "Lima", "Quebec", "Victor", "Anna", "John",
};
constexpr std::string_view stops[] = {".", ".", ".", "?", "!"};

constexpr std::string_view typed_words[] = {
    "alpha",  "bravo",  "charlie", "delta",  "echo",   "foxtrot", "golf",
    "hotel",  "india",  "juliett", "kilo",   "lima",   "mike",    "november",
    "oscar",  "papa",   "quebec",  "romeo",  "sierra", "tango",   "uniform",
    "victor", "whisky", "x-ray",   "yankee", "zulu",   "zero",    "one",
    "two",    "three",  "four",    "five",   "six",    "seven",   "eight",
    "niner",  "alfa",   "tree",    "fife",   "ait",
};

// Whole lines only, padded with line ends, so that all of it decodes:
// a word may be a phrase of several, which a cut at a space could part.
void cut_after_line(std::string& text, std::size_t size) {
  text.resize(size);
  const std::size_t last = text.find_last_of('\n');
  text.replace(last + 1, std::string::npos, size - last - 1, '\n');
}

// Passwords of 12 printable characters said in `a` as the page says them,
// a line each, cut after the last whole line and padded with line ends.
std::string spoken(std::size_t size, std::mt19937& random, const alphabet& a) {
  std::string text;
  while (text.size() < size) {
    std::string password(12, ' ');
    for (char& c : password) {
      c = static_cast<char>(0x21 + below(random, 0x7F - 0x21));
    }
    text += spoken_line(password, a) + '\n';
  }
  cut_after_line(text, size);
  return text;
}

// Whole words only, padded with spaces, so that all of it decodes.
void cut_after_word(std::string& text, std::size_t size) {
  text.resize(size);
  const std::size_t last = text.find_last_of(" \n");
  text.replace(last + 1, std::string::npos, size - last - 1, ' ');
}

std::string typed(std::size_t size, std::mt19937& random) {
  std::string text;
  for (std::size_t count = 1; text.size() < size; ++count) {
    std::string word(typed_words[below(random, std::size(typed_words))]);
    switch (below(random, 3)) {
      case 0:
        word[0] = static_cast<char>(word[0] & ~0x20);
        break;
      case 1:
        for (char& c : word) {
          c = c == '-' ? c : static_cast<char>(c & ~0x20);
        }
        break;
      default:
        break;
    }
    text += word;
    text += count % 8 == 0 ? '\n' : ' ';
  }
  cut_after_word(text, size);
  return text;
}

// The code point of the UTF-8 sequence at `at`, which is valid, and its
// length.
char32_t code_point_at(std::string_view text, std::size_t at,
                       std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t c = length == 1 ? lead : lead & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
  }
  return c;
}

void append_code_point(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
    return;
  }
  const std::size_t length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  text += static_cast<char>(((0xF00U >> length) & 0xFFU) |
                            (c >> (6 * (length - 1))));
  for (std::size_t i = length - 1; i > 0; --i) {
    text += static_cast<char>(0x80U | ((c >> (6 * (i - 1))) & 0x3FU));
  }
}

// A word with each code point mapped by one of Unicode's simple case
// mappings: small or capitals throughout.
std::string mapped(std::string_view word, char32_t (*map)(char32_t)) {
  std::string out;
  for (std::size_t at = 0, length = 0; at < word.size(); at += length) {
    append_code_point(out, map(code_point_at(word, at, length)));
  }
  return out;
}

// The words typed in an alphabet other than ICAO: its letters' and
// digits' words and their other spellings, as the alphabet writes them
// (a capital first).
std::vector<std::string_view> words_of(const alphabet& a) {
  std::vector<std::string_view> list;
  const auto add = [&list](std::string_view word, other_words also) {
    list.push_back(word);
    for_each_other(also,
                   [&list](std::string_view other) { list.push_back(other); });
  };
  for (const letter_entry& l : a.letters) {
    add(l.word, l.also);
  }
  for (const word_entry& d : a.digits) {
    add(d.word, d.also);
  }
  return list;
}

// ICAO's typed corpus in its own words; in any other alphabet, its words
// as written, small or in capitals throughout, a third of the time each.
std::string typed(std::size_t size, std::mt19937& random, const alphabet& a) {
  if (&a == &alphabets::icao) {
    return typed(size, random);
  }
  const std::vector<std::string_view> list = words_of(a);
  std::string text;
  for (std::size_t count = 1; text.size() < size; ++count) {
    const std::string_view word =
        list[below(random, static_cast<std::uint32_t>(list.size()))];
    switch (below(random, 3)) {
      case 0:
        text += mapped(word, simple_lowercase);
        break;
      case 1:
        text += mapped(word, simple_uppercase);
        break;
      default:
        text += word;
        break;
    }
    text += count % 8 == 0 ? '\n' : ' ';
  }
  cut_after_line(text, size);
  return text;
}

std::string english(std::size_t size, std::mt19937& random) {
  std::string text;
  std::size_t line = 0;
  bool sentence_start = true;
  while (text.size() < size) {
    std::string word(below(random, 12) == 0
                         ? names[below(random, std::size(names))]
                         : words[below(random, std::size(words))]);
    if (sentence_start) {
      word[0] = static_cast<char>(word[0] & ~0x20);
    }
    sentence_start = false;
    if (below(random, 10) == 0) {
      sentence_start = true;
      word += stops[below(random, std::size(stops))];
    } else if (below(random, 12) == 0) {
      word += ',';
    } else if (below(random, 40) == 0) {
      word += ' ' + std::to_string(below(random, 2000));
    }
    if (line + word.size() > 72) {
      text += '\n';
      line = 0;
    } else if (line > 0) {
      text += ' ';
      ++line;
    }
    text += word;
    line += word.size();
  }
  text.resize(size);
  return text;
}

}  // namespace

std::string_view corpus_name(corpus c) {
  switch (c) {
    case corpus::english:
      return "english";
    case corpus::binary:
      return "binary";
    case corpus::worst:
      return "worst";
    case corpus::typed:
      return "typed";
    case corpus::spoken:
      return "spoken";
  }
  return "";
}

std::optional<corpus> corpus_named(std::string_view name) {
  for (const corpus c : all_corpora) {
    if (corpus_name(c) == name) {
      return c;
    }
  }
  return std::nullopt;
}

std::string make_corpus(corpus c, std::size_t size, const alphabet& a) {
  std::mt19937 random(20261222);
  switch (c) {
    case corpus::english:
      return english(size, random);
    case corpus::binary: {
      std::string bytes(size, '\0');
      for (char& b : bytes) {
        b = static_cast<char>(random());
      }
      return bytes;
    }
    case corpus::worst: {
      std::string letters(size, 'N');
      for (char& l : letters) {
        l = below(random, 2) == 0 ? 'N' : 'n';
      }
      return letters;
    }
    case corpus::typed:
      return typed(size, random, a);
    case corpus::spoken:
      return spoken(size, random, a);
  }
  return {};
}

}  // namespace radiospell::bench
