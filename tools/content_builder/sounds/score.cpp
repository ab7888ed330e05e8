/*
 * Parses a text file into scores and works out their timing and MIDI keys. A line either opens a
 * sound, adds a part to the latest sound, or holds notes for the latest part, so its meaning
 * depends on the lines above it. Faults found while reading leave as NotationError and gain the
 * file and line in ParseScores. What can only be judged on a whole sound is checked after the last
 * line.
 */
#include "content_builder/sounds/score.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <span>
#include <sstream>

#include "content_builder/core/content_error.h"
#include "content_builder/core/text.h"

namespace content {
namespace {

using Words = std::span<const std::string_view>;

// Ties a setting's name to a member and its limits, so that one Apply serves both scores and
// parts. The members must be doubles, even for whole numbers such as beats and octave, which are
// cut to int where they are used.
template <class Owner>
struct Setting {
  std::string_view name;
  double Owner::* field;
  double min;
  double max;
};

constexpr Setting<Score> kScoreSettings[] = {{"tempo", &Score::tempo, 20, 2000},
                                             {"beats", &Score::beatsInBar, 1, 16},
                                             {"loudness", &Score::loudness, -40, -10},
                                             {"reverb", &Score::reverb, 0, 1},
                                             {"length", &Score::maxSeconds, 0.05, 20}};
constexpr Setting<ScorePart> kPartSettings[] = {{"volume", &ScorePart::volume, 0, 1},
                                                {"pan", &ScorePart::pan, -1, 1},
                                                {"octave", &ScorePart::octave, -4, 4},
                                                {"ring", &ScorePart::ring, 0, 4}};

template <class Owner, size_t N>
void Apply(const Setting<Owner> (&settings)[N], Owner& owner, std::string_view word) {
  const auto sides = Split(word, "=");
  const auto* setting = std::ranges::find(settings, sides.size() == 2 ? sides[0] : "", &Setting<Owner>::name);
  if (setting == std::end(settings)) RejectNotation("unknown setting \"{}\"", word);
  const auto value = ToNumber(sides[1]);
  // Both limits are themselves allowed. Text that is not a number gets the same message as one out
  // of range.
  if (!value || *value < setting->min || *value > setting->max) {
    RejectNotation("{} runs from {} to {}", setting->name, setting->min, setting->max);
  }
  owner.*setting->field = *value;
}

int ParseKey(const std::string& name) {
  static const std::regex pattern("([A-G])(#?)([0-8])");
  std::smatch match;
  if (!std::regex_match(name, match, pattern))
    RejectNotation("a key is written like D4 or F#5, not \"{}\"", name);
  // Spaces stand in for the black keys, so a letter's position is its semitone. F#5 gives 5 + 1 +
  // 12 * 6 = 78, and D4 gives 62.
  const size_t letter = std::string_view("C D EF G A B").find(match.str(1));
  return static_cast<int>(letter + match.length(2)) + 12 * (std::stoi(match[3]) + 1);
}

Score ParseSound(Words words, const std::vector<Score>& earlier) {
  Score score;
  for (const std::string_view word : words.subspan(1)) {
    if (word == "loop") {
      score.loop = true;
    } else if (word.starts_with("key=")) {
      score.key = ParseKey(std::string(word.substr(4)));
    } else if (word.starts_with("like=")) {
      const auto model = std::ranges::find(earlier, word.substr(5), &Score::name);
      // Comparing addresses tells whether this is the first word after the name, not merely one
      // that reads the same. It has to be, since the copy below replaces the whole score and would
      // wipe out settings already read.
      if (model == earlier.end() || word.data() != words[1].data()) {
        RejectNotation("like= comes first, and names a sound further up in this file");
      }
      // The parts come along with their notes, so later part lines add to those of the model.
      score = *model;
    } else {
      Apply(kScoreSettings, score, word);
    }
  }
  // Set after the loop, because a copied model brings its own name.
  score.name = words[0];
  return score;
}

void AddPart(Score& score, Words words) {
  const auto instrument = FindInstrument(words[0]);
  if (!instrument) RejectNotation("unknown instrument \"{}\"", words[0]);
  if (score.parts.size() == Score::kMaxParts)
    RejectNotation("a sound has at most {} parts", Score::kMaxParts);
  ScorePart& part = score.parts.emplace_back(ScorePart{.instrument = *instrument});
  for (const std::string_view word : words.subspan(1)) Apply(kPartSettings, part, word);
}

void ParseLine(std::string_view text, std::vector<Score>& scores, const Location& where) {
  const auto words = Split(text);
  // Only a "#" standing alone starts a comment, since "#4" is a sharpened note.
  if (words.empty() || words[0] == "#") return;
  if (words[0] == "sound" && words.size() > 1) {
    scores.push_back(ParseSound(Words(words).subspan(1), scores));
    scores.back().where = where;
  } else if (words[0] == "part" && words.size() > 1 && !scores.empty()) {
    AddPart(scores.back(), Words(words).subspan(1));
  } else if (!scores.empty() && !scores.back().parts.empty()) {
    // The line goes on whole, not as words, because Staff has to see the brackets.
    scores.back().parts.back().staff.Append(text, static_cast<int>(scores.back().beatsInBar));
  } else {
    RejectNotation("notes need a \"sound NAME\" and a \"part INSTRUMENT\" above them");
  }
}

void Check(const Score& score) {
  if (score.parts.empty()) score.where.Fail("the sound has no parts");
  for (const ScorePart& part : score.parts) {
    const std::string_view name = part.instrument.name;
    // A part shorter than the longest would fall silent before the loop comes round. Exact
    // comparison works, as both sides put whole beats through the same SecondsAt.
    if (score.loop && score.SecondsAt(part.staff.beats()) != score.seconds()) {
      score.where.Fail("the {} ends early, after {} beats", name, part.staff.beats());
    }
    for (const Note& note : part.staff.notes()) {
      const int key = score.KeyOf(part, note);
      if (key < 0 || key > 127) score.where.Fail("the {} has a note out of range", name);
    }
  }
}

}  // namespace

double Score::seconds() const {
  int beats = 0;
  for (const ScorePart& part : parts) beats = std::max(beats, part.staff.beats());
  return SecondsAt(beats);
}

int Score::KeyOf(const ScorePart& part, const Note& note) const {
  // A drum key overrides everything written. Otherwise key 62, an octave of -1 and degree 5 give
  // 62 - 12 + 7 = 57.
  return part.instrument.drumKey.value_or(key + 12 * static_cast<int>(part.octave) + note.semitones);
}

std::vector<Score> ParseScores(const std::filesystem::path& file, std::string_view text) {
  std::vector<Score> scores;
  std::istringstream lines{std::string(text)};
  int number = 0;
  try {
    // The number goes up before the line is parsed, so the handler below names the line that
    // failed.
    for (std::string line; std::getline(lines, line);) ParseLine(line, scores, Location::Of(file, ++number));
  } catch (const NotationError& error) {
    throw ContentError(file, number, error.what());
  }
  // This waits for the end of the text, since any line may still add parts or notes to the latest
  // sound. Faults found here are reported at the place stored for the sound.
  std::ranges::for_each(scores, Check);
  return scores;
}

}  // namespace content
