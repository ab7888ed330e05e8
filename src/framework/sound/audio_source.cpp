/*
 * Starts and stops clips through the engine's audio, and hands out one lasting source for each
 * sound.
 */
#include "framework/sound/audio_source.h"

#include "engine/engine.h"

namespace game {

void AudioSource::PlayOneShot(float volume) {
  const int64_t frame = Time::Instance().frame();
  // The frame is noted as it is compared; the first call passes because the optional is still
  // empty.
  if (std::exchange(lastStartFrame_, frame) != frame) Engine::Instance().audio().Play(clip_, volume);
}

void AudioSource::PlayAsMusic(float volume) { Engine::Instance().audio().PlayMusic(clip_, volume); }

void AudioSource::Stop() {
  if (clip_) Engine::Instance().audio().Stop(*clip_);
}

AudioSource& AudioSourceManager::GetAudioSource(const SoundPtr& sound) {
  return sound ? cache_.try_emplace(sound, sound->clip).first->second : empty_;
}

}  // namespace game
