#pragma once

#include <string>

#include "engine/audio/sound.h"
#include "framework/common.h"

namespace game {

class AudioSource;

// The game's effects and its one looped music, by name: "choose" is Assets/Res/Audios/choose.mp3.
class SoundEffectManager : public Object {
 public:
  static SoundEffectManager& instance() { return Singleton<SoundEffectManager>(); }

  SoundEffectManager();

  // Both answer whether the effect was started. `stopLast` cuts the previous effect short.
  Task<bool> PlaySoundEffect(std::string name, float volume = 1, bool stopLast = false);
  bool PlaySoundEffect(const SoundPtr& clip, float volume = 1, bool stopLast = false);

  // Starts from the beginning once loaded, even if it is the music that is playing.
  void PlaySoundEffect_Loop(std::string name, float volume = 1);
  void StopSoundEffect_Loop();

  // The player's switches, which are remembered. Music that is switched off runs on unheard.
  void SoundToggle(bool on);
  void MusicToggle(bool on);
  bool isSoundOn() const { return soundSwitch_; }
  bool isMusicOn() const { return musicSwitch_; }
  // Silences the music for a while, as for an ad, without touching the player's stored switch.
  void MuteMusic(bool muted);

 private:
  Task<> PlayMusic(std::string name, float volume);
  bool musicHeard() const { return musicSwitch_ && !musicMuted_; }
  void ApplyMusicVolume();

  bool soundSwitch_;
  bool musicSwitch_;
  bool musicMuted_ = false;
  AudioSource* currentMusic_ = nullptr;
  AudioSource* currentSound_ = nullptr;
};

}  // namespace game
