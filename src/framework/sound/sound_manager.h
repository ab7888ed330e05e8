#pragma once

#include <optional>
#include <string>

namespace game {

// Sounds registered by name, each with its own volume, mute and pause. It has switches of its own in
// PrefsManager; the game's screens use SoundEffectManager.
class SoundManager {
 public:
  // One sound, or without a name all of them.
  using Which = std::optional<std::string>;

  // Forgets every sound.
  static void Initialize() { Remove(); }
  // False when the name is taken.
  static bool Add(std::string path, const std::string& name, bool isMusic);
  static void Remove(const Which& which = {});

  // A muted sound does not start. Music always loops, and takes the place of the music before it.
  static void Play(const std::string& name, bool loop = false);
  static void Stop(const Which& which = {});
  // Holds it until it is stopped or played anew.
  static void Pause(const Which& which = {});

  static void Mute(const Which& which = {});
  static void UnMute(const Which& which = {});
  static void MuteAllMusics() { MuteKind(/*music=*/true, true); }
  static void UnmuteAllMusics() { MuteKind(/*music=*/true, false); }
  static void MuteAllSounds() { MuteKind(/*music=*/false, true); }
  static void UnmuteAllSounds() { MuteKind(/*music=*/false, false); }

  static void SetVolume(const std::string& name, float volume);
  // Both are 0 for a name that is not registered. The duration, in seconds, is known from the first play on.
  static float GetVolume(const std::string& name);
  static float GetDuration(const std::string& name);

 private:
  static void MuteKind(bool music, bool mute);
};

}  // namespace game
