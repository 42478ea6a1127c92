// SPDX-FileCopyrightText: 2026 The radiospell developers
// SPDX-License-Identifier: MIT

#include "corpus.hpp"

#include <cstdint>
#include <random>

#include "radiospell/spoken.hpp"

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

// Passwords of 12 printable characters said as the page says them, a line
// each, cut after the last whole line and padded with line ends.
std::string spoken(std::size_t size, std::mt19937& random) {
  std::string text;
  while (text.size() < size) {
    std::string password(12, ' ');
    for (char& c : password) {
      c = static_cast<char>(0x21 + below(random, 0x7F - 0x21));
    }
    text += spoken_line(password) + '\n';
  }
  text.resize(size);
  const std::size_t last = text.find_last_of('\n');
  text.replace(last + 1, std::string::npos, size - last - 1, '\n');
  return text;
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
  // Whole words only, padded with spaces, so that all of it decodes.
  text.resize(size);
  const std::size_t last = text.find_last_of(" \n");
  text.replace(last + 1, std::string::npos, size - last - 1, ' ');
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

std::string make_corpus(corpus c, std::size_t size) {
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
      return typed(size, random);
    case corpus::spoken:
      return spoken(size, random);
  }
  return {};
}

}  // namespace radiospell::bench
