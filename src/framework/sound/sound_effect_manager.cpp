/*
 * Loads sounds by name and plays them through the shared audio sources, subject to two stored
 * switches. Effects start only while their switch is on; music starts regardless, at volume 0 when
 * it should not be heard. The last source of each kind is remembered, so that a later call can
 * stop it.
 */
#include "framework/sound/sound_effect_manager.h"

#include "engine/engine.h"
#include "framework/assets/assets_manager.h"
#include "framework/sound/audio_source.h"

namespace game {
namespace {

constexpr char kAudiosPath[] = "Assets/Res/Audios/";
constexpr char kSoundSwitch[] = "soundSwitch";
constexpr char kMusicSwitch[] = "musicSwitch";

// The fallback of 1 means that a switch nobody has touched yet is on.
bool ReadSwitch(const char* key) { return Engine::Instance().preferences().GetInt(key, 1) == 1; }

void StoreSwitch(const char* key, bool on) { Engine::Instance().preferences().SetInt(key, on ? 1 : 0); }

Task<SoundPtr> LoadSound(const std::string& name) {
  return AssetsManager::LoadAsync<Sound>(kAudiosPath + name + ".mp3");
}

}  // namespace

SoundEffectManager::SoundEffectManager()
    : soundSwitch_(ReadSwitch(kSoundSwitch)), musicSwitch_(ReadSwitch(kMusicSwitch)) {}

Task<bool> SoundEffectManager::PlaySoundEffect(std::string name, float volume, bool stopLast) {
  if (!soundSwitch_) co_return false;
  // The other overload tests the switch again, since it can be turned off during the load, and
  // answers false when the load gave no clip.
  co_return PlaySoundEffect(co_await LoadSound(name), volume, stopLast);
}

bool SoundEffectManager::PlaySoundEffect(const SoundPtr& clip, float volume, bool stopLast) {
  if (!soundSwitch_ || !clip) return false;
  if (stopLast && currentSound_) currentSound_->Stop();
  currentSound_ = &AudioSourceManager::Instance().GetAudioSource(clip);
  currentSound_->PlayOneShot(volume);
  return true;
}

void SoundEffectManager::PlaySoundEffect_Loop(std::string name, float volume) {
  PlayMusic(std::move(name), volume);
}

Task<> SoundEffectManager::PlayMusic(std::string name, float volume) {
  const SoundPtr clip = co_await LoadSound(name);
  if (!clip) co_return;
  currentMusic_ = &AudioSourceManager::Instance().GetAudioSource(clip);
  // Only now, because the switch may have moved during the load.
  currentMusic_->PlayAsMusic(musicHeard() ? volume : 0);
}

void SoundEffectManager::StopSoundEffect_Loop() {
  // The pointer is cleared along with the stop, so a second call does nothing and ApplyMusicVolume
  // leaves the audio alone until music starts again.
  if (currentMusic_) std::exchange(currentMusic_, nullptr)->Stop();
}

void SoundEffectManager::SoundToggle(bool on) {
  soundSwitch_ = on;
  StoreSwitch(kSoundSwitch, on);
}

void SoundEffectManager::MusicToggle(bool on) {
  musicSwitch_ = on;
  ApplyMusicVolume();
  StoreSwitch(kMusicSwitch, on);
}

void SoundEffectManager::MuteMusic(bool muted) {
  musicMuted_ = muted;
  ApplyMusicVolume();
}

void SoundEffectManager::ApplyMusicVolume() {
  if (currentMusic_) Engine::Instance().audio().SetMusicVolume(musicHeard() ? 1 : 0);
}

}  // namespace game
