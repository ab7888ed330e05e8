#include "content_builder/sounds/performance.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "content_builder/sounds/midi_file.h"

namespace content {
namespace {

using enum MidiFile::Controller;

// Times are in seconds.
constexpr double kReverbTail = 4;
constexpr double kCurveStep = 0.01;
constexpr double kSlideTime = 0.16;
constexpr double kTremoloStep = 0.085;
constexpr double kVibratoRate = 5.2;
constexpr double kVibratoDepth = 0.2;
constexpr int kUnevenness = 4;

double Smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// In semitones, at `time` into a note that is written to last `length`.
double BendOf(Ornament ornament, double time, double length) {
  switch (ornament) {
    case Ornament::Vibrato:
      return kVibratoDepth * Smooth((time - 0.2) / 0.5) *
             std::sin(2 * std::numbers::pi * kVibratoRate * time);
    case Ornament::Slide: return 2 * (Smooth(time / std::min(kSlideTime, length)) - 1);
    case Ornament::Rise: return 12 * Smooth(time / length);
    case Ornament::Fall: return -5 * Smooth(time / length);
    default: return 0;
  }
}

bool Bends(const Note& note) { return note.ornament != Ornament::None && note.ornament != Ornament::Tremolo; }

// A bend moves a whole channel, so bent notes have one of their own and leave ringing strings in tune.
class Player {
 public:
  Player(MidiFile& midi, const Score& score, int index)
      : midi_(midi), score_(score), part_(score.parts[index]), firstChannel_(2 * index), random_(index + 1) {}

  void Play() {
    SetUp(firstChannel_);
    SetUp(firstChannel_ + 1);
    for (const Note& note : part_.staff.notes()) Play(note);
  }

 private:
  void SetUp(int channel) {
    midi_.SetInstrument(channel, part_.instrument.program, part_.instrument.drumKey.has_value());
    // A synthesiser squares the controller to get the amplitude.
    midi_.Control(0, channel, Volume, std::sqrt(part_.volume * part_.instrument.gain));
    midi_.Control(0, channel, Pan, (part_.pan + 1) / 2);
    midi_.Control(0, channel, Reverb, score_.reverb);
  }

  void Play(const Note& note) {
    const double start = score_.SecondsAt(note.start);
    const double length = score_.SecondsAt(note.length);
    const double end = std::min(start + length + part_.ring, CutOffTime(note));
    if (note.ornament == Ornament::Tremolo) return PlayTremolo(note, start, length, end);
    if (Bends(note)) ShapeBend(note, start, length);
    if (Bends(note) && part_.ring == 0) ShapeBreath(note, start, length);
    Strike(note, start, end, 1);
  }

  // The strokes after the first are light and grow lighter, or together they would drown the rest.
  void PlayTremolo(const Note& note, double start, double length, double end) {
    const int strokes = std::max(2, static_cast<int>(length / kTremoloStep));
    const auto timeOf = [&](int stroke) {
      return stroke < strokes ? start + stroke * length / strokes : end;
    };
    for (int i = 0; i < strokes; ++i)
      Strike(note, timeOf(i), timeOf(i + 1), i == 0 ? 1 : 0.6 - 0.2 * i / strokes);
  }

  void Strike(const Note& note, double start, double end, double force) {
    const int velocity = static_cast<int>(note.velocity * force) + Unevenness();
    midi_.Play(start, end, ChannelOf(note), score_.KeyOf(part_, note), velocity);
  }

  void ShapeBend(const Note& note, double start, double length) {
    for (int step = 0; step < std::max(1L, std::lround(length / kCurveStep)); ++step) {
      const double time = step * kCurveStep;
      midi_.Bend(start + time, ChannelOf(note), BendOf(note.ornament, time, length));
    }
  }

  // A held wind note dies away with the breath.
  void ShapeBreath(const Note& note, double start, double length) {
    for (const double t : {0.0, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95}) {
      midi_.Control(start + t * length, ChannelOf(note), Expression, 1 - 0.25 * Smooth(2 * t - 1));
    }
  }

  // A note rings until its string is needed again, or its channel is bent anew.
  double CutOffTime(const Note& note) const {
    for (const Note& other : part_.staff.notes()) {
      if (other.start <= note.start || ChannelOf(other) != ChannelOf(note)) continue;
      if (Bends(note) || score_.KeyOf(part_, other) == score_.KeyOf(part_, note)) {
        return score_.SecondsAt(other.start);
      }
    }
    return INFINITY;
  }

  int ChannelOf(const Note& note) const { return firstChannel_ + (Bends(note) ? 1 : 0); }
  int Unevenness() { return static_cast<int>(random_() % (2 * kUnevenness + 1)) - kUnevenness; }

  MidiFile& midi_;
  const Score& score_;
  const ScorePart& part_;
  int firstChannel_;
  std::minstd_rand random_;
};

}  // namespace

std::string Perform(const Score& score) {
  MidiFile midi;
  for (int i = 0; i < std::ssize(score.parts); ++i) Player(midi, score, i).Play();
  return midi.Bytes(kReverbTail);
}

}  // namespace content
