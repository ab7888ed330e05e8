#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content_builder/core/element.h"
#include "content_builder/sounds/instruments.h"
#include "content_builder/sounds/notation.h"

namespace content {

struct ScorePart {
  Instrument instrument;
  double volume = 1;
  double pan = 0;
  double octave = 0;
  // Seconds that a note sounds on after its written end, as a plucked string does.
  double ring = 0;
  Staff staff;
};

// One sound. content/README.md describes the settings.
struct Score {
  // Each part takes two of MIDI's sixteen channels.
  static constexpr size_t kMaxParts = 8;

  std::string name;
  Location where;

  // The MIDI key of degree 1.
  int key = 62;
  double tempo = 120;
  double beatsInBar = 4;
  double loudness = -17;
  double reverb = 0.3;
  double maxSeconds = 3;
  bool loop = false;
  std::vector<ScorePart> parts;

  double SecondsAt(double beat) const { return beat * 60 / tempo; }
  // To the written end of the longest part.
  double seconds() const;
  int KeyOf(const ScorePart& part, const Note& note) const;
};

// Throws ContentError with the line of a fault.
std::vector<Score> ParseScores(const std::filesystem::path& file, std::string_view text);

}  // namespace content
