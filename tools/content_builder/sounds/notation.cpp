/*
 * Reads lines of numbered notation into the notes of a Staff. Append takes a line apart into bar
 * lines, dynamics and beats, ReadBeat shares a beat among its slots, and ReadSlot adds or
 * lengthens notes. Position, velocity and the held notes carry over between calls, so lines must
 * be appended in musical order.
 */
#include "content_builder/sounds/notation.h"

#include <algorithm>
#include <utility>

#include "content_builder/core/text.h"

namespace content {
namespace {

constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};
constexpr std::pair<std::string_view, int> kDynamics[] = {{"pp", 40}, {"p", 54}, {"mp", 67},
                                                          {"mf", 80}, {"f", 96}, {"ff", 112}};

bool Take(std::string_view& text, char mark) {
  if (!text.starts_with(mark)) return false;
  text.remove_prefix(1);
  return true;
}

// The order is fixed: sharp, degree, octave marks, then one ornament. So "#4'~" is 1 + 5 + 12 = 18
// semitones with vibrato.
Note WithPitch(Note note, const std::string_view word) {
  std::string_view rest = word;
  if (Take(rest, '#')) ++note.semitones;
  if (rest.empty() || rest[0] < '1' || rest[0] > '7') RejectNotation("\"{}\" is not a note", word);
  note.semitones += kMajorScale[rest[0] - '1'];
  rest.remove_prefix(1);
  while (Take(rest, '\'')) note.semitones += 12;
  while (Take(rest, ',')) note.semitones -= 12;
  if (rest.empty()) return note;
  if (rest.size() > 1 || rest.find_first_of("~^<>*") != 0) RejectNotation("\"{}\" is not a note", word);
  // The enumerators have these very characters as their values, so the two lists must stay in
  // step.
  note.ornament = static_cast<Ornament>(rest[0]);
  return note;
}

// Removes and answers the next word, or all that is within the next brackets.
std::string_view TakeItem(std::string_view& line) {
  const bool group = Take(line, '(');
  // Without a closing bracket this takes the rest of the line, and the check below then fails. A
  // group therefore cannot run over into the next line.
  const std::string_view item = line.substr(0, line.find_first_of(group ? ")" : kSpaces));
  line.remove_prefix(item.size());
  if (group && !Take(line, ')')) RejectNotation("a bracket is not closed");
  return item;
}

}  // namespace

void Staff::Append(std::string_view line, int beatsInBar) {
  for (size_t start; (start = line.find_first_not_of(kSpaces)) != std::string_view::npos;) {
    line.remove_prefix(start);
    const std::string_view item = TakeItem(line);
    if (item == "|") {
      ReadBarLine(beatsInBar);
    } else if (!ReadDynamic(item)) {
      ReadBeat(item);
    }
  }
}

// A dynamic takes up no time and holds for all later notes until the next one.
bool Staff::ReadDynamic(std::string_view word) {
  const auto* found = std::ranges::find(kDynamics, word, [](const auto& entry) { return entry.first; });
  if (found == std::end(kDynamics)) return false;
  velocity_ = found->second;
  return true;
}

void Staff::ReadBarLine(int beatsInBar) {
  // The exchange also starts the next bar here. Beats after the last bar line are not counted
  // against the bar's length.
  const int beats = beats_ - std::exchange(barStart_, beats_);
  if (beats != beatsInBar) RejectNotation("a bar has {} beats, not {}", beats, beatsInBar);
}

void Staff::ReadBeat(std::string_view text) {
  const auto slots = Split(text);
  if (slots.empty()) RejectNotation("the brackets are empty");
  // At beat 4, "(1 2 3)" starts notes at 4, 4.33 and 4.67, each a third of a beat long.
  const double length = 1.0 / static_cast<double>(slots.size());
  for (int i = 0; i < std::ssize(slots); ++i) ReadSlot(slots[i], beats_ + i * length, length);
  ++beats_;
}

void Staff::ReadSlot(std::string_view word, double start, double length) {
  if (word == "-") {
    // A dash lengthens the whole chord, so "1+3 -" gives two notes of two beats each.
    for (size_t i = heldFrom_; i < notes_.size(); ++i) notes_[i].length += length;
    return;
  }
  // Moved even for a rest, so that a dash after "0" prolongs the silence and not the notes before
  // it.
  heldFrom_ = notes_.size();
  if (word == "0") return;
  for (const std::string_view pitch : Split(word, "+")) {
    notes_.push_back(WithPitch({.start = start, .length = length, .velocity = velocity_}, pitch));
  }
}

}  // namespace content
