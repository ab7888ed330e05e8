#pragma once

#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"

namespace engine {

class AudioDevice;

// Names one playing of a clip. Once that has ended, whatever is asked of it does nothing.
enum class SoundId : uint64_t { None };

// Effects that overlap, over one looped music. Volumes run from 0 to 1.
// Without a device all behaves the same, unheard.
class Audio {
 public:
  explicit Audio(bool silent);
  ~Audio();

  // Also while the device is still being opened.
  bool silent() const { return !device_; }
  // Call once a frame with the real time that passed: without a device, this is what makes sounds end.
  void Update(float seconds);

  // A null clip plays nothing.
  SoundId Play(AudioClipPtr clip, float volume = 1, bool loop = false);
  void Stop(SoundId sound);
  // Every playing of that clip.
  void Stop(const AudioClip& clip);
  void SetVolume(SoundId sound, float volume);
  void SetPaused(SoundId sound, bool paused);
  // True also while it is paused.
  bool IsPlaying(SoundId sound) const;

  // Replaces the music and starts from the beginning. A null clip leaves the music as it is.
  void PlayMusic(AudioClipPtr clip, float volume = 1);
  void StopMusic();
  void SetMusicVolume(float volume);
  void SetMusicPaused(bool paused) { SetPaused(music_.id, paused); }
  // Null when there is none.
  const AudioClipPtr& music() const { return music_.clip; }
  float musicVolume() const { return music_.volume; }

  // Everything runs on unheard.
  void SetMuted(bool muted);
  bool muted() const { return muted_; }
  // Everything holds its place, as while the window is minimised. A sound's own pause is kept apart.
  void SetAllPaused(bool paused);
  bool allPaused() const { return allPaused_; }

  // The names of the latest clips that were started, music included, oldest first.
  const std::deque<std::string>& history() const { return history_; }
  void ClearHistory() { history_.clear(); }

  // Fills `out` with what comes next. The device calls it; without one, a recorder may.
  void Mix(std::span<StereoSample> out);

 private:
  struct Music {
    SoundId id = SoundId::None;
    AudioClipPtr clip;
    float volume = 0;
  };

  void WithVoice(SoundId sound, auto change);
  void MakeRoom();

  Music music_;
  std::deque<std::string> history_;
  uint64_t lastId_ = 0;

  // Guards the three that the device's thread uses.
  mutable std::mutex mutex_;
  std::map<SoundId, Voice> voices_;
  bool muted_ = false;
  bool allPaused_ = false;

  // Last, so that its thread ends first.
  std::unique_ptr<AudioDevice> device_;
  // Opening a device can take a tenth of a second, which the first frame should not wait for.
  std::future<std::unique_ptr<AudioDevice>> opening_;
};

}  // namespace engine
