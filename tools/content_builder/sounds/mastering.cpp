/*
 * Turns a raw recording into a finished effect or loop at a wanted loudness. Both paths filter out
 * the lowest frequencies first, then settle the length, and set the level last, so that the gain
 * is measured on just the samples that are kept. An effect is trimmed, cut and faded, while a loop
 * has its overhang folded back onto its start.
 */
#include "content_builder/sounds/mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {
namespace {

using engine::kSampleRate;
using engine::StereoSample;

// -3 dB: room for the encoder's overshoot and for the music underneath.
constexpr double kCeiling = 0.7;
// Parts of the peak: -34 dB and -46 dB.
constexpr float kOnset = 0.02f;
constexpr float kDiedAway = 0.005f;
// About as long as the ear takes to judge how loud a short sound is.
constexpr double kEffectWindow = 0.2;
constexpr size_t kLeadIn = kSampleRate / 1000;

// A second-order filter whose z1 and z2 carry over from one sample to the next. Samples must go
// through in order, and each channel needs its own copy, starting from zero.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;

  double operator()(double in) {
    const double out = b0 * in + z1;
    z1 = b1 * in - a1 * out + z2;
    z2 = b2 * in - a2 * out;
    return out;
  }
};

static_assert(kSampleRate == 44100, "The filters are worked out for this rate");
constexpr Biquad kShelfAbove1700Hz{1.5308412, -2.6509800, 1.1690791, -1.6636551, 0.7125954};
constexpr Biquad kCutBelow38Hz{1, -2, 1, -1.9891697, 0.9891990};

// The ear's weighting of frequencies.
struct EarFilter {
  Biquad shelf = kShelfAbove1700Hz;
  Biquad lowCut = kCutBelow38Hz;

  double Power(float sample) {
    const double heard = lowCut(shelf(sample));
    return heard * heard;
  }
};

size_t SamplesIn(double seconds) { return std::lround(seconds * kSampleRate); }
float Height(StereoSample sample) { return std::max(std::abs(sample.left), std::abs(sample.right)); }

void Scale(StereoSample& sample, double gain) {
  sample = {static_cast<float>(sample.left * gain), static_cast<float>(sample.right * gain)};
}

// Gains follow half a cosine from 0 to just short of 1: for a count of 4 they are 0, 0.15, 0.5 and
// 0.85. Given a reverse iterator, it fades the end out instead.
void FadeIn(auto first, size_t count) {
  for (size_t i = 0; i < count; ++i) Scale(*first++, 0.5 - 0.5 * std::cos(std::numbers::pi * i / count));
}

// Some of the sound font's samples sit off centre, which thumps when they start and stop.
void RemoveRumble(Recording& recording) {
  Biquad left = kCutBelow38Hz;
  Biquad right = kCutBelow38Hz;
  for (StereoSample& sample : recording) {
    sample = {static_cast<float>(left(sample.left)), static_cast<float>(right(sample.right))};
  }
}

void TrimQuietEnds(Recording& recording) {
  const float peak = Peak(recording);
  const auto above = [&](float part) { return [=](StereoSample s) { return Height(s) >= part * peak; }; };
  // The base of a reverse iterator lies one past the sample it found, so the last sample that is
  // loud enough stays.
  recording.erase(std::find_if(recording.rbegin(), recording.rend(), above(kDiedAway)).base(),
                  recording.end());
  const size_t onset = std::ranges::find_if(recording, above(kOnset)) - recording.begin();
  // Up to 44 samples before the onset are kept and faded in, so the sound does not begin with a
  // step. An onset at sample 10 leaves only 10 for this.
  const size_t leadIn = std::min(onset, kLeadIn);
  recording.erase(recording.begin(), recording.begin() + (onset - leadIn));
  FadeIn(recording.begin(), leadIn);
}

void Level(Recording& recording, double window, double loudness) {
  // Raising -23 to -17 asks for a gain of about 2, but with a peak of 0.5 the ceiling allows only
  // 1.4.
  const double wanted = std::pow(10, (loudness - Loudness(recording, window)) / 20);
  const double gain = std::min(wanted, kCeiling / Peak(recording));
  for (StereoSample& sample : recording) Scale(sample, gain);
}

}  // namespace

float Peak(std::span<const StereoSample> samples) {
  float peak = 0;
  for (const StereoSample sample : samples) peak = std::max(peak, Height(sample));
  return peak;
}

double Loudness(const Recording& recording, double seconds) {
  const size_t window = SamplesIn(seconds);
  EarFilter left, right;
  std::vector<double> energySoFar(recording.size() + 1);
  double loudest = 0;
  for (size_t end = 1; end <= recording.size(); ++end) {
    const StereoSample sample = recording[end - 1];
    energySoFar[end] = energySoFar[end - 1] + left.Power(sample.left) + right.Power(sample.right);
    // A difference of two running sums gives the energy of the window that ends here. Near the
    // start the window is cut off at sample 0.
    loudest = std::max(loudest, energySoFar[end] - energySoFar[end - std::min(end, window)]);
  }
  // Dividing by the full window counts a recording shorter than it as if silence filled the rest.
  return 10 * std::log10(loudest / window) - 0.691;
}

Recording MasterEffect(Recording recording, double maxSeconds, double loudness) {
  RemoveRumble(recording);
  TrimQuietEnds(recording);
  // Cutting after the trim keeps silence at the start from using up the allowed time.
  recording.resize(std::min(recording.size(), SamplesIn(maxSeconds)));
  FadeIn(recording.rbegin(), recording.size() / 3);
  Level(recording, kEffectWindow, loudness);
  return recording;
}

Recording MasterLoop(Recording recording, double seconds, double loudness) {
  RemoveRumble(recording);
  const size_t length = SamplesIn(seconds);
  // The index wraps as often as needed: with a length of 100, sample 250 is added to sample 50.
  // Sums that grow too high are brought down by Level.
  for (size_t i = length; i < recording.size(); ++i) {
    recording[i % length].left += recording[i].left;
    recording[i % length].right += recording[i].right;
  }
  recording.resize(length);
  Level(recording, seconds, loudness);
  return recording;
}

}  // namespace content
