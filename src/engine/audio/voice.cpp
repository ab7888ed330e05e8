/*
 * Mixes one clip into an output buffer, block by block. AddTo picks a target gain from the volume
 * and the stop, pause, hold and mute states, then moves the current gain towards it with every
 * sample. Skip is the counterpart that only adds up time and stops the voice once the clip's
 * duration has passed.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

constexpr float kFadeSeconds = 0.01f;
// 1 / (0.01 * 44100) is 1/441, so going from silence to full volume takes 441 samples.
constexpr float kGainStep = 1 / (kFadeSeconds * kSampleRate);
constexpr size_t kBlockSize = 256;

}  // namespace

Voice::Voice(AudioClipPtr clip, float volume, bool loop)
    : clip_(std::move(clip)), decoder_(clip_->mp3()), loops_(loop) {
  SetVolume(volume);
}

void Voice::SetVolume(float volume) { volume_ = volume > 0 ? std::min(volume, 1.f) : 0; }

void Voice::AddTo(std::span<StereoSample> out, bool held, bool muted) {
  const bool halting = stopped_ || paused_ || held;
  const float target = halting || muted ? 0 : volume_;
  // No fade at the very start, where it would blunt the attack.
  if (!std::exchange(begun_, true)) gain_ = target;
  std::array<StereoSample, kBlockSize> block;
  // A halting voice goes on decoding until its gain is 0, then keeps its place in the clip.
  while (!out.empty() && !(halting && gain_ == 0)) {
    const size_t count = Decode(std::span(block).first(std::min(out.size(), kBlockSize)));
    for (size_t i = 0; i < count; ++i) {
      gain_ = std::clamp(target, gain_ - kGainStep, gain_ + kGainStep);
      out[i].left += block[i].left * gain_;
      out[i].right += block[i].right * gain_;
    }
    out = out.subspan(count);
    if (count > 0) continue;
    // Nothing came even after a rewind, so an empty looping clip ends here too.
    stopped_ = true;
    gain_ = 0;
    return;
  }
}

void Voice::Skip(float seconds, bool held) {
  if (paused_ || held || loops_) return;
  skipped_ += seconds;
  if (skipped_ >= clip_->duration()) Stop();
}

size_t Voice::Decode(std::span<StereoSample> samples) {
  const size_t count = decoder_.Read(samples);
  if (count > 0 || !loops_) return count;
  decoder_.Rewind();
  return decoder_.Read(samples);
}

}  // namespace engine
