#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/audio/sound.h"
#include "framework/common.h"

namespace game {

// Plays one clip, as effects that overlap or as the music. Without a clip it stays silent.
class AudioSource {
 public:
  explicit AudioSource(AudioClipPtr clip = nullptr) : clip_(std::move(clip)) {}

  // At most once a frame: the same sound twice over is only louder.
  void PlayOneShot(float volume);
  // Takes the place of any other music, from the beginning.
  void PlayAsMusic(float volume);
  // Silences every playing of the clip.
  void Stop();

 private:
  AudioClipPtr clip_;
  std::optional<int64_t> lastStartFrame_;
};

// Keeps one source for each clip, for the whole run.
class AudioSourceManager {
 public:
  static AudioSourceManager& Instance() { return Singleton<AudioSourceManager>(); }

  AudioSource& GetAudioSource(const SoundPtr& sound);

 private:
  AudioSource empty_;
  std::unordered_map<SoundPtr, AudioSource> cache_;
};

}  // namespace game
