/*
 * Gathers MIDI messages by time and writes them out as a file with a single track. The public
 * calls all end in Add, which files a message under its millisecond, and Bytes walks the sorted
 * map and writes the gap before each one. Messages of the same millisecond keep their order, which
 * SetInstrument relies on.
 */
#include "content_builder/sounds/midi_file.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace content {
namespace {

using namespace std::string_literals;

constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kControl = 0xB0;
constexpr int kProgram = 0xC0;
constexpr int kBend = 0xE0;
constexpr int kBendRange = 12;
constexpr int kBendCenter = 0x2000;

// Seven bits go in a byte, highest first, and all but the last byte have the top bit set: 200
// becomes 0x81 0x48. Zero still takes one byte.
std::string VariableLength(long value) {
  std::string bytes(1, static_cast<char>(value & 0x7F));
  while (value >>= 7) bytes.insert(bytes.begin(), static_cast<char>(value | 0x80));
  return bytes;
}

std::string Chunk(std::string type, const std::string& body) {
  for (const int shift : {24, 16, 8, 0}) type += static_cast<char>(body.size() >> shift);
  return type + body;
}

}  // namespace

void MidiFile::SetInstrument(int channel, int program, bool drumKit) {
  // The bank has to precede the program, which is looked up in it. A level of 1 goes out as bank
  // 127.
  Control(0, channel, Controller::Bank, drumKit ? 1 : 0);
  Add(0, kProgram | channel, {program});
  // Parameter 0 is the range of a bend.
  Control(0, channel, Controller::ParameterCoarse, 0);
  Control(0, channel, Controller::ParameterFine, 0);
  // Dividing by 127 cancels the scaling in Control, so the byte sent is exactly 12.
  Control(0, channel, Controller::ParameterValue, kBendRange / 127.0);
}

void MidiFile::Control(double time, int channel, Controller controller, double level) {
  Add(time, kControl | channel, {static_cast<int>(controller), static_cast<int>(std::lround(level * 127))});
}

void MidiFile::Bend(double time, int channel, double semitones) {
  // An octave up gives 16383, the most that 14 bits hold, and an octave down gives 1.
  const int value = kBendCenter + static_cast<int>(std::lround(semitones / kBendRange * (kBendCenter - 1)));
  Add(time, kBend | channel, {value & 0x7F, value >> 7});
}

void MidiFile::Play(double start, double end, int channel, int key, int velocity) {
  // A velocity of 0 would turn this into a note off, hence the lower limit of 1.
  Add(start, kNoteOn | channel, {key, std::clamp(velocity, 1, 127)});
  Add(end, kNoteOff | channel, {key, 0});
}

std::string MidiFile::Bytes(double tail) const {
  std::string track;
  long now = 0;
  for (const auto& [time, message] : messages_) {
    track += VariableLength(time - std::exchange(now, time)) + message;
  }
  // The s suffix keeps the zero bytes, at which a plain C string would end.
  const std::string endOfTrack = "\xFF\x2F\0"s;
  // One track at 500 ticks a beat, which at MIDI's default tempo makes a tick a millisecond.
  const std::string header = "\0\0\0\1\x01\xF4"s;
  return Chunk("MThd", header) + Chunk("MTrk", track + VariableLength(std::lround(tail * 1000)) + endOfTrack);
}

void MidiFile::Add(double time, int status, std::initializer_list<int> data) {
  std::string message(1, static_cast<char>(status));
  for (const int byte : data) message += static_cast<char>(byte);
  messages_.emplace(std::lround(time * 1000), std::move(message));
}

}  // namespace content
