#pragma once

#include <optional>
#include <string_view>

namespace content {

struct Instrument {
  std::string_view name;
  // General MIDI's number, counted from 0. With a drum key, it is the number of the kit.
  int program = 0;
  // Brings the sound font's louder instruments down, so that volumes in a score can be compared.
  double gain = 1;
  // Set for the members of a drum kit, which play the same whatever note is written.
  std::optional<int> drumKey;
};

std::optional<Instrument> FindInstrument(std::string_view name);

}  // namespace content
