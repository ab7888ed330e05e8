#pragma once

#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mp3_decoder.h"

namespace engine {

// One playing of a clip. Every change of loudness, also stopping and pausing, takes a few milliseconds,
// since a jump would click.
class Voice {
 public:
  Voice(AudioClipPtr clip, float volume, bool loop);

  const AudioClipPtr& clip() const { return clip_; }
  bool loops() const { return loops_; }
  // A paused voice still counts as playing.
  bool playing() const { return !stopped_; }
  // Stopped, and faded out too.
  bool finished() const { return stopped_ && gain_ == 0; }

  void SetVolume(float volume);
  void SetPaused(bool paused) { paused_ = paused; }
  void Stop() { stopped_ = true; }

  // Adds its next samples to `out`. `held` pauses it from outside, and `muted` lets it run on unheard.
  void AddTo(std::span<StereoSample> out, bool held, bool muted);
  // Lets time pass where nobody listens, without decoding.
  void Skip(float seconds, bool held);

 private:
  size_t Decode(std::span<StereoSample> samples);

  AudioClipPtr clip_;
  Mp3Decoder decoder_;
  bool loops_;
  float volume_ = 0;
  float gain_ = 0;
  float skipped_ = 0;
  bool begun_ = false;
  bool paused_ = false;
  bool stopped_ = false;
};

}  // namespace engine
