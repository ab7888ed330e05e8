/*
 * Keeps the sounding voices in a map and mixes them into the device's buffer. Game calls add or
 * change voices under a mutex, because the device's thread walks the same map in Mix. Update
 * adopts the device once it has opened, moves time on for the voices while there is none, and
 * removes those that have finished. Music is an ordinary looped voice whose id, clip and volume
 * are remembered besides.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_device.h"

namespace engine {
namespace {

constexpr int kMaxEffects = 32;
constexpr size_t kHistoryLength = 256;

// Bends the peaks of many sounds at once below full scale, where clipping them would crackle.
float Limit(float sample) {
  constexpr float kKnee = 0.8f;
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  // Nears 1 without passing it: a sample of 1.0 has an excess of 0.2 and comes out at about 0.95.
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

Audio::Audio(bool silent) {
  if (silent) return;
  opening_ = AudioDevice::OpenAside([this](std::span<StereoSample> out) { Mix(out); });
}

// Defined here, where AudioDevice is a complete type that unique_ptr can delete.
Audio::~Audio() = default;

// `change` runs with the mutex held, so it must not call a method that locks it again. An unknown
// id, None included, is ignored.
void Audio::WithVoice(SoundId sound, auto change) {
  const std::scoped_lock lock(mutex_);
  if (const auto found = voices_.find(sound); found != voices_.end()) change(found->second);
}

void Audio::Update(float seconds) {
  // Until now the sounds have taken their time unheard, so the device picks them up where they are.
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // Taking the result leaves the future invalid, so this happens once. A null device leaves the
    // audio silent.
    device_ = opening_.get();
    if (device_) device_->Start();
  }
  // Let go before the lock is taken, since the device's thread may be waiting in Mix for that
  // mutex.
  if (device_ && !device_->connected()) device_.reset();
  const std::scoped_lock lock(mutex_);
  if (silent()) {
    for (auto& [id, voice] : voices_) voice.Skip(seconds, allPaused_);
  }
  // Freed here rather than in Mix, whose thread must not wait for the allocator.
  std::erase_if(voices_, [](const auto& entry) { return entry.second.finished(); });
}

SoundId Audio::Play(AudioClipPtr clip, float volume, bool loop) {
  if (!clip) return SoundId::None;
  history_.push_back(clip->name());
  if (history_.size() > kHistoryLength) history_.pop_front();
  Voice voice(std::move(clip), volume, loop);
  const std::scoped_lock lock(mutex_);
  MakeRoom();
  // Ids only grow, so the map's order is also the order of starting, which MakeRoom relies on.
  return voices_.emplace(SoundId{++lastId_}, std::move(voice)).first->first;
}

void Audio::Stop(SoundId sound) {
  WithVoice(sound, [](Voice& voice) { voice.Stop(); });
}

void Audio::Stop(const AudioClip& clip) {
  // Goes before the lock, because StopMusic takes the same mutex.
  if (music_.clip.get() == &clip) StopMusic();
  const std::scoped_lock lock(mutex_);
  for (auto& [id, voice] : voices_) {
    if (voice.clip().get() == &clip) voice.Stop();
  }
}

void Audio::SetVolume(SoundId sound, float volume) {
  WithVoice(sound, [&](Voice& voice) { voice.SetVolume(volume); });
}

void Audio::SetPaused(SoundId sound, bool paused) {
  WithVoice(sound, [&](Voice& voice) { voice.SetPaused(paused); });
}

bool Audio::IsPlaying(SoundId sound) const {
  const std::scoped_lock lock(mutex_);
  const auto found = voices_.find(sound);
  return found != voices_.end() && found->second.playing();
}

void Audio::PlayMusic(AudioClipPtr clip, float volume) {
  if (!clip) return;
  StopMusic();
  // Braces evaluate from left to right, so Play copies the clip before it is moved from.
  music_ = {Play(clip, volume, /*loop=*/true), std::move(clip), volume};
}

void Audio::StopMusic() { Stop(std::exchange(music_, {}).id); }

void Audio::SetMusicVolume(float volume) {
  music_.volume = volume;
  SetVolume(music_.id, volume);
}

void Audio::SetMuted(bool muted) {
  const std::scoped_lock lock(mutex_);
  muted_ = muted;
}

void Audio::SetAllPaused(bool paused) {
  const std::scoped_lock lock(mutex_);
  allPaused_ = paused;
}

void Audio::Mix(std::span<StereoSample> out) {
  std::ranges::fill(out, StereoSample{});
  const std::scoped_lock lock(mutex_);
  // Paused and muted voices are visited too: each is told of both states and decides what to add.
  for (auto& [id, voice] : voices_) voice.AddTo(out, allPaused_, muted_);
  for (StereoSample& sample : out) sample = {Limit(sample.left), Limit(sample.right)};
}

// The oldest effect gives way: it is the furthest into its decay.
void Audio::MakeRoom() {
  // Expects the mutex to be held. Looped voices do not count, so music is never the one to give
  // way.
  const auto isEffect = [](const auto& entry) { return entry.second.playing() && !entry.second.loops(); };
  if (std::ranges::count_if(voices_, isEffect) < kMaxEffects) return;
  std::ranges::find_if(voices_, isEffect)->second.Stop();
}

}  // namespace engine
