/*
 * Keeps a map from names to sounds, each with the engine ids of its current playings. The public
 * calls look up one entry or go over the map, and SoundObj carries the change to each playing.
 * Clips are loaded on the first play. The stored switches are read at each start, so turning one
 * does not reach what is already playing.
 */
#include "framework/sound/sound_manager.h"

#include "engine/audio/sound.h"
#include "engine/engine.h"
#include "framework/assets/assets_manager.h"
#include "framework/prefs/prefs_manager.h"

namespace game {
namespace {

Audio& audio() { return Engine::Instance().audio(); }

struct SoundObj {
  struct Source {
    SoundId id;
    bool mute;
  };

  void Play(bool loop) {
    if (paused) Stop();
    // Drops the ids of playings that have ended, so the list does not grow with every effect.
    std::erase_if(audioSources, [](const Source& source) { return !audio().IsPlaying(source.id); });
    const bool switchedOff = !PrefsManager::GetBool(isMusic ? "music_enabled" : "sound_enabled", true);
    // A sound that is switched off still runs, at level 0, and its source is marked mute so that
    // SetVolume keeps it silent. A later UnMute clears that mark.
    audioSources.push_back(
        {audio().Play(audioClip->clip, switchedOff ? 0 : volume, loop || isMusic), switchedOff});
  }

  void Stop() {
    paused = false;
    for (const Source& source : std::exchange(audioSources, {})) audio().Stop(source.id);
  }

  void Pause() {
    paused = true;
    for (const Source& source : audioSources) audio().SetPaused(source.id, true);
  }

  void SetMute(bool on) {
    mute = on;
    for (Source& source : audioSources) source.mute = on;
    // Sends the kept volume out again: at 0.5, muting sends 0 and unmuting sends 0.5, because the
    // volume field itself stays at 0.5.
    SetVolume(volume);
  }

  void SetVolume(float level) {
    volume = level;
    for (const Source& source : audioSources) audio().SetVolume(source.id, source.mute ? 0 : volume);
  }

  std::string path;
  bool isMusic = false;
  float volume = 1;
  bool mute = false;
  bool paused = false;
  SoundPtr audioClip;
  std::vector<Source> audioSources;
};

using SoundMap = std::map<std::string, SoundObj>;

SoundMap& sounds() { return Singleton<SoundMap>(); }

SoundObj* Find(const std::string& name) {
  const auto found = sounds().find(name);
  return found == sounds().end() ? nullptr : &found->second;
}

template <class Method, class... Args>
void Apply(const SoundManager::Which& which, Method method, Args... args) {
  for (auto& [name, sound] : sounds()) {
    if (!which || *which == name) (sound.*method)(args...);
  }
}

}  // namespace

bool SoundManager::Add(std::string path, const std::string& name, bool isMusic) {
  // A taken name keeps its old entry untouched.
  return sounds().emplace(name, SoundObj{.path = std::move(path), .isMusic = isMusic}).second;
}

void SoundManager::Remove(const Which& which) {
  // Stopping comes first, because the ids needed for it are lost with the entry.
  Stop(which);
  std::erase_if(sounds(), [&](const auto& entry) { return !which || *which == entry.first; });
}

void SoundManager::Play(const std::string& name, bool loop) {
  SoundObj* sound = Find(name);
  if (!sound || sound->mute) return;
  if (!sound->audioClip) sound->audioClip = AssetsManager::Load<Sound>(sound->path);
  if (!sound->audioClip) return;
  for (SoundObj& other : std::views::values(sounds())) {
    // This includes the sound itself, so playing the same music again restarts it. Effects stop
    // nothing here and may overlap.
    if (sound->isMusic && other.isMusic) other.Stop();
  }
  sound->Play(loop);
}

void SoundManager::Stop(const Which& which) { Apply(which, &SoundObj::Stop); }

void SoundManager::Pause(const Which& which) { Apply(which, &SoundObj::Pause); }

void SoundManager::Mute(const Which& which) { Apply(which, &SoundObj::SetMute, true); }

void SoundManager::UnMute(const Which& which) { Apply(which, &SoundObj::SetMute, false); }

void SoundManager::MuteKind(bool music, bool mute) {
  for (SoundObj& sound : std::views::values(sounds())) {
    if (sound.isMusic == music) sound.SetMute(mute);
  }
}

void SoundManager::SetVolume(const std::string& name, float volume) {
  Apply(name, &SoundObj::SetVolume, volume);
}

float SoundManager::GetVolume(const std::string& name) {
  const SoundObj* sound = Find(name);
  return sound ? sound->volume : 0;
}

float SoundManager::GetDuration(const std::string& name) {
  const SoundObj* sound = Find(name);
  return sound && sound->audioClip ? sound->audioClip->clip->duration() : 0;
}

}  // namespace game
