#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace content {

// Collects events in any order, timed in seconds, and writes them as a standard MIDI file.
class MidiFile {
 public:
  enum class Controller : uint8_t {
    Bank = 0,
    ParameterValue = 6,
    Volume = 7,
    Pan = 10,
    Expression = 11,
    Reverb = 91,
    ParameterFine = 100,
    ParameterCoarse = 101,
  };

  // Must come before all else on the channel. Drum kits are chosen in the XG manner, on any channel.
  void SetInstrument(int channel, int program, bool drumKit);
  // `level` runs from 0 to 1.
  void Control(double time, int channel, Controller controller, double level);
  // Up to an octave either way.
  void Bend(double time, int channel, double semitones);
  void Play(double start, double end, int channel, int key, int velocity);

  // The file lasts for `tail` seconds after its last event.
  std::string Bytes(double tail) const;

 private:
  void Add(double time, int status, std::initializer_list<int> data);

  // By millisecond. Those of the same one stay in the order given.
  std::multimap<long, std::string> messages_;
};

}  // namespace content
