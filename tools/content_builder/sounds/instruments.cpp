/*
 * Holds the fixed table of instruments and finds one by its exact name, handing back a copy, or
 * nothing for an unknown name.
 */
#include "content_builder/sounds/instruments.h"

#include <algorithm>

namespace content {
namespace {

constexpr int kStandardKit = 0;
constexpr int kBrushKit = 40;

// Rows give name, program, gain and, for members of a kit, the drum key. A row without a key
// leaves it empty, which marks an instrument that follows the written pitch.
constexpr Instrument kInstruments[] = {
    // Strings.
    {"zither", 107, 0.25},
    {"dulcimer", 15, 0.45},
    {"harp", 46, 0.25},
    {"pizzicato", 45, 0.5},
    {"strings", 49, 0.25},
    // Winds.
    {"flute", 73, 0.3},
    {"ocarina", 79, 0.3},
    {"suona", 111, 0.5},
    {"bassoon", 70, 0.2},
    // Tuned percussion.
    {"celesta", 8, 0.3},
    {"glockenspiel", 9, 0.4},
    {"marimba", 12, 0.4},
    {"bells", 14, 0.8},
    {"woodblock", 115, 1},
    {"drum", 116, 1},
    // The rest.
    {"cymbal", kStandardKit, 1, 52},
    {"splash", kStandardKit, 1, 55},
    {"jingle", kStandardKit, 0.2, 83},
    {"slap", kBrushKit, 0.6, 39},
    {"swirl", kBrushKit, 0.6, 40},
};

}  // namespace

std::optional<Instrument> FindInstrument(std::string_view name) {
  const auto* found = std::ranges::find(kInstruments, name, &Instrument::name);
  if (found == std::end(kInstruments)) return std::nullopt;
  return *found;
}

}  // namespace content
