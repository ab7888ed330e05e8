#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace content {

// Whoever reads the file adds its name and the line.
struct NotationError : std::runtime_error {
  using runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void RejectNotation(fmt::format_string<Args...> format, Args&&... args) {
  throw NotationError(fmt::format(format, std::forward<Args>(args)...));
}

enum class Ornament : char { None, Vibrato = '~', Slide = '^', Rise = '<', Fall = '>', Tremolo = '*' };

struct Note {
  // In beats.
  double start = 0;
  double length = 0;
  // Above degree 1.
  int semitones = 0;
  int velocity = 0;
  Ornament ornament = Ornament::None;
};

// One part's music, read from numbered notation: a word is a beat, and brackets share one out.
class Staff {
 public:
  void Append(std::string_view line, int beatsInBar);

  const std::vector<Note>& notes() const { return notes_; }
  int beats() const { return beats_; }

 private:
  bool ReadDynamic(std::string_view word);
  void ReadBarLine(int beatsInBar);
  void ReadBeat(std::string_view text);
  void ReadSlot(std::string_view word, double start, double length);

  std::vector<Note> notes_;
  // Where the notes that a dash would hold begin.
  size_t heldFrom_ = 0;
  int beats_ = 0;
  int barStart_ = 0;
  int velocity_ = 80;
};

}  // namespace content
