/*
 * Reads the installed fortune files as one text and cuts it into entries at "%", entries into
 * lines, and lines into verses. Lines that hold a terminal colour code are skipped, which drops
 * the title and the poet.
 */
#include "content_builder/tables/anthology.h"

#include <array>

#include "content_builder/core/content_error.h"
#include "content_builder/core/files.h"
#include "content_builder/core/text.h"
#include "content_builder/tables/chinese.h"
#include "engine/core/utf.h"

namespace content {
namespace {

constexpr std::array kAnthologies = {"/usr/share/games/fortunes/tang300",
                                     "/usr/share/games/fortunes/song100"};
constexpr char kColourEscape = '\x1b';

// Whatever is not a Chinese character becomes a space, so punctuation is what parts the verses:
// "春眠不觉晓，处处闻啼鸟。" adds two verses of five characters. The verses are copied into the poem, since
// the pieces only point into a local string.
void AddVerses(std::string_view printedLine, Poem& poem) {
  std::u32string characters = engine::ToUtf32(printedLine);
  for (char32_t& character : characters) {
    if (!IsHanzi(character)) character = U' ';
  }
  const std::string spaced = engine::ToUtf8(characters);
  for (const std::string_view verse : Split(spaced)) poem.emplace_back(verse);
}

}  // namespace

std::vector<Poem> ParseAnthology(std::string_view text) {
  std::vector<Poem> poems;
  for (const std::string_view entry : Split(text, "%")) {
    Poem poem;
    for (const std::string_view line : Split(entry, "\n")) {
      if (line.find(kColourEscape) == line.npos) AddVerses(line, poem);
    }
    // Drops entries without verses, such as the blank rest after a last "%".
    if (!poem.empty()) poems.push_back(std::move(poem));
  }
  return poems;
}

std::vector<Poem> ReadAnthologies() {
  std::string text;
  for (const char* file : kAnthologies) {
    if (!std::filesystem::exists(file))
      throw ContentError(file, 0, "missing: install the package fortunes-zh");
    // The extra "%" keeps the last poem of one file apart from the first poem of the next.
    text += ReadFile(file) + "%";
  }
  return ParseAnthology(text);
}

}  // namespace content
